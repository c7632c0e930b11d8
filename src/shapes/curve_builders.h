#pragma once
// Curved shapes on the contour: an arc on a side, a curved section between two
// corners, a rounded corner. Their lengths are reported so that they count as
// curved perimeter; onInnerContour is set (never cleared) when the curve lies on an
// inner contour.

#include <string>

namespace quodrel {

class CPointArray;

// 1 when built, -2 l1 past the side, -3 not constructible, 0 no contour holds the
// name; arcLength receives the arc's length (0 first).
double AddArc(CPointArray& contour, const std::string& name, int countPoint, double l1, double l2, double l3,
              double h, bool outward, double& arcLength, bool& onInnerContour, bool checkOnly);

// The length of the section from one corner to the other, or 0; intermediateCount
// receives the number of corners strictly inside it.
double AddCurvedSection(CPointArray& contour, const std::string& name, const std::string& name2,
                        int& intermediateCount, bool& onInnerContour);

// 1 after rounding, 0 in check-only mode or when no contour holds the name, -2 a
// length past its side; curveLength receives the rounding's length (0 first).
double RoundCorner(CPointArray& contour, const std::string& name, int countPoint, double l1, double l2, bool outward,
                   double& curveLength, bool& onInnerContour, bool checkOnly);

}  // namespace quodrel
