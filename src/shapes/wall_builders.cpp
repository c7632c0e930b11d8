/*
 * Builds a slit whose ends each lie a given offset along the side after a named corner. The
 * helpers turn a name into its corner and the next corner on the same contour, trying inner
 * contours before the outline. The two points become a new hole only when both exist and no check
 * is asked.
 */
#include "shapes/wall_builders.h"

#include "geometry/point_array.h"
#include "shapes/builder_frame.h"
#include "shapes/side_points.h"

namespace quodrel {

namespace {

// A corner at an end of the slit and the corner after it on its own contour.
struct SlitEnd {
  const CPoint* Corner = nullptr;
  const CPoint* Next = nullptr;
};

// Locate reports which inner contour holds the name, so the next corner is taken on that same
// contour.
bool OnInnerContour(const CPointArray& contour, const std::string& name, SlitEnd& end) {
  int inner = -1;
  int index = -1;
  const CPoint* corner = contour.InnerContours->Locate(name, inner, index);
  if (!corner) return false;
  end = {corner, contour.InnerContours->GetItem(inner)->NextCyclic(index)};
  return true;
}

bool OnOutline(const CPointArray& contour, const std::string& name, SlitEnd& end) {
  const int index = contour.IndexOfName(name);
  if (index < 0) return false;
  end = {contour.GetItem(index), contour.NextCyclic(index)};
  return true;
}

// The point `offset` along the side after the corner; false when the side is
// shorter.
bool PointOnSide(const SlitEnd& end, double offset, CFloatPoint& point) {
  const double side = CornerDistance(*end.Corner, *end.Next);
  if (side < offset) return false;
  // A side of no length gets through only with an offset of 0, and then takes t = 0; side 200,
  // offset 50 gives t = 0.25.
  point = PointAlong(*end.Corner, *end.Next, side == 0 ? 0 : offset / side);
  return true;
}

}  // namespace

double ApplyRazrez(CPointArray& contour, const std::string& name, double l1, const std::string& name2, double l2,
                   bool checkOnly) {
  SlitEnd first, second;
  // A name on an inner contour wins over the outline; the outline is tried only for an end not
  // found inside.
  const bool firstInner = OnInnerContour(contour, name, first);
  const bool secondInner = OnInnerContour(contour, name2, second);
  if (!firstInner && !secondInner) return kSlitNoInnerContour;
  if (!firstInner && !OnOutline(contour, name, first)) return kSlitNoInnerContour;
  if (!secondInner && !OnOutline(contour, name2, second)) return kSlitNoInnerContour;
  CFloatPoint a, b;
  if (!PointOnSide(first, l1, a) || !PointOnSide(second, l2, b)) return kSlitPastTheSide;
  if (checkOnly) return 0;
  auto hole = NewHole(contour);
  AddHoleCorners(*hole, {a, b});
  AttachHole(contour, std::move(hole));
  return 0;
}

}  // namespace quodrel
