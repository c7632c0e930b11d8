#pragma once
// Polygon cut-outs: one built from its measured sides and diagonals, one taken
// from another project file, and one placed by hand. Each appends its own copy of
// the polygon to the inner contours and returns minus its area, or a negative code.

#include <string>

namespace quodrel {

class CLineArray;
class CPointArray;

// Builds the polygon of n corners from its lines and places it by the offsets from
// one or two corners (typeOtstup); with useTarget the placed corners go to target
// instead and the contour is not changed.
double ApplyPolygonFigure(CPointArray& contour, const std::string& name, const std::string& name2, double l1,
                          double l2, double l3, int n, const CLineArray* lines, int typeOtstup, CPointArray* target,
                          bool useTarget, bool checkOnly);

// Moves and turns points (the shape's own, named A, B, ... by the caller) into
// place on the contour; noAttach leaves the contour unchanged, inPlace only places.
double ApplyPolygonFile(CPointArray& contour, const std::string& name, const std::string& name2, double l1,
                        double l2, double l3, CPointArray& points, bool noAttach, bool inPlace);

// Appends a copy of the points as a hole.
double AddHoleFromFigure(CPointArray& contour, const CPointArray& points);

}  // namespace quodrel
