#pragma once
// Rectangular and triangular cut-outs placed by offsets from one or two corners
// (TypeOtstup 0 from one point, 1 from two points). Each appends its hole to the
// contour's inner contours and returns minus the hole's area, or a negative code;
// with checkOnly set it runs every construction and changes nothing.

#include <string>

namespace quodrel {

class CPointArray;

double CutRect(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
               double l3, double a, double b, int typeOtstup, bool checkOnly);

double CutTriangle(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                   double l3, double a, double b, double c, int typeOtstup, bool checkOnly);

}  // namespace quodrel
