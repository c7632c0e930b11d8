#pragma once
// Point lists and lists of point lists.
//
// In a point list a point with Flag set starts an inner part (a hole ring): the
// points before the first flagged point are the outer ring, and each flagged point
// starts a ring that runs up to the next flagged point or the end. Coordinate
// look-ups compare both coordinates rounded to 0.01 (half to even).

#include <vector>

#include "geometry/float_point.h"
#include "geometry/object_array.h"

namespace quodrel {

struct ClipContour;
struct ClipPolygon;

double SegmentLength(const CFloatPoint& p1, const CFloatPoint& p2);

// One ring of a point list: its points from First up to End (not included).
struct RingSpan {
  int First = 0;
  int End = 0;
  int Count() const { return End - First; }
};

class CFloatPointArray : public CObectArray<CFloatPoint> {
 public:
  // False on the pieces the cutting layout gathers from corners lying between two
  // heights; copies carry it.
  bool Flag = true;

  // The first point at (x, y), both compared after rounding to 0.01; null when none.
  CFloatPoint* FindByCoords(double x, double y) const;
  // The index of the first point of the name; -1 when none has it or it is empty.
  int IndexOfName(const std::string& name) const;
  // Appends a new point (Flag false); with unique set, nothing is added when a point
  // at the same coordinates (FindByCoords) is present. Returns the new index, or -1.
  int AddPoint(double x, double y, const std::string& name, bool unique);
  // Appends a copy (X, Y, Name, Flag); with unique, nothing when a point at its
  // coordinates is present. Returns the new index, or -1.
  int AddPointCopy(const CFloatPoint& point, bool unique);
  // AddPoint with unique set.
  int AddUniquePoint(double x, double y, const std::string& name) { return AddPoint(x, y, name, true); }
  // Appends a copy of every point of other whose coordinates are not present yet.
  void AddMissingPoints(const CFloatPointArray& other);
  // index > 0: inserts a copy of the point at index and returns index. index <= 0:
  // the ring is closed, so the place before the first point is the end: appends a
  // copy there unless a point at its coordinates exists; returns the last index.
  int InsertAt(int index, const CFloatPoint& point);
  // The point after / before index i, wrapping; EListError outside the list.
  CFloatPoint* NextCyclic(int i) const;
  CFloatPoint* PrevCyclic(int i) const;

  // Turns every point about the origin; an angle of exactly 0 changes nothing and
  // returns false.
  bool Rotate(double angle, bool radians);
  void Shift(double dx, double dy);
  void ApplyShrink(double kx, double ky, int formula, bool reverse);
  // Exchanges X, Y, Name and Flag of two points (the objects stay); nothing unless
  // both are valid indices and differ.
  void SwapPoints(int i, int j);
  // Y descending, then X ascending within a row (Y equal at 0.0001); contents move.
  void SortByYThenX();
  // X ascending; contents move.
  void SortByX();
  // Inside the bounding box: type 2 or 3 sets X := maxX - X, type 1 or 3 sets
  // Y := maxY - Y; other types change nothing.
  void Mirror(int type);
  // Removes every later point whose non-empty name equals an earlier point's name.
  void RemoveDuplicateNames();
  // Smallest and largest X and Y (kUnset for an empty list).
  void BoundingBox(CFloatPoint& min, CFloatPoint& max) const;
  // Shoelace area of the outer ring (the whole list without withParts) less the
  // areas of the flagged inner rings (withParts).
  double Area(bool withParts) const;
  // The rings of the list in order: the outer ring, then each inner part (none for
  // an empty list). Each is closed on its own: no edge joins two rings.
  std::vector<RingSpan> Rings() const;
  // Heron's formula on the three distances.
  static double TriangleArea(const CFloatPoint& a, const CFloatPoint& b, const CFloatPoint& c);
};

class CFloatPointArrayArray : public CObectArray<CFloatPointArray> {
 public:
  CFloatPointArrayArray() = default;
  // Deep copy: a new list per source list with copies of all points (no duplicate
  // check) and the list's Flag.
  explicit CFloatPointArrayArray(const CFloatPointArrayArray* source);

  // Frees every sub-list with its points.
  void FreeAll() { FreeItems(); }
  // Takes over the other's lists (appended in order); other is left empty.
  void AppendAll(CFloatPointArrayArray& other);
  // The box over all points of all lists (kUnset when there is no point).
  void BoundingBox(CFloatPoint& min, CFloatPoint& max) const;
  void ApplyShrink(double kx, double ky, int formula, bool reverse);
  // Rotate on every list; the last list's result (false for no lists).
  bool Rotate(double angle, bool radians);
  // Makes every list start at its lowest leftmost point (0.1) and run the other way
  // round; only the outer ring moves.
  void NormalizeStart();

  // One clipper contour per list, vertices in order; the hole flags are all 0.
  void ToClipPolygon(ClipPolygon& polygon) const;
  // Appends one new list (Flag true) per clipper contour, a point (X, Y, no name,
  // Flag false) per vertex; the result's hole flags are not read. Returns count.
  int AddFromClipResult(int count, const std::vector<ClipContour>& contours);
};

}  // namespace quodrel
