// Look-ups in a contour and in its inner contours: by name, by coordinates, by
// position in the ring.
#include "geometry/point_array.h"
#include "geometry/point_list_helpers.h"

namespace quodrel {

namespace {
// The target is rounded once by the caller; each corner is rounded here and compared exactly.
bool SameAtTenths(const CPoint& corner, double rx, double ry) {
  return RoundTo(corner.X, -1) == rx && RoundTo(corner.Y, -1) == ry;
}
}  // namespace

CPoint* CPointArray::FindByName(const std::string& name) const {
  const int i = IndexOfName(name);
  return i < 0 ? nullptr : GetItem(i);
}

// With repeated names the first index wins; an empty name finds the first unnamed corner.
int CPointArray::IndexOfName(const std::string& name) const {
  for (int i = 0; i < GetCount(); ++i)
    if (Entries()[static_cast<size_t>(i)]->Name == name) return i;
  return -1;
}

// Example: x 1.04 rounds to 1.0, so a corner at X 0.96 (also 1.0) matches and one at 1.06 (1.1)
// does not.
CPoint* CPointArray::FindByCoords(double x, double y) const {
  const double rx = RoundTo(x, -1);
  const double ry = RoundTo(y, -1);
  for (CPoint* corner : *this)
    if (SameAtTenths(*corner, rx, ry)) return corner;
  return nullptr;
}

CRefArray<CPoint> CPointArray::SelectByXY(double x, double y, bool ignoreX, bool ignoreY) const {
  CRefArray<CPoint> selection;
  // Ignoring both axes yields an empty selection rather than every corner.
  if (ignoreX && ignoreY) return selection;
  const double rx = RoundTo(x, -2);
  const double ry = RoundTo(y, -2);
  for (CPoint* corner : *this) {
    const bool xMatches = ignoreX || RoundTo(corner->X, -2) == rx;
    const bool yMatches = ignoreY || RoundTo(corner->Y, -2) == ry;
    if (xMatches && yMatches) selection.Add(corner);
  }
  return selection;
}

CPoint* CPointArray::NextCyclic(int i) const { return detail::NextCyclicItem(*this, i); }
CPoint* CPointArray::PrevCyclic(int i) const { return detail::PrevCyclicItem(*this, i); }

CPoint* CPointArray::NextOf(const CPoint* corner) const {
  const int i = IndexOf(corner);
  // A corner not found gives the first item; for an empty contour index 0 lies outside the
  // contour.
  return i < 0 ? GetItem(0) : NextCyclic(i);
}

CPoint* CPointArray::PrevOf(const CPoint* corner) const {
  const int i = IndexOf(corner);
  return i < 0 ? GetItem(GetCount() - 1) : PrevCyclic(i);
}

CPoint* COptionPointArray::FindByName(const std::string& name) const {
  for (const CPointArray* inner : *this)
    if (CPoint* corner = inner->FindByName(name)) return corner;
  return nullptr;
}

CPoint* COptionPointArray::FindByCoords(double x, double y) const {
  for (const CPointArray* inner : *this)
    if (CPoint* corner = inner->FindByCoords(x, y)) return corner;
  return nullptr;
}

CPoint* COptionPointArray::Locate(const std::string& name, int& contourIndex, int& cornerIndex) const {
  // Both indices are reset first, so they read -1 whenever null is returned.
  contourIndex = -1;
  cornerIndex = -1;
  for (int c = 0; c < GetCount(); ++c) {
    const int i = GetItem(c)->IndexOfName(name);
    if (i >= 0) {
      contourIndex = c;
      cornerIndex = i;
      return GetItem(c)->GetItem(i);
    }
  }
  return nullptr;
}

// Every point must be found in one and the same inner contour. An empty list gives true as soon as
// any inner contour exists, and false when there are none.
bool COptionPointArray::ContainsAllPoints(const CFloatPointArray& list) const {
  for (const CPointArray* inner : *this) {
    bool all = true;
    for (const CFloatPoint* p : list) {
      if (!inner->FindByCoords(p->X, p->Y)) {
        all = false;
        break;
      }
    }
    if (all) return true;
  }
  return false;
}

}  // namespace quodrel
