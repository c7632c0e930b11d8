#pragma once
// Measured sides and diagonals (also the dimension lines of the drawing views).

#include <string>

#include "geometry/line.h"
#include "geometry/object_array.h"

namespace quodrel {

class CLampArrayArray;
class CPointArray;

class CLineArray : public CObectArray<CLine> {
 public:
  using CObectArray<CLine>::Add;
  // Appends a new copy.
  int AddLineCopy(const CLine& line) { return Add(new CLine(line)); }
  // Appends a new line built from name and length, with the given flag.
  int AddLine(const std::string& name, double length, bool flag) {
    auto* line = new CLine(name, length);
    line->Flag = flag;
    return Add(line);
  }

  // ---- look-ups: a line matches a name when P1 + P2 or P2 + P1 equals it (the
  // stored Name is not looked at); linear scans in list order.
  int IndexOfName(const std::string& name) const;
  CLine* FindByName(const std::string& name) const;
  // The first line with (P1, P2) = (a, b) or (b, a).
  CLine* FindByPoints(const std::string& a, const std::string& b) const;
  // The lines with the corner at either end, in list order (shared, not copied).
  CRefArray<CLine> LinesThrough(const std::string& corner) const;

  // Fills CalcLength (distance of the placed corners at 0.01, 0 when an end is
  // unplaced or missing) and Error (percent) of every line and returns the misfit:
  // mode 0 the sum of the errors, 1 their mean over the non-zero ones, any other
  // mode the largest error (kUnset for an empty list).
  double CalcErrors(const CPointArray& contour, int mode);

  // Moves the sides of an n-corner contour (AB, BC, ..., the closing side) to the
  // front in contour order; a side missing from the list leaves its position as it is.
  void SortSidesFirst(int n);

  // Index of the first line under the point (px, py), -1 when none. Each end is
  // looked up among the contour's corners, its inner contours (one level), in mode 2
  // the second contour's corners, and, with lamp groups, the lamps by number.
  int HitTest(double px, double py, int mode, const CPointArray* contour, const CPointArray* second,
              const CLampArrayArray* lampGroups) const;
};

}  // namespace quodrel
