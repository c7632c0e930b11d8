/*
 * ShapeList keeps the list widget of the page's parameter panel in step with the document's shapes
 * and loads a selected shape back into the panel and tools. Fill rebuilds the rows from the
 * document, and the add, apply and delete commands change the document through the editor first,
 * show its messages, and only on success refill the rows, refit the chart and refill the corner
 * combos. ShowShape presses the shape's tool, fills the panel from the shape and sets or clears
 * the draggable cut-out. The locked_ flag is state shared with the page's change handlers: while
 * it is set, ShowShape returns at once and handlers checking Locked() do no preview.
 */
#include "ui/pages/shapes_page_list.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include "model/document_editor.h"
#include "model/shape_commands.h"
#include "model/shape_preview_commands.h"
#include "settings/language_tables.h"
#include "shapes/figure.h"
#include "shapes/manual_cut_hit_test.h"
#include "shapes/shape_tools.h"
#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/polygon_figure_tree.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/pages/shapes_page.h"
#include "ui/pages/shapes_page_controls.h"
#include "ui/pages/shapes_page_tools.h"
#include "ui/pages/shapes_page_variants.h"

namespace quodrel {

namespace {

// Object names are Latin-1 text; RequireAction takes a QString.
QString N(const char* name) { return QString::fromLatin1(name); }

constexpr int kPolygonPage = 2;
constexpr int kFilePage = 3;
constexpr int kPicturePolygon = 11;
constexpr int kPictureFilePolygon = 22;

}  // namespace

ShapeList::ShapeList(ShapesPage& page) : page_(page), ctx_(page.Context()) {}

int ShapeList::SelectedRow() const { return page_.ParamPanel()->List()->currentRow(); }

// Does nothing while the selection is already being handled; otherwise locked_ is set around the
// change, so ShowShape returns at once for the cleared row.
void ShapeList::ClearSelection() {
  if (locked_) return;
  locked_ = true;
  page_.ParamPanel()->List()->setCurrentRow(-1);
  locked_ = false;
}

// The list's own signals are blocked and ShowShape is called directly, so it runs exactly once
// even when the row was current already.
void ShapeList::SelectRow(int row) {
  {
    const QSignalBlocker quiet(page_.ParamPanel()->List());
    page_.ParamPanel()->List()->setCurrentRow(row);
  }
  ShowShape(row);
}

// The earlier flag is restored rather than cleared, so a call inside a locked section leaves it
// locked; only the widget's row changes.
void ShapeList::SelectRowQuietly(int row) {
  const bool locked = locked_;
  locked_ = true;
  SelectRow(row);
  locked_ = locked;
}

// A kept row past the new end becomes -1: row 4 with three shapes left gives no selection. Without
// a ResultContour rows get empty text, but one row per shape is still added so row indexes stay
// equal to shape indexes.
void ShapeList::Fill() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  QListWidget* list = page_.ParamPanel()->List();
  const QSignalBlocker quiet(list);
  const int row = list->currentRow();
  list->clear();
  for (const CFigure* figure : *doc.DopForms)
    list->addItem(doc.ResultContour ? figure->Description(ctx_.Tables.FormTexts) : QString());
  list->setCurrentRow(row < list->count() ? row : -1);
}

void ShapeList::AddShape() {
  const ShapeCommandOutcome outcome = AddFigure(ctx_.Editor, page_.PanelValues());
  ShowMessages(ctx_.Host, outcome.Result.Messages);
  if (!outcome.Done) return;
  Fill();
  page_.FitChart2();
  page_.Tools().Reset();
  // The new shape is the last row; it is selected after the reset, so its tool and values show in
  // the panel.
  SelectRow(page_.ParamPanel()->List()->count() - 1);
  page_.RefillCornerCombos();
}

void ShapeList::ApplyShapeChanges() {
  const int row = SelectedRow();
  if (row < 0) return;
  // Nothing selected means no edit; the row index is also the index of the shape in the document's
  // array.
  const ShapeCommandOutcome outcome = EditFigure(ctx_.Editor, row, page_.PanelValues());
  ShowMessages(ctx_.Host, outcome.Result.Messages);
  if (!outcome.Done) return;
  page_.FitChart2();
  Fill();
  page_.RefillCornerCombos();
}

void ShapeList::DisableButtons() {
  ShapeParamPanel& panel = *page_.ParamPanel();
  panel.AddButton()->setEnabled(false);
  panel.EditButton()->setEnabled(false);
  panel.DeleteButton()->setEnabled(false);
}

void ShapeList::DeleteShape() {
  const int row = SelectedRow();
  if (row < 0) return DisableButtons();
  // The kind of the shape is read before the command, since the reference points into the shape
  // array the command changes.
  const CFigure& figure = *ctx_.Editor.Document().DopForms->GetItem(row);
  const bool manualCut = figure.TypeOtstup == kManualCutOffset;
  const bool lamp = figure.Type == tfLamp;
  const ShapeCommandOutcome outcome = DeleteFigure(ctx_.Editor, row);
  ShowMessages(ctx_.Host, outcome.Result.Messages);
  if (!outcome.Done) return;
  if (manualCut) page_.SetDragCut(-1, -1);
  if (lamp) page_.ClearLampSelection();  // its group is gone
  Fill();
  const int count = page_.ParamPanel()->List()->count();
  // After a delete the last row is selected; an empty list resets the tools instead.
  if (count == 0) {
    ClearSelection();
    page_.Tools().Reset();
  } else {
    SelectRow(count - 1);
  }
  page_.RepaintViews();
  page_.FitChart2();
  page_.RefillCornerCombos();
  // Covers any case in which no row ended up selected.
  if (SelectedRow() < 0) DisableButtons();
}

