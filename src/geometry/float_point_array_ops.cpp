// Geometry of point lists and lists of point lists: turning, moving, shrinking,
// mirroring, boxes, areas with inner parts and the normalised start of a ring.
#include <algorithm>

#include "geometry/float_point_array.h"
#include "geometry/point_list_helpers.h"
#include "geometry/shared_functions.h"

namespace quodrel {

namespace {

// The end of the outer ring: the index of the first flagged point after the first
// point, or Count. A flag on the first point does not start an inner part, so a list
// always has its first ring as the outer one.
size_t OuterRingEnd(const std::vector<CFloatPoint*>& points) {
  for (size_t i = 1; i < points.size(); ++i)
    if (points[i]->Flag) return i;
  return points.size();
}

// The index of the start point: the first point at the box's bottom-left corner
// (0.1), else the lowest (0.1, earliest on ties) of the points at the box's left
// edge; -1 for an empty list.
int StartIndex(const CFloatPointArray& list) {
  CFloatPoint min, max;
  list.BoundingBox(min, max);
  const double minX = RoundTo(min.X, -1);
  const double minY = RoundTo(min.Y, -1);
  int start = -1;
  double startY = 0;
  for (int i = 0; i < list.GetCount(); ++i) {
    const CFloatPoint* p = list.Entries()[static_cast<size_t>(i)];
    if (RoundTo(p->X, -1) != minX) continue;
    const double y = RoundTo(p->Y, -1);
    if (y == minY) return i;
    if (start < 0 || y < startY) {
      start = i;
      startY = y;
    }
  }
  return start;
}

void NormalizeListStart(CFloatPointArray& list) {
  const int start = StartIndex(list);
  if (start < 0) return;
  std::vector<CFloatPoint*>& points = list.Entries();
  const size_t ringEnd = OuterRingEnd(points);
  // Moving the first point behind the outer ring's last point, start times, brings
  // the start point to the front (a start inside an inner part turns the ring by
  // start modulo its length).
  std::rotate(points.begin(), points.begin() + static_cast<long>(static_cast<size_t>(start) % ringEnd),
              points.begin() + static_cast<long>(ringEnd));
  std::reverse(points.begin() + 1, points.begin() + static_cast<long>(ringEnd));
}

}  // namespace

bool CFloatPointArray::Rotate(double angle, bool radians) {
  if (angle == 0) return false;
  for (CFloatPoint* p : *this) p->Rotate(angle, radians);
  return true;
}

void CFloatPointArray::Shift(double dx, double dy) {
  for (CFloatPoint* p : *this) p->Shift(dx, dy);
}

void CFloatPointArray::ApplyShrink(double kx, double ky, int formula, bool reverse) {
  for (CFloatPoint* p : *this) p->ApplyShrink(kx, ky, formula, reverse);
}

void CFloatPointArray::Mirror(int type) {
  CFloatPoint min, max;
  BoundingBox(min, max);
  const bool mirrorX = type == 2 || type == 3;
  const bool mirrorY = type == 1 || type == 3;
  for (CFloatPoint* p : *this) {
    if (mirrorX) p->X = max.X - p->X;
    if (mirrorY) p->Y = max.Y - p->Y;
  }
}

void CFloatPointArray::BoundingBox(CFloatPoint& min, CFloatPoint& max) const {
  detail::StartBox(min, max);
  detail::ExtendBoxByItems(min, max, Entries());
}

double CFloatPointArray::Area(bool withParts) const {
  const std::vector<CFloatPoint*>& points = Entries();
  const size_t outerEnd = withParts ? OuterRingEnd(points) : points.size();
  double area = detail::RingArea(points, 0, outerEnd);
  for (size_t begin = outerEnd; begin < points.size();) {
    size_t end = begin + 1;
    while (end < points.size() && !points[end]->Flag) ++end;
    area -= detail::RingArea(points, begin, end);
    begin = end;
  }
  return area;
}

std::vector<RingSpan> CFloatPointArray::Rings() const {
  const std::vector<CFloatPoint*>& points = Entries();
  std::vector<RingSpan> rings;
  if (points.empty()) return rings;
  size_t begin = 0;
  size_t end = OuterRingEnd(points);
  while (true) {
    rings.push_back({static_cast<int>(begin), static_cast<int>(end)});
    if (end >= points.size()) return rings;
    begin = end;
    end = begin + 1;
    while (end < points.size() && !points[end]->Flag) ++end;
  }
}

double CFloatPointArray::TriangleArea(const CFloatPoint& a, const CFloatPoint& b, const CFloatPoint& c) {
  return TriangleAreaOfSides(SegmentLength(a, b), SegmentLength(b, c), SegmentLength(c, a));
}

CFloatPointArrayArray::CFloatPointArrayArray(const CFloatPointArrayArray* source) {
  Reserve(source->GetCount());
  for (const CFloatPointArray* list : *source) {
    auto copy = std::make_unique<CFloatPointArray>();
    copy->Flag = list->Flag;
    copy->Reserve(list->GetCount());
    for (const CFloatPoint* p : *list) copy->AddPointCopy(*p, false);
    Add(std::move(copy));
  }
}

void CFloatPointArrayArray::AppendAll(CFloatPointArrayArray& other) {
  if (&other == this) return;
  Entries().insert(Entries().end(), other.Entries().begin(), other.Entries().end());
  other.Entries().clear();
}

void CFloatPointArrayArray::BoundingBox(CFloatPoint& min, CFloatPoint& max) const {
  detail::StartBox(min, max);
  for (const CFloatPointArray* list : *this) detail::ExtendBoxByItems(min, max, list->Entries());
}

void CFloatPointArrayArray::ApplyShrink(double kx, double ky, int formula, bool reverse) {
  for (CFloatPointArray* list : *this) list->ApplyShrink(kx, ky, formula, reverse);
}

bool CFloatPointArrayArray::Rotate(double angle, bool radians) {
  bool turned = false;
  for (CFloatPointArray* list : *this) turned = list->Rotate(angle, radians);
  return turned;
}

void CFloatPointArrayArray::NormalizeStart() {
  for (CFloatPointArray* list : *this) NormalizeListStart(*list);
}

}  // namespace quodrel
