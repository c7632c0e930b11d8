/*
 * Routes the main window's keys, wheel turns and focus changes through one application-wide event
 * filter, which the window owns. A key press goes first through the window's shortcut table, whose
 * commands run on the pages; then, unless the shortcut took the key, it goes through the focused
 * field's key rule. A key release runs only the key-up table. The wheel may zoom the shown page,
 * step the lines grid or scroll the print preview. Four ribbon edits hold typed text in
 * PendingText and HasPendingText, filled by ConnectRibbonEdits, and commit it only when they lose
 * the focus, in RibbonEditExit.
 */
#include "ui/shell/keyboard_router.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWindow>
#include <optional>

#include "model/document_editor.h"
#include "platform/text_codec.h"
#include "ui/pages/art_page.h"
#include "ui/pages/cutting_page.h"
#include "ui/pages/cutting_page_controls.h"
#include "ui/pages/key_field_controls.h"
#include "ui/pages/lines_panel_controller.h"
#include "ui/pages/measure_lines_panel.h"
#include "ui/pages/measure_page.h"
#include "ui/pages/print_page.h"
#include "ui/pages/shapes_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/shell_controls.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace {

// The edits of the commit-on-leave family.
constexpr std::array<const char*, 4> kCommitOnLeaveEdits = {
    measure_controls::kLastCorner, cutting_controls::kReferenceSide, measure_controls::kEllipseRadius1,
    measure_controls::kEllipseRadius2};

// An edit belongs to the family only by its object name, which must equal one of the four names.
bool CommitsOnLeave(const QObject* edit) {
  for (const char* name : kCommitOnLeaveEdits)
    if (edit->objectName() == QLatin1String(name)) return true;
  return false;
}

// Plus and Minus count only from the number pad; every unlisted key gives Other.
ShortcutKey KeyOf(const QKeyEvent& e) {
  const bool keypad = e.modifiers().testFlag(Qt::KeypadModifier);
  switch (e.key()) {
    case Qt::Key_Plus: return keypad ? ShortcutKey::KeypadPlus : ShortcutKey::Other;
    case Qt::Key_Minus: return keypad ? ShortcutKey::KeypadMinus : ShortcutKey::Other;
    case Qt::Key_Left: return ShortcutKey::Left;
    case Qt::Key_Right: return ShortcutKey::Right;
    case Qt::Key_Up: return ShortcutKey::Up;
    case Qt::Key_Down: return ShortcutKey::Down;
    case Qt::Key_Space: return ShortcutKey::Space;
    case Qt::Key_Delete: return ShortcutKey::Delete;
    case Qt::Key_Escape: return ShortcutKey::Escape;
    case Qt::Key_C: return ShortcutKey::C;
    default: return ShortcutKey::Other;
  }
}

bool Ctrl(const QKeyEvent& e) { return e.modifiers().testFlag(Qt::ControlModifier); }

// The character the key would insert ('\r' for Enter); nothing for a key that
// inserts nothing, for control keys (Delete among them) and for shortcuts with
// Ctrl or Alt.
std::optional<QChar> TypedKey(const QKeyEvent& e) {
  // Enter is tested before the modifiers, so Ctrl+Enter still counts as Enter.
  if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return kEnterKey;
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  return TypedCharacter(e.text());
}

QString FieldText(const QWidget* field) {
  if (auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(field)) return combo->currentText();
  if (auto* spin = qobject_cast<const QAbstractSpinBox*>(field)) return spin->text();
  return {};
}

// A box the user types a text or a number into (an editable combo's text, a spin
// box's number): the arrows, Space, Delete and Ctrl+C act on what it holds.
bool IsTextBox(const QWidget* widget) {
  if (!widget) return false;
  if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
      qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget))
    return true;
  const auto* combo = qobject_cast<const QComboBox*>(widget);
  // A combo counts only when it is editable.
  return combo && combo->isEditable();
}

QLineEdit* FieldEditor(QWidget* field) {
  if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit;
  if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
  return nullptr;
}

void FocusWithTextSelected(QWidget* field) {
  field->setFocus(Qt::TabFocusReason);
  if (QLineEdit* edit = FieldEditor(field))
    edit->selectAll();
  else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
    spin->selectAll();
}

}  // namespace

