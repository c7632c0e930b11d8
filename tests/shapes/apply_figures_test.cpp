#include <gtest/gtest.h>

#include <functional>

#include "shapes/apply_figures.h"
#include "shapes/figure.h"
#include "shapes_fixture.h"

namespace quodrel {
namespace {

using test::Dump;
using test::Shape;

// One application's results.
struct Applied {
  std::string Contour;
  double Area = 0;
  double CurveLength = -1;
  double CutoutCurveLength = -1;
  int AddedPoints = -1;
  int ExtraContours = -1;

  bool operator==(const Applied&) const = default;
};

ApplyContext Context(DesignVersion cutCorners = {}) { return {LegacyDesignVersion(), std::move(cutCorners), nullptr}; }

Applied Apply(CPointArray contour, CFigureArray& shapes, int count, const ApplyContext& context = Context()) {
  Applied a;
  COptionPointArray extra;
  extra.Add(std::make_unique<CPointArray>(test::Room()));  // left from an earlier application
  a.Area = ApplyFigures(contour, shapes, count, a.CurveLength, a.CutoutCurveLength, a.AddedPoints, extra, context);
  a.Contour = Dump(contour);
  a.ExtraContours = extra.GetCount();
  return a;
}

// A list of the kinds that change the contour today, with a lamp among them.
void FillMixedList(CFigureArray& shapes) {
  shapes.Add(Shape("C", tfCutPoint, epNone, {30, 40}));
  shapes.Add(Shape("A", tfNewPoint, epNone, {100}));
  shapes.Add(Shape("A", tfLamp, epNone, {}));
  shapes.Add(Shape("B", tfRect, epOut, {20, 0, 0, 50, 20}));
  shapes.Add(Shape("F", tfTriangle, epIn, {10, 0, 0, 60, 50, 50}));
  shapes.Add(Shape("G", tfDelPoint, epNone, {}));
  shapes.Add(Shape("A", tfRect, epCut, {10, 10, 10, 20, 20}));
  shapes.Add(Shape("A", tfTriangle, epCut, {10, 10, 10, 20, 20, 20}));
}

// Nothing applied: the contour stays, the area is the outline less its own holes
// (the extra contours of an earlier application do not count and are released).
TEST(ApplyFigures, NoShapeLeavesTheContourAndEmptiesTheResults) {
  CFigureArray shapes;
  FillMixedList(shapes);
  const Applied a = Apply(test::RoomWithHole(), shapes, 0);
  EXPECT_EQ(a.Contour, Dump(test::RoomWithHole()));
  EXPECT_DOUBLE_EQ(a.Area, 120000 - 10000);
  EXPECT_EQ(a.CurveLength, 0);
  EXPECT_EQ(a.CutoutCurveLength, 0);
  EXPECT_EQ(a.AddedPoints, 0);
  EXPECT_EQ(a.ExtraContours, 0);
}

// The contour with the shapes is always derived from the list: two fresh copies
// of one base contour give the same; the cut-outs leave their point counts.
TEST(ApplyFigures, OneListOnTwoFreshCopiesGivesEqualResults) {
  CFigureArray shapes;
  FillMixedList(shapes);
  shapes[6]->CountPoint = 17;
  shapes[7]->CountPoint = 17;
  const Applied first = Apply(test::RoomWithHole(), shapes, shapes.GetCount());
  EXPECT_EQ(shapes[6]->CountPoint, 4);
  EXPECT_EQ(shapes[7]->CountPoint, 3);
  const Applied second = Apply(test::RoomWithHole(), shapes, shapes.GetCount());
  EXPECT_EQ(first, second);
  EXPECT_NE(first.Contour, Dump(test::RoomWithHole()));
  // C cut, a new point on AB, a bay on B's side, a notch on F's side, the
  // notch's first corner (G by then) deleted, and a square and a triangle cut out
  // 10 from A.
  EXPECT_EQ(first.Contour,
            "A(0,0) B(0,100) C(0,120) D(-20,120) E(-20,170) F(0,170) G(40,210) H(0,240) I(0,300) J(360,300)"
            " K(400,270) L(400,0) | M(100,100) N(100,200) O(200,200) P(200,100)"
            " | Q(10,10) R(10,30) S(30,30) T(30,10) | U(10,10) V(10,30) W(27.3205,20)");
}

TEST(ApplyFigures, ALampGroupChangesNothing) {
  CFigureArray withLamp;
  FillMixedList(withLamp);
  CFigureArray withoutLamp;
  FillMixedList(withoutLamp);
  withoutLamp.Delete(2);
  EXPECT_EQ(Apply(test::Room(), withLamp, withLamp.GetCount()),
            Apply(test::Room(), withoutLamp, withoutLamp.GetCount()));
  CFigureArray lampOnly;
  lampOnly.Add(Shape("A", tfLamp, epNone, {100, 100, 100, 100, 100, 100}));
  EXPECT_EQ(Apply(test::Room(), lampOnly, 1).Contour, Dump(test::Room()));
}

// The list order is the order of application, and only the first count shapes
// are applied.
TEST(ApplyFigures, ShapesApplyInListOrderUpToTheCount) {
  CFigureArray shapes;
  shapes.Add(Shape("C", tfDelPoint, epNone, {}));
  shapes.Add(Shape("C", tfCutPoint, epNone, {30, 40}));  // the former D by then
  EXPECT_EQ(Apply(test::Room(), shapes, 1).Contour, "A(0,0) B(0,300) C(400,0)");
  const Applied both = Apply(test::Room(), shapes, 2);
  EXPECT_EQ(both.Contour, "A(0,0) B(0,300) C(368,24) D(370,0)");
  EXPECT_DOUBLE_EQ(both.Area, 60000 - 360);
  EXPECT_EQ(Apply(test::Room(), shapes, 5), both);
}

// Only a corner that was rounded brings its points in: one whose corner is missing
// adds none.
TEST(ApplyFigures, ARoundedCornerThatIsMissingAddsNoPoints) {
  CFigureArray shapes;
  CFigure* round = Shape("X", tfRoundAngle, epOut, {20, 20});
  round->CountPoint = 7;
  shapes.Add(round);
  const Applied a = Apply(test::Room(), shapes, 1);
  EXPECT_EQ(a.AddedPoints, 0);
  EXPECT_EQ(a.CurveLength, 0);
  EXPECT_EQ(a.Contour, Dump(test::Room()));
}

// The cut corners go by the version of the design the shapes belong to, not by
// the subtraction's.
TEST(ApplyFigures, CutCornersGoByTheirOwnVersion) {
  CFigureArray shapes;
  shapes.Add(Shape("C", tfCutPoint, epNone, {30, 40}));
  EXPECT_EQ(Apply(test::Room(), shapes, 1, Context({"1", "25"})).Contour,
            "A(0,0) B(0,300) C(360,300) D(400,270) E(400,0)");
  EXPECT_EQ(Apply(test::Room(), shapes, 1, Context({"old", "old"})).Contour,
            "A(0,0) B(0,300) C(370,300) D(400,260) E(400,0)");
}

// A reader fills a default shape field by field; it is applied as the tool's is.
TEST(ApplyFigures, AShapeFilledByAReaderIsAppliedAsAToolsShape) {
  CFigureArray fromTool;
  fromTool.Add(Shape("B", tfRect, epOut, {20, 0, 0, 50, 20}));
  CFigureArray fromReader;
  auto* shape = new CFigure;
  shape->Name = "B";
  shape->Type = tfRect;
  shape->Placement = epOut;
  shape->Params = {20, 0, 0, 50, 20, 0};
  fromReader.Add(shape);
  EXPECT_EQ(Apply(test::Room(), fromReader, 1), Apply(test::Room(), fromTool, 1));
}

// The points of a polygon from a file are named A, B, ... every time they are
// applied; those of a subtracted ceiling are never changed.
TEST(ApplyFigures, FilePolygonsAreNamedFromAAndSubtractedCeilingsKeptAsStored) {
  CFigureArray shapes;
  CFigure* polygon = Shape("A", tfPolygonFile, epNone, {10, 10, 10});
  polygon->Points = std::make_unique<CPointArray>(test::Contour({{0, 0}, {0, 50}, {50, 0}}));
  for (CPoint* p : *polygon->Points) p->Name = "Q";
  shapes.Add(polygon);
  CFigure* other = Shape("A", tfRazPotolok, epNone, {0});
  other->Points = std::make_unique<CPointArray>(test::Contour({{0, 0}, {0, 100}, {500, 100}, {500, 0}}));
  shapes.Add(other);
  shapes.Add(Shape("A", tfRazPotolok, epNone, {0}));  // no ceiling stored
  shapes.Add(Shape("A", tfManualCut, epNone, {}));    // no outline stored
  const std::string stored = Dump(*other->Points);

  Apply(test::Room(), shapes, shapes.GetCount());
  EXPECT_EQ(Dump(*polygon->Points), "A(0,0) B(0,50) C(50,0)");
  EXPECT_EQ(Dump(*other->Points), stored);
}

// The levels and moved walls give their contours in list order; the lengths of
// the circles and ellipses count as curved length of the cut-outs.
TEST(ApplyFigures, LevelsAndMovedWallsGiveContoursRoundCutOutsCurvedLength) {
  CFigureArray shapes;
  CFigure* circle = Shape("A", tfCircle, epCut, {100, 20, 30});
  circle->CountPoint = 4;
  shapes.Add(circle);
  CFigure* level = Shape("B", tfUroven, epNone, {50});
  level->Name2 = "C";
  shapes.Add(level);
  CFigure* moved = Shape("F", tfMoveLine, epNone, {20});  // the bottom wall, F to A by then
  moved->Name2 = "A";
  shapes.Add(moved);
  CFigure* ellipse = Shape("A", tfEllipse, epCut, {200, 20, 0, 30, 30});
  ellipse->CountPoint = 4;
  shapes.Add(ellipse);

  COptionPointArray extra;
  double curve = -1, cutoutCurve = -1;
  int added = -1;
  CPointArray room = test::TallRoom();
  ApplyFigures(room, shapes, shapes.GetCount(), curve, cutoutCurve, added, extra, Context());
  EXPECT_EQ(Dump(room),
            "A(0,20) B(0,400) C(0,450) D(300,450) E(300,400) F(300,20)"
            " | G(20,100) H(49.9761,130) I(80,100.0478) J(50.0717,70.0001)"
            " | K(20,220) L(49.9761,250) M(80,220.0478) N(50.0717,190.0001)");
  ASSERT_EQ(extra.GetCount(), 2);
  EXPECT_EQ(Dump(*extra[0]), "B(0,400) C(300.1,400.1)");
  EXPECT_EQ(Dump(*extra[1]), "A(300,20) A(300,0) B(0.1,0.1) D(0,20)");
  EXPECT_DOUBLE_EQ(cutoutCurve,
                   room.InnerContours->GetItem(0)->Perimeter() + room.InnerContours->GetItem(1)->Perimeter());
  EXPECT_EQ(curve, 0);
  EXPECT_EQ(added, 0);
}

// A curve that a later shape takes off the outline counts no more: a ceiling
// subtracted along the top wall (60 deep) takes the inward arc on BC, the rounded
// corner C and the curved section over BC whole; its points, once left out of the
// corner count, are corners no more, and neither are its length.
TEST(ApplyFigures, ACurveASubtractedCeilingTakesOffCountsNothing) {
  const auto arc = [](CFigureArray& shapes) { shapes.Add(Shape("B", tfArc, epIn, {100, 200, 0, 30}, 9)); };
  const auto rounding = [](CFigureArray& shapes) { shapes.Add(Shape("C", tfRoundAngle, epOut, {50, 50}, 7)); };
  const auto section = [](CFigureArray& shapes) {
    shapes.Add(Shape("B", tfNewPoint, epNone, {200}));
    CFigure* curve = Shape("B", tfArcManual, epNone, {});
    curve->Name2 = "D";
    shapes.Add(curve);
  };
  const struct {
    const char* kind;
    std::function<void(CFigureArray&)> add;
    double length;               // while the curve is whole (cm)
    int arcPoints, addedPoints;  // left out of the corner count then
  } cases[] = {
      {"arc", arc, 211.79, 7, 0}, {"rounded corner", rounding, 80.93, 0, 5}, {"curved section", section, 400, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    CFigureArray shapes;
    c.add(shapes);
    int arcPoints = -1;
    ApplyContext context = Context();
    context.ArcPoints = &arcPoints;
    const Applied whole = Apply(test::Room(), shapes, shapes.GetCount(), context);
    EXPECT_NEAR(whole.CurveLength, c.length, 0.005);
    EXPECT_EQ(arcPoints, c.arcPoints);
    EXPECT_EQ(whole.AddedPoints, c.addedPoints);

    CFigure* band = Shape("B", tfRazPotolok, epNone, {0});
    band->Name2 = "A";
    band->Points = std::make_unique<CPointArray>(test::Contour({{0, 0}, {0, 500}, {60, 500}, {60, 0}}));
    shapes.Add(band);
    const Applied cut = Apply(test::Room(), shapes, shapes.GetCount(), context);
    EXPECT_EQ(cut.Contour, "A(0,0) B(0,240) C(400,240) D(400,0)");
    EXPECT_EQ(cut.CurveLength, 0);
    EXPECT_EQ(arcPoints, 0);
    EXPECT_EQ(cut.AddedPoints, 0);
  }
}

}  // namespace
}  // namespace quodrel
