#pragma once
// The keyboard and the mouse wheel of the main window. Every key passes the window
// before the field or view that has the focus: the window's shortcuts run first
// (window_shortcuts.h), except for the keys a focused text box or spin box uses on
// its text, and take away only an arrow that moved the selected art image; then the
// field's key rule (key_filters.h) may drop it, turn it or act on Enter. The wheel
// passes the window before the widget under the pointer. The ribbon edits that keep
// what is typed until they are left (the last corner's name, the reference side,
// the radii of the ellipse) commit here too.

#include <QObject>
#include <QString>
#include <functional>

#include "platform/key_filters.h"
#include "ui/pages/window_shortcuts.h"

class QKeyEvent;
class QWheelEvent;

namespace quodrel {

class TfmMain;

class KeyboardRouter : public QObject {
  Q_OBJECT
 public:
  explicit KeyboardRouter(TfmMain& window);
  ~KeyboardRouter() override;

  // Told of every command a keyboard shortcut ran, after it ran.
  std::function<void(const KeyCommand&)> OnKeyCommand;
  // The text being typed into a ribbon edit of the commit-on-leave family, until the
  // edit is left.
  QString PendingText;
  bool HasPendingText = false;

  // True when the key is used up (an arrow moved the selected art image).
  bool FormKeyDown(const QKeyEvent& key);
  void FormKeyUp(const QKeyEvent& key);
  // True when the wheel step was used up (the print preview scrolled).
  bool FormMouseWheel(const QWheelEvent& wheel);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What eventFilter does, unguarded.
  bool RouteEvent(QObject* watched, QEvent* event);
  ShortcutState ShortcutStateNow() const;
  void RunKeyCommand(const KeyCommand& command);
  // The key rule of the field; true when the key is dropped (or went in changed).
  bool FieldKeyPress(QWidget* field, const QKeyEvent& key);
  // Enter in a field; true when Enter is dropped afterwards.
  bool FieldEnter(QWidget* field, EnterAction action, bool swallow);
  void MoveAlongEnterChain(const QString& fieldName, bool& swallow);
  void ConnectRibbonEdits();
  void RibbonEditExit(QWidget* edit);

  TfmMain& window_;
};

}  // namespace quodrel
