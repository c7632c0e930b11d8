// The dimension line under the mouse on a drawing view.
#include <optional>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"
#include "geometry/lamp.h"

namespace quodrel {

namespace {

// The position of a line end: a corner of the contour, of one of its inner
// contours, in mode 2 of the second contour, or the lamp of that number.
std::optional<CFloatPoint> FindEnd(const std::string& name, int mode, const CPointArray* contour,
                                   const CPointArray* second, const CLampArrayArray* lampGroups) {
  const CPoint* corner = nullptr;
  if (contour) corner = contour->FindByName(name);
  if (!corner && contour) corner = contour->InnerContours->FindByName(name);
  if (!corner && mode == 2 && second) corner = second->FindByName(name);
  if (corner) return CFloatPoint(corner->X, corner->Y);
  if (lampGroups && lampGroups->GetCount() > 0)
    if (const CLamp* lamp = lampGroups->FindByNumber(name)) return CFloatPoint(lamp->X, lamp->Y);
  return std::nullopt;
}

}  // namespace

int CLineArray::HitTest(double px, double py, int mode, const CPointArray* contour, const CPointArray* second,
                        const CLampArrayArray* lampGroups) const {
  for (int i = 0; i < GetCount(); ++i) {
    const CLine* line = Entries()[static_cast<size_t>(i)];
    const std::optional<CFloatPoint> p1 = FindEnd(line->P1, mode, contour, second, lampGroups);
    if (!p1) continue;
    const std::optional<CFloatPoint> p2 = FindEnd(line->P2, mode, contour, second, lampGroups);
    if (p2 && IsPointOnSegment(px, py, p1->X, p1->Y, p2->X, p2->Y)) return i;
  }
  return -1;
}

}  // namespace quodrel
