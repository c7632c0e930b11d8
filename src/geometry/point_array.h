#pragma once
// A contour: corners in order, with its inner contours.
//
// Coordinate look-ups round both sides with the program's rounding rule (half to
// even) before comparing: FindByCoords, AddUnique and InsertNewPoint at 0.1,
// SelectByXY at 0.01; AddAutoNamed stores coordinates rounded to 0.0001. Names are
// compared byte for byte.

#include <memory>
#include <optional>
#include <string>

#include "geometry/float_point_array.h"
#include "geometry/object_array.h"
#include "geometry/point.h"

namespace quodrel {

class ByteWriter;
class COptionPointArray;
struct ClipPolygon;

class CPointArray : public CObectArray<CPoint> {
 public:
  int NameOffset = 0;    // base of automatic corner names
  int UnnamedCount = 0;  // corners added with an empty name
  // The inner contours; never null (FreeInnerContours leaves an empty list).
  std::unique_ptr<COptionPointArray> InnerContours;

  CPointArray();
  ~CPointArray();
  CPointArray(CPointArray&&) noexcept;
  CPointArray& operator=(CPointArray&&) noexcept;

  // count unplaced corners named consecutively from index namingOffset (0: A, B, C...).
  CPointArray(int count, int namingOffset);
  // An empty contour whose automatic names continue after startName (E: F, G, ...;
  // empty: A, B, ...). A name outside the naming scheme starts at A.
  explicit CPointArray(const std::string& startName);
  explicit CPointArray(const char* startName) : CPointArray(std::string(startName)) {}
  // Deep copy: copies of the corners (entered angles become 0) and of the first level
  // of inner contours; NameOffset and UnnamedCount start at 0.
  explicit CPointArray(const CPointArray* source);

  // Frees every inner contour with its corners; the inner-contour list stays, empty.
  void FreeInnerContours();
  // Frees the inner contours and the corners.
  void FreeAll();

  // ---- adding corners
  // Adds a corner at the position rounded to 0.0001 with the next automatic name (or
  // no name when unnamed is set) and the label, through AddUnique with the check.
  // Returns the corner, or null when it was not added.
  CPoint* AddAutoNamed(const CFloatPoint& position, bool unnamed, const std::string& label);
  CPoint* AddAutoNamedXY(double x, double y, bool unnamed);
  // Appends the corner, unless check is set and the first corner at the same
  // coordinates (FindByCoords) is placed; a corner not added is discarded. Returns
  // the corner, or null.
  CPoint* AddUnique(std::unique_ptr<CPoint> corner, bool check);
  // Appends a copy made by the copy constructor (entered angle 0).
  CPoint* AddPointCopy(const CPoint& corner);
  // Appends a new corner with that name and position, without any check.
  CPoint* AddPoint(const std::string& name, double x, double y);
  // Appends a corner (name, X, Y) for every point of the list, without checks.
  void AddFromFloatPoints(const CFloatPointArray& list);
  // Inserts a corner at (x, y) at index, named after the corner before it (A at
  // index 0), and returns index + 1; when a corner already lies there (0.1), inserts
  // nothing and returns index.
  int InsertNewPoint(int index, double x, double y);

  // ---- look-ups (outer corners only)
  CPoint* FindByName(const std::string& name) const;
  int IndexOfName(const std::string& name) const;
  // The first corner whose X and Y, rounded to 0.1, equal x and y rounded to 0.1;
  // unplaced corners take part.
  CPoint* FindByCoords(double x, double y) const;
  // The corners (not copies) whose X and Y equal x and y at 0.01: only Y with ignoreX,
  // only X with ignoreY, none with both.
  CRefArray<CPoint> SelectByXY(double x, double y, bool ignoreX, bool ignoreY) const;
  // The corner after / before index i, wrapping; EListError outside the contour.
  CPoint* NextCyclic(int i) const;
  CPoint* PrevCyclic(int i) const;
  // The same for a corner object; one not in the contour gives the first / last.
  CPoint* NextOf(const CPoint* corner) const;
  CPoint* PrevOf(const CPoint* corner) const;

  // ---- changing corners
  void SetCoords(int index, double x, double y);
  // Overwrite every field of the corner (the entered angle included).
  void SetPoint(int index, const CPoint& corner);
  void SetPointByName(const std::string& name, const CPoint& corner);
  // Exchanges the complete contents of two corners (the objects stay in place);
  // false, changing nothing, unless both are valid indices and differ.
  bool SwapPoints(int a, int b);
  // Y descending, then X ascending within a row (Y equal at 0.0001); contents move.
  void SortByYThenX();
  // Names in byte order along the corners; only names move, and a corner without a
  // name is never exchanged.
  void SortNames();

  // ---- names
  // The name of position i + 1 of the naming scheme (0: A, 25: Z, 26: A1).
  static std::string NameOfIndex(int i);
  // The name after the given one (empty: A; Z: A1). A name outside the scheme counts
  // as position 0, so its next name is A.
  static std::string NextName(const std::string& name);
  // Renames every corner after index (index -1: all), then the corners of the inner
  // contours (one level), continuing the sequence; returns the last name given.
  std::string RenameFrom(int index);

