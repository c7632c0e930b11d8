/*
 * Drives a random walk through a Qt main window for tests, picking one widget per step and working
 * it with synthetic mouse, key and wheel input. Step either hands an open modal dialog to
 * WorkDialog or calls StepIn, which draws a weighted target from Targets and runs the matching
 * Use* action inside Guarded. Guarded runs a zero-interval timer that fires in any nested event
 * loop, so a menu or dialog opened during an action is worked or closed before the action returns.
 * The inHand_ stack marks the dialogs and menus being worked, so they are not taken up twice, and
 * sets the indent of each log line. All draws come from the shared random_ generator, so the same
 * seed gives the same sequence of actions.
 */
#include "window_walker.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>
#include <QWidgetAction>
#include <QWindow>
#include <gtest/gtest.h>

#include "ui/views/chart_widget.h"
#include "walk_log.h"
#include "walk_prompter.h"

namespace quodrel::test {

namespace {

// The text a desktop gives with a key (none for the keys that move or choose).
QString DesktopText(int key, Qt::KeyboardModifiers modifiers) {
  // With Control held, letters give the matching control character: Key_C is 0x43 and Key_A is
  // 0x41, so Ctrl+C gives character 3. Any other Control chord gives no text.
  if (modifiers & Qt::ControlModifier) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar(key - Qt::Key_A + 1));
    return {};
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QString(QChar(0x1b));
    case Qt::Key_Delete: return QString(QChar(0x7f));
    case Qt::Key_Backspace: return QString(QChar(0x08));
    case Qt::Key_Tab: return QStringLiteral("\t");
    default: break;
  }
  // Qt codes for printable ASCII keys equal their ASCII values, with letters in upper case. So
  // Key_A with no Shift gives "a", and Key_Plus gives "+". Arrows, Home and F-keys lie outside
  // this range and get empty text.
  if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
    QChar c(key);
    return QString(modifiers & Qt::ShiftModifier ? c.toUpper() : c.toLower());
  }
  return {};
}

