// Contour geometry: turning, moving, measures, intersections and the SVG element.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/point_array.h"
#include "platform/byte_stream.h"

namespace quodrel {
namespace {

std::unique_ptr<CPointArray> Ring(std::initializer_list<CPoint> corners) {
  auto ring = std::make_unique<CPointArray>();
  for (const CPoint& c : corners) ring->AddPoint(c.Name, c.X, c.Y);
  return ring;
}

std::unique_ptr<CPointArray> Square(double size = 100) {
  return Ring({{"A", 0, 0}, {"B", size, 0}, {"C", size, size}, {"D", 0, size}});
}

void ExpectAt(const CPoint* p, double x, double y) {
  EXPECT_NEAR(p->X, x, 1e-12);
  EXPECT_NEAR(p->Y, y, 1e-12);
}

TEST(ContourGeometry, RotateTurnsClockwiseWithSecondPositionsAndInnerContours) {
  CPointArray contour;
  contour.AddPoint("A", 1, 0);
  CPoint* b = contour.AddPoint("B", 0, 1);
  b->HasAlt = true;
  b->X2 = 1;
  b->Y2 = 0;
  auto inner = std::make_unique<CPointArray>();
  inner->AddPoint("C", 2, 0);
  inner->InnerContours->Add(new CPointArray);
  inner->InnerContours->GetItem(0)->AddPoint("D", 3, 0);
  contour.InnerContours->Add(std::move(inner));

  EXPECT_FALSE(contour.Rotate(0, false));
  EXPECT_EQ(contour[0]->X, 1);
  EXPECT_TRUE(contour.Rotate(90, false));
  ExpectAt(contour[0], 0, -1);
  ExpectAt(contour[1], 1, 0);
  EXPECT_NEAR(b->X2, 0, 1e-12);
  EXPECT_NEAR(b->Y2, -1, 1e-12);
  const CPointArray* innerTurned = contour.InnerContours->GetItem(0);
  ExpectAt(innerTurned->GetItem(0), 0, -2);
  ExpectAt(innerTurned->InnerContours->GetItem(0)->GetItem(0), 3, 0);  // one level only

  EXPECT_TRUE(contour.Rotate(M_PI / 2, true));
  ExpectAt(contour[0], -1, 0);
}

TEST(ContourGeometry, RotateAboutShiftAndRound) {
  CPointArray contour;
  CPoint* p = contour.AddPoint("A", 20, 10);
  p->HasAlt = true;
  p->X2 = 20;
  p->Y2 = 10;
  contour.RotateAbout(CFloatPoint(10, 10), 90);
  ExpectAt(p, 10, 0);
  // The second position turns about the same centre.
  EXPECT_NEAR(p->X2, 10, 1e-12);
  EXPECT_NEAR(p->Y2, 0, 1e-12);

  auto inner = std::make_unique<CPointArray>();
  inner->AddPoint("B", 5, 5);
  inner->InnerContours->Add(new CPointArray);
  inner->InnerContours->GetItem(0)->AddPoint("C", 6, 6)->X2 = 1;  // no second position
  contour.InnerContours->Add(std::move(inner));
  contour.Shift(1, 2);  // X -= 1, Y -= 2, all levels
  const CPoint* deep = contour.InnerContours->GetItem(0)->InnerContours->GetItem(0)->GetItem(0);
  EXPECT_EQ(deep->X, 5);
  EXPECT_EQ(deep->Y, 4);
  EXPECT_EQ(deep->X2, 1);
  EXPECT_NEAR(p->X2, 9, 1e-12);

  CPointArray rounding;
  CPoint* r = rounding.AddPoint("R", 1.23456, 2.00005);
  r->X2 = 1.23456;
  rounding.AddPoint("S", 0.125, 0.135);
  rounding.RoundCoords(-4);
  EXPECT_EQ(r->X, 1.2346);
  EXPECT_EQ(r->X2, 1.23456);  // no second position: not rounded
  rounding.RoundCoords(-2);
  EXPECT_EQ(rounding[1]->X, 0.12);  // half to even
  r->HasAlt = true;
  rounding.RoundCoords(-2);
  EXPECT_EQ(r->X2, 1.23);
}

TEST(ContourGeometry, ApplyShrinkConvertsBothPositionsOnEveryLevel) {
  CPointArray contour;
  CPoint* p = contour.AddPoint("A", 300, 300);
  p->X2 = 300;
  p->Y2 = 300;
  contour.InnerContours->Add(new CPointArray);
  contour.InnerContours->GetItem(0)->InnerContours->Add(new CPointArray);
  CPoint* deep = contour.InnerContours->GetItem(0)->InnerContours->GetItem(0)->AddPoint("B", 300, 300);
  contour.ApplyShrink(0.07, 0.1, 1, false);
  EXPECT_DOUBLE_EQ(p->X, 279);
  EXPECT_DOUBLE_EQ(p->Y, 270);
  EXPECT_DOUBLE_EQ(p->X2, 279);  // whether or not there is a second position
  EXPECT_DOUBLE_EQ(deep->Y, 270);
  contour.ApplyShrink(0.07, 0.1, 1, true);
  EXPECT_DOUBLE_EQ(p->X, 300);
}

TEST(ContourGeometry, BoxDistancesAnglesPerimeterArea) {
  CFloatPoint min, max;
  CPointArray().BoundingBox(min, max);
  EXPECT_EQ(min.X, kUnset);
  EXPECT_EQ(max.Y, kUnset);

  auto square = Square();
  square->BoundingBox(min, max);
  EXPECT_EQ(min.X, 0);
  EXPECT_EQ(max.Y, 100);
  EXPECT_DOUBLE_EQ(square->Area(), 10000);
  EXPECT_DOUBLE_EQ(square->Perimeter(), 400);
  CPointArray reversed;
  for (int i = 3; i >= 0; --i) reversed.AddPointCopy(*square->GetItem(i));
  EXPECT_DOUBLE_EQ(reversed.Area(), 10000);
  CPointArray one;
  one.AddPoint("A", 5, 5);
  EXPECT_EQ(one.Area(), 0);
  EXPECT_EQ(one.Perimeter(), 0);

  EXPECT_NEAR(square->CornerAngle(0, false), 90, 1e-12);
  EXPECT_NEAR(square->CornerAngle(3, true), M_PI / 2, 1e-12);
  CPointArray straight;
  straight.AddPoint("A", 0, 0);
  straight.AddPoint("B", 50, 0);
  straight.AddPoint("C", 100, 0);
  EXPECT_NEAR(straight.CornerAngle(1, false), 180, 1e-12);
  EXPECT_EQ(CPointArray::VectorAngle(CFloatPoint(1, 1), CFloatPoint(1, 1), CFloatPoint(5, 1), false), 90);

  EXPECT_NEAR(CPointArray::ThirdSide(3, 4, 90), 5, 1e-12);
  EXPECT_DOUBLE_EQ(CPointArray::HeronArea(3, 4, 5), 6);
  EXPECT_DOUBLE_EQ(CPointArray::Distance(0, 0, 30, 40), 50);
  EXPECT_DOUBLE_EQ(CPointArray::PointDistance(CFloatPoint(0, 0), CFloatPoint(3, 4)), 5);
  EXPECT_DOUBLE_EQ(square->DistanceByIndex(0, 2), std::sqrt(20000.0));
  EXPECT_THROW(square->DistanceByIndex(0, 4), EListError);

  // An unplaced corner: no angle, no distance.
  square->GetItem(2)->Name.clear();
  EXPECT_EQ(square->CornerAngle(1, false), 0);
  EXPECT_EQ(square->DistanceByIndex(1, 2), 0);
}

TEST(ContourGeometry, PerimeterOfAPartBuiltContourCountsOnlyKnownSides) {
  // Corners still at the unset position have no known sides: a half-built room must
  // not report the distance to the unset position as its perimeter.
  CPointArray contour(4, 0);
  EXPECT_EQ(contour.Perimeter(), 0);
  contour.SetCoords(0, 0, 0);
  contour.SetCoords(1, 0, 300);
  EXPECT_DOUBLE_EQ(contour.Perimeter(), 300);
  contour.SetCoords(2, 400, 300);
  contour.SetCoords(3, 400, 0);
  EXPECT_DOUBLE_EQ(contour.Perimeter(), 1400);
  // Unnamed corners of a cutting contour are placed by their coordinates.
  contour[2]->Name.clear();
  EXPECT_DOUBLE_EQ(contour.Perimeter(), 1400);
}

TEST(ContourGeometry, HolesPerimeterAndTotalArea) {
  auto contour = Square(1000);
  contour->InnerContours->Add(Square(100).release());
  contour->InnerContours->Add(Square(10).release());
  CPointArray* single = new CPointArray;
  single->AddPoint("A", 1, 1);
  contour->InnerContours->Add(single);
  EXPECT_DOUBLE_EQ(contour->HolesPerimeter(), 440);
  EXPECT_DOUBLE_EQ(contour->InnerContours->TotalArea(), 10100);
  EXPECT_DOUBLE_EQ(contour->Area(), 1000000);  // inner contours not subtracted
}

TEST(ContourGeometry, IntersectSegmentsCases) {
  const CFloatPoint p(0, 0);
  const CFloatPoint q(100, 0);
  struct Case {
    CFloatPoint s1, s2;
    bool clip, dropEnds, found;
  } cases[] = {
      {{50, -10}, {50, 10}, false, false, true}, {{50, -10}, {50, 10}, true, false, true},
      {{50, 10}, {50, 20}, false, false, true},  {{50, 10}, {50, 20}, true, false, false},
      {{50, 0}, {50, 20}, true, false, true},    {{50, 0}, {50, 20}, true, true, false},      // starts on the edge
      {{0, -5}, {0, 5}, false, false, true},                                                  // at the edge's end
      {{0, -5}, {0, 5}, false, true, false},     {{150, -5}, {150, 5}, false, false, false},  // outside the edge
      {{0, 10}, {100, 10}, false, false, false},                                              // parallel
      {{20, 20}, {20, 20}, false, false, false},                                              // degenerate segment
  };
  for (const Case& c : cases) {
    const std::optional<CFloatPoint> hit = CPointArray::IntersectSegments(p, q, c.s1, c.s2, c.clip, c.dropEnds);
    EXPECT_EQ(hit.has_value(), c.found) << c.s1.X << "," << c.s1.Y << " clip " << c.clip << " ends " << c.dropEnds;
    if (hit) {
      EXPECT_TRUE(hit->Y == 0 && hit->Name.empty());
    }
  }
  const auto hit = CPointArray::IntersectSegments(p, q, CFloatPoint(50, -10), CFloatPoint(50, 10), false, false);
  EXPECT_EQ(hit->X, 50);
  // Rounded to 0.0001.
  const auto odd = CPointArray::IntersectSegments(CPoint("A", 0, 0), CPoint("B", 3, 0), CFloatPoint(1.0 / 3, -1),
                                                  CFloatPoint(1.0 / 3, 1), false, false);
  EXPECT_EQ(odd->X, 0.3333);
}

TEST(ContourGeometry, SegmentIntersectionsNamesCrossingsAfterTheirEdges) {
  const std::unique_ptr<CPointArray> owner = Ring({{"A", 0, 0}, {"B", 0, 100}, {"C", 200, 100}, {"D", 200, 0}});
  CPointArray& rect = *owner;

  CFloatPointArray through =
      rect.SegmentIntersections(CFloatPoint(50, -50), CFloatPoint(50, 150), false, false, false, false);
  ASSERT_EQ(through.GetCount(), 2);
  EXPECT_EQ(through[0]->Name, "BC");
  EXPECT_EQ(through[0]->Y, 100);
  EXPECT_EQ(through[1]->Name, "DA");
  EXPECT_EQ(through[1]->Y, 0);

  // Through corner C: both edges at C give the point, it is added once.
  CFloatPointArray corner =
      rect.SegmentIntersections(CFloatPoint(150, 50), CFloatPoint(250, 150), true, false, false, false);
  ASSERT_EQ(corner.GetCount(), 1);
  EXPECT_EQ(corner[0]->Name, "BC");

  // The self-crossing test: every side against the contour with all options set
  // finds nothing on a simple contour, and finds the crossing of a bow tie.
  for (int i = 0; i < rect.GetCount(); ++i) {
    const CFloatPoint s1(rect[i]), s2(rect.NextCyclic(i));
    EXPECT_EQ(rect.SegmentIntersections(s1, s2, true, true, true, true).GetCount(), 0) << i;
  }
  const std::unique_ptr<CPointArray> bowTie = Ring({{"A", 0, 0}, {"B", 0, 100}, {"C", 200, 0}, {"D", 150, 150}});
  CPointArray& bow = *bowTie;
  const CFloatPointArray cross =
      bow.SegmentIntersections(CFloatPoint(bow[1]), CFloatPoint(bow[2]), true, true, true, true);
  ASSERT_EQ(cross.GetCount(), 1);
  EXPECT_EQ(cross[0]->Name, "DA");
  EXPECT_EQ(cross[0]->X, 66.6667);
  // The span filter drops a crossing with a side whose x or y span is within 5 cm of
  // the segment's: in a symmetric bow tie the two crossing sides match exactly.
  bow.SetCoords(3, 200, 100);
  EXPECT_EQ(bow.SegmentIntersections(CFloatPoint(bow[1]), CFloatPoint(bow[2]), true, true, true, true).GetCount(), 0);
  EXPECT_EQ(bow.SegmentIntersections(CFloatPoint(bow[1]), CFloatPoint(bow[2]), true, true, true, false).GetCount(), 1);
}

TEST(ContourGeometry, SegmentIntersectionsFilters) {
  // Edges DE and EA are skipped: E is unplaced.
  const std::unique_ptr<CPointArray> owner =
      Ring({{"A", 0, 0}, {"B", 0, 100}, {"C", 100, 100}, {"D", 100, 0}, {"E", kUnset, kUnset}});
  CPointArray& contour = *owner;
  contour.InnerContours->Add(Ring({{"H", 40, 40}, {"I", 40, 60}, {"J", 60, 60}, {"K", 60, 40}}));

  const CFloatPointArray all =
      contour.SegmentIntersections(CFloatPoint(50, -50), CFloatPoint(50, 150), false, false, false, false);
  std::vector<std::string> names;
  for (const CFloatPoint* p : all) names.push_back(p->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"BC", "IJ", "KH"}));

