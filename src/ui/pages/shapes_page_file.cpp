// The two tools of the shapes page that take another project file's ceiling
// ("Минус потолок", "Из файла..."), their page of the panel with its corner combos
// and its change handling.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include "files/open_project.h"
#include "files/other_ceiling_tool.h"
#include "files/other_project_polygon.h"
#include "geometry/point_array.h"
#include "model/document_editor.h"
#include "model/shape_commands.h"
#include "platform/text_codec.h"
#include "shapes/figure.h"
#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/pages/shapes_page.h"

namespace quodrel {

namespace {

constexpr int kFilePage = 3;
constexpr int kPictureMinusCeiling = 21;
constexpr int kPictureFilePolygon = 22;

QStringList CornerNames(const CPointArray* contour) {
  QStringList names;
  if (contour)
    for (const CPoint* corner : *contour) names << FromCp1251(corner->Name);
  return names;
}

void Refill(QComboBox* combo, const QStringList& items) {
  const QSignalBlocker quiet(combo);
  const QString text = combo->currentText();
  combo->clear();
  combo->addItems(items);
  combo->setEditText(text);
}

}  // namespace

void ShapesPage::InstallFilePage() {
  for (const char* name : {"cxCBNameP1", "cxCBNameP2"})
    qobject_cast<QComboBox*>(cxGBParam_->Part(name))->setEditText(QStringLiteral("A"));
  for (const char* name : {"cxCBNameP1", "cxCBNameP2"})
    connect(qobject_cast<QComboBox*>(cxGBParam_->Part(name)), &QComboBox::editTextChanged, this,
            [this] { cxCBNameP1PropertiesChange(); });
  for (const char* name : {"cxTEL1Raznost", "cxTEL2Raznost", "cxTEL3Raznost"})
    connect(qobject_cast<QLineEdit*>(cxGBParam_->Part(name)), &QLineEdit::textChanged, this,
            [this] { cxCBNameP1PropertiesChange(); });
}

void ShapesPage::FillFilePolygonCorners() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  Refill(qobject_cast<QComboBox*>(cxGBParam_->Part("cxCBNameP1")), CornerNames(doc.DopFormsContour.get()));
  Refill(qobject_cast<QComboBox*>(cxGBParam_->Part("cxCBNameP2")), CornerNames(doc.FigurePoints.get()));
}

void ShapesPage::cxCBNameP1PropertiesChange() {
  // The panel is being filled from a shape of the list.
  if (!filePolygonEventsOn_ || shapeListLock_) return;
  const ShapePanelValues panel = PanelValues();
  if (panel.Tool != ShapeTool::RazPotolok && panel.Tool != ShapeTool::PolygonFile) return;
  PreviewFigure(ctx_.Editor, panel);
  RepaintViews();
}

void ShapesPage::TakeOtherCeiling(const QString& filter) {
  const OtherCeilingOutcome out = quodrel::TakeOtherCeiling(ctx_.Editor, ctx_.Host.Prompt(), PanelValues(), filter);
  if (!out.Taken) {
    ShowMessages(out.Messages);
    ResetFigureTools();
    return;
  }
  FillFilePolygonCorners();
  RepaintViews();
}

void ShapesPage::dxBLBRazPotolokClick() {
  ResetFigureTools();
  ctx_.Ribbon.RequireAction(QStringLiteral("dxBLBRazPotolok")).setChecked(true);
  cxGBParam_->Pages()->setCurrentIndex(kFilePage);
  const int row = SelectedRow();
  const CFigureArray& shapes = *ctx_.Editor.Document().DopForms;
  if (row >= 0 && row < shapes.GetCount() && shapes.GetItem(row)->Type == tfRazPotolok) {
    cxGBParam_->EditButton()->setEnabled(true);
    cxGBParam_->DeleteButton()->setEnabled(true);
  }
  cxGBParam_->AddButton()->setEnabled(true);
  ClearSelection();
  GBTypeOtstup_->ShowPicture(kPictureMinusCeiling);
  TakeOtherCeiling(kMinusCeilingFilter);
}

void ShapesPage::dxBPolygonFileClick() {
  ResetFigureTools();
  ctx_.Ribbon.RequireAction(QStringLiteral("dxBCutPolygon")).setChecked(true);
  ctx_.Ribbon.RequireAction(QStringLiteral("dxBPolygonFile")).setChecked(true);
  GBTypeOtstup_->show();
  cxGBParam_->Part("cxTEL2Raznost")->setEnabled(true);
  cxGBParam_->Part("cxTEL3Raznost")->setEnabled(true);
  cxGBParam_->Pages()->setCurrentIndex(kFilePage);
  cxGBParam_->AddButton()->setEnabled(true);
  // "От двух точек" is not offered: variant 1 of this tool is the manual cut-out.
  QComboBox* variants = GBTypeOtstup_->CBoxTypeOtstup();
  if (variants->count() == 3) variants->removeItem(1);
  ClearSelection();
  GBTypeOtstup_->ShowPicture(kPictureFilePolygon);
  TakeOtherCeiling(QString::fromLatin1(kOpenProjectFilter));
}

}  // namespace quodrel
