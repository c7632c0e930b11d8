// The keyboard and the mouse wheel of the main window. Every key passes the window
// before the field or view that has the focus: the window's shortcuts run first
// (window_shortcuts.h) and never take the key away; then the field's key rule
// (key_filters.h) may drop it, turn it or act on Enter. The wheel passes the window
// before the widget under the pointer.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWindow>
#include <optional>

#include "ui/widgets/ribbon_widget.h"
#include "platform/text_codec.h"
#include "measure/corner_count.h"
#include "ui/shell/main_window.h"
#include "ui/pages/measure_lines_panel.h"

namespace quodrel {

namespace {

// Plus and Minus map to shortcut keys only from the number pad; the main-row keys give Other, like
// every key not listed.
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
// inserts nothing, for control keys and for shortcuts with Ctrl or Alt.
std::optional<QChar> TypedKey(const QKeyEvent& e) {
  // Enter is tested before the modifiers, so Ctrl+Enter or Alt+Enter still counts as Enter.
  if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return kEnterKey;
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  const QString text = e.text();
  // A key whose text is not exactly one character, such as a bare modifier or a text of several
  // characters, gives nothing.
  if (text.size() != 1) return std::nullopt;
  const QChar key = text.at(0);
  // Backspace passes although it is below 0x20; other control characters, such as Tab (0x09) or
  // Escape (0x1B), give nothing.
  if (key == kBackspaceKey || key.unicode() >= 0x20) return key;
  return std::nullopt;
}

// The text before the key acts, as ApplyRule needs it; a widget of any other type gives an empty
// string.
QString FieldText(const QWidget* field) {
  if (auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(field)) return combo->currentText();
  if (auto* spin = qobject_cast<const QAbstractSpinBox*>(field)) return spin->text();
  return {};
}

// A non-editable combo gives null from lineEdit, and so does a spin box, so Replace then inserts
// nothing.
QLineEdit* FieldEditor(QWidget* field) {
  if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit;
  if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
  return nullptr;
}

// The focus moves as a Tab would move it; a spin box has its whole text selected through its own
// selectAll.
void FocusWithTextSelected(QWidget* field) {
  field->setFocus(Qt::TabFocusReason);
  if (QLineEdit* edit = FieldEditor(field))
    edit->selectAll();
  else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
    spin->selectAll();
}

}  // namespace

// Every event of the application then passes eventFilter, which picks out the ones meant for this
// window.
void TfmMain::ConnectKeyboard() { qApp->installEventFilter(this); }

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // The key is seen once, where it arrives first: at the window's focused
      // widget (the window itself when nothing has the focus).
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget || widget->window() != this) break;
      // A key that the focused widget ignored and Qt passed on to its parent fails this test, so
      // no key is handled twice.
      if (widget != (focusWidget() ? focusWidget() : this)) break;
      const QKeyEvent& key = *static_cast<QKeyEvent*>(event);
      if (event->type() == QEvent::KeyRelease) {
        // Auto-repeat releases are skipped, so holding a key gives one key-up command when it is
        // finally released.
        if (!key.isAutoRepeat()) FormKeyUp(key);
        break;
      }
      // The guarded pointer turns null if the shortcut deletes the focused field; the field rule
      // is then skipped.
      const QPointer<QWidget> field(widget);
      FormKeyDown(key);
      return field && FieldKeyPress(field, key);
    }
    case QEvent::Wheel:
      // The wheel reaches the window before the widget under the pointer.
      if (watched == windowHandle() && FormMouseWheel(*static_cast<QWheelEvent*>(event))) return true;
      break;
    case QEvent::FocusOut:
      // Every widget of this window that loses the focus is passed on, not only the ribbon edits.
      if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this)
        RibbonEditExit(widget);
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- shortcuts

ShortcutState TfmMain::ShortcutStateNow() const {
  ShortcutState s;
  s.Tab = ribbon_->ActiveTab();
  s.ImageSelected = doc_.SelectedImage != nullptr;
  // With no image list, the count is 0.
  s.ImageCount = doc_.Images ? doc_.Images->Count() : 0;
  s.FigureDragged = doc_.DragFigureIndex >= 0;
  s.CutMoveDown = cutButtons_.Down() == CutMode::Move;
  s.CutRotateDown = cutButtons_.Down() == CutMode::Rotate;
  s.LampSelected = doc_.SelectedLamp != nullptr;
  return s;
}

void TfmMain::FormKeyDown(const QKeyEvent& key) {
  RunKeyCommand(KeyDownCommand(ShortcutStateNow(), KeyOf(key), Ctrl(key)));
}

void TfmMain::FormKeyUp(const QKeyEvent& key) { RunKeyCommand(KeyUpCommand(ShortcutStateNow(), KeyOf(key), Ctrl(key))); }

