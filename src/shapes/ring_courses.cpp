/*
 * Records for each ring of a contour a digest, whether it crosses itself and its signed area. Two
 * such records are then compared to tell whether applying a shape flipped or tangled a ring.
 * Courses are matched by position, with the outline at 0 and the inner contours after it, so a
 * ring keeps its slot only while the inner contours keep their order.
 */
#include "shapes/ring_courses.h"

#include <cmath>
#include <cstring>

#include "geometry/point_array.h"
#include "shapes/cut_area.h"

namespace quodrel {

namespace {

// A ring of less area than this (cm²) runs neither way round.
constexpr double kNoArea = 0.01;

std::uint64_t DigestOf(const CPointArray& ring) {
  std::uint64_t digest = 14695981039346656037ull;
  const auto add = [&digest](double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    // The bits of each coordinate are mixed in turn, so the same corners in another order give
    // another digest.
    digest = (digest ^ bits) * 1099511628211ull;
    digest ^= digest >> 29;
  };
  for (const CPoint* p : ring) {
    add(p->X);
    add(p->Y);
  }
  return digest;
}

RingCourse CourseOf(const CPointArray& ring, std::uint64_t digest) {
  return {digest, CrossesItself(ring), SignedArea(ring)};
}

void AddCourse(const CPointArray& ring, const std::vector<RingCourse>& before, std::vector<RingCourse>& courses) {
  const std::uint64_t digest = DigestOf(ring);
  const size_t k = courses.size();
  // A ring at the same place with the same digest reuses the earlier course, which skips
  // CrossesItself and SignedArea.
  courses.push_back(k < before.size() && before[k].Digest == digest ? before[k] : CourseOf(ring, digest));
}

bool TurnedInsideOut(const RingCourse& before, const RingCourse& after) {
  // Both areas must reach 0.01 in size: 5 then -3 counts as inside out, while 0.005 then -3 does
  // not.
  return std::abs(before.Area) >= kNoArea && std::abs(after.Area) >= kNoArea && (before.Area > 0) != (after.Area > 0);
}

}  // namespace

std::vector<RingCourse> RingCoursesOf(const CPointArray& contour, const std::vector<RingCourse>& before) {
  std::vector<RingCourse> courses;
  courses.reserve(static_cast<size_t>(contour.InnerContours->GetCount()) + 1);
  AddCourse(contour, before, courses);
  for (const CPointArray* ring : *contour.InnerContours) AddCourse(*ring, before, courses);
  return courses;
}

bool ThroughTheRoom(const std::vector<RingCourse>& before, const std::vector<RingCourse>& after) {
  for (size_t k = 0; k < after.size(); ++k) {
    const RingCourse& now = after[k];
    // Rings beyond before are new and count only if they cross. Rings that vanished are never
    // looked at, since the loop runs over after.
    if (k >= before.size()) {
      if (now.Crosses) return true;
      continue;
    }
    const RingCourse& was = before[k];
    if (was.Digest == now.Digest) continue;
    if ((now.Crosses && !was.Crosses) || TurnedInsideOut(was, now)) return true;
  }
  return false;
}

}  // namespace quodrel
