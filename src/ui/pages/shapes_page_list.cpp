// The list of shapes on the shapes page: its rows, the selection that presses a
// shape's tool and shows its values, and the add, edit and delete commands.

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include "geometry/float_point.h"
#include "model/document_editor.h"
#include "model/shape_commands.h"
#include "settings/language_tables.h"
#include "shapes/figure.h"
#include "shapes/manual_cut_hit_test.h"
#include "shapes/polygon_builders.h"
#include "shapes/polygon_sides.h"
#include "shapes/shape_tools.h"
#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/polygon_figure_tree.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/pages/shapes_page.h"

namespace quodrel {

namespace {

QString N(const char* name) { return QString::fromLatin1(name); }

constexpr int kPicturePolygon = 11;
constexpr int kPictureFilePolygon = 22;

}  // namespace

int ShapesPage::SelectedRow() const { return cxGBParam_->List()->currentRow(); }

ShapePanelValues ShapesPage::PanelValues() const {
  ShapePanelValues values;
  values.Tool = ActiveTool();
  values.VariantBoxVisible = !GBTypeOtstup_->isHidden();
  values.Variant = GBTypeOtstup_->Variant();
  cxGBParam_->ReadInto(values);
  return values;
}

void ShapesPage::ClearSelection() {
  if (shapeListLock_) return;
  shapeListLock_ = true;
  cxGBParam_->List()->setCurrentRow(-1);
  shapeListLock_ = false;
}

// Selecting a row from code runs the selection handler for it, also when the row
// was selected already.
void ShapesPage::SelectRow(int row) {
  {
    const QSignalBlocker quiet(cxGBParam_->List());
    cxGBParam_->List()->setCurrentRow(row);
  }
  cxListView1SelectItem(row);
}

void ShapesPage::FillList() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  QListWidget* list = cxGBParam_->List();
  const QSignalBlocker quiet(list);
  const int row = list->currentRow();
  list->clear();
  for (const CFigure* figure : *doc.DopForms)
    list->addItem(doc.ResultContour ? figure->Description(ctx_.Tables.FormTexts) : QString());
  list->setCurrentRow(row < list->count() ? row : -1);
}

void ShapesPage::cxBAddFigClick() {
  const ShapeCommandOutcome outcome = AddFigure(ctx_.Editor, PanelValues());
  ShowMessages(outcome.Result.Messages);
  if (!outcome.Done) return;
  FillList();
  FitChart2();
  ResetFigureTools();
  SelectRow(cxGBParam_->List()->count() - 1);
  RefillCornerCombos();
}

void ShapesPage::cxBEditFigClick() {
  const int row = SelectedRow();
  if (row < 0) return;
  const ShapeCommandOutcome outcome = EditFigure(ctx_.Editor, row, PanelValues());
  ShowMessages(outcome.Result.Messages);
  if (!outcome.Done) return;
  FitChart2();
  FillList();
  RefillCornerCombos();
}

void ShapesPage::cxBDelfigClick() {
  const int row = SelectedRow();
  const auto disableButtons = [this] {
    cxGBParam_->AddButton()->setEnabled(false);
    cxGBParam_->EditButton()->setEnabled(false);
    cxGBParam_->DeleteButton()->setEnabled(false);
  };
  if (row < 0) return disableButtons();
  const CFigure& figure = *ctx_.Editor.Document().DopForms->GetItem(row);
  const bool manualCut = figure.TypeOtstup == kManualCutOffset;
  const bool lamp = figure.Type == tfLamp;
  const ShapeCommandOutcome outcome = DeleteFigure(ctx_.Editor, row);
  ShowMessages(outcome.Result.Messages);
  if (!outcome.Done) return;
  if (manualCut) dragFigureIndex_ = anchorIndex_ = -1;
  if (lamp) ClearLampSelection();  // its group is gone
  FillList();
  const int count = cxGBParam_->List()->count();
  if (count == 0) {
    ClearSelection();
    ResetFigureTools();
  } else {
    SelectRow(count - 1);
  }
  RepaintViews();
  FitChart2();
  RefillCornerCombos();
  if (SelectedRow() < 0) disableButtons();
}