// The key a character is typed with (its text carries the character itself).
int KeyOf(QChar c) {
  // For example, 'q' upper-cases to 0x51, which is Qt::Key_Q, and '7' is Key_7. Characters outside
  // ASCII get Key_unknown and depend on the text alone.
  if (c.unicode() < 0x80) {
    const char a = static_cast<char>(c.toUpper().unicode());
    if ((a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9')) return a;
    return c.unicode();  // the punctuation keys carry their ASCII codes
  }
  return Qt::Key_unknown;
}

bool IsTextField(const QWidget& widget) {
  if (qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
      qobject_cast<const QTextEdit*>(&widget))
    return true;
  if (!qobject_cast<const QLineEdit*>(&widget)) return false;
  // The editors inside a spin box or a combo box are worked through their owner.
  const QWidget* owner = widget.parentWidget();
  return !qobject_cast<const QAbstractSpinBox*>(owner) && !qobject_cast<const QComboBox*>(owner);
}

// Used only to make log lines readable.
QString KeyName(int key, Qt::KeyboardModifiers modifiers) { return QKeySequence(key | int(modifiers)).toString(); }

}  // namespace

WindowWalker::WindowWalker(QWidget& window, std::mt19937& random, WalkLog& log, Options options)
    : window_(window), random_(random), log_(log), options_(std::move(options)) {}

// A bound of 0 or 1 returns 0 without drawing from random_, so an empty or single-item choice does
// not shift the rest of the random sequence.
int WindowWalker::Below(int bound) {
  return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

// Indents two spaces per dialog or menu being worked, so nested actions show their depth in the
// log.
void WindowWalker::Log(const QString& line) { log_.Add(QString(int(inHand_.size()) * 2, QLatin1Char(' ')) + line); }

// Falls back in this order: object name, the tool button's default action name, the button text in
// quotes, then the parent's name plus "/-". The class name is always put first, e.g. an unnamed
// push button with text OK gives: QPushButton "OK".
QString WindowWalker::NameOf(const QWidget& widget) {
  QString name = widget.objectName();
  if (name.isEmpty())
    if (auto* button = qobject_cast<const QToolButton*>(&widget); button && button->defaultAction())
      name = button->defaultAction()->objectName();
  if (name.isEmpty())
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) name = QLatin1Char('"') + button->text() + '"';
  if (name.isEmpty() && widget.parentWidget()) name = widget.parentWidget()->objectName() + QStringLiteral("/-");
  return QString::fromLatin1(widget.metaObject()->className()) + QLatin1Char(' ') + name;
}

// Without an Excluded predicate every button may be pressed. A tool button is also excluded when
// its default action's name is excluded.
bool WindowWalker::Pressable(const QWidget& widget) const {
  if (!options_.Excluded) return true;
  if (options_.Excluded(widget.objectName())) return false;
  if (auto* button = qobject_cast<const QToolButton*>(&widget); button && button->defaultAction())
    return !options_.Excluded(button->defaultAction()->objectName());
  return true;
}

bool WindowWalker::InHand(const QWidget* widget) const {
  for (const QPointer<QWidget>& held : inHand_)
    if (held == widget) return true;
  return false;
}

// The result may hold one widget several times, which weights the uniform draw in StepIn. Item
// views appear twice and chart widgets six times, so a chart is six times as likely as a single
// button.
std::vector<QWidget*> WindowWalker::Targets(QWidget& scope) const {
  std::vector<QWidget*> roots{&scope};
  // Only the main window's scope adds the other top-level windows. A dialog or menu scope is
  // searched alone.
  if (&scope == &window_) {
    // Windows of their own beside the main window (no dialog is open).
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top != &window_ && top->isVisible() && !qobject_cast<QMenu*>(top) && !top->isModal() &&
          !(top->windowFlags() & Qt::Popup))
        roots.push_back(top);
  }
  std::vector<QWidget*> targets;
  for (QWidget* root : roots) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
      // A child that belongs to another top-level window, such as an open dialog, is left to that
      // window's own walk.
      if (!widget->isVisible() || !widget->isEnabled() || widget->window() != root->window()) continue;
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (Pressable(*button)) targets.push_back(widget);
      } else if (qobject_cast<QComboBox*>(widget) || IsTextField(*widget) || qobject_cast<QTabBar*>(widget)) {
        targets.push_back(widget);
      } else if (qobject_cast<QAbstractItemView*>(widget)) {
        targets.push_back(widget);
        targets.push_back(widget);
      } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget); slider && !qobject_cast<QScrollBar*>(slider)) {
        targets.push_back(widget);
      } else if (qobject_cast<ChartWidget*>(widget)) {
        // A drawing view takes many kinds of gestures: it is chosen more often.
        for (int i = 0; i < 6; ++i) targets.push_back(widget);
      }
    }
  }
  return targets;
}

// The counter resets here, so the dialog and menu limits in WorkDialog and WorkMenu count within
// one step.
void WindowWalker::Step() {
  dialogsThisStep_ = 0;
  // A popup still open from the last step would take all input, so it is closed first.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    Log(QStringLiteral("a popup left open: closed: ") + NameOf(*popup));
    popup->close();
  }
  // A dialog shown without a loop of its own.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && !InHand(modal)) {
    WorkDialog(*modal);
    return;
  }
  StepIn(window_);
}

// Now and then keys go to the focus widget instead of a chosen target, to reach shortcuts that no
// target covers.
void WindowWalker::StepIn(QWidget& scope) {
  if (Chance(5)) {
    Guarded(scope, [&] { PressKeys(scope); });
    return;
  }
  const std::vector<QWidget*> targets = Targets(scope);
  // With nothing to work, Escape is sent so that a dialog or menu with no usable widget can still
  // be left.
  if (targets.empty()) {
    Log(QStringLiteral("nothing to work in ") + NameOf(scope));
    Guarded(scope, [&] { Key(scope, Qt::Key_Escape); });
    return;
  }
  QWidget& target = *targets[static_cast<size_t>(Below(int(targets.size())))];
  Guarded(scope, [&] { ActOn(target, scope); });
}

