// Candidate points of an unplaced corner from pairs of its usable lines.
#include "geometry/circle_build.h"
#include "geometry/circle_build_engine.h"

namespace quodrel::circle_build {

namespace {

// Intersects the circles of two usable lines: 0, 1 or 2 points as IntersectCircles.
int Intersect(const Spots& spots, const Circle& a, const Circle& b, Spot& points) {
  const Spot& ca = spots[static_cast<size_t>(a.centre)];
  const Spot& cb = spots[static_cast<size_t>(b.centre)];
  return IntersectCircles(ca.X, ca.Y, a.radius, cb.X, cb.Y, b.radius, points.X, points.Y, points.X2, points.Y2);
}

bool Approach(const Spots& spots, const Circle& a, const Circle& b, Spot& point) {
  const Spot& ca = spots[static_cast<size_t>(a.centre)];
  const Spot& cb = spots[static_cast<size_t>(b.centre)];
  return ApproachCircles(ca.X, ca.Y, a.radius, cb.X, cb.Y, b.radius, point.X, point.Y);
}

// The candidate of an intersection result: the first point, and the second as its
// second position.
Spot FromIntersection(int result, const Spot& points) {
  Spot candidate;
  candidate.X = points.X;
  candidate.Y = points.Y;
  if (result == 2) {
    candidate.X2 = points.X2;
    candidate.Y2 = points.Y2;
    candidate.HasAlt = true;
  }
  return candidate;
}

}  // namespace

void BuilderCandidates(const Layout&, const Spots& spots, const std::vector<Circle>& circles,
                       std::vector<Spot>& candidates) {
  candidates.clear();
  for (size_t i = 0; i < circles.size(); ++i) {
    for (size_t j = i + 1; j < circles.size(); ++j) {
      Spot points;
      const int result = Intersect(spots, circles[i], circles[j], points);
      if (result > 0) {
        candidates.push_back(FromIntersection(result, points));
        continue;
      }
      // The substitute point, the circle around the corner of lower index first.
      const bool inOrder = circles[i].centre <= circles[j].centre;
      Spot point;
      if (Approach(spots, inOrder ? circles[i] : circles[j], inOrder ? circles[j] : circles[i], point))
        candidates.push_back(FromIntersection(1, point));
    }
  }
}

void TrialCandidates(const Spots& spots, const std::vector<Circle>& circles, std::vector<Spot>& candidates) {
  candidates.clear();
  for (size_t i = 0; i < circles.size(); ++i) {
    for (size_t j = i + 1; j < circles.size(); ++j) {
      Spot points;
      const int result = Intersect(spots, circles[i], circles[j], points);
      if (result == 0) continue;
      const double rx = RoundTo(points.X, -1);
      const double ry = RoundTo(points.Y, -1);
      bool known = false;
      for (const Spot& c : candidates)
        if (RoundTo(c.X, -1) == rx && RoundTo(c.Y, -1) == ry) {
          known = true;
          break;
        }
      if (!known) candidates.push_back(FromIntersection(result, points));
    }
  }
}

bool SequentialCandidate(const Spots& spots, int corner, const std::vector<Circle>& circles, bool approach,
                         Spot& candidate) {
  for (size_t i = 0; i < circles.size(); ++i) {
    for (size_t j = i + 1; j < circles.size(); ++j) {
      const Spot& ci = spots[static_cast<size_t>(circles[i].centre)];
      const Spot& cj = spots[static_cast<size_t>(circles[j].centre)];
      const double d = CPointArray::Distance(ci.X, ci.Y, cj.X, cj.Y);
      const double reach = circles[i].radius + circles[j].radius;
      if (d > reach && !SameValue(d, reach)) continue;  // the circles lie apart
      const bool inOrder = circles[i].centre <= circles[j].centre;
      const Circle& low = inOrder ? circles[i] : circles[j];
      const Circle& high = inOrder ? circles[j] : circles[i];
      Spot points;
      const int result = Intersect(spots, low, high, points);
      if (result == 2) {
        // The point on the right of low -> high first.
        candidate = Spot{points.X2, points.Y2, points.X, points.Y, true, false};
      } else if (result == 1) {
        candidate = FromIntersection(1, points);
      } else if (approach && Approach(spots, low, high, points)) {
        candidate = FromIntersection(1, points);
      } else {
        continue;
      }
      // A corner between the two centres in index order lies on the left of
      // low -> high in a clockwise contour.
      if (low.centre < corner && corner < high.centre) candidate.SwapPositions();
      return true;
    }
  }
  return false;
}

bool PlaceSequentially(Spots& spots, int corner, const std::vector<Circle>& circles, bool approach) {
  Spot candidate;
  if (!SequentialCandidate(spots, corner, circles, approach, candidate)) return false;
  spots[static_cast<size_t>(corner)].TakePositions(candidate);
  return true;
}

}  // namespace quodrel::circle_build
