/*
 * Tests the background grid and the measuring rulers. ComputeGrid turns a contour's box and a step
 * text into a grid layout that DrawGrid paints in grey. The ViewRulers fixture places an L room on
 * fitted 600 by 400 axes and renders the base view's rulers. Ruler ends are names resolved against
 * current positions on each call, so moving corners moves the rulers. Later tests cover the ruler
 * list of each page, lamp numbers as ruler ends, and CRuler's hit test, turning and shrinking.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "drawing_test_render.h"
#include "drawing_test_rooms.h"
#include "geometry/lamp.h"
#include "drawing/drawing_options.h"
#include "art/ruler.h"
#include "drawing/view_fit.h"
#include "drawing/view_zoom.h"
#include "drawing/view_grid.h"
#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"

namespace quodrel {
namespace {

using test::CountColour;
using test::kGreenRgb;
using test::kGreyRgb;

// A w by h rectangle whose corner A is at the origin.
CPointArray Box(double w, double h) {
  CPointArray c;
  c.AddPoint("A", 0, 0);
  c.AddPoint("B", 0, h);
  c.AddPoint("C", w, h);
  c.AddPoint("D", w, 0);
  return c;
}

// With step 30, a 95-wide box needs ceil(95 / 30) = 4 steps, so 5 lines reaching 120; 60 high
// needs exactly 2.
TEST(Grid, CoversTheBoxRoundedUpToWholeSteps) {
  std::optional<GridLayout> grid = ComputeGrid(Box(95, 60), QStringLiteral("30"));
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->Nx + 1, 5);  // 0, 30, 60, 90, 120
  EXPECT_EQ(grid->Ny + 1, 3);  // 0, 30, 60
  grid = ComputeGrid(Box(90, 60), QStringLiteral("30"));
  EXPECT_EQ(grid->Nx, 3);  // an exact multiple ends on the box's edge
}

TEST(Grid, NoGridForAStepThatIsNotAWholeNumberAboveZero) {
  // Zero, empty, non-numeric, negative and fractional steps give no grid, and so does a contour
  // without corners.
  for (const char* step : {"0", "", "abc", "-30", "12.5"})
    EXPECT_FALSE(ComputeGrid(Box(95, 60), QString::fromLatin1(step))) << step;
  EXPECT_FALSE(ComputeGrid(CPointArray(), QStringLiteral("30")));
}

TEST(Grid, DrawsDottedGreyLinesOverTheGrid) {
  CeilingDocument doc;
  CPointArray contour = Box(95, 60);
  ChartAxes axes;
  // The axes are set by hand so the whole 0–120 by 0–60 grid is on the image.
  axes.SetSize(700, 400);
  axes.Bottom.SetMinMax(-20, 140);
  axes.Left.SetMinMax(-40, 100);
  DrawingOptions options;
  auto render = [&] {
    return test::RenderWith(axes, [&](QPainter& p) { DrawGrid(p, axes, &contour, options, false); });
  };
  QImage image = render();
  EXPECT_EQ(CountColour(image, image.rect(), kGreyRgb), 0);  // switched off

  options.GridVisible = true;
  image = render();
  int columns = 0, rows = 0;
  // A pixel column or row counts as a grid line when over 40 of its pixels are grey, which a
  // dotted line across the grid passes and a crossing line does not.
  for (int x = 0; x < image.width(); ++x)
    if (CountColour(image, QRect(x, 0, 1, image.height()), kGreyRgb) > 40) ++columns;
  for (int y = 0; y < image.height(); ++y)
    if (CountColour(image, QRect(0, y, image.width(), 1), kGreyRgb) > 40) ++rows;
  // 5 columns at x = 0 to 120 and 3 rows at y = 0 to 60, matching ComputeGrid above.
  EXPECT_EQ(columns, 5);
  EXPECT_EQ(rows, 3);

  options.GridStep = QStringLiteral("0");
  image = render();
  EXPECT_EQ(CountColour(image, image.rect(), kGreyRgb), 0);
  options.GridStep = QStringLiteral("30");
  // The last argument marks a running step build, which hides the grid even with a valid step.
  image = test::RenderWith(axes, [&](QPainter& p) { DrawGrid(p, axes, &contour, options, true); });
  EXPECT_EQ(CountColour(image, image.rect(), kGreyRgb), 0);  // the step build hides it
}

class ViewRulers : public testing::Test {
 protected:
  ViewRulers() {
    test::PlaceLRoom(doc);
    axes.SetSize(600, 400);
    // Fitting and the rulers switch are set up front, so Render shows rulers unless a test turns
    // them off.
    FitChart1(doc.Points.get(), BaseViewZoom(), axes);
    options.RulersVisible = true;
  }
  void AddRuler(const char* p1, const char* p2) {
    auto line = std::make_unique<CLine>();
    line->P1 = p1;
    line->P2 = p2;
    // Rulers store only the names of their ends, so one is added even when a name matches no
    // corner.
    doc.Chart1Rulers->Add(std::move(line));
  }
  QImage Render() {
    return test::RenderWith(axes, [&](QPainter& p) {
      // Places come from the base view of doc at render time, so rulers follow the corners as they
      // are now.
      DrawChartRulers(p, axes, doc.Chart1Rulers.get(), RulerPlacesOfView(doc, kBaseView), kBaseView, options,
                      interaction);
    });
  }
  int GreenAround(const char* corner, int radius = 4) {
    const CPoint* p = doc.Points->FindByName(corner);
    const QPoint at = axes.ToPixel(p->X, p->Y);
    // Counts green pixels in a square of side 2·radius + 1 around the corner in last, so last must
    // be rendered first.
    return CountColour(last, QRect(at.x() - radius, at.y() - radius, 2 * radius + 1, 2 * radius + 1), kGreenRgb);
  }

  CeilingDocument doc;
  ChartAxes axes;
  DrawingOptions options;
  ViewInteraction interaction;
  QImage last;
};

TEST_F(ViewRulers, ARulerFollowsItsCornersAndHidesWithTheSwitch) {
  AddRuler("A", "C");
  AddRuler("B", "Z");  // an end that names no point: not drawn, kept
  last = Render();
  EXPECT_GT(GreenAround("A"), 4);
  EXPECT_GT(GreenAround("C"), 4);
  EXPECT_EQ(GreenAround("B"), 0);

  // A is moved to (100,100) and rendered again: the ruler end shows at A's new place and the list
  // still holds both rulers.
  doc.Points->FindByName("A")->X = 100;
  doc.Points->FindByName("A")->Y = 100;
  last = Render();
  EXPECT_GT(GreenAround("A"), 4);
  EXPECT_EQ(doc.Chart1Rulers->Count(), 2);

  options.RulersVisible = false;
  last = Render();
  EXPECT_EQ(CountColour(last, last.rect(), kGreenRgb), 0);
}

TEST_F(ViewRulers, RulersResolveToTheirCornersWhereverTheyAreNow) {
  AddRuler("A", "C");
  AddRuler("B", "Z");  // a corner the contour does not have: left out
  AddRuler("Q", "D");
  AddRuler("D", "D");
  const auto at = [&](const char* name) {
    const CPoint* p = doc.Points->FindByName(name);
    return std::pair{p->X, p->Y};
  };
  const auto ends = [&] {
    std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> out;
    for (const RulerEnds& r : ResolveRulers(*doc.Chart1Rulers, *doc.Points))
      out.push_back({{r.A.X, r.A.Y}, {r.B.X, r.B.Y}});
    return out;
  };
  // Only rulers with both ends on corners resolve, A–C and D–D; B–Z and Q–D are left out, in list
  // order.
  EXPECT_EQ(ends(), (decltype(ends()){{at("A"), at("C")}, {at("D"), at("D")}}));
  // The corners move (a turn, a drag): the rulers go with them.
  for (CPoint* p : *doc.Points) std::tie(p->X, p->Y) = std::pair{p->Y, -p->X};
  EXPECT_EQ(ends(), (decltype(ends()){{at("A"), at("C")}, {at("D"), at("D")}}));
  EXPECT_EQ(doc.Chart1Rulers->Count(), 4);  // the ones left out stay in the list
}

TEST_F(ViewRulers, ARulerBetweenOneCornerShowsTwoMarksAndNoLabel) {
  AddRuler("D", "D");
  last = Render();
  // A ruler from D to D draws only within 3 pixels of D: every green pixel of the image lies in
  // that 7 by 7 square.
  const int marks = GreenAround("D", 3);
  EXPECT_GT(marks, 4);
  EXPECT_EQ(CountColour(last, last.rect(), kGreenRgb), marks);  // nothing beyond the square
}

TEST_F(ViewRulers, TheRulerBeingDrawnRunsToTheMouseOrThePointItSnapsTo) {
  // A ruler being drawn from A, with the mouse 2 pixels off E at (400,300); it shows only while
  // the ruler tool is on.
  interaction.RulerStart = CFloatPoint(0, 0);
  interaction.RulerHasFirst = true;
  interaction.RulerCorner1 = *doc.Points->FindByName("A");
  const QPoint e = axes.ToPixel(400, 300);
  interaction.RulerMouseX = e.x() + 2;
  interaction.RulerMouseY = e.y() - 2;
  last = Render();
  EXPECT_EQ(CountColour(last, last.rect(), kGreenRgb), 0);  // the ruler tool is up
  options.RulerTool = true;
  last = Render();
  // The free end snaps to E, so E gets a mark.
  EXPECT_GT(GreenAround("A", 3), 4);
  EXPECT_GT(GreenAround("E", 3), 4);  // snapped: marked
}

TEST_F(ViewRulers, RightClickHitTestFindsTheRulerWithinSixUnits) {
  AddRuler("B", "Z");
  AddRuler("B", "C");  // (0, 500) to (200, 500)
  const RulerPlaces places = RulerPlacesOfView(doc, kBaseView);
  // Ruler 1 runs from B(0,500) to C(200,500): y = 506 is 6 units off and hits, 493.9 is 6.1 off
  // and misses, and x = 203 lies past C.
  EXPECT_EQ(RulerIndexAt(*doc.Chart1Rulers, places, 100, 506), 1);
  EXPECT_EQ(RulerIndexAt(*doc.Chart1Rulers, places, 100, 493.9), -1);
  EXPECT_EQ(RulerIndexAt(*doc.Chart1Rulers, places, 203, 500), -1);  // beyond the end
}

TEST_F(ViewRulers, ClearingAPageReplacesItsListOnly) {
  AddRuler("A", "C");
  doc.Chart2Rulers.reset();
  EnsureRulerList(doc, kShapesView).Add(std::make_unique<CLine>());
  doc.Rulers->AddRuler(CFloatPoint(0, 0), CFloatPoint(1, 1), CFloatPoint(0, 50));
  // Page 4 clears doc.Rulers and page 1 the base view's list; page 5 changes nothing, and
  // Chart2Rulers, made again by EnsureRulerList, keeps its ruler.
  ClearPageRulers(doc, 4);
  EXPECT_TRUE(doc.Rulers->IsEmpty());
  EXPECT_EQ(doc.Chart1Rulers->Count(), 1);
  ClearPageRulers(doc, 5);  // no rulers on other pages
  ClearPageRulers(doc, 1);
  EXPECT_TRUE(doc.Chart1Rulers->IsEmpty());
  EXPECT_EQ(doc.Chart2Rulers->Count(), 1);
}

// In the shapes view a ruler end names a contour corner or a lamp by its number, looked up on
// every call, so after renumbering "2" finds the lamp at x = 200; the base view has no lamps.
TEST(RulerEnds, ALampEndFollowsTheLampNumber) {
  CeilingDocument doc;
  doc.DopFormsContour->AddPoint("A", 0, 0);
  auto group = std::make_unique<CLampArray>();
  for (int i = 1; i <= 2; ++i) {
    auto lamp = std::make_unique<CLamp>();
    lamp->X = i * 100;
    lamp->Y = 50;
    lamp->Number = i + 1;
    group->Add(std::move(lamp));
  }
  doc.LampGroups->Add(std::move(group));
  const RulerPlaces places = RulerPlacesOfView(doc, kShapesView);
  EXPECT_EQ(ResolveRulerEnd("2", places)->X, 100);
  EXPECT_EQ(ResolveRulerEnd("A", places)->X, 0);
  EXPECT_FALSE(ResolveRulerEnd("x", places));
  EXPECT_FALSE(ResolveRulerEnd("2", RulerPlacesOfView(doc, kBaseView)));
  (*(*doc.LampGroups)[0])[0]->Number = 4;
  (*(*doc.LampGroups)[0])[1]->Number = 2;
  EXPECT_EQ(ResolveRulerEnd("2", places)->X, 200);
  // A point 0.004 from the lamp still finds it by place.
  EXPECT_EQ(FindRulerEndAt(places, 200.004, 50)->Name, "2");
}

TEST(CRuler, HitTestOnTheShownSegment) {
  // A ruler from (0,0) to (100,0) hits points up to 6 units off it but not past its end, and a
  // zero-length ruler never hits.
  CRuler ruler(0, 0, 100, 0);
  EXPECT_TRUE(ruler.HitTest(50, 6));
  EXPECT_FALSE(ruler.HitTest(50, 6.1));
  EXPECT_FALSE(ruler.HitTest(101, 0));
  EXPECT_FALSE(CRuler(5, 5, 5, 5).HitTest(5, 5));
}

TEST(CRuler, RotateAllTurnsWithTheLayoutFromTheDrawnEnds) {
  CRullerArray rulers;
  // Equal drawn ends add no ruler and give null.
  EXPECT_EQ(rulers.AddRuler(CFloatPoint(3, 3), CFloatPoint(3, 3), CFloatPoint(0, 50)), nullptr);
  CRuler* r = rulers.AddRuler(CFloatPoint(0, 10), CFloatPoint(0, 100), CFloatPoint(0, 50));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->CurY2, 100);

  // The third argument is an up vector: (0,50) is upright, and (50,0) turns the end (0,100) to
  // (100,0).
  rulers.RotateAll(CFloatPoint(50, 0));  // a quarter turn clockwise
  EXPECT_NEAR(r->CurX2, 100, 1e-9);
  EXPECT_NEAR(r->CurY2, 0, 1e-9);
  rulers.RotateAll(CFloatPoint(-50, 0));  // a quarter turn anticlockwise
  EXPECT_NEAR(r->CurX2, -100, 1e-9);
  EXPECT_NEAR(r->CurY2, 0, 1e-9);

  // The shrink changes only the current ends: −100 becomes −100 / 1.1.
  rulers.ApplyShrink(0.1, 0.25, 0, false);
  EXPECT_NEAR(r->CurX2, -100 / 1.1, 1e-9);
  EXPECT_EQ(r->Y2, 100);  // the drawn ends stay
  // Turning back to upright rebuilds the current ends from the drawn ones, so the shrink is gone
  // and the end is back at (0,100).
  rulers.RotateAll(CFloatPoint(0, 50));
  EXPECT_EQ(r->CurX2, 0);
  EXPECT_EQ(r->CurY2, 100);
  // A vector pointing straight down has bearing 180.
  EXPECT_EQ(UpVectorBearing(CFloatPoint(0, -50)), 180);
}

}  // namespace
}  // namespace quodrel