// The branch order follows Targets. Buttons come first, and a combo box is checked before
// IsTextField. Anything that matches no branch gets random keys.
void WindowWalker::ActOn(QWidget& target, QWidget& scope) {
  if (auto* button = qobject_cast<QAbstractButton*>(&target))
    UseButton(*button);
  else if (auto* combo = qobject_cast<QComboBox*>(&target))
    UseCombo(*combo);
  else if (IsTextField(target))
    UseTextField(target);
  else if (auto* bar = qobject_cast<QTabBar*>(&target))
    UseTabBar(*bar);
  else if (auto* view = qobject_cast<QAbstractItemView*>(&target))
    UseItemView(*view);
  else if (auto* slider = qobject_cast<QAbstractSlider*>(&target))
    UseSlider(*slider);
  else if (auto* chart = qobject_cast<ChartWidget*>(&target))
    UseDrawingView(*chart);
  else
    PressKeys(scope);
}

// --- the actions

void WindowWalker::UseButton(QAbstractButton& button) {
  // The click may close the window and delete the button, so later steps go through the guarded
  // pointer.
  QPointer<QAbstractButton> alive(&button);
  auto* tool = qobject_cast<QToolButton*>(&button);
  if (tool && tool->menu() && tool->popupMode() == QToolButton::MenuButtonPopup && Chance(30)) {
    Log(QStringLiteral("open the menu of ") + NameOf(button));
    // The menu opened here is taken up by the Guarded watcher or by the popup check at the start
    // of the next Step.
    tool->showMenu();  // the arrow beside the button
    return;
  }
  Log(QStringLiteral("click ") + NameOf(button));
  QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, button.rect().center());
  // Lets the first click take effect, so the visibility and enabled checks see whether the button
  // is still usable.
  QApplication::processEvents();
  if (Chance(20) && alive && alive->isVisible() && alive->isEnabled()) {
    Log(QStringLiteral("click again ") + NameOf(*alive));
    QTest::mouseClick(alive, Qt::LeftButton, Qt::NoModifier, alive->rect().center());
  }
}

void WindowWalker::UseCombo(QComboBox& combo) {
  QPointer<QComboBox> alive(&combo);
  combo.setFocus(Qt::MouseFocusReason);
  // Draws 0 to 9: 0 to 3 sends a key, 4 turns the wheel, 5 to 7 uses the list, and 8 or 9 types
  // text. A combo box that is not editable takes the list branch for 8 and 9 as well.
  const int way = Below(10);
  if (way < 4) {
    // Key_Down appears twice, so it is drawn twice as often as each other key.
    static const int keys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const int key = keys[Below(6)];
    Log(QStringLiteral("%1 on %2 (at %3 of %4)")
            .arg(KeyName(key, {}), NameOf(combo))
            .arg(combo.currentIndex())
            .arg(combo.count()));
    Key(combo, key);
  } else if (way < 5) {
    Log(QStringLiteral("wheel on ") + NameOf(combo));
    Wheel(combo, combo.rect().center(), Chance(50));
  } else if (way < 8 || !combo.isEditable()) {
    // Moves between 0 and count rows down. Count is an allowed result, so the last move can run
    // past the last item.
    const int downs = Below(combo.count() + 1);
    const bool cancel = Chance(15);
    Log(QStringLiteral("list of %1 (%2 items): %3 down, %4")
            .arg(NameOf(combo))
            .arg(combo.count())
            .arg(downs)
            .arg(cancel ? "Escape" : "Enter"));
    combo.showPopup();
    QWidget* list = combo.view();
    // The list's popup window is pushed so the Guarded watcher does not treat it as a stray popup
    // and close it.
    inHand_.push_back(list->window());
    for (int i = 0; i < downs && alive; ++i) Key(*list, Qt::Key_Down);
    if (alive) Key(*list, cancel ? Qt::Key_Escape : Qt::Key_Return);
    inHand_.pop_back();
    // Escape or Return can leave the list open, so it is hidden here before the next step.
    if (alive && combo.view()->window()->isVisible()) combo.hidePopup();
  } else {
    const QString text = TextFor(combo);
    Log(QStringLiteral("type \"%1\" + Enter into %2").arg(text, NameOf(combo)));
    combo.lineEdit()->selectAll();
    TypeText(*combo.lineEdit(), text);
    if (alive) Key(*combo.lineEdit(), Qt::Key_Return);
  }
}