// Parented to the window, the router is deleted with it; the ribbon edits are connected through
// WhenBuilt rather than here.
KeyboardRouter::KeyboardRouter(TfmMain& window) : QObject(&window), window_(window) {
  qApp->installEventFilter(this);
  window.Ribbon()->WhenBuilt(this, [this] { ConnectRibbonEdits(); });
}

// Once the router is gone, no event reaches a destroyed filter.
KeyboardRouter::~KeyboardRouter() { qApp->removeEventFilter(this); }

// A key or wheel command that fails is shown as a failing ribbon command is.
bool KeyboardRouter::eventFilter(QObject* watched, QEvent* event) {
  bool swallowed = false;
  // If RouteEvent does not finish, swallowed keeps its false value and the event goes on to its
  // target.
  window_.Ribbon()->RunGuarded([&] { swallowed = RouteEvent(watched, event); });
  return swallowed;
}

bool KeyboardRouter::RouteEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // The key is seen once, where it arrives first: at the window's focused
      // widget (the window itself when nothing has the focus).
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget || widget->window() != &window_) break;
      // A key that the focused widget ignored and Qt passed on to its parent fails this test, so
      // no key is handled twice.
      if (widget != (window_.focusWidget() ? window_.focusWidget() : &window_)) break;
      const QKeyEvent& key = *static_cast<QKeyEvent*>(event);
      if (event->type() == QEvent::KeyRelease) {
        if (!key.isAutoRepeat()) FormKeyUp(key);
        break;
      }
      const QPointer<QWidget> field(widget);
      // A shortcut that reports true ends the key here, and the field rule is not asked.
      if (FormKeyDown(key)) return true;
      // The guarded pointer turns null if the shortcut deleted the focused field; the field rule
      // is then skipped.
      return field && FieldKeyPress(field, key);
    }
    case QEvent::Wheel:
      // The wheel reaches the window before the widget under the pointer.
      if (watched == window_.windowHandle() && FormMouseWheel(*static_cast<QWheelEvent*>(event))) return true;
      break;
    case QEvent::FocusOut:
      if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == &window_)
        RibbonEditExit(widget);
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- shortcuts

ShortcutState KeyboardRouter::ShortcutStateNow() const {
  ShortcutState s;
  s.Tab = window_.Ribbon()->ActiveTab();
  const ArtPage& art = window_.PageOf<ArtPage>();
  s.ImageSelected = art.SelectedImage() != nullptr;
  s.ImageCount = window_.Document().Images ? window_.Document().Images->Count() : 0;
  const ShapesPage& shapes = window_.PageOf<ShapesPage>();
  s.FigureDragged = shapes.FigureDragged();
  s.CutMoveDown = shapes.CutButtons().Down() == CutMode::Move;
  s.CutRotateDown = shapes.CutButtons().Down() == CutMode::Rotate;
  s.LampSelected = shapes.LampSelected();
  // The focused widget is judged by IsTextBox, so the tables can see whether a text box holds the
  // focus.
  s.TextFocused = IsTextBox(window_.focusWidget());
  return s;
}

bool KeyboardRouter::FormKeyDown(const QKeyEvent& key) {
  const KeyCommand command = KeyDownCommand(ShortcutStateNow(), KeyOf(key), Ctrl(key));
  RunKeyCommand(command);
  // The arrow moves the picture only: a focused edit does not step as well.
  return command.Kind == KeyCommandKind::MoveImage;
}

void KeyboardRouter::FormKeyUp(const QKeyEvent& key) {
  RunKeyCommand(KeyUpCommand(ShortcutStateNow(), KeyOf(key), Ctrl(key)));
}

