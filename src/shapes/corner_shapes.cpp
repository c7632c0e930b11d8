/*
 * Changes a contour at one named corner by deleting it, cutting it off or inserting a point on the
 * side after it. DeleteCorner and InsertPointOnSide look on the outline first and otherwise
 * recurse into each inner contour, taking -1 as not found there. CutCorner leaves that search to
 * SearchInnerContours. After a change, the corners are renamed from an index near the change.
 */
#include "shapes/corner_shapes.h"

#include <utility>

#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "shapes/inner_contour_search.h"
#include "shapes/side_points.h"

namespace quodrel {

int DeleteCorner(CPointArray& contour, const std::string& name) {
  const int index = contour.IndexOfName(name);
  if (index >= 0) {
    if (contour.GetCount() <= kMinContourCorners) return kDeleteLeavesTooFewCorners;
    contour.Delete(index);
    contour.RenameFrom(index - 1);  // index 0: every corner from A
    return 0;
  }
  for (CPointArray* inner : *contour.InnerContours) {
    const int result = DeleteCorner(*inner, name);
    // -1 means this inner contour lacks the name, so the search goes on; 0 or -3 ends it, and only
    // 0 renames the inner contours.
    if (result == -1) continue;
    if (result == 0) NameInnerContoursAfterOutline(contour);
    return result;
  }
  return -1;
}

double CutCorner(CPointArray& contour, const std::string& name, double l1, double l2, bool checkOnly,
                 const DesignVersion& version) {
  if (!KeepsCutCornerOrder(version)) std::swap(l1, l2);
  const int index = contour.IndexOfName(name);
  if (index < 0)
    return SearchInnerContours(contour,
                               [&](CPointArray& inner) { return CutCorner(inner, name, l1, l2, checkOnly, version); });

  const CPoint& corner = *contour.GetItem(index);
  const CPoint& prev = *contour.PrevCyclic(index);
  const CPoint& next = *contour.NextCyclic(index);
  const CFloatPoint at(corner.X, corner.Y);
  const double before = RoundTo(CornerDistance(prev, corner), -2);
  if (l1 > before) return -2;
  // (before - l1) / before is the fraction from prev: before = 10 and l1 = 4 give 0.6, which
  // leaves q1 4 short of the corner.
  const CFloatPoint q1 = l1 == 0 ? at : PointAlong(prev, corner, (before - l1) / before);
  // Unlike before, this side is not rounded, so l2 is compared with the exact distance.
  const double after = CornerDistance(corner, next);
  if (l2 > after) return -2;
  const CFloatPoint q2 = l2 == 0 ? at : PointAlong(corner, next, l2 / after);

  const double area = CPointArray::HeronArea(CPointArray::PointDistance(at, q1), CPointArray::PointDistance(at, q2),
                                             CPointArray::PointDistance(q1, q2));
  if (area == 0 || checkOnly) return 0;

  contour.Delete(index);
  int position = contour.InsertNewPoint(index, q1.X, q1.Y);
  position = contour.InsertNewPoint(position, q2.X, q2.Y);
  // After the last point inserted; when neither was, after the corner before the
  // cut one (every corner when it was the first).
  contour.RenameFrom(position - 1);
  return -area;
}

int InsertPointOnSide(CPointArray& contour, const std::string& name, double l1, bool checkOnly) {
  const int index = contour.IndexOfName(name);
  if (index < 0) {
    for (CPointArray* inner : *contour.InnerContours) {
      const int result = InsertPointOnSide(*inner, name, l1, checkOnly);
      if (result == -1) continue;
      // RenameFromSecondCorner runs for any result but -1, including -2 and a successful check.
      RenameFromSecondCorner(contour);
      return result;
    }
    return -1;
  }
  const CPoint& corner = *contour.GetItem(index);
  const CPoint& next = *contour.NextCyclic(index);
  const double side = RoundTo(CornerDistance(next, corner), -2);
  if (l1 > side) return -2;
  // The point is measured from next back towards the corner: l1 from the corner is side - l1 from
  // next, the fraction (side - l1) / side.
  const CFloatPoint point = l1 == 0 ? CFloatPoint(corner.X, corner.Y) : PointAlong(next, corner, (side - l1) / side);
  if (checkOnly) return 0;
  contour.InsertNewPoint(index + 1, point.X, point.Y);
  contour.RenameFrom(0);
  return 0;
}

}  // namespace quodrel