void WindowWalker::UseTextField(QWidget& field) {
  QPointer<QWidget> alive(&field);
  // Clicks at a random pixel in the field, so the cursor lands at a random place in the text. The
  // max with 1 keeps a zero-sized field at pixel 0.
  const QPoint at(Below(std::max(1, field.width())), Below(std::max(1, field.height())));
  QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, at);
  if (!alive) return;
  // Keys go where the field sends its focus. A spin box takes them itself, so that its own key
  // handling runs.
  QWidget* keys = alive->focusProxy() ? alive->focusProxy() : alive.data();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(alive.data())) keys = spin;
  QString done;
  if (Chance(40)) {
    Key(*keys, Qt::Key_A, Qt::ControlModifier);
    done += QStringLiteral("select all, ");
  }
  if (Chance(25) && alive) {
    const int count = 1 + Below(4);
    const int key = Chance(50) ? Qt::Key_Delete : Qt::Key_Backspace;
    // Home comes before Delete, so Delete removes characters from the start of the text, while
    // Backspace removes them before the click point.
    if (key == Qt::Key_Delete) Key(*keys, Qt::Key_Home);
    for (int i = 0; i < count && alive; ++i) Key(*keys, key);
    done += QStringLiteral("%1 x%2, ").arg(KeyName(key, {})).arg(count);
  }
  if (Chance(75) && alive) {
    const QString drawn = RandomFieldText(random_);
    const QString text = options_.Typed ? options_.Typed(*alive, drawn) : drawn;
    // A text the walk changed takes the field's whole text.
    if (text != drawn) Key(*keys, Qt::Key_A, Qt::ControlModifier);
    done += QStringLiteral("\"%1\", ").arg(text);
    TypeText(*keys, text);
  }
  if (Chance(10) && alive) {
    const int key = Chance(50) ? Qt::Key_Up : Qt::Key_Down;
    Key(*keys, key);
    done += KeyName(key, {}) + QStringLiteral(", ");
  }
  // Return is listed twice and there are three zeros, so three draws in eight leave the field
  // without a final key. Enter is sent with the keypad modifier, as the keypad key.
  static const int ends[] = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Escape, 0, 0, 0};
  const int end = ends[Below(8)];
  Log(QStringLiteral("into %1 at (%2,%3): %4%5")
          .arg(NameOf(field))
          .arg(at.x())
          .arg(at.y())
          .arg(done, end ? KeyName(end, end == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier) : "left as is"));
  if (end && alive) Key(*keys, end, end == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

void WindowWalker::UseItemView(QAbstractItemView& view) {
  QAbstractItemModel* model = view.model();
  auto* tree = qobject_cast<QTreeView*>(&view);
  std::vector<QModelIndex> shown;
  // The rows on screen, through the open nodes.
  std::vector<QModelIndex> parents{QModelIndex()};
  // Walks the model depth-first with a stack and stops at 300 rows, so very large models stay
  // cheap. Each row gets a random column, so clicks land across the columns.
  while (model && !parents.empty() && shown.size() < 300) {
    const QModelIndex parent = parents.back();
    parents.pop_back();
    for (int row = 0; row < model->rowCount(parent) && shown.size() < 300; ++row) {
      const QModelIndex index = model->index(row, Below(std::max(1, model->columnCount(parent))), parent);
      if (view.visualRect(index).intersects(view.viewport()->rect())) shown.push_back(index);
      const QModelIndex first = model->index(row, 0, parent);
      // Only expanded tree nodes are opened, since rows under a closed node are not on screen.
      if (tree && tree->isExpanded(first)) parents.push_back(first);
    }
  }
  QPointer<QAbstractItemView> alive(&view);
  // With no row on screen, keys are the only way to work the view.
  if (shown.empty() || Chance(10)) {
    static const int keys[] = {Qt::Key_Down,   Qt::Key_Up,     Qt::Key_Right, Qt::Key_Left, Qt::Key_Space,
                               Qt::Key_Return, Qt::Key_Delete, Qt::Key_Home,  Qt::Key_End,  Qt::Key_Asterisk};
    const int key = keys[Below(10)];
    Log(QStringLiteral("%1 in %2").arg(KeyName(key, {}), NameOf(view)));
    view.setFocus(Qt::MouseFocusReason);
    Key(view, key);
    return;
  }
  const QModelIndex index = shown[static_cast<size_t>(Below(int(shown.size())))];
  const QRect rect = view.visualRect(index);
  const QString item =
      QStringLiteral("\"%1\" (row %2) of %3").arg(index.data().toString().left(40)).arg(index.row()).arg(NameOf(view));
  QWidget* port = view.viewport();
  // Draws 0 to 8: three in nine click, one double-clicks, one right-clicks, one toggles a tree
  // node, and the rest click and then send a key. Case 5 falls into that last branch when the item
  // has no children to toggle.
  switch (Below(9)) {
    case 0:
    case 1:
    case 2:
      Log(QStringLiteral("click ") + item);
      QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, rect.center());
      break;
    case 3:
      Log(QStringLiteral("double-click ") + item);
      QTest::mouseDClick(port, Qt::LeftButton, Qt::NoModifier, rect.center());
      break;
    case 4:
      Log(QStringLiteral("right click ") + item);
      QTest::mouseClick(port, Qt::RightButton, Qt::NoModifier, rect.center());
      break;
    case 5:
      if (tree && index.column() == 0 && model->hasChildren(index)) {
        Log(QStringLiteral("open or close ") + item);
        // The branch arrow sits in the indent to the left of the item, so the click goes half an
        // indentation left of its rect. With an indentation of 20, that is 10 pixels left of the
        // rect's left edge.
        QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier,
                          QPoint(rect.left() - tree->indentation() / 2, rect.center().y()));
        break;
      }
      [[fallthrough]];
    default: {
      static const int keys[] = {Qt::Key_Right,  Qt::Key_Left,   Qt::Key_Down, Qt::Key_Up,    Qt::Key_Space,
                                 Qt::Key_Return, Qt::Key_Delete, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_F2};
      const int key = keys[Below(10)];
      Log(QStringLiteral("click %1, then %2").arg(item, KeyName(key, {})));
      QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, rect.center());
      if (alive) Key(*alive, key);
      break;
    }
  }
}