void KeyboardRouter::RunKeyCommand(const KeyCommand& command) {
  ArtPage& art = window_.PageOf<ArtPage>();
  // Zooming applies to the page that the window's page stack shows now, whichever page that is.
  const int shown = window_.Pages()->currentIndex();
  switch (command.Kind) {
    case KeyCommandKind::None: return;
    case KeyCommandKind::ZoomIn: window_.Page(shown).ZoomIn(); break;
    case KeyCommandKind::ZoomOut: window_.Page(shown).ZoomOut(); break;
    case KeyCommandKind::MoveImage: art.MoveSelectedImage(command.Dx, command.Dy); break;
    case KeyCommandKind::MoveFigure:
      // The move, the angle and Shift all go to ShapesPage, which chooses between moving and
      // turning.
      window_.PageOf<ShapesPage>().MoveDragFigure(command.Dx, command.Dy, command.Angle, command.Shift);
      break;
    case KeyCommandKind::NextReferenceSide: window_.PageOf<CuttingPage>().StepReferenceSide(); break;
    case KeyCommandKind::DeleteLamp: window_.PageOf<ShapesPage>().DeleteSelectedLamp(); break;
    case KeyCommandKind::ReleaseArtTools: art.ReleaseArtTools(); break;
    case KeyCommandKind::NextImage:
    case KeyCommandKind::SelectFirstImage: art.SelectNextImage(); break;
    case KeyCommandKind::DeleteImage: art.DeleteSelectedImage(); break;
    case KeyCommandKind::DuplicateImage: art.DuplicateSelectedImage(); break;
  }
  if (OnKeyCommand) OnKeyCommand(command);
}

// ---------------------------------------------------------------- key rules of the fields

bool KeyboardRouter::FieldKeyPress(QWidget* field, const QKeyEvent& e) {
  const FieldKeys* keys = FieldKeysNamed(field->objectName());
  if (!keys) return false;
  const std::optional<QChar> typed = TypedKey(e);
  if (!typed) return false;
  const QString before = FieldText(field);
  MeasurePage& measure = window_.PageOf<MeasurePage>();
  // Typing in the line-name field is reported before the rule judges the key.
  if (field == measure.LinesPanel()->ENameLine) measure.Lines().NameTyped();

  const FilteredKey verdict = ApplyRule(keys->Rule, *typed, before);
  bool dropped = false;
  switch (verdict.Verdict) {
    case KeyVerdict::Pass: break;
    case KeyVerdict::Swallow: dropped = true; break;
    case KeyVerdict::Replace:
      if (QLineEdit* editor = FieldEditor(field)) editor->insert(QString(verdict.Key));
      dropped = true;
      break;
    case KeyVerdict::Enter: dropped = FieldEnter(field, keys->Enter, keys->SwallowEnter); break;
  }
  // The count follows the last corner's name as it stood when the key came.
  if (keys->Rule == FieldRule::LastCorner) measure.TypeLastCorner(before);
  return dropped;
}

bool KeyboardRouter::FieldEnter(QWidget* field, EnterAction action, bool swallow) {
  MeasurePage& measure = window_.PageOf<MeasurePage>();
  switch (action) {
    case EnterAction::Pass: break;
    case EnterAction::LineEntry: measure.Lines().AcceptLine(); break;
    case EnterAction::FocusLength: FocusWithTextSelected(measure.LinesPanel()->ELenLine); break;
    // Enter in the reference-side field goes to the cutting page's own handling.
    case EnterAction::LayoutAgain: window_.PageOf<CuttingPage>().EnterReferenceSide(); break;
    case EnterAction::NextInChain: MoveAlongEnterChain(field->objectName(), swallow); break;
    case EnterAction::ApplyAngle: measure.Lines().ApplyAngle(); break;
  }
  return swallow;
}

void KeyboardRouter::MoveAlongEnterChain(const QString& fieldName, bool& swallow) {
  std::array<QWidget*, kEnterChain.size()> inputs{};
  std::array<bool, kEnterChain.size()> enabled{};
  for (size_t i = 0; i < kEnterChain.size(); ++i) {
    // Each chain entry's widget name comes from KeyFieldName; a widget that is not found counts as
    // disabled.
    inputs[i] = window_.findChild<QWidget*>(QString::fromLatin1(KeyFieldName(kEnterChain[i])));
    // The second corner is a holder the panel never shows: the focus cannot go there.
    enabled[i] = inputs[i] && inputs[i]->isEnabled() && inputs[i]->isVisibleTo(&window_);
  }
  const int from = EnterChainIndexNamed(fieldName);
  // A negative result from NextEnabledInChain leaves the focus where it is, and the swallow flag
  // is still set from the chain.
  const int next = NextEnabledInChain(from, enabled);
  if (next >= 0) FocusWithTextSelected(inputs[static_cast<size_t>(next)]);
  swallow = ChainSwallowsEnter(from, enabled);
}

