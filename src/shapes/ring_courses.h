#pragma once
// How the rings of a contour run while its shapes are applied: for the outline and
// each inner contour, whether it crosses itself and which way round it runs, with
// a digest of its corners, so that after each shape only the rings it changed or
// added are looked at.

#include <cstdint>
#include <vector>

namespace quodrel {

class CPointArray;

struct RingCourse {
  std::uint64_t Digest = 0;  // of its corners' coordinates, in order
  bool Crosses = false;      // two of its sides cross (CrossesItself)
  double Area = 0;           // signed: positive when it runs anticlockwise
};

// The outline's course first, then those of the inner contours in order; a ring
// whose digest is among before at its place keeps the course found then.
std::vector<RingCourse> RingCoursesOf(const CPointArray& contour, const std::vector<RingCourse>& before = {});

// True when a shape took the rings from before to after through the room: it made
// a ring cross itself that did not (or added one that does), or turned one inside
// out (a ring of some area now running the other way round).
bool ThroughTheRoom(const std::vector<RingCourse>& before, const std::vector<RingCourse>& after);

}  // namespace quodrel