void WindowWalker::UseTabBar(QTabBar& bar) {
  // Hidden or disabled tabs cannot be clicked, so the step does nothing for them.
  const int tab = Below(bar.count());
  if (!bar.isTabVisible(tab) || !bar.isTabEnabled(tab)) return;
  Log(QStringLiteral("tab %1 \"%2\" of %3").arg(tab).arg(bar.tabText(tab), NameOf(bar)));
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.tabRect(tab).center());
}

void WindowWalker::UseSlider(QAbstractSlider& slider) {
  static const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
  const int key = keys[Below(6)];
  Log(QStringLiteral("%1 on %2").arg(KeyName(key, {}), NameOf(slider)));
  slider.setFocus(Qt::MouseFocusReason);
  Key(slider, key);
}

QPoint WindowWalker::ViewPoint(ChartWidget& view) {
  // Aims most points near the figure's own points, converted from data to pixels. A jitter of -3
  // to +3 pixels on each axis lets clicks land on, beside and just off a point.
  if (options_.FigurePoints && Chance(65)) {
    const std::vector<QPointF> points = options_.FigurePoints(view);
    if (!points.empty()) {
      const QPointF& p = points[static_cast<size_t>(Below(int(points.size())))];
      const QPoint pixel = view.Axes().ToPixel(p.x(), p.y());
      return pixel + QPoint(Below(7) - 3, Below(7) - 3);
    }
  }
  return {Below(std::max(1, view.width())), Below(std::max(1, view.height()))};
}

