#pragma once
// Curved shapes on the contour: an arc on a side, a curved section between two
// corners, a rounded corner. Their lengths are reported so that they count as
// curved perimeter; onInnerContour is set (never cleared) when the curve lies on an
// inner contour.

#include <string>
#include <vector>

#include "geometry/float_point.h"
#include "shapes/design_version.h"

namespace quodrel {

class CPointArray;

// A curve as it lies in the contour that holds it (the outline or an inner
// contour): its points in order, closed when it runs all round.
struct CurvePath {
  const CPointArray* Ring = nullptr;
  std::vector<CFloatPoint> Points;
  bool Closed = false;
};

// 1 when built, -2 l1 past the side, -3 not constructible, 0 no contour holds the
// name; arcLength receives the arc's length (0 first), path, when given, the arc
// as it was put into the contour.
double AddArc(CPointArray& contour, const std::string& name, int countPoint, double l1, double l2, double l3, double h,
              bool outward, double& arcLength, bool& onInnerContour, bool checkOnly, CurvePath* path = nullptr);

// The length of the section from one corner to the other, or 0; intermediateCount
// receives the number of corners strictly inside it, path, when given, the section.
double AddCurvedSection(CPointArray& contour, const std::string& name, const std::string& name2, int& intermediateCount,
                        bool& onInnerContour, CurvePath* path = nullptr);

// 1 after rounding, 0 in check-only mode or when no contour holds the name, -2 a
// length past its side; curveLength receives the rounding's length (0 first). The
// points of the curve take the corner's place; every corner after the first is
// named anew, and when the first corner itself is rounded the curve's first point
// takes its name (in a design older than NamesEveryCorner accepts it stays
// unnamed, and the names after it start from A).
// path, when given, receives the curve.
double RoundCorner(CPointArray& contour, const std::string& name, int countPoint, double l1, double l2, bool outward,
                   double& curveLength, bool& onInnerContour, bool checkOnly,
                   const DesignVersion& version = DesignVersion(), CurvePath* path = nullptr);

}  // namespace quodrel
