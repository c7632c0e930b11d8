// The shapes view on its page: the Delete key on the selected lamp, the preview of
// the file polygon the list has selected, a cut-out held by the mouse on New.

#include <QLineEdit>
#include <QListWidget>

#include "built_room_fixture.h"
#include "drawing/view_interaction.h"
#include "geometry/float_point_array.h"
#include "geometry/lamp.h"
#include "platform/chart_axes.h"
#include "shapes/manual_cut_hit_test.h"
#include "shapes/figure.h"
#include "ui/pages/shape_param_panel.h"
#include "drawing/view_fit.h"
#include "ui/views/shapes_view.h"

namespace quodrel {
namespace {

class ShapesViewPage : public test::BuiltRoomFixture {
 protected:
  // The rectangle with a lamp shape of three lamps, on the shapes tab.
  std::unique_ptr<TfmMain> StartWithLamps() {
    auto w = StartRectangle();
    w->Editor().Run([](EditScope& s) {
      auto* shape = new CFigure("", tfLamp, epNone, 0);
      shape->CountPoint = 3;
      const int index = s.Doc.DopForms->Add(shape);
      CFloatPoint min, max;
      s.Doc.Points->BoundingBox(min, max);
      s.Doc.LampGroups->AddGroup(3, min, max, index);
      s.Touch(DocumentChange::Shapes);
      s.Rebuild(Stage::Result);
    });
    EXPECT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
    return w;
  }
  static ShapesPage& Shapes(TfmMain& w) { return w.PageOf<ShapesPage>(); }
};

TEST_F(ShapesViewPage, DeleteRemovesTheSelectedLampAndMarksTheDocument) {
  auto w = StartWithLamps();
  const CLampArrayArray& groups = *w->Document().LampGroups;
  Shapes(*w).SelectLamp(groups.FindByNumber("2"));
  Doc(*w).Modified = false;
  Key(*w, Qt::Key_Delete);
  EXPECT_EQ(groups.CountLamps(), 2);
  EXPECT_EQ(groups.FindByNumber("3"), nullptr);  // numbered 1, 2 again
  EXPECT_FALSE(Shapes(*w).LampSelected());
  EXPECT_TRUE(w->Document().Modified);
  Key(*w, Qt::Key_Delete);  // nothing selected: nothing goes
  EXPECT_EQ(groups.CountLamps(), 2);
}

TEST_F(ShapesViewPage, TheListsFilePolygonHidesThePreviewUntilAnEditorChanges) {
  auto w = StartRectangle();
  EXPECT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  w->Editor().Run([](EditScope& s) {
    auto* shape = new CFigure("A", tfPolygonFile, epNone, 0);
    shape->Name2 = "B";
    shape->Params[0] = 50, shape->Params[1] = 60, shape->Params[2] = 70;
    shape->Points = std::make_unique<CPointArray>();
    shape->Points->AddPoint("K", 0, 0), shape->Points->AddPoint("L", 40, 0), shape->Points->AddPoint("M", 40, 40);
    s.Doc.DopForms->Add(shape);
    s.Touch(DocumentChange::Shapes);
  });
  QListWidget* list = Shapes(*w).ParamPanel()->List();
  ASSERT_EQ(list->count(), 1);
  list->setCurrentRow(0);
  EXPECT_TRUE(Shapes(*w).ViewMarks().HidePreview);
  qobject_cast<QLineEdit*>(Shapes(*w).ParamPanel()->Part("cxTEL1Raznost"))->setText("55");
  EXPECT_FALSE(Shapes(*w).ViewMarks().HidePreview);
  EXPECT_EQ(Shapes(*w).ViewMarks().DragFigureIndex, -1);  // no cut-out: no anchor circle
}

// The view's hold on a manual cut-out is window state: a new document lets it go.
TEST_F(ShapesViewPage, ANewDocumentLetsGoOfTheCutOutTheMouseHolds) {
  auto w = StartRectangle();
  EXPECT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  w->Editor().Run([](EditScope& s) {
    auto* cut = new CFigure("A", tfManualCut, epNone, 0);
    cut->TypeOtstup = kManualCutOffset;
    cut->Points = std::make_unique<CPointArray>();
    cut->Points->AddPoint("E", 100, 100), cut->Points->AddPoint("F", 100, 120), cut->Points->AddPoint("G", 120, 120),
        cut->Points->AddPoint("H", 120, 100);
    s.Doc.DopForms->Add(cut);
    s.Doc.FigureAnchors->AddPointCopy(CFloatPoint(110, 110), false);
    s.Touch(DocumentChange::Shapes);
    s.Rebuild(Stage::Result);
  });
  ShapesView& view = *Shapes(*w).Chart2();
  ChartAxes& axes = view.Axes();
  axes.SetSize(820, 620);
  FitChart2(w->Document(), axes);
  const QPoint at = axes.ToPixel(105, 105);
  ChartButtonMessage press{ChartMessage::RightDown, at.x(), at.y()};
  view.MouseTools().ButtonMessage(axes, press);
  ASSERT_TRUE(view.MouseTools().CutOutGrabbed());
  w->ResetDocument();
  EXPECT_FALSE(view.MouseTools().CutOutGrabbed());
}

}  // namespace
}  // namespace quodrel