void WindowWalker::UseDrawingView(ChartWidget& view) {
  QPointer<ChartWidget> alive(&view);
  const int pick = Below(20);
  // Out of 20 draws, 15 give the left button, 4 the right and 1 the middle.
  const Qt::MouseButton button = pick < 15 ? Qt::LeftButton : pick < 19 ? Qt::RightButton : Qt::MiddleButton;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  if (Chance(10)) modifiers |= Qt::ShiftModifier;
  if (Chance(10)) modifiers |= Qt::ControlModifier;
  const QPoint at = ViewPoint(view);
  const QString where = QStringLiteral("%1 at (%2,%3)").arg(NameOf(view)).arg(at.x()).arg(at.y());
  const QString how = QStringLiteral(" button %1 keys %2").arg(int(button)).arg(int(modifiers));
  // Draws 0 to 9: 0 to 2 click, 3 to 5 drag, 6 double-clicks, 7 turns the wheel, 8 moves without a
  // button, and 9 clicks and then sends a key.
  switch (Below(10)) {
    case 0:
    case 1:
    case 2:
      Log(QStringLiteral("click ") + where + how);
      QTest::mouseClick(&view, button, modifiers, at);
      break;
    case 3:
    case 4:
    case 5: {
      const int moves = 1 + Below(6);
      QString path;
      QTest::mousePress(&view, button, modifiers, at);
      QPoint last = at;
      for (int i = 0; i < moves && alive; ++i) {
        // Each move either jumps to a new aimed point or shifts by up to 20 pixels on each axis
        // from the last one, which mixes long jumps with short strokes.
        last = Chance(50) ? ViewPoint(*alive) : last + QPoint(Below(41) - 20, Below(41) - 20);
        path += QStringLiteral(" (%1,%2)").arg(last.x()).arg(last.y());
        QTest::mouseMove(alive, last);
      }
      Log(QStringLiteral("drag ") + where + how + QStringLiteral(" through") + path);
      // The release goes where the last move ended, so the gesture is a true press, move and
      // release.
      if (alive) QTest::mouseRelease(alive, button, modifiers, last);
      break;
    }
    case 6:
      Log(QStringLiteral("double-click ") + where + how);
      QTest::mouseDClick(&view, button, modifiers, at);
      break;
    case 7: {
      const bool up = Chance(50);
      Log(QStringLiteral("wheel %1 ").arg(up ? "up" : "down") + where);
      Wheel(view, at, up, modifiers);
      break;
    }
    case 8: {
      Log(QStringLiteral("move over ") + where);
      // A move with no button pressed, sent straight to the view, which exercises hover handling.
      QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton, modifiers);
      QApplication::sendEvent(&view, &move);
      break;
    }
    default: {
      static const int keys[] = {Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Left,  Qt::Key_Right,
                                 Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Space, Qt::Key_Plus};
      const int key = keys[Below(8)];
      Log(QStringLiteral("click ") + where + QStringLiteral(", then ") + KeyName(key, {}));
      QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at);
      if (alive) Key(*alive, key);
      break;
    }
  }
}

void WindowWalker::PressKeys(QWidget& scope) {
  QWidget* focus = QApplication::focusWidget();
  // Keys go to the focus widget when it lies in the scope's window, otherwise to the scope.
  QWidget& target = focus && focus->window() == scope.window() ? *focus : scope;
  static const int keys[] = {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space,
                             Qt::Key_Left,   Qt::Key_Right,     Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Plus,
                             Qt::Key_Minus,  Qt::Key_Tab,       Qt::Key_Home,   Qt::Key_End,    Qt::Key_C};
  const int key = keys[Below(15)];
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  // Plus and minus are sent as keypad keys, and Key_C always carries Control, so it is sent as
  // Ctrl+C.
  if (key == Qt::Key_Plus || key == Qt::Key_Minus) modifiers |= Qt::KeypadModifier;
  if (key == Qt::Key_C || Chance(8)) modifiers |= Qt::ControlModifier;
  if (Chance(8)) modifiers |= Qt::ShiftModifier;
  // Sometimes a key is repeated 2 to 9 times, to reach held-key and repeated-shortcut paths.
  const int repeat = Chance(20) ? 2 + Below(8) : 1;
  Log(QStringLiteral("key %1 x%2 to %3").arg(KeyName(key, modifiers)).arg(repeat).arg(NameOf(target)));
  QPointer<QWidget> alive(&target);
  for (int i = 0; i < repeat && alive; ++i) Key(*alive, key, modifiers);
}