// None returns before OnKeyCommand, so the observer only hears about commands that ran.
void TfmMain::RunKeyCommand(const KeyCommand& command) {
  switch (command.Kind) {
    case KeyCommandKind::None: return;
    case KeyCommandKind::ZoomIn: dxBBZoomInClick(); break;
    case KeyCommandKind::ZoomOut: dxBBZoomOutClick(); break;
    case KeyCommandKind::MoveImage: MoveSelectedImage(command.Dx, command.Dy); break;
    case KeyCommandKind::MoveFigure:
      // Shift moves the dragged figure, otherwise a non-zero angle turns it; in either case, and
      // also when neither applies, the view repaints and the result contour is rebuilt.
      if (command.Shift)
        ShiftDragFigure(command.Dx, command.Dy);
      else if (command.Angle != 0)
        TurnDragFigure(command.Angle);
      RepaintActiveView();
      RebuildResultContour();
      break;
    case KeyCommandKind::NextReferenceSide: StepReferenceSide(); break;
    case KeyCommandKind::DeleteLamp: DeleteSelectedLamp(); break;
    case KeyCommandKind::ReleaseArtTools:
      // Both art tools are unchecked, so neither the rotate nor the crop mode stays on.
      for (const char* name : {"BLBArtRotate", "BLBArtCrop"}) ribbon_->Action(QString::fromLatin1(name))->setChecked(false);
      break;
    case KeyCommandKind::NextImage:
    case KeyCommandKind::SelectFirstImage:
      // Both commands go through SelectNextImage, and then the art controls and the view show the
      // new choice.
      SelectNextImage(doc_);
      RefreshArtControls();
      RepaintActiveView();
      break;
    // Deleting by key triggers the ribbon action, so it takes the same path as the button.
    case KeyCommandKind::DeleteImage: ribbon_->Action(QStringLiteral("BLBDelImage"))->trigger(); break;
    case KeyCommandKind::DuplicateImage: DuplicateSelectedImage(); break;
  }
  if (OnKeyCommand) OnKeyCommand(command);
}

// The reference side of the cutting layout steps to the combo's next item; setting
// it runs the combo's change handling.
void TfmMain::StepReferenceSide() {
  auto* combo = qobject_cast<QComboBox*>(ribbon_->Editor(QStringLiteral("dxBCLineRaskr")));
  if (!combo) return;
  // A negative result from NextItemIndex leaves the combo as it is, and then no change handling
  // runs.
  const int next = NextItemIndex(combo->currentIndex(), combo->count());
  if (next >= 0) combo->setCurrentIndex(next);
}

void TfmMain::MoveSelectedImage(double dx, double dy) {}
void TfmMain::DuplicateSelectedImage() {}
void TfmMain::DeleteSelectedLamp() {}
void TfmMain::ShiftDragFigure(double dx, double dy) {}
void TfmMain::TurnDragFigure(double angle) {}

// ---------------------------------------------------------------- key rules of the fields

bool TfmMain::FieldKeyPress(QWidget* field, const QKeyEvent& e) {
  // Only fields that have an entry in the key table are handled; their other keys, and keys that
  // type nothing, go on unchanged.
  const FieldKeys* keys = FieldKeysOf(field->objectName());
  if (!keys) return false;
  const std::optional<QChar> typed = TypedKey(e);
  if (!typed) return false;
  const QString before = FieldText(field);
  // Typing in the line-name field first clears the grid's current row.
  if (field == linesPanel_->ENameLine) linesPanel_->TVSLine->setCurrentItem(nullptr);

  const FilteredKey verdict = ApplyRule(keys->Rule, *typed, before);
  bool dropped = false;
  switch (verdict.Verdict) {
    case KeyVerdict::Pass: break;
    case KeyVerdict::Swallow: dropped = true; break;
    case KeyVerdict::Replace:
      // Replace puts the substitute character into the editor itself and drops the original key; a
      // field without a line edit loses the key and nothing is inserted.
      if (QLineEdit* editor = FieldEditor(field)) editor->insert(QString(verdict.Key));
      dropped = true;
      break;
    case KeyVerdict::Enter: dropped = FieldEnter(field, keys->Enter, keys->SwallowEnter); break;
  }
  // For the last-corner field the corner count is worked out from the text as it stood before this
  // key, converted to cp1251, and the ribbon then shows the document name.
  if (keys->Rule == FieldRule::LastCorner) {
    LastCornerNameToCount(doc_, ToCp1251(before), true);
    ShowCornerCount();
    ribbon_->SetDocumentName(doc_.DocumentName);
  }
  return dropped;
}

