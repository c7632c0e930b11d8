#pragma once
// A random walk over a shown window, as a user would use it: each step takes one of
// the visible, enabled widgets the window draws (or, while a dialog is open, the
// dialog draws) and works it: buttons clicked, now and then twice in a row, and
// their drop-down menus opened; combo boxes stepped with the keys and their lists
// opened; text fields and spin boxes given plausible and junk text and the keys that
// end or mend it (each key with the text a desktop gives it: Delete U+007F,
// Backspace U+0008, Enter U+000D, Escape U+001B); tabs clicked; tree and list items
// clicked, double-clicked, opened and closed; the drawing views pressed, dragged,
// released and wheeled, mostly at the figures they show. A dialog the program
// opens with its own event loop is worked the same way from inside that loop, a few
// steps, then closed with one of its buttons, Escape or its frame; a menu that pops
// up gets one of its entries or is closed.

#include <QPointF>
#include <QPointer>
#include <QString>
#include <functional>
#include <random>
#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QAbstractSlider;
class QAction;
class QComboBox;
class QMenu;
class QTabBar;
class QWidget;

namespace quodrel {
class ChartWidget;
}

namespace quodrel::test {

class WalkLog;

class WindowWalker {
 public:
  struct Options {
    // Object names of the buttons and menu entries the walk never presses.
    std::function<bool(const QString& name)> Excluded;
    // The points of the design a drawing view shows (model units): where presses
    // and drags mostly start and end.
    std::function<std::vector<QPointF>(ChartWidget& view)> FigurePoints;
    // What is typed into a field instead of the text drawn for it (none: the text).
    std::function<QString(const QWidget& field, const QString& text)> Typed;
  };

  WindowWalker(QWidget& window, std::mt19937& random, WalkLog& log, Options options);

  // One action on the window, or on the dialog or menu it has open.
  void Step();
  // Dialogs worked and closed so far.
  int Dialogs() const { return dialogs_; }

 private:
  // --- choosing
  std::vector<QWidget*> Targets(QWidget& scope) const;
  bool Pressable(const QWidget& widget) const;
  void StepIn(QWidget& scope);
  void ActOn(QWidget& target, QWidget& scope);

  // --- the actions
  void UseButton(QAbstractButton& button);
  void UseCombo(QComboBox& combo);
  void UseTextField(QWidget& field);
  void UseItemView(QAbstractItemView& view);
  void UseTabBar(QTabBar& bar);
  void UseSlider(QAbstractSlider& slider);
  void UseDrawingView(ChartWidget& view);
  void PressKeys(QWidget& scope);
  void TypeText(QWidget& target, const QString& text);
  // A text drawn for the field, as the walk types it.
  QString TextFor(const QWidget& field);
  void Key(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Wheel(QWidget& target, QPoint at, bool up, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  QPoint ViewPoint(ChartWidget& view);

  // --- dialogs and menus opened by an action
  // Runs the action with a watch that works any dialog or menu it opens before the
  // action returns.
  void Guarded(QWidget& scope, const std::function<void()>& action);
  void WorkDialog(QWidget& dialog);
  void CloseDialog(QWidget& dialog);
  void WorkMenu(QMenu& menu);
  bool InHand(const QWidget* widget) const;

  int Below(int bound);
  bool Chance(int percent) { return Below(100) < percent; }
  void Log(const QString& line);
  static QString NameOf(const QWidget& widget);

  QWidget& window_;
  std::mt19937& random_;
  WalkLog& log_;
  Options options_;
  std::vector<QPointer<QWidget>> inHand_;  // the dialogs and menus being worked, outermost first
  int dialogs_ = 0;
  int dialogsThisStep_ = 0;
};

}  // namespace quodrel::test