QString WindowWalker::TextFor(const QWidget& field) {
  const QString text = RandomFieldText(random_);
  return options_.Typed ? options_.Typed(field, text) : text;
}

// Each character is its own key click with its character as text. Upper case adds Shift, and
// sending stops once the target is destroyed.
void WindowWalker::TypeText(QWidget& target, const QString& text) {
  QPointer<QWidget> alive(&target);
  for (QChar c : text) {
    if (!alive) return;
    const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Click, alive, Qt::Key(KeyOf(c)), QString(c), modifiers);
  }
}

void WindowWalker::Key(QWidget& target, int key, Qt::KeyboardModifiers modifiers) {
  // The event carries the text a desktop would give, so widgets that read text() and widgets that
  // read key() both react.
  QTest::sendKeyEvent(QTest::Click, &target, Qt::Key(key), DesktopText(key, modifiers), modifiers);
}

void WindowWalker::Wheel(QWidget& target, QPoint at, bool up, Qt::KeyboardModifiers modifiers) {
  // Through the window, which gives it to the widget under the pointer.
  QWidget* top = target.window();
  const QPoint inWindow = target.mapTo(top, at);
  // An angle delta of 120 is one notch of a common mouse wheel.
  QWheelEvent wheel(inWindow, top->mapToGlobal(inWindow), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  // Sending to the native window lets Qt route the event to the widget under the pointer, as with
  // a real wheel. A widget with no native window gets the event directly.
  if (top->windowHandle())
    QCoreApplication::sendEvent(top->windowHandle(), &wheel);
  else
    QCoreApplication::sendEvent(&target, &wheel);
}

// --- dialogs and menus

void WindowWalker::Guarded(QWidget& scope, const std::function<void()>& action) {
  // The timer has a zero interval, so it fires each time a nested event loop runs during the
  // action, such as a dialog's exec or a menu's popup loop. It is stopped while it works a popup
  // or dialog, so it does not fire again inside that work, and it is restarted afterwards.
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (QWidget* popup = QApplication::activePopupWidget(); popup && !InHand(popup)) {
      watch.stop();
      if (auto* menu = qobject_cast<QMenu*>(popup)) {
        WorkMenu(*menu);
      } else {
        Log(QStringLiteral("popup closed: ") + NameOf(*popup));
        popup->close();
      }
      watch.start();
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    // The scope's own window is skipped, since it is the dialog being worked when the scope is a
    // dialog.
    if (modal && modal != scope.window() && !InHand(modal)) {
      watch.stop();
      WorkDialog(*modal);
      watch.start();
    }
  });
  watch.start();
  action();
}

void WindowWalker::WorkDialog(QWidget& dialog) {
  ++dialogs_;
  ++dialogsThisStep_;
  QPointer<QWidget> alive(&dialog);
  inHand_.emplace_back(&dialog);
  // A dialog that keeps coming back is closed at once after a while.
  int steps = dialogsThisStep_ > 20 ? 0 : Below(7);
  Log(QStringLiteral("dialog %1 \"%2\": %3 steps").arg(NameOf(dialog), dialog.windowTitle()).arg(steps));
  // Past 200 dialogs in one step the test is failed, with the replayed log attached so the run can
  // be traced.
  if (dialogsThisStep_ > 200) {
    ADD_FAILURE() << "a dialog keeps opening again: " << NameOf(dialog).toStdString() << log_.Replay().toStdString();
    steps = 0;
  }
  // Each pass works the dialog as its own scope, so nested dialogs and menus go through the same
  // path. The loop ends early once the dialog closes itself.
  for (int i = 0; i < steps && alive && alive->isVisible(); ++i) {
    StepIn(*alive);
    QApplication::processEvents();
  }
  if (alive && alive->isVisible()) CloseDialog(*alive);
  inHand_.pop_back();
}

