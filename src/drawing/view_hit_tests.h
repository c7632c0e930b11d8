#pragma once
// Hit tests of the drawing views: which point, lamp or side lies under a mouse
// pixel. Points count as hit when their pixel is within a square around the mouse
// (bounds included); the first hit in list order wins.

#include <optional>
#include <string>

#include "geometry/float_point.h"

namespace quodrel {

class ChartAxes;
class CPointArray;
class COptionPointArray;
class CUserPolotnoArray;
class CLamp;
class CLampArrayArray;

inline constexpr int kPointHitPixels = 3;  // a press on a point: within ±3 pixels
// A lamp: 0.75 cm turned into 28 screen pixels at 96 pixels per inch, half of it
// either side.
inline constexpr int kLampHitPixels = 28;

// The position (empty name) of the first corner whose pixel lies within ±3 pixels of
// (x, y): over every contour of the list when one is given, else over the contour.
std::optional<CFloatPoint> FindPointNearMouse(int x, int y, const CPointArray* contour, const ChartAxes& axes,
                                              const COptionPointArray* list = nullptr);

// The position of the first point of the user's film sheets, in the order of the
// sheets, their visible pieces and the pieces' points, whose pixel lies within ±3
// pixels of (x, y); none without sheets.
std::optional<CFloatPoint> FindSeamPointNearMouse(int x, int y, const CUserPolotnoArray* sheets, const ChartAxes& axes);

// The first lamp, groups and lamps in order, whose pixel lies within ±(size / 2) of
// (x, y).
CLamp* FindLampNearMouse(int x, int y, const CLampArrayArray* lamps, const ChartAxes& axes, int size = kLampHitPixels);
// The first lamp whose number equals the text read as a number; none for other text.
CLamp* FindLampByNumber(const CLampArrayArray* lamps, const std::string& text);
// The first lamp at (x, y), coordinates rounded to 0.01.
CLamp* FindLampByCoords(const CLampArrayArray* lamps, double x, double y);

// The foot of the perpendicular from (fromX, fromY) onto the first side of the
// contour's outer ring that lies under the mouse pixel (x, y): within 6 pixels of
// the side's line, and the mouse's model distances to the side's ends exceed its
// length by at most 6 (rounded to 0.1). None when no side is under the mouse, or
// when the foot falls outside the first such side.
std::optional<CFloatPoint> SnapToSegment(int x, int y, double fromX, double fromY, const CPointArray& contour,
                                         const ChartAxes& axes);

}  // namespace quodrel