void ShapeList::ShowShape(int row) {
  if (locked_) return;
  ShapeParamPanel& panel = *page_.ParamPanel();
  OffsetVariantPanel& variants = *page_.VariantPanel();
  variants.show();
  const CFigureArray& shapes = *ctx_.Editor.Document().DopForms;
  // A row outside the shapes, -1 included, resets the tools instead of showing anything.
  if (row < 0 || row >= shapes.GetCount()) return page_.Tools().Reset();
  const CFigure figure(*shapes.GetItem(row));
  locked_ = true;
  // The tool is pressed before the panel is filled; the minus-ceiling and lamp shapes press no
  // tool, and a manual cut-out hides the variant box.
  switch (figure.Type) {
    case tfPolygon: ShowPolygon(figure); break;
    case tfPolygonFile: ShowFilePolygon(figure); break;
    case tfRazPotolok:
    case tfLamp: break;
    case tfManualCut: variants.hide(); break;
    default: {
      const ShapeTool tool = ToolOfFigure(figure);
      if (const ShapeToolRule* rule = RuleOfTool(tool)) page_.Tools().Press(rule->Tool);
      break;
    }
  }
  ShapePanelValues values = page_.PanelValues();
  FillPanelFromFigure(figure, values);
  panel.Show(values);
  // Both buttons are enabled for any listed shape; a manual cut-out disables editing again below.
  panel.EditButton()->setEnabled(true);
  panel.DeleteButton()->setEnabled(true);
  variants.VariantChoice()->setCurrentIndex(figure.TypeOtstup);
  page_.Variants().ApplyVariant();
  locked_ = false;

  // Any earlier dragged cut-out is let go before this row's kind decides whether a new one is set.
  page_.LetGoCutOut();
  if (figure.TypeOtstup == kManualCutOffset) {
    // The cut-out of this row, and its anchor by its ordinal: where cut-outs
    // overlap, a search by point would find the later one.
    page_.SetDragCut(row, ManualCutOrdinal(shapes, row));
    panel.EditButton()->setEnabled(false);
    page_.Variants().ShowCutModes(true);
  } else {
    page_.SetDragCut(-1, -1);
    page_.Variants().ShowCutModes(false);
  }
}

// Variants above 1 hide the variant box (index 2 is the manual cut-out); variants 0 and 1 show it
// with the shape's choice.
void ShapeList::ShowPolygon(const CFigure& figure) {
  page_.Tools().Reset();
  page_.HidePreview(true);
  OffsetVariantPanel& variants = *page_.VariantPanel();
  if (figure.TypeOtstup > 1) {
    variants.hide();
  } else {
    page_.Tools().ShowVariantBox(true);
    variants.VariantChoice()->setCurrentIndex(figure.TypeOtstup);
  }
  // The panel edits a copy of the shape's sides; "Применить изменения" writes it back.
  PreviewListedPolygon(ctx_.Editor, figure);
  page_.PolygonTree()->ShowLists(figure.CountPoint);
  ctx_.Ribbon.RequireAction(N(shapes_controls::kPolygonTool)).setChecked(true);
  ctx_.Ribbon.RequireAction(N(shapes_controls::kPolygonByHand)).setChecked(true);
  page_.ParamPanel()->Pages()->setCurrentIndex(kPolygonPage);
  page_.ParamPanel()->AddButton()->setEnabled(true);
  variants.ShowPicture(kPicturePolygon);
}

// For this tool only variant 0 keeps the box, with "От двух точек" removed as in
// TakePolygonFromFile; any other variant hides it.
void ShapeList::ShowFilePolygon(const CFigure& figure) {
  page_.Tools().Reset();
  page_.Tools().EnableFileOffsets();
  OffsetVariantPanel& variants = *page_.VariantPanel();
  if (figure.TypeOtstup != 0) {
    variants.hide();
  } else {
    variants.show();
    QComboBox* choice = variants.VariantChoice();
    if (choice->count() == 3) choice->removeItem(1);
    choice->setCurrentIndex(0);
  }
  PreviewListedFilePolygon(ctx_.Editor, figure);
  // The combos are refilled after the preview command, so they read the document as the preview
  // left it.
  page_.Tools().FillFilePolygonCorners();
  ctx_.Ribbon.RequireAction(N(shapes_controls::kPolygonTool)).setChecked(true);
  ctx_.Ribbon.RequireAction(N(shapes_controls::kPolygonFromFile)).setChecked(true);
  page_.ParamPanel()->Pages()->setCurrentIndex(kFilePage);
  variants.ShowPicture(kPictureFilePolygon);
}

}  // namespace quodrel
