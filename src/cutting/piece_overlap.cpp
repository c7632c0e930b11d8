/*
 * Turns a piece's rings into a clipper region and measures the area two regions share; callers run
 * BoxesMeet first and clip only pieces whose boxes meet.
 */
#include "cutting/piece_overlap.h"

#include <cmath>
#include <utility>

#include "geometry/clipper.h"
#include "geometry/float_point_array.h"

namespace quodrel {

ClipPolygon RegionOf(const CFloatPointArray& piece) {
  ClipPolygon region;
  for (const RingSpan& ring : piece.Rings()) {
    // A ring of fewer than three points, such as a cut line, encloses nothing and is skipped.
    if (ring.Count() < 3) continue;
    ClipContour contour;
    for (int i = ring.First; i < ring.End; ++i) contour.Vertices.push_back({piece[i]->X, piece[i]->Y});
    contour.VertexCount = static_cast<int>(contour.Vertices.size());
    region.Contours.push_back(std::move(contour));
    region.HoleFlags.push_back(0);
  }
  region.ContourCount = static_cast<int>(region.Contours.size());
  return region;
}

double OverlapArea(const ClipPolygon& a, const ClipPolygon& b) {
  ClipPolygon shared;
  // A failed clip counts as no overlap.
  if (!ClipPolygons(ClipIntersection, a, b, shared)) return 0;
  // The result is never negative.
  return std::fmax(ResultArea(shared), 0);
}

bool BoxesMeet(const CFloatPointArray& a, const CFloatPointArray& b) {
  CFloatPoint minA, maxA, minB, maxB;
  a.BoundingBox(minA, maxA);
  b.BoundingBox(minB, maxB);
  // Boxes that only touch at an edge still count as meeting.
  return minA.X <= maxB.X && minB.X <= maxA.X && minA.Y <= maxB.Y && minB.Y <= maxA.Y;
}

}  // namespace quodrel
