// Contours and point lists to and from the polygon clipper's records, and a contour
// as point lists.
#include <algorithm>

#include "geometry/clip_polygon.h"
#include "geometry/float_point_array.h"
#include "geometry/point_array.h"

namespace quodrel {

namespace {

template <class Item>
ClipContour ToClipContour(const std::vector<Item*>& items) {
  ClipContour contour;
  // VertexCount is taken from the same items, so it always matches Vertices. Only X and Y are
  // carried over.
  contour.VertexCount = static_cast<int>(items.size());
  contour.Vertices.reserve(items.size());
  for (const Item* item : items) contour.Vertices.push_back(ClipVertex{item->X, item->Y});
  return contour;
}

void FinishPolygon(ClipPolygon& polygon) {
  polygon.ContourCount = static_cast<int>(polygon.Contours.size());
  // Every flag is zero, because the clipper ignores the hole flags of its inputs.
  polygon.HoleFlags.assign(polygon.Contours.size(), 0);
}

void AddRing(const CPointArray& ring, CFloatPointArrayArray& lists) {
  auto list = std::make_unique<CFloatPointArray>();
  for (const CPoint* corner : ring) list->AddPoint(corner->X, corner->Y, corner->Name, true);
  lists.Add(std::move(list));
  // The walk is depth-first: each ring comes before its inner contours at every depth, and names
  // are kept.
  for (const CPointArray* inner : *ring.InnerContours) AddRing(*inner, lists);
}

}  // namespace

void CFloatPointArrayArray::ToClipPolygon(ClipPolygon& polygon) const {
  polygon.Contours.clear();
  polygon.Contours.reserve(static_cast<size_t>(GetCount()));
  for (const CFloatPointArray* list : *this) polygon.Contours.push_back(ToClipContour(list->Entries()));
  FinishPolygon(polygon);
}

int CFloatPointArrayArray::AddFromClipResult(int count, const std::vector<ClipContour>& contours) {
  // The record's counts never lead past its arrays.
  const size_t usable = std::min(static_cast<size_t>(std::max(count, 0)), contours.size());
  for (size_t c = 0; c < usable; ++c) {
    const ClipContour& contour = contours[c];
    const size_t vertices = std::min(static_cast<size_t>(std::max(contour.VertexCount, 0)), contour.Vertices.size());
    auto list = std::make_unique<CFloatPointArray>();
    list->Reserve(static_cast<int>(vertices));
    // The result's points carry no names, and its hole flags are not carried into the lists.
    for (size_t v = 0; v < vertices; ++v) list->AddPoint(contour.Vertices[v].X, contour.Vertices[v].Y, {}, false);
    Add(std::move(list));
  }
  return count;
}

void CPointArray::ToClipPolygon(ClipPolygon& polygon, bool withOuter, bool withInner) const {
  polygon.Contours.clear();
  if (withOuter) polygon.Contours.push_back(ToClipContour(Entries()));
  if (withInner)
    for (const CPointArray* inner : *InnerContours) polygon.Contours.push_back(ToClipContour(inner->Entries()));
  FinishPolygon(polygon);
}

CFloatPointArrayArray CPointArray::ToFloatContours() const {
  CFloatPointArrayArray lists;
  // Unlike ToClipPolygon, this goes down every level of inner contours and keeps the corner names.
  AddRing(*this, lists);
  return lists;
}

}  // namespace quodrel
