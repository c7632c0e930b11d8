#pragma once
// The parts of the search for a star-shaped room (geometry/star_room.h): the fan
// of triangles around the apex, and the placing of the corners round one centre.

#include <optional>
#include <utility>
#include <vector>

#include "geometry/float_point.h"
#include "geometry/measured_spans.h"

namespace quodrel {

// The measured lines as a fan around the apex. Fan corner k is corner apex + k
// (round the contour); fan corner 0 is the apex, at the origin, fan corner 1 lies
// on the positive y axis and fan corner 2 on the +X side of it.
struct StarFan {
  int Corners = 0;
  int Apex = 0;
  std::vector<double> Reach;  // [k]: the apex to fan corner k (k >= 1)
  std::vector<double> Turn;   // [k]: the angle at the apex between fan corners k - 1 and k (k >= 2)
  // [k]: the lines from fan corner k to fan corners before it that the fan does
  // not use (fan corner, length); the corners found must fit them too.
  std::vector<std::vector<std::pair<int, double>>> Others;

  int Corner(int k) const { return (Apex + k) % Corners; }
  CFloatPoint At(int k, double angle) const;
};

// The fan around the first corner that has a measured line to every other corner
// and whose other corners have their sides measured; nothing when there is none,
// or when a triangle of the fan cannot be (one of its lines longer than the other
// two together, beyond what lengths that fit allow). Where lengths typed to 0.01
// cm miss a flat triangle by a hair, the fan reads them within the typing (each
// off by less than 0.005 cm) so that every triangle can be.
std::optional<StarFan> FanOfSpans(int n, const std::vector<MeasuredSpan>& spans);

// Places the fan corners round the centre, the outline going anticlockwise round
// it for a side of 1, clockwise for -1, and returns the corners (fan corner k at
// [k]) of a room that fits every line; empty when there is none round this centre,
// or when the placements left (counted down) run out first.
std::vector<CFloatPoint> PlaceRoundCentre(const StarFan& fan, const CFloatPoint& centre, int side,
                                          long& placementsLeft);

}  // namespace quodrel
