// Building and ordering point lists.
#include "geometry/float_point_array.h"

#include <cmath>
#include <unordered_set>

#include "geometry/point_list_helpers.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {
// Swaps the values and leaves the objects where they are, so a pointer into the list keeps its
// slot and sees the other point's data; the sorts use it as their swap step.
void SwapPointContents(CFloatPoint& a, CFloatPoint& b) noexcept {
  std::swap(a.X, b.X);
  std::swap(a.Y, b.Y);
  a.Name.swap(b.Name);
  std::swap(a.Flag, b.Flag);
}
}  // namespace

double SegmentLength(const CFloatPoint& p1, const CFloatPoint& p2) {
  return std::sqrt((p2.X - p1.X) * (p2.X - p1.X) + (p2.Y - p1.Y) * (p2.Y - p1.Y));
}

int CFloatPointArray::IndexOfName(const std::string& name) const {
  // An empty query returns at once, so unnamed points never match it.
  if (name.empty()) return -1;
  for (int i = 0; i < GetCount(); ++i)
    if ((*this)[i]->Name == name) return i;
  return -1;
}

// A linear scan in list order that returns the first match: with half to even rounding to 0.01, a
// query at (1.004, 2) finds a point at (0.996, 2.001), because both round to (1.00, 2.00).
CFloatPoint* CFloatPointArray::FindByCoords(double x, double y) const {
  const double rx = RoundTo(x, -2);
  const double ry = RoundTo(y, -2);
  for (CFloatPoint* p : *this)
    if (RoundTo(p->X, -2) == rx && RoundTo(p->Y, -2) == ry) return p;
  return nullptr;
}

int CFloatPointArray::AddPoint(double x, double y, const std::string& name, bool unique) {
  if (unique && FindByCoords(x, y)) return -1;
  return Add(new CFloatPoint(x, y, name));
}

int CFloatPointArray::AddPointCopy(const CFloatPoint& point, bool unique) {
  if (unique && FindByCoords(point.X, point.Y)) return -1;
  return Add(new CFloatPoint(point));
}

void CFloatPointArray::AddMissingPoints(const CFloatPointArray& other) {
  for (const CFloatPoint* p : other) AddPointCopy(*p, true);
}

int CFloatPointArray::InsertAt(int index, const CFloatPoint& point) {
  // The middle of the list takes the copy without any duplicate check.
  if (index > 0) {
    Insert(index, std::make_unique<CFloatPoint>(point));
    return index;
  }
  // When a point at the same coordinates blocks the append, nothing is added and the returned
  // index is that of the current last point.
  AddPointCopy(point, true);
  return GetCount() - 1;
}

CFloatPoint* CFloatPointArray::NextCyclic(int i) const { return detail::NextCyclicItem(*this, i); }
CFloatPoint* CFloatPointArray::PrevCyclic(int i) const { return detail::PrevCyclicItem(*this, i); }

void CFloatPointArray::SwapPoints(int i, int j) {
  // Invalid or equal indices do nothing, so callers need no range check.
  if (i < 0 || j < 0 || i >= GetCount() || j >= GetCount() || i == j) return;
  SwapPointContents(*GetItem(i), *GetItem(j));
}

void CFloatPointArray::SortByYThenX() { detail::SortContentsByYThenX(Entries(), SwapPointContents); }

void CFloatPointArray::SortByX() {
  detail::SortContents(
      Entries(), 0, Entries().size(), [](const CFloatPoint& a, const CFloatPoint& b) { return a.X < b.X; },
      SwapPointContents);
}

// Keeps the first point of each non-empty name, and every unnamed point, in their order and frees
// the rest: names A, B, A, "", "" leave A, B, "", "".
void CFloatPointArray::RemoveDuplicateNames() {
  std::vector<CFloatPoint*>& points = Entries();
  std::unordered_set<std::string> seen;
  std::vector<CFloatPoint*> kept;
  kept.reserve(points.size());
  for (CFloatPoint* p : points) {
    if (!p->Name.empty() && !seen.insert(p->Name).second) {
      delete p;
    } else {
      kept.push_back(p);
    }
  }
  points.swap(kept);
}

}  // namespace quodrel