// ---------------------------------------------------------------- the mouse wheel

bool KeyboardRouter::FormMouseWheel(const QWheelEvent& wheel) {
  const int delta = wheel.angleDelta().y();
  if (delta == 0) return false;
  MeasurePage& measure = window_.PageOf<MeasurePage>();
  MeasureLinesPanel& p = *measure.LinesPanel();
  WheelState s;
  s.Page = window_.Pages()->currentIndex();
  s.Up = delta > 0;
  s.PointerX = window_.mapFromGlobal(wheel.globalPosition().toPoint()).x();
  s.LinesPanelWidth = p.width();
  s.LinesGridPage = p.PCLines->currentIndex() == MeasureLinesPanel::kTablePage;
  // currentRow is 0-based and -1 when there is no row, so GridRow is 1-based and 0 means that no
  // row is current.
  s.GridRow = p.SGLines->currentRow() + 1;
  s.GridRows = p.SGLines->rowCount();
  // The texture mode is read from the document, not from a ribbon button.
  s.MultiFacturaDown = window_.Document().MultiFacturaMode;
  if (const auto* panel = window_.findChild<QWidget*>(QString::fromLatin1(cutting_controls::kTexturePanel)))
    s.MultiFacturaPanelWidth = panel->width();
  // selectRow takes a 1-based row and ignores one outside 1..rowCount, so the wheel stops at the
  // first and last rows: with GridRow 0, Next selects row 1 (cell 0,1) and Previous does nothing.
  const auto selectRow = [&p](int row) {
    if (row >= 1 && row <= p.SGLines->rowCount()) p.SGLines->setCurrentCell(row - 1, 1);
  };
  switch (WheelCommandFor(s)) {
    case WheelCommand::None: break;
    // Only the print preview's answer can swallow the wheel.
    case WheelCommand::PrintPreview: return window_.PageOf<PrintPage>().ScrollPrintPreview(s.Up);
    case WheelCommand::PreviousGridRow: selectRow(s.GridRow - 1); break;
    case WheelCommand::NextGridRow: selectRow(s.GridRow + 1); break;
    case WheelCommand::ZoomIn: window_.Page(s.Page).ZoomIn(); break;
    case WheelCommand::ZoomOut: window_.Page(s.Page).ZoomOut(); break;
  }
  return false;
}

// ---------------------------------------------------------------- commit-on-leave edits

void KeyboardRouter::ConnectRibbonEdits() {
  RibbonWidget& ribbon = *window_.Ribbon();
  for (const char* name : kCommitOnLeaveEdits) {
    QWidget* editor = &ribbon.RequireEditor(QString::fromLatin1(name));
    QLineEdit* edit = qobject_cast<QLineEdit*>(editor);
    // For a combo its line edit is used; a non-editable combo gives null and is left unconnected.
    if (auto* combo = qobject_cast<QComboBox*>(editor)) edit = combo->lineEdit();
    if (edit)
      connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        // All four edits share one held text, and the last typing wins.
        PendingText = text;
        HasPendingText = true;
      });
  }
}

// Leaving an edit of the family: the held text becomes its value (its change
// handling runs when the value changes); the held text is dropped in any case.
void KeyboardRouter::RibbonEditExit(QWidget* edit) {
  if (!CommitsOnLeave(edit)) return;
  if (HasPendingText) {
    if (edit->objectName() == QLatin1String(measure_controls::kLastCorner))
      window_.PageOf<MeasurePage>().CommitLastCorner(PendingText);
    else if (auto* line = qobject_cast<QLineEdit*>(edit))
      line->setText(PendingText);
    else if (auto* combo = qobject_cast<QComboBox*>(edit))
      combo->setEditText(PendingText);
  }
  // Cleared even when the edit is left without typing, so held text never carries over from one
  // edit to the next.
  PendingText.clear();
  HasPendingText = false;
}

}  // namespace quodrel
