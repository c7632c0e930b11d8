#pragma once
// The shapes between two corners: a slit of the film towards an inner contour, a
// level at a distance along the walls, and a moved wall. A level and a moved wall
// return a contour of their own (the caller keeps it) or none.

#include <memory>
#include <string>

namespace quodrel {

class CPointArray;

// 0 done, -1 neither corner on an inner contour, -2 an offset longer than its side.
double ApplyRazrez(CPointArray& contour, const std::string& name, double l1, const std::string& name2, double l2,
                   bool checkOnly);

std::unique_ptr<CPointArray> ApplyUroven(CPointArray& contour, const std::string& name, const std::string& name2,
                                         double distance, bool onInnerContour);

std::unique_ptr<CPointArray> MoveWall(CPointArray& contour, const std::string& name, const std::string& name2,
                                      double distance);

}  // namespace quodrel