  // The own edge of the segment is skipped, and crossings at an outer edge's ends
  // are dropped with it.
  EXPECT_EQ(contour.SegmentIntersections(CFloatPoint(0, 0), CFloatPoint(0, 100), false, false, false, false).GetCount(),
            1);  // at B on BC (DA does not exist: E is unplaced)
  EXPECT_EQ(contour.SegmentIntersections(CFloatPoint(0, 0), CFloatPoint(0, 100), false, false, true, false).GetCount(),
            0);

  // dropSimilarSpans drops crossings of outer edges whose x or y span is within 5 of
  // the segment's (BC: dy 0 against 4); the hole's crossings stay.
  const auto crossingNames = [&](bool dropSimilarSpans) {
    std::vector<std::string> found;
    for (const CFloatPoint* p :
         contour.SegmentIntersections(CFloatPoint(50, 58), CFloatPoint(53, 62), false, false, false, dropSimilarSpans))
      found.push_back(p->Name);
    return found;
  };
  EXPECT_EQ(crossingNames(false), (std::vector<std::string>{"BC", "HI", "IJ"}));
  EXPECT_EQ(crossingNames(true), (std::vector<std::string>{"HI", "IJ"}));
}

TEST(ContourGeometry, IntersectLines) {
  const auto hit = CPointArray::IntersectLines({0, 0}, {10, 0}, {5, 5}, {5, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->X, 5);
  EXPECT_EQ(hit->Y, 0);
  const auto shared = CPointArray::IntersectLines({0, 0, "A"}, {10, 0}, {0, 0.00005}, {0, 7});
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->Y, 0);  // A1 itself, within 0.0001
  EXPECT_TRUE(shared->Name.empty());
  const auto second = CPointArray::IntersectLines({0, 0}, {10, 0}, {3, 3}, {10, 0});
  ASSERT_TRUE(second);
  EXPECT_EQ(second->X, 10);
  EXPECT_FALSE(CPointArray::IntersectLines({0, 0}, {10, 0}, {0, 5}, {10, 5}));
  // Nearly parallel: a wall at height 6 and one that the rounding of a level left
  // 1e-14 off the x axis would meet some 10^15 cm away; a slope of 1e-9 still meets.
  EXPECT_FALSE(CPointArray::IntersectLines({482.6, 6}, {464.6, 6}, {464.6, 1e-14}, {0, 0}));
  const auto far = CPointArray::IntersectLines({0, 6}, {100, 6}, {0, 0}, {100, 1e-7});
  ASSERT_TRUE(far);
  EXPECT_NEAR(far->X, 6e9, 1);
  const auto beyond = CPointArray::IntersectLines({0, 0}, {1, 1}, {10, 0}, {10, 1});  // outside both segments
  ASSERT_TRUE(beyond);
  EXPECT_EQ(beyond->Y, 10);
}