void WindowWalker::CloseDialog(QWidget& dialog) {
  QPointer<QWidget> alive(&dialog);
  std::vector<QPushButton*> accept;
  std::vector<QPushButton*> reject;
  // Buttons are sorted by substrings of their lowercase object name and text, matched in both
  // English and Cyrillic words. A default button counts as accept even when no word matches.
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (!button->isVisible() || !button->isEnabled() || button->window() != &dialog) continue;
    const QString name = button->objectName().toLower() + QLatin1Char(' ') + button->text().toLower();
    if (name.contains(QStringLiteral("ok")) || name.contains(QStringLiteral("ок")) || button->isDefault())
      accept.push_back(button);
    else if (name.contains(QStringLiteral("cancel")) || name.contains(QStringLiteral("отмен")) ||
             name.contains(QStringLiteral("close")) || name.contains(QStringLiteral("закры")))
      reject.push_back(button);
  }
  // Draws 0 to 3. An empty accept or reject list falls through to the later branches, so Escape or
  // the frame close is used instead.
  const int way = Below(4);
  if (way == 0 && !accept.empty()) {
    QPushButton* button = accept[static_cast<size_t>(Below(int(accept.size())))];
    Log(QStringLiteral("close with ") + NameOf(*button));
    // Each way of closing runs under Guarded, since closing may raise a confirmation dialog that
    // blocks in its own loop.
    Guarded(dialog, [&] { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center()); });
  } else if (way == 1 && !reject.empty()) {
    QPushButton* button = reject[static_cast<size_t>(Below(int(reject.size())))];
    Log(QStringLiteral("close with ") + NameOf(*button));
    Guarded(dialog, [&] { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center()); });
  } else if (way == 2) {
    Log(QStringLiteral("close with Escape"));
    QWidget* focus = dialog.focusWidget();
    Guarded(dialog, [&] { Key(focus ? *focus : dialog, Qt::Key_Escape); });
  } else {
    Log(QStringLiteral("close with the frame's button"));
    Guarded(dialog, [&] { dialog.close(); });
  }
  QApplication::processEvents();
  // Closing can be refused, so the steps grow stronger: a frame close, then reject for a QDialog,
  // or hide for any other widget.
  if (alive && alive->isVisible()) {
    Log(QStringLiteral("still open: closed with the frame's button"));
    Guarded(*alive, [&] { alive->close(); });
  }
  if (alive && alive->isVisible()) {
    Log(QStringLiteral("still open: rejected"));
    if (auto* box = qobject_cast<QDialog*>(alive.data()))
      box->reject();
    else
      alive->hide();
  }
}

void WindowWalker::WorkMenu(QMenu& menu) {
  QPointer<QMenu> alive(&menu);
  inHand_.emplace_back(&menu);
  std::vector<QAction*> entries;
  for (QAction* action : menu.actions())
    if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !qobject_cast<QWidgetAction*>(action) &&
        (!options_.Excluded || !options_.Excluded(action->objectName())))
      entries.push_back(action);
  // Targets on the menu finds the widgets placed in it, so a menu that holds only fields can still
  // be worked.
  const std::vector<QWidget*> fields = Targets(menu);
  // Menus share the dialog counter, so a menu that keeps opening is also shut with Escape after 20
  // in one step.
  ++dialogsThisStep_;
  if (dialogsThisStep_ > 20 || Chance(12) || (entries.empty() && fields.empty())) {
    Log(QStringLiteral("menu %1: closed").arg(NameOf(menu)));
    Key(menu, Qt::Key_Escape);
  } else if (!fields.empty() && (entries.empty() || Chance(25))) {
    Log(QStringLiteral("menu %1: its field").arg(NameOf(menu)));
    QWidget& field = *fields[static_cast<size_t>(Below(int(fields.size())))];
    Guarded(menu, [&] { ActOn(field, menu); });
    // The field's action may leave the menu open, and an open popup would block the next step.
    if (alive && alive->isVisible()) Key(*alive, Qt::Key_Escape);
  } else {
    QAction* entry = entries[static_cast<size_t>(Below(int(entries.size())))];
    Log(QStringLiteral("menu %1: \"%2\" %3").arg(NameOf(menu), entry->text(), entry->objectName()));
    // Making the entry active and pressing Return triggers it as a user would. Guarded works any
    // dialog the triggered action opens.
    menu.setActiveAction(entry);
    Guarded(menu, [&] { Key(menu, Qt::Key_Return); });
  }
  inHand_.pop_back();
}

}  // namespace quodrel::test
