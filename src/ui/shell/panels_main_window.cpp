// Quick building (the ellipse and circle command, the manual drawing editor), the
// small commands of the main window (mail link, additional information of the
// client sheet, dealer logo, production comment) and the panel of offset variants
// of the shape tools with the mode buttons of manual cut-outs.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "ui/widgets/ribbon_widget.h"
#include "ui/dialogs/option_proiz_dialog.h"
#include "model/order_header_edit.h"
#include "settings/user_settings.h"
#include "measure/ellipse_contour.h"
#include "platform/external_links.h"
#include "ui/shell/main_panel_rules.h"
#include "ui/shell/main_window.h"
#include "shapes/manual_cut_hit_test.h"
#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/page_rules.h"
#include "ui/dialogs/select_raznost_dialog.h"
#include "ui/dialogs/user_edit_point_dialog.h"

namespace quodrel {

namespace {

constexpr char kUserEditScope[] = "fmUserEditPoint";
constexpr char kSelectVariantScope[] = "fmSelectRaznostPotolok";

QString N(const char* name) { return QString::fromLatin1(name); }

// The shape tool whose button is down, as the offset-variant rule knows them.
OffsetTool ActiveOffsetTool(const RibbonWidget& ribbon) {
  // The buttons are checked in this order and the first checked one wins: with both dxBCut and
  // dxBBCircle down the result is TriangleCut. A missing action counts as up, and Other comes back
  // when none is down.
  const struct {
    const char* action;
    OffsetTool tool;
  } tools[] = {{"dxBCut", OffsetTool::TriangleCut},
               {"dxBCutRectPM", OffsetTool::RectangleCut},
               {"dxBCutPolygon", OffsetTool::Polygon},
               {"dxBBCircle", OffsetTool::Circle},
               {"dxBBEllipse", OffsetTool::Ellipse}};
  for (const auto& t : tools)
    if (const QAction* action = ribbon.Action(N(t.action)); action && action->isChecked()) return t.tool;
  return OffsetTool::Other;
}

}  // namespace

// Wires the quick-building and small commands to the ribbon and builds the offset-variant panel
// inside the shapes page. Editors that the ribbon lacks, or that are of another widget type, are
// skipped by the null casts. The page control, its shapes page and that page's layout must already
// exist.
void TfmMain::ConnectPanelCommands() {
  ribbon_->OnTriggered(N("dxBBuildByCircle"), this, [this] { dxBBuildByCircleClick(); });
  ribbon_->OnTriggered(N("dxBLBUserEdit"), this, [this] { dxBLBUserEditClick(); });
  ribbon_->OnTriggered(N("dxBarLargeButton14"), this, [this] { dxBarLargeButton14Click(); });
  ribbon_->OnTriggered(N("dxBarLargeButton6"), this, [this] { dxBarLargeButton6Click(); });

  // The ellipse edits keep their values in the document; a change marks it modified.
  if (auto* count = qobject_cast<QSpinBox*>(ribbon_->Editor(N("dxBCountPointByEllipse"))))
    connect(count, &QSpinBox::valueChanged, this, [this](int value) {
      dxBCountPointByEllipseChange(doc_, value);
      // The change goes to the document first; the ribbon's document name is then shown again from
      // it.
      ribbon_->SetDocumentName(doc_.DocumentName);
    });
  // One handler serves both radius edits; each connection is told by a member pointer which text
  // of the document to write.
  const std::pair<const char*, QString CeilingDocument::*> radii[] = {
      {"dxBR1ByEllipse", &CeilingDocument::EllipseR1Text}, {"dxBR2ByEllipse", &CeilingDocument::EllipseR2Text}};
  for (const auto& [name, radius] : radii)
    if (auto* edit = qobject_cast<QLineEdit*>(ribbon_->Editor(N(name))))
      connect(edit, &QLineEdit::textChanged, this, [this, radius = radius](const QString& text) {
        dxBR1ByEllipseChange(doc_, radius, text);
        ribbon_->SetDocumentName(doc_.DocumentName);
      });

  quickHooks_.UpdateStatusBar = [this] { UpdateStatusBar(); };

  // Made once with the window as parent and reused each time the client sheet's additional
  // information is opened.
  fmOptionProiz_ = new TfmOptionProiz(this);

  QWidget* shapesPage = cxPageControl1_->widget(kPageShapes);
  GBTypeOtstup_ = new OffsetVariantPanel(shapesPage);
  GBTypeOtstup_->hide();  // shown with the shape tools' panel
  shapesPage->layout()->addWidget(GBTypeOtstup_);
  // Variant changes and the panel's lock, move and rotate buttons come back to the window's
  // handlers.
  connect(GBTypeOtstup_, &OffsetVariantPanel::VariantChanged, this, [this] { CBoxTypeOtstupPropertiesChange(); });
  connect(GBTypeOtstup_, &OffsetVariantPanel::ModeClicked, this, [this](CutMode mode) {
    switch (mode) {
      case CutMode::Lock: BCutLockClick(); break;
      case CutMode::Move: BCutMoveClick(); break;
      case CutMode::Rotate: BCutRotateClick(); break;
    }
  });
}

// ---------------------------------------------------------------- quick building

void TfmMain::ShowQuickBuildValues() {
  // QLineEdit::setText emits textChanged, so the radius handlers connected above also run and
  // write the same text back to the document.
  if (auto* r1 = qobject_cast<QLineEdit*>(ribbon_->Editor(N("dxBR1ByEllipse")))) r1->setText(doc_.EllipseR1Text);
  if (auto* r2 = qobject_cast<QLineEdit*>(ribbon_->Editor(N("dxBR2ByEllipse")))) r2->setText(doc_.EllipseR2Text);
  ShowMeasureView();  // the corner count, the undo buttons, the document name
}

void TfmMain::dxBBuildByCircleClick() {
  // Only a built ceiling refreshes the edits and the measure view; other outcomes leave them as
  // they are.
  if (BuildEllipseCeiling(doc_, *prompter_, tables_, quickHooks_) == EllipseOutcome::Built) ShowQuickBuildValues();
}

void TfmMain::dxBLBUserEditClick() {
  TfmUserEditPoint editor(*prompter_, tables_, this);
  editor.ApplyLanguage(WindowTexts(N(kUserEditScope)));
  editor.SetPixelsPerInch(logicalDpiX());
  // The dialog gets the contour only for a built document with points, and is told whether the
  // document has lines; otherwise it starts without a base contour.
  if (doc_.IsBuilt && doc_.Points) editor.TakeContour(*doc_.Points, doc_.Lines && !doc_.Lines->IsEmpty());
  editor.SetHasBaseContour(doc_.IsBuilt);
  if (editor.exec() != QDialog::Accepted) return;
  // The point count is read from the dialog's model before its result lines are taken.
  const int count = editor.Model().DrawnPoints.Count();
  AdoptManualDrawing(doc_, editor.TakeResultLines(), count, quickHooks_);
  ShowQuickBuildValues();
}

int TfmMain::ChooseCeilingVariant(const CFloatPointArrayArray& polygons) {
  return ::quodrel::ChooseCeilingVariant(polygons, WindowTexts(N(kSelectVariantScope)), this);
}

// ---------------------------------------------------------------- small commands

void TfmMain::dxBarLargeButton14Click() { OpenExternalLink(DeveloperMailLink(tables_.MailSubject)); }

void TfmMain::dxBarLargeButton6Click() {
  // A reference into the settings, so the accepted lines land in the stored client template.
  CTempletPrint& client = settings_.Templates.Client;
  fmOptionProiz_->SetLines(client);
  fmOptionProiz_->setWindowTitle(tables_.OptionInfoCaption);
  fmOptionProiz_->BitBtn1()->setText(tables_.OptionInfoCancel);
  fmOptionProiz_->GBCaption()->setTitle(tables_.OptionInfoClient);
  if (fmOptionProiz_->exec() != QDialog::Accepted) return;
  // Only the list part of the template is replaced; its other members stay.
  static_cast<QStringList&>(client) = fmOptionProiz_->Lines();
  // The choices are stored and then written with the temp folder, before the preview may be
  // redrawn.
  StoreUserChoices();
  SaveCurrSettings(settings_.User, settings_.TempDir);
  // The print preview is redrawn, at entry 0, only while the client printer button is down.
  if (ribbon_->Action(N("dxBPrinterClient"))->isChecked()) RenderPrintPreview(0);
}

void TfmMain::CBLogoDialerClick() {
  auto* box = findChild<QCheckBox*>(N("CBLogoDialer"));
  if (!box) return;
  // When DealerLogoRule gives no view, the edit and the picture stay as they are.
  const std::optional<DealerLogoView> view = DealerLogoRule(box->isEnabled(), box->isChecked(), tables_.NoLogoText);
  if (!view) return;
  if (auto* edit = findChild<QLineEdit*>(N("cxBELogoDialer"))) {
    edit->setEnabled(view->EditEnabled);
    edit->setText(view->EditText);
  }
  if (auto* picture = findChild<QWidget*>(N("cxILogoDialer"))) picture->setVisible(view->PictureVisible);
}

void TfmMain::dxBECommentChange(const QString& text) {
  SetOrderHolder(doc_, &OrderHeader::Holders::Comment, text);
  ribbon_->SetDocumentName(doc_.DocumentName);
}

// ---------------------------------------------------------------- offset variants

void TfmMain::CBoxTypeOtstupPropertiesChange() {
  // While the panel is hidden, a variant change has no effect.
  if (!GBTypeOtstup_->isVisible()) return;
  const QAction* fromFile = ribbon_->Action(N("dxBPolygonFile"));
  const OffsetVariantEffect effect =
      OffsetVariantRule(GBTypeOtstup_->Variant(), ActiveOffsetTool(*ribbon_), fromFile && fromFile->isChecked());
  GBTypeOtstup_->ShowPicture(effect.Picture);
  // Inputs are found by object name; a name with no widget is skipped.
  for (const InputSwitch& input : effect.Inputs)
    if (auto* widget = findChild<QWidget*>(N(input.Name))) widget->setEnabled(input.Enabled);
  ShowCutMoveButtons(effect.ShowCutButtons);
}

// cutButtons_ is where Show and Click keep the buttons' state; the panel only displays it, so each
// change below is followed by this call.
void TfmMain::ShowCutButtonsState() { GBTypeOtstup_->ShowCutButtons(cutButtons_); }

void TfmMain::ShowCutMoveButtons(bool visible) {
  cutButtons_.Show(visible);
  ShowCutButtonsState();
}

void TfmMain::BCutLockClick() {
  cutButtons_.Click(CutMode::Lock);
  ShowCutButtonsState();
}

void TfmMain::BCutMoveClick() {
  cutButtons_.Click(CutMode::Move);
  ShowCutButtonsState();
}

void TfmMain::BCutRotateClick() {
  cutButtons_.Click(CutMode::Rotate);
  ShowCutButtonsState();
}

int TfmMain::FindManualCutAtPoint(double x, double y) { return ::quodrel::FindManualCutAtPoint(doc_, x, y); }

}  // namespace quodrel
