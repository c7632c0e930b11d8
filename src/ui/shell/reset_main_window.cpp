// The document reset of the main window, the modified mark and the status bar:
// the document is reset by the core and the window shows its values.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QStackedWidget>

#include "platform/app_identity.h"
#include "ui/widgets/ribbon_widget.h"
#include "platform/text_codec.h"
#include "model/factura_loaders.h"
#include "ui/shell/main_window.h"
#include "ui/pages/page_rules.h"
#include "ui/pages/measure_lines_panel.h"
#include "measure/measure_texts.h"

namespace quodrel {

namespace {

// The buttons an empty document shows released.
constexpr std::array<const char*, 8> kReleasedButtons = {"dxBLBMultiFactura", "dxBBAutoMF",    "dxBBUserMF",
                                                         "dxBLBOtstupPoint",  "dxBTypeOtstup", "dxBRuler",
                                                         "BLBInvertArtPotolok", "dxBBInvert"};

// Looks up a ribbon editor by object name and casts it to Editor; the result is null when the
// widget found is of another type, so callers test it and skip the editor.
template <class Editor>
Editor* EditorOf(const RibbonWidget& ribbon, const char* name) {
  return qobject_cast<Editor*>(ribbon.Editor(QString::fromLatin1(name)));
}

// Only a QLineEdit takes the text; any other widget under the name is left alone.
void SetText(const RibbonWidget& ribbon, const char* name, const QString& text) {
  if (auto* edit = EditorOf<QLineEdit>(ribbon, name)) edit->setText(text);
}

}  // namespace

void TfmMain::ResetDocument() {
  // The core document is reset before any widget is touched, because ShowDocumentValues, the
  // selectors and the views below all read their values from doc_.
  doc_.Reset(NewDocumentName());
  FacturaContext ctx = FacturaCtx();
  ResetFacturaChoice(ctx);
  inter_.Reset();
  ShowDocumentValues();
  ShowFacturaSelectors();

  // Action's result is used without a check, so every name in kReleasedButtons must exist as an
  // action in the ribbon.
  for (const char* name : kReleasedButtons) ribbon_->Action(QString::fromLatin1(name))->setChecked(false);
  ShowMirrorState();
  RefreshArtControls();
  EmptyLinesViews();
  FillAngleGrid();

  // A default measure view replaces the old one; its first status panel then gets the text for no
  // unplaced points before the status bar is redrawn from it.
  view_ = MeasureView();
  view_.StatusPanels[0] = tables_.LangTexts[kSlotNoUnplacedPoints];
  UpdateStatusBar();
  // The ribbon tab and the page stack both go back to the order page, so the tab shown and the
  // page shown stay the same.
  ribbon_->SetActiveTab(kPageOrder);
  ShowPage(kPageOrder);
  // The plain program title replaces any file name the title showed before.
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
}

void TfmMain::ShowDocumentValues() {
  const RibbonWidget& r = *ribbon_;
  SetText(r, "dxBEWord", doc_.LastCornerName);
  if (auto* count = EditorOf<QSpinBox>(r, "dxBECountPoints")) count->setValue(doc_.CountPoints);
  if (auto* count = EditorOf<QSpinBox>(r, "dxBCountPointByEllipse")) count->setValue(doc_.EllipseCountPoints);
  SetText(r, "dxBR1ByEllipse", doc_.EllipseR1Text);
  SetText(r, "dxBR2ByEllipse", doc_.EllipseR2Text);
  // The reference line is stored as CP1251 bytes and decoded before it is shown.
  if (auto* side = EditorOf<QComboBox>(r, "dxBCLineRaskr")) side->setEditText(FromCp1251(doc_.LineRaskroy));
  SetText(r, "dxBEOtstupP1", doc_.OtstupP1Text);
  SetText(r, "dxBEOtstupP2", doc_.OtstupP2Text);
  SetText(r, "dxBEOtstupUp", doc_.OtstupUpText);
  SetText(r, "dxBEOtstupDown", doc_.OtstupDownText);
  ribbon_->Action(QStringLiteral("dxBBInvert"))->setChecked(doc_.Inverted);
  // The texture and colour selectors end with no choice: the texture index is -1, and the colour
  // list and its typed text are emptied.
  if (auto* texture = EditorOf<QComboBox>(r, "dxMaterial")) texture->setCurrentIndex(-1);
  if (auto* color = EditorOf<QComboBox>(r, "dxBEColorFactura")) {
    color->clear();
    color->setEditText(QString());
  }
  LockOtstupLineEvents = false;
  ShowCuttingValues();
  ribbon_->SetDocumentName(doc_.DocumentName);
}

// The grid keeps one empty row under its header; the tree is empty.
void TfmMain::EmptyLinesViews() {
  QTableWidget* grid = linesPanel_->SGLines;
  // The grid's and tree's signals are blocked while they are cleared, so their change handlers do
  // not run on views that are only half emptied.
  const QSignalBlocker quietGrid(grid);
  grid->clearContents();
  // clearContents keeps every row, so the row count is set to 1 to leave the single empty row.
  grid->setRowCount(1);
  const QSignalBlocker quietTree(linesPanel_->TVSLine);
  linesPanel_->TVSLine->clear();
}

// The ribbon's document name is refreshed after the mark is set, so it follows the document's new
// state.
void TfmMain::MarkModified() {
  doc_.MarkModified();
  ribbon_->SetDocumentName(doc_.DocumentName);
}


}  // namespace quodrel
