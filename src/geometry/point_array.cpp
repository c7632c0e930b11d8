// Construction, copying, adding and changing corners of a contour.
#include "geometry/point_array.h"

#include "geometry/point_list_helpers.h"
#include "geometry/shared_functions.h"

namespace quodrel {

// Each constructor shown leaves InnerContours pointing at a list, so code may read it without a
// null check.
CPointArray::CPointArray() : InnerContours(std::make_unique<COptionPointArray>()) {}
CPointArray::~CPointArray() = default;
CPointArray::CPointArray(CPointArray&& other) noexcept
    : CObectArray<CPoint>(std::move(other)),
      NameOffset(other.NameOffset),
      UnnamedCount(other.UnnamedCount),
      InnerContours(std::move(other.InnerContours)) {
  // The moved-from contour gets a fresh empty inner list, so reading InnerContours through it
  // still finds one.
  other.InnerContours = std::make_unique<COptionPointArray>();
}
CPointArray& CPointArray::operator=(CPointArray&& other) noexcept {
  if (this != &other) {
    CObectArray<CPoint>::operator=(std::move(other));
    NameOffset = other.NameOffset;
    UnnamedCount = other.UnnamedCount;
    InnerContours = std::move(other.InnerContours);
    other.InnerContours = std::make_unique<COptionPointArray>();
  }
  return *this;
}

// The duplicate check does not reject these corners: they are all unplaced, and a match that is
// itself unknown does not block a new corner.
CPointArray::CPointArray(int count, int namingOffset) : CPointArray() {
  NameOffset = namingOffset;
  Reserve(count);
  for (int i = 0; i < count; ++i)
    AddUnique(std::make_unique<CPoint>(NameOfIndex(GetCount() + NameOffset - UnnamedCount)), true);
}

CPointArray::CPointArray(const std::string& startName) : CPointArray() { NameOffset = PointNumberByName(startName); }

CPointArray::CPointArray(const CPointArray* source) : CPointArray() {
  Reserve(source->GetCount());
  // Corners go through CPoint's copy constructor, so the copies lose their entered angles; inner
  // contours are copied one level deep, corners only.
  for (const CPoint* corner : *source) AddPointCopy(*corner);
  for (const CPointArray* inner : *source->InnerContours) {
    auto copy = std::make_unique<CPointArray>();
    for (const CPoint* corner : *inner) copy->AddPointCopy(*corner);
    InnerContours->Add(std::move(copy));
  }
}

void CPointArray::FreeInnerContours() { InnerContours->Clear(); }

void CPointArray::FreeAll() {
  FreeInnerContours();
  FreeItems();
}

CPoint* CPointArray::AddAutoNamed(const CFloatPoint& position, bool unnamed, const std::string& label) {
  // UnnamedCount rises only when an unnamed corner is really added, so named corners keep
  // consecutive indices: after two named and one unnamed corner, the next name is that of index 3
  // + NameOffset - 1.
  std::string name = unnamed ? std::string() : NameOfIndex(GetCount() + NameOffset - UnnamedCount);
  // Positions are rounded to 10^-4 before the duplicate check sees them.
  auto corner = std::make_unique<CPoint>(std::move(name), RoundTo(position.X, -4), RoundTo(position.Y, -4));
  corner->Label = label;
  CPoint* added = AddUnique(std::move(corner), true);
  if (added && unnamed) ++UnnamedCount;
  return added;
}

CPoint* CPointArray::AddAutoNamedXY(double x, double y, bool unnamed) {
  return AddAutoNamed(CFloatPoint(x, y), unnamed, std::string());
}

CPoint* CPointArray::AddUnique(std::unique_ptr<CPoint> corner, bool check) {
  if (check) {
    const CPoint* same = FindByCoords(corner->X, corner->Y);
    // A refused corner is freed with its unique_ptr, and the caller gets nullptr.
    if (same && !same->IsUnknown()) return nullptr;
  }
  CPoint* added = corner.get();
  Add(std::move(corner));
  return added;
}

CPoint* CPointArray::AddPointCopy(const CPoint& corner) {
  auto* copy = new CPoint(corner);
  Add(copy);
  return copy;
}

CPoint* CPointArray::AddPoint(const std::string& name, double x, double y) {
  auto* corner = new CPoint(name, x, y);
  Add(corner);
  return corner;
}

void CPointArray::AddFromFloatPoints(const CFloatPointArray& list) {
  Reserve(GetCount() + list.GetCount());
  for (const CFloatPoint* p : list) AddPoint(p->Name, p->X, p->Y);
}

int CPointArray::InsertNewPoint(int index, double x, double y) {
  // A position already in the contour inserts nothing and returns the same index, so a caller
  // advancing by the result stays put.
  if (FindByCoords(x, y)) return index;
  // The new corner is named after the one before it (A at the front); the later corners keep their
  // names.
  std::string name = index == 0 ? std::string("A") : NextName(GetItem(index - 1)->Name);
  Insert(index, std::make_unique<CPoint>(std::move(name), x, y));
  return index + 1;
}

void CPointArray::SetCoords(int index, double x, double y) {
  CPoint* corner = GetItem(index);
  corner->X = x;
  corner->Y = y;
}

void CPointArray::SetPoint(int index, const CPoint& corner) { GetItem(index)->AssignAll(corner); }

void CPointArray::SetPointByName(const std::string& name, const CPoint& corner) {
  if (CPoint* target = FindByName(name)) target->AssignAll(corner);
}

bool CPointArray::SwapPoints(int a, int b) {
  // Bad or equal indices return false rather than throwing; the contents move, so pointers to
  // either corner now see the other's data.
  if (a < 0 || b < 0 || a >= GetCount() || b >= GetCount() || a == b) return false;
  GetItem(a)->SwapContents(*GetItem(b));
  return true;
}

void CPointArray::SortByYThenX() {
  // Contents are exchanged rather than entry pointers, so each slot keeps its CPoint object; Angle
  // travels with the data because SwapContents swaps it too.
  detail::SortContentsByYThenX(Entries(), [](CPoint& a, CPoint& b) { a.SwapContents(b); });
}

}  // namespace quodrel
