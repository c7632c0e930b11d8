// The point lists go through the clipper and back.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/clip_polygon.h"
#include "geometry/clipper.h"
#include "geometry/float_point_array.h"

namespace quodrel {
namespace {

// Builds an axis-aligned square as four corners in counterclockwise order, starting at (x0, y0).
CFloatPointArray* Square(double x0, double y0, double side) {
  auto* ring = new CFloatPointArray;
  ring->AddPoint(x0, y0, "", false);
  ring->AddPoint(x0 + side, y0, "", false);
  ring->AddPoint(x0 + side, y0 + side, "", false);
  ring->AddPoint(x0, y0 + side, "", false);
  return ring;
}

TEST(ClipRecords, PointListsThroughTheClipperAndBack) {
  CFloatPointArrayArray a, b;
  a.Add(Square(0, 0, 100));
  b.Add(Square(50, 50, 100));
  ClipPolygon pa, pb, result;
  a.ToClipPolygon(pa);
  b.ToClipPolygon(pb);
  EXPECT_EQ(pa.ContourCount, 1);
  // The squares 0..100 and 50..150 overlap in the square 50..100, so one outer contour is
  // expected.
  ASSERT_TRUE(ClipPolygons(ClipIntersection, pa, pb, result));
  ASSERT_EQ(result.ContourCount, 1);
  EXPECT_EQ(result.HoleFlags, std::vector<int>{0});

  CFloatPointArrayArray back;
  // The single contour of the result is expected to come back as one ring.
  EXPECT_EQ(back.AddFromClipResult(result.ContourCount, result.Contours), 1);
  ASSERT_EQ(back.GetCount(), 1);
  EXPECT_EQ(back[0]->GetCount(), 4);
  // The sign of Area follows the ring's direction, hence fabs; the overlap is 50 × 50 = 2500.
  EXPECT_DOUBLE_EQ(std::fabs(back[0]->Area(false)), 2500);

  // The result may be an operand: a minus b written over a.
  ASSERT_TRUE(ClipPolygons(ClipDifference, pa, pb, pa));
  CFloatPointArrayArray diff;
  diff.AddFromClipResult(pa.ContourCount, pa.Contours);
  // a minus b is 100 × 100 less the 2500 overlap, which gives 7500.
  EXPECT_DOUBLE_EQ(std::fabs(diff[0]->Area(false)), 7500);
}

}  // namespace
}  // namespace quodrel
