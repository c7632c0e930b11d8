#pragma once
// Circular and elliptic cut-outs: polygons of n points placed by offsets from one
// or two corners, appended to the inner contours. length receives the polygon's
// perimeter (0 first). Minus the hole's area, or a negative code; with checkOnly
// set nothing changes.

#include <string>

namespace quodrel {

class CPointArray;

double CutCircle(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                 double radius, int n, double& length, int typeOtstup, bool checkOnly);

double CutEllipse(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                  double l3, double a, double b, int n, double& length, int typeOtstup, bool checkOnly);

}  // namespace quodrel
