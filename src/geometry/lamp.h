#pragma once
// Lamps and lamp groups. A lamp is a point of the ceiling with a number shown beside
// it, dimensioned from up to two walls: for each it keeps the wall's name (the names
// of its two corners in contour order), the foot of the perpendicular from the lamp
// and the lamp's distance to it. A group holds the lamps of one lamp shape; the
// lamps of all groups are numbered 1, 2, 3 ... across the drawing.

#include <string>

#include "geometry/float_point.h"
#include "geometry/object_array.h"

namespace quodrel {

class ChartAxes;
class CPointArray;

class CLamp : public CFloatPoint {
 public:
  int Number = 0;
  std::string Side1;  // contour sides the lamp is dimensioned from; empty = unbound
  std::string Side2;
  double Dist1 = 0;  // distances to those sides, cm
  double Dist2 = 0;
  CFloatPoint Foot1;  // foot points of those distances
  CFloatPoint Foot2;
  bool NextBindFirst = true;

  CLamp() = default;
  CLamp(int number, double x, double y) : CFloatPoint(x, y), Number(number) {}

  // The first side of the contour's outer ring that a probe at (px, py) lies on:
  // within 6 of the line through its corners (taken at whole-number coordinates) and
  // within 6 of its span. Gives the side's name, the foot of the perpendicular from
  // the lamp on it and the lamp's distance to it; false, the outputs untouched, when
  // no side qualifies or the lamp's foot falls outside the first one that does.
  bool BindingDistances(double px, double py, const CPointArray& contour, std::string& side, CFloatPoint& foot,
                        double& distance) const;
  // A binding click at (px, py): binds the side under it as binding 1 or 2, in turn;
  // a failed click leaves the same binding for the next one.
  bool BindNextSide(double px, double py, const CPointArray& contour);
  // Recomputes both bindings against a changed contour from the sides' names. A
  // binding whose side is not found again keeps its previous values.
  void RebindSides(const CPointArray& contour);
  // Turns the lamp and its feet about the origin, as CFloatPoint::Rotate does.
  void Rotate(double angle, bool radians);
};

class CLampArray : public CObectArray<CLamp> {
 public:
  int FigureIndex = -1;  // index of the group's lamp shape in the shape list
  int NumberOffset = 0;  // lamps that existed when the group was made

  CLampArray() = default;
  CLampArray(const CLampArray& other);
  CLampArray& operator=(const CLampArray&) = delete;

  // Appends a new lamp numbered NumberOffset + i at (x, y).
  CLamp* AddLamp(double x, double y, int i);
  // The first lamp whose pixel lies within ±(size / 2) of (x, y), bounds included.
  CLamp* HitTest(int x, int y, const ChartAxes& axes, int size) const;
  // The first lamp at (x, y), both compared rounded to 0.01.
  CLamp* FindByCoords(double x, double y) const;
  // The first lamp whose number is the text read as a number; none for other text.
  CLamp* FindByNumber(const std::string& text) const;
};

class CLampArrayArray : public CObectArray<CLampArray> {
 public:
  CLampArrayArray() = default;
  CLampArrayArray(const CLampArrayArray& other);
  CLampArrayArray& operator=(const CLampArrayArray&) = delete;

  void FreeAll() { FreeItems(); }
  // The group of a new lamp shape: n lamps evenly spaced on the horizontal middle
  // line of the box from p (lower left) to q (upper right), none on its edges,
  // numbered after every lamp there is.
  CLampArray* AddGroup(int n, const CFloatPoint& p, const CFloatPoint& q, int figureIndex);
  // Removes the first group of the shape; the other groups keep their indices.
  void RemoveGroup(int figureIndex);
  int CountLamps() const;
  // The lamps of the groups of the shape at figureIndex.
  int CountLampsOf(int figureIndex) const;

  // Turns every lamp (and its feet) about the origin.
  void Rotate(double angle, bool radians);
  // Subtracts (dx, dy) from every lamp's position; the feet stay.
  void Translate(double dx, double dy);
  void RebindSides(const CPointArray& contour);

  // Look-ups over the groups in order, then the lamps in order.
  CLamp* HitTest(int x, int y, const ChartAxes& axes, int size) const;
  CLamp* FindByCoords(double x, double y) const;
  CLamp* FindByNumber(const std::string& text) const;
  // The group holding the lamp; none when no group does.
  CLampArray* GroupOf(const CLamp* lamp) const;
  bool Contains(const CLamp* lamp) const { return GroupOf(lamp) != nullptr; }
};

}  // namespace quodrel