// The result is the table's swallow flag as it comes in, unless NextInChain rewrites it.
bool TfmMain::FieldEnter(QWidget* field, EnterAction action, bool swallow) {
  switch (action) {
    case EnterAction::Pass: break;
    case EnterAction::LineEntry: cxBEditValueLineClick(); break;
    case EnterAction::FocusLength: FocusWithTextSelected(linesPanel_->ELenLine); break;
    case EnterAction::LayoutAgain: CalcRaskroy(); break;
    case EnterAction::NextInChain: MoveAlongEnterChain(field->objectName(), swallow); break;
    case EnterAction::ApplyAngle: cxBApplyAngleClick(); break;
  }
  return swallow;
}

void TfmMain::MoveAlongEnterChain(const QString& fieldName, bool& swallow) {
  // The chain's widgets are looked up by name on each Enter; a name that is not found counts as
  // disabled.
  std::array<QWidget*, kEnterChain.size()> inputs{};
  std::array<bool, kEnterChain.size()> enabled{};
  for (size_t i = 0; i < kEnterChain.size(); ++i) {
    inputs[i] = findChild<QWidget*>(QString::fromLatin1(kEnterChain[i]));
    enabled[i] = inputs[i] && inputs[i]->isEnabled();
  }
  const int from = EnterChainIndex(fieldName);
  // NextEnabledInChain gives the next enabled field after the current one; a negative result
  // leaves the focus where it is.
  const int next = NextEnabledInChain(from, enabled);
  if (next >= 0) FocusWithTextSelected(inputs[static_cast<size_t>(next)]);
  // Whether Enter is swallowed depends on the field's place in the chain and on which fields are
  // enabled, not on where the focus went.
  swallow = ChainSwallowsEnter(from, enabled);
}

// ---------------------------------------------------------------- the mouse wheel

bool TfmMain::FormMouseWheel(const QWheelEvent& wheel) {
  // Only the vertical wheel counts; a purely sideways turn gives 0 and the event goes on
  // untouched.
  const int delta = wheel.angleDelta().y();
  if (delta == 0) return false;
  MeasureLinesPanel& p = *linesPanel_;
  WheelState s;
  s.Page = cxPageControl1_->currentIndex();
  s.Up = delta > 0;
  // WheelCommandFor gets the pointer's x in the window's coordinates, together with the widths of
  // the lines panel and the texture panel.
  s.PointerX = mapFromGlobal(wheel.globalPosition().toPoint()).x();
  s.LinesPanelWidth = p.width();
  s.LinesGridPage = p.PCLines->currentIndex() == MeasureLinesPanel::kTablePage;
  s.GridRow = GridRow();
  s.GridRows = p.SGLines->rowCount();
  const QAction* multi = ribbon_->Action(QStringLiteral("dxBLBMultiFactura"));
  s.MultiFacturaDown = multi && multi->isChecked();
  // Without the panel, the width keeps the WheelState default.
  if (const auto* panel = findChild<QWidget*>(QStringLiteral("cxGBMultiFactura"))) s.MultiFacturaPanelWidth = panel->width();
  switch (WheelCommandFor(s)) {
    case WheelCommand::None: break;
    // Only the print preview can swallow the wheel; after the other commands the widget under the
    // pointer still gets the event.
    case WheelCommand::PrintPreview: return ScrollPrintPreview(s.Up);
    case WheelCommand::PreviousGridRow: SelectGridRow(GridRow() - 1); break;
    case WheelCommand::NextGridRow: SelectGridRow(GridRow() + 1); break;
    case WheelCommand::ZoomIn: dxBBZoomInClick(); break;
    case WheelCommand::ZoomOut: dxBBZoomOutClick(); break;
  }
  return false;
}

// The preview of the sheets scrolls by steps and turns its pages at either end; its
// own scrolling then stays out. False when there is no preview.
bool TfmMain::ScrollPrintPreview(bool up) {
  const auto* mode = findChild<QTabWidget*>(QStringLiteral("PCPrinterMode"));
  // Any tab of PCPrinterMode but the first means the production sheets, which have their own
  // scroll box and page count.
  const bool production = mode && mode->currentIndex() != 0;
  auto* box = findChild<QAbstractScrollArea*>(production ? QStringLiteral("SBProizNew") : QStringLiteral("SBNewImage"));
  if (!box) return false;
  QScrollBar* bar = box->verticalScrollBar();
  auto* previous = findChild<QAbstractButton*>(QStringLiteral("cxBPrev"));
  auto* next = findChild<QAbstractButton*>(QStringLiteral("cxBNext"));
  const PrintWheelStep step =
      PrintPreviewWheel(up, bar->value(), bar->maximum(), box->height(), production ? PageCountProizv : PageCount,
                        previous && previous->isEnabled(), next && next->isEnabled());
  // Pages are turned before the position is set, so the new position applies to the page shown
  // after the turn.
  if (step.ShowPrevious) previous->click();
  if (step.ShowNext) next->click();
  bar->setValue(step.Position);
  // True even when nothing moved, so the preview's own scrolling never runs as well.
  return true;
}

}  // namespace quodrel