  // ---- geometry
  // Turns every corner and the corners of the inner contours (one level) about the
  // origin; an angle of exactly 0 changes nothing and returns false.
  bool Rotate(double angle, bool radians);
  // Turns the outer corners about the centre (angle in degrees).
  void RotateAbout(const CFloatPoint& centre, double angle);
  // Moves every corner by -dx, -dy, inner contours all levels.
  void Shift(double dx, double dy);
  // Rounds every corner and those of the inner contours (one level) to 10^digit.
  void RoundCoords(int digit);
  // The shrink rule on X, Y, X2, Y2 of every corner, inner contours all levels.
  void ApplyShrink(double kx, double ky, int formula, bool reverse);
  // Smallest and largest X and Y of the outer corners (kUnset for an empty contour).
  void BoundingBox(CFloatPoint& min, CFloatPoint& max) const;

  // 10 * sqrt((0.1 dx)^2 + (0.1 dy)^2): the distance form every contour measure uses.
  static double Distance(double x1, double y1, double x2, double y2);
  static double PointDistance(const CFloatPoint& p1, const CFloatPoint& p2);
  // Distance of the corners at i and j; 0 when either is unplaced.
  double DistanceByIndex(int i, int j) const;
  // The angle at p0 between p0->p1 and p0->p2 (90 degrees for a zero-length ray).
  static double VectorAngle(const CFloatPoint& p0, const CFloatPoint& p1, const CFloatPoint& p2, bool radians);
  // The unsigned angle at corner index between its cyclic neighbours; 0 when one of
  // the three is unplaced.
  double CornerAngle(int index, bool radians) const;
  // Length of the closed ring. A side with an end at the unset position counts 0.
  double Perimeter() const;
  // Sum of the perimeters of the inner contours (a side with an unplaced end counts 0).
  double HolesPerimeter() const;
  // Shoelace area of the outer corners, square centimetres.
  double Area() const;
  static double HeronArea(double a, double b, double c);
  // sqrt(a^2 + b^2 - 2ab cos angle), angle in degrees.
  static double ThirdSide(double a, double b, double angle);

  // ---- intersections
  // The crossing of the edge p-q with the line through s1-s2, inside the edge's box
  // (and the segment's box with clip), not at any of the four ends with dropEnds;
  // rounded to 0.0001, empty name. Nothing for parallel or degenerate input.
  static std::optional<CFloatPoint> IntersectSegments(const CFloatPoint& p, const CFloatPoint& q, const CFloatPoint& s1,
                                                      const CFloatPoint& s2, bool clip, bool dropEnds);
  static std::optional<CFloatPoint> IntersectSegments(const CPoint& p, const CPoint& q, const CFloatPoint& s1,
                                                      const CFloatPoint& s2, bool clip, bool dropEnds);
  // The crossings of s1-s2 with the contour's edges and those of its inner contours
  // (one level), each named after its edge (start name, end name), in edge order,
  // without repeated coordinates (0.01).
  CFloatPointArray SegmentIntersections(const CFloatPoint& s1, const CFloatPoint& s2, bool clip, bool dropEnds,
                                        bool skipOwnEdge, bool dropSimilarSpans) const;
  // The crossing of the lines a1-a2 and b1-b2; a shared end point comes back as it is.
  // Nothing for lines parallel or nearly so (the sine of their angle below 1e-10).
  static std::optional<CFloatPoint> IntersectLines(const CFloatPoint& a1, const CFloatPoint& a2, const CFloatPoint& b1,
                                                   const CFloatPoint& b2);
  // The outer corners with y1 <= Y <= y2, as points with their names, without
  // repeated coordinates (0.01).
  CFloatPointArray PointsInBand(double y1, double y2) const;

  // ---- output and conversions
  // Writes one SVG polygon element for the contour and one for each inner contour
  // (one level): points in millimetres, y negated, each element ended by CR LF.
  void WriteSvg(ByteWriter& file) const;
  // The corners as point lists: the outer ring (a corner at the coordinates of an
  // earlier one, at 0.01, left out), then the lists of each inner contour (all levels).
  CFloatPointArrayArray ToFloatContours() const;
  // Fills a clipper record: the outer corners (withOuter), then each inner contour
  // (withInner, one level); the hole flags are all 0.
  void ToClipPolygon(ClipPolygon& polygon, bool withOuter, bool withInner) const;
};

// The inner contours of a contour (and the document's list of inner contours).
class COptionPointArray : public CObectArray<CPointArray> {
 public:
  // The first match in the first inner contour that has one.
  CPoint* FindByName(const std::string& name) const;
  CPoint* FindByCoords(double x, double y) const;
  // The first inner contour holding the name: its index, the corner's index and the
  // corner. Null (and both indices -1) when none holds it.
  CPoint* Locate(const std::string& name, int& contourIndex, int& cornerIndex) const;
  // True when some inner contour has a corner at every point of the list (0.1).
  bool ContainsAllPoints(const CFloatPointArray& list) const;
  // Sum of the areas of the inner contours.
  double TotalArea() const;
};

}  // namespace quodrel