TEST(ContourGeometry, PointsInBand) {
  CPointArray contour;
  contour.AddPoint("A", 0, 10);
  contour.AddPoint("B", 5, 20.0000000000001);  // at the top within the default tolerance
  contour.AddPoint("C", 0.004, 10);            // same place as A at 0.01
  contour.AddPoint("D", 7, 25);
  contour.AddPoint("E", 7, 9.99);
  contour.InnerContours->Add(Square(15).release());
  const CFloatPointArray band = contour.PointsInBand(10, 20);
  ASSERT_EQ(band.GetCount(), 2);
  EXPECT_EQ(band[0]->Name, "A");
  EXPECT_EQ(band[1]->Name, "B");
}

TEST(ContourGeometry, WriteSvgWritesTheExactPolygonBytes) {
  CPointArray triangle;
  triangle.AddPoint("A", 0, 1);
  triangle.AddPoint("B", 10, 1);
  triangle.AddPoint("C", 0, 5);
  ByteWriter file;
  triangle.WriteSvg(file);
  EXPECT_EQ(file.Data(), QByteArray("<polygon class=\"fil0 str0\" points=\"0,-10 100,-10 0,-50 \"/>\r\n"));

  auto inner = std::make_unique<CPointArray>();
  inner->AddPoint("D", 123.45, -200);
  inner->AddPoint("E", 0.5, 0);
  triangle.InnerContours->Add(std::move(inner));
  ByteWriter both;
  triangle.WriteSvg(both);
  EXPECT_EQ(both.Data(), QByteArray("<polygon class=\"fil0 str0\" points=\"0,-10 100,-10 0,-50 \"/>\r\n"
                                    "<polygon class=\"fil0 str0\" points=\"1234.5,2000 5,0 \"/>\r\n"));
}

}  // namespace
}  // namespace quodrel
