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
#include "ui/pages/shapes_page_controls.h"
#include "ui/pages/shapes_page_list.h"
#include "ui/pages/shapes_page_tools.h"

namespace quodrel {

namespace {

using namespace shapes_controls;

// Index of the panel's stacked page with the two corner combos and three offsets of another
// project's ceiling.
constexpr int kFilePage = 3;
// Help pictures the variant panel shows for the two file tools.
constexpr int kPictureMinusCeiling = 21;
constexpr int kPictureFilePolygon = 22;

// One name per corner, in contour order, converted from CP1251 text; a null contour gives an empty
// list, so the combo gets no items but keeps its typed text.
QStringList CornerNames(const CPointArray* contour) {
  QStringList names;
  if (contour)
    for (const CPoint* corner : *contour) names << FromCp1251(corner->Name);
  return names;
}

// Replaces the items but keeps the text the user typed; the blocker keeps clear, addItems and
// setEditText from emitting editTextChanged, which would run PreviewOtherCeiling for each step.
void Refill(QComboBox* combo, const QStringList& items) {
  const QSignalBlocker quiet(combo);
  const QString text = combo->currentText();
  combo->clear();
  combo->addItems(items);
  combo->setEditText(text);
}

}  // namespace

// Both corner combos start with the text "A", set before the connections so this first text
// triggers no preview; after that, any edit of a corner or an offset previews the ceiling again.
void ShapeToolSet::InstallFilePage() {
  ShapeParamPanel& panel = *page_.ParamPanel();
  for (const char* name : {kFileCorner1, kFileCorner2})
    qobject_cast<QComboBox*>(panel.Part(name))->setEditText(QStringLiteral("A"));
  for (const char* name : {kFileCorner1, kFileCorner2})
    QObject::connect(qobject_cast<QComboBox*>(panel.Part(name)), &QComboBox::editTextChanged, &page_,
                     [this] { PreviewOtherCeiling(); });
  for (const char* name : {kFileOffset1, kFileOffset2, kFileOffset3})
    QObject::connect(qobject_cast<QLineEdit*>(panel.Part(name)), &QLineEdit::textChanged, &page_,
                     [this] { PreviewOtherCeiling(); });
}

// The first combo lists the corners of the document's DopFormsContour, the second those of its
// FigurePoints.
void ShapeToolSet::FillFilePolygonCorners() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  ShapeParamPanel& panel = *page_.ParamPanel();
  Refill(qobject_cast<QComboBox*>(panel.Part(kFileCorner1)), CornerNames(doc.DopFormsContour.get()));
  Refill(qobject_cast<QComboBox*>(panel.Part(kFileCorner2)), CornerNames(doc.FigurePoints.get()));
}

// The flag is cleared around the enabling, so PreviewOtherCeiling returns early if a change
// handler runs meanwhile; the first offset is left as it is.
void ShapeToolSet::EnableFileOffsets() {
  fileEventsOn_ = false;
  page_.ParamPanel()->Part(kFileOffset2)->setEnabled(true);
  page_.ParamPanel()->Part(kFileOffset3)->setEnabled(true);
  fileEventsOn_ = true;
}

// Only the two file tools preview; any other pressed tool leaves the views untouched.
void ShapeToolSet::PreviewOtherCeiling() {
  // The panel is being filled from a shape of the list.
  if (!fileEventsOn_ || page_.List().Locked()) return;
  const ShapePanelValues panel = page_.PanelValues();
  if (panel.Tool != ShapeTool::RazPotolok && panel.Tool != ShapeTool::PolygonFile) return;
  PreviewFigure(ctx_.Editor, panel);
  page_.RepaintViews();
}

// The outcome of the shared command decides: on failure its messages are shown and the tools
// reset; on success the corner combos are refilled from the document the command changed.
void ShapeToolSet::TakeOtherCeiling(const QString& filter) {
  const OtherCeilingOutcome out =
      quodrel::TakeOtherCeiling(ctx_.Editor, ctx_.Host.Prompt(), page_.PanelValues(), filter);
  if (!out.Taken) {
    ShowMessages(ctx_.Host, out.Messages);
    Reset();
    return;
  }
  FillFilePolygonCorners();
  page_.RepaintViews();
}

void ShapeToolSet::SubtractOtherCeiling() {
  ShapeParamPanel& panel = *page_.ParamPanel();
  Reset();
  ctx_.Ribbon.RequireAction(QString::fromLatin1(kMinusCeilingTool)).setChecked(true);
  panel.Pages()->setCurrentIndex(kFilePage);
  // Edit and delete are enabled only when the selected row is a shape of this tool; the bounds
  // check covers row -1 and a row past the end. The selection is read here, before it is cleared
  // below.
  const int row = page_.List().SelectedRow();
  const CFigureArray& shapes = *ctx_.Editor.Document().DopForms;
  if (row >= 0 && row < shapes.GetCount() && shapes.GetItem(row)->Type == tfRazPotolok) {
    panel.EditButton()->setEnabled(true);
    panel.DeleteButton()->setEnabled(true);
  }
  panel.AddButton()->setEnabled(true);
  page_.List().ClearSelection();
  page_.VariantPanel()->ShowPicture(kPictureMinusCeiling);
  TakeOtherCeiling(kMinusCeilingFilter);
}

void ShapeToolSet::TakePolygonFromFile() {
  ShapeParamPanel& panel = *page_.ParamPanel();
  OffsetVariantPanel& variants = *page_.VariantPanel();
  Reset();
  ctx_.Ribbon.RequireAction(QString::fromLatin1(kPolygonTool)).setChecked(true);
  ctx_.Ribbon.RequireAction(QString::fromLatin1(kPolygonFromFile)).setChecked(true);
  variants.show();
  EnableFileOffsets();
  panel.Pages()->setCurrentIndex(kFilePage);
  panel.AddButton()->setEnabled(true);
  // "От двух точек" is not offered: variant 1 of this tool is the manual cut-out.
  QComboBox* choice = variants.VariantChoice();
  // The count check makes the removal happen once: items 0, 1, 2 become 0 and the former 2 at
  // index 1, and a later call finds two items and leaves them.
  if (choice->count() == 3) choice->removeItem(1);
  page_.List().ClearSelection();
  variants.ShowPicture(kPictureFilePolygon);
  TakeOtherCeiling(QString::fromLatin1(kOpenProjectFilter));
}

}  // namespace quodrel