void ShapesPage::cxListView1SelectItem(int row) {
  if (shapeListLock_) return;
  GBTypeOtstup_->show();
  const CFigureArray& shapes = *ctx_.Editor.Document().DopForms;
  if (row < 0 || row >= shapes.GetCount()) return ResetFigureTools();
  const CFigure figure(*shapes.GetItem(row));
  shapeListLock_ = true;
  switch (figure.Type) {
    case tfPolygon: SelectPolygon(figure); break;
    case tfPolygonFile: SelectFilePolygon(figure); break;
    case tfRazPotolok:
    case tfLamp: break;
    case tfManualCut: GBTypeOtstup_->hide(); break;
    default: {
      const ShapeTool tool = ToolOfFigure(figure);
      if (const ShapeToolRule* rule = RuleOfTool(tool)) ToolClick(rule->Tool);
      break;
    }
  }
  ShapePanelValues values = PanelValues();
  FillPanelFromFigure(figure, values);
  cxGBParam_->Show(values);
  cxGBParam_->EditButton()->setEnabled(true);
  cxGBParam_->DeleteButton()->setEnabled(true);
  GBTypeOtstup_->CBoxTypeOtstup()->setCurrentIndex(figure.TypeOtstup);
  CBoxTypeOtstupPropertiesChange();
  shapeListLock_ = false;

  ctx_.Editor.Run([](EditScope& s) { s.Doc.CutDragging = false; });
  if (figure.TypeOtstup == kManualCutOffset) {
    // The cut-out of this row, and its anchor by its ordinal: where cut-outs
    // overlap, a search by point would find the later one.
    dragFigureIndex_ = row;
    anchorIndex_ = ManualCutOrdinal(shapes, row);
    cxGBParam_->EditButton()->setEnabled(false);
    ShowCutMoveButtons(true);
  } else {
    dragFigureIndex_ = anchorIndex_ = -1;
    ShowCutMoveButtons(false);
  }
}

void ShapesPage::SelectPolygon(const CFigure& figure) {
  ResetFigureTools();
  hideFigurePreview_ = true;
  if (figure.TypeOtstup > 1) {
    GBTypeOtstup_->hide();
  } else {
    ShowVariantBox(true);
    GBTypeOtstup_->CBoxTypeOtstup()->setCurrentIndex(figure.TypeOtstup);
  }
  // The panel edits a copy of the shape's sides; "Применить изменения" writes it back.
  ctx_.Editor.Run([&figure](EditScope& s) {
    CeilingDocument& doc = s.Doc;
    CFigure copy(figure);
    doc.FigureLines = copy.Lines ? std::move(copy.Lines) : std::make_unique<CLineArray>();
    if (!doc.Points) return;
    const PolygonPlacement placement{figure.Name,      figure.Name2,     figure.Params[0],
                                     figure.Params[1], figure.Params[2], figure.TypeOtstup};
    doc.FigurePoints = PolygonPreview(*doc.Points, figure.CountPoint, *doc.FigureLines, placement);
  });
  polygonTree_->ShowLists(figure.CountPoint);
  ctx_.Ribbon.RequireAction(N("dxBCutPolygon")).setChecked(true);
  ctx_.Ribbon.RequireAction(N("dxBBPolygonUser")).setChecked(true);
  cxGBParam_->Pages()->setCurrentIndex(2);
  cxGBParam_->AddButton()->setEnabled(true);
  GBTypeOtstup_->ShowPicture(kPicturePolygon);
}

void ShapesPage::SelectFilePolygon(const CFigure& figure) {
  ResetFigureTools();
  filePolygonEventsOn_ = false;
  cxGBParam_->Part("cxTEL2Raznost")->setEnabled(true);
  cxGBParam_->Part("cxTEL3Raznost")->setEnabled(true);
  filePolygonEventsOn_ = true;
  if (figure.TypeOtstup != 0) {
    GBTypeOtstup_->hide();
  } else {
    GBTypeOtstup_->show();
    QComboBox* variants = GBTypeOtstup_->CBoxTypeOtstup();
    if (variants->count() == 3) variants->removeItem(1);
    variants->setCurrentIndex(0);
  }
  ctx_.Editor.Run([&figure](EditScope& s) {
    CeilingDocument& doc = s.Doc;
    if (!figure.Points) return;
    doc.FigurePoints = std::make_unique<CPointArray>(figure.Points.get());
    doc.FigureWorkContour = std::make_unique<CPointArray>(doc.FigurePoints.get());
    CPointArray placed(doc.DopFormsContour.get());
    ApplyPolygonFile(placed, figure.Name, figure.Name2, figure.Params[0], figure.Params[1], figure.Params[2],
                     *doc.FigurePoints, true, true);
  });
  FillFilePolygonCorners();
  ctx_.Ribbon.RequireAction(N("dxBCutPolygon")).setChecked(true);
  ctx_.Ribbon.RequireAction(N("dxBPolygonFile")).setChecked(true);
  cxGBParam_->Pages()->setCurrentIndex(3);
  GBTypeOtstup_->ShowPicture(kPictureFilePolygon);
}

}  // namespace quodrel
