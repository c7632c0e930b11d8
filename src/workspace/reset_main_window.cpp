// The document reset of the main window, the modified mark and the status bar:
// the document is reset by the core and the window shows its values.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>

#include "platform/app_identity.h"
#include "platform/ribbon_widget.h"
#include "platform/text_codec.h"
#include "workspace/main_window.h"
#include "workspace/page_rules.h"
#include "workspace/status_bar_text.h"

namespace quodrel {

namespace {

// Index into the language texts; ResetDocument puts this text into status panel 0 before the
// status refresh reads it.
constexpr int kSlotNoUnplacedCorners = 10;  // IDS_321 "Не рассчитанных точек нет"

// The buttons an empty document shows released.
constexpr std::array<const char*, 8> kReleasedButtons = {"dxBLBMultiFactura", "dxBBAutoMF",    "dxBBUserMF",
                                                         "dxBLBOtstupPoint",  "dxBTypeOtstup", "dxBRuler",
                                                         "BLBInvertArtPotolok", "dxBBInvert"};
// The commands an empty document cannot run.
constexpr std::array<const char*, 3> kDisabledCommands = {"dxBBShags", "dxBBInvert", "dxBBRotate"};

// Looks up a ribbon editor by name and casts it to the widget type asked for; the result is null
// when the widget is of another type, so every caller checks it before use.
template <class Editor>
Editor* EditorOf(const RibbonWidget& ribbon, const char* name) {
  return qobject_cast<Editor*>(ribbon.Editor(QString::fromLatin1(name)));
}

void SetText(const RibbonWidget& ribbon, const char* name, const QString& text) {
  if (auto* edit = EditorOf<QLineEdit>(ribbon, name)) edit->setText(text);
}

}  // namespace

// Order matters: the reset and the display of its values run while material events are locked.
// Panel 0 gets its text before UpdateStatusBar, which keeps that text unless it counts as free.
void TfmMain::ResetDocument() {
  LockMaterialEvents = true;  // the texture and colour are emptied without their handlers
  doc_.Reset(NewDocumentName());
  ShowDocumentValues();
  LockMaterialEvents = false;

  // dxBBInvert is in both lists, so after a reset it is both unchecked and disabled.
  for (const char* name : kReleasedButtons) ribbon_->Action(QString::fromLatin1(name))->setChecked(false);
  for (const char* name : kDisabledCommands) ribbon_->Action(QString::fromLatin1(name))->setEnabled(false);
  RefreshArtControls();

  statusPanels_[0]->setText(tables_.LangTexts[kSlotNoUnplacedCorners]);
  UpdateStatusBar();
  ribbon_->SetActiveTab(kPageOrder);
  ShowPage(kPageOrder);
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
}

// Copies the document's fields into the ribbon editors, skipping any editor not of the expected
// type. The texture combo loses its selection and the colour combo its items, whatever the
// document holds.
void TfmMain::ShowDocumentValues() {
  const RibbonWidget& r = *ribbon_;
  SetText(r, "dxBEWord", doc_.LastCornerName);
  if (auto* count = EditorOf<QSpinBox>(r, "dxBECountPoints")) count->setValue(doc_.CountPoints);
  if (auto* count = EditorOf<QSpinBox>(r, "dxBCountPointByEllipse")) count->setValue(doc_.EllipseCountPoints);
  SetText(r, "dxBR1ByEllipse", doc_.EllipseR1Text);
  SetText(r, "dxBR2ByEllipse", doc_.EllipseR2Text);
  // The cutting side is held in the document as CP1251 bytes, so it is converted before it reaches
  // the combo.
  if (auto* side = EditorOf<QComboBox>(r, "dxBCLineRaskr")) side->setEditText(FromCp1251(doc_.LineRaskroy));
  SetText(r, "dxBEOtstupP1", doc_.OtstupP1Text);
  SetText(r, "dxBEOtstupP2", doc_.OtstupP2Text);
  SetText(r, "dxBEOtstupUp", doc_.OtstupUpText);
  SetText(r, "dxBEOtstupDown", doc_.OtstupDownText);
  ribbon_->Action(QStringLiteral("dxBBInvert"))->setChecked(doc_.Inverted);
  if (auto* texture = EditorOf<QComboBox>(r, "dxMaterial")) texture->setCurrentIndex(-1);
  if (auto* color = EditorOf<QComboBox>(r, "dxBEColorFactura")) {
    color->clear();
    color->setEditText(QString());
  }
  LockOtstupLineEvents = false;
  ShowCuttingValues();
  ribbon_->SetDocumentName(doc_.DocumentName);
}

void TfmMain::MarkModified() {
  doc_.MarkModified();
  ribbon_->SetDocumentName(doc_.DocumentName);
}

// The current panel 0 text goes in so that a building message survives the refresh; panels 1 to 3
// are always replaced by the recomputed perimeters.
void TfmMain::UpdateStatusBar() {
  const StatusBarTexts texts =
      UpdateStatusBarTexts(doc_, tables_.LangTexts, statusPanels_[0]->text(), settings_.User.ArcPerimUses);
  statusPanels_[0]->setText(texts.Panel0);
  statusPanels_[1]->setText(texts.Panel1);
  statusPanels_[2]->setText(texts.Panel2);
  statusPanels_[3]->setText(texts.Panel3);
}

}  // namespace quodrel
