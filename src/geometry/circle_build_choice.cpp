// The choice between the two points of a corner: the greater X on the first call
// of a build; otherwise the larger area of the placed corners, unless the other
// point fits the corner's lines exactly where this one does not, and never a spot
// that another corner already holds.
#include <cmath>

#include "geometry/circle_build.h"
#include "geometry/circle_build_engine.h"

namespace quodrel::circle_build {

namespace {

// The areas of the polygon of the placed corners in contour order, with the corner
// at its position (area1) and at its second position (area2): the terms
// X_k (Y_prev - Y_next) summed from the first placed corner on, the last one's
// neighbour being the first. Both sums run in one walk when the corner is placed
// either way.
void PlacedAreas(const Layout& layout, const Spots& spots, int corner, double& area1, double& area2) {
  const int n = layout.Count();
  const Spot& c = spots[static_cast<size_t>(corner)];
  const bool named = !layout.Name(corner).empty();
  const bool placed1 = named && c.X != kUnset && c.Y != kUnset;
  const bool placed2 = named && c.X2 != kUnset && c.Y2 != kUnset;
  // Lane 0 has the corner at its position, lane 1 at its second position.
  struct Lanes {
    double v[2];
  };
  const bool fused = placed1 == placed2;
  for (int lane = 0; lane < (fused ? 1 : 2); ++lane) {
    const auto at = [&](int k, Lanes& x, Lanes& y) {
      if (k != corner) {
        const Spot& s = spots[static_cast<size_t>(k)];
        x = {{s.X, s.X}};
        y = {{s.Y, s.Y}};
        return !layout.Name(k).empty() && s.X != kUnset && s.Y != kUnset;
      }
      x = {{c.X, c.X2}};
      y = {{c.Y, c.Y2}};
      return fused ? placed1 : lane == 0 ? placed1 : placed2;
    };
    int first = -1;
    Lanes firstX{};
    Lanes firstY{};
    for (int k = 0; k < n && first < 0; ++k)
      if (at(k, firstX, firstY)) first = k;
    Lanes sum{{0, 0}};
    int count = 0;
    if (first >= 0) {
      Lanes lastX{};
      Lanes lastY{};
      for (int k = n - 1; k >= first; --k)
        if (at(k, lastX, lastY)) break;
      count = 1;
      Lanes prevY = lastY;
      Lanes curX = firstX;
      Lanes curY = firstY;
      for (int k = first + 1; k < n; ++k) {
        Lanes kx;
        Lanes ky;
        if (!at(k, kx, ky)) continue;
        for (int l = 0; l < 2; ++l) sum.v[l] += curX.v[l] * (prevY.v[l] - ky.v[l]);
        prevY = curY;
        curX = kx;
        curY = ky;
        ++count;
      }
      for (int l = 0; l < 2; ++l) sum.v[l] += curX.v[l] * (prevY.v[l] - firstY.v[l]);
    }
    for (int l = 0; l < 2; ++l) {
      if (!fused && l != lane) continue;
      (l == 0 ? area1 : area2) = count < 3 ? 0 : std::fabs(sum.v[l]) / 2;
    }
  }
}

// Sum of |d - L| / d over the lines, d the distance to the line's other end at
// 0.01; a line that fits adds nothing and a distance of 0 ends the sum.
double Residuals(const Spots& spots, const Spot& corner, const std::vector<Circle>& circles) {
  double sum = 0;
  for (const Circle& c : circles) {
    const Spot& centre = spots[static_cast<size_t>(c.centre)];
    const double d = RoundTo(CPointArray::Distance(corner.X, corner.Y, centre.X, centre.Y), -2);
    if (SameValue(c.radius, d)) continue;
    if (d == 0) break;
    sum += std::fabs(d - c.radius) / d;
  }
  return sum;
}

bool Occupied(const Spots& spots, int corner) {
  const Spot& c = spots[static_cast<size_t>(corner)];
  const double rx = RoundTo(c.X, -2);
  const double ry = RoundTo(c.Y, -2);
  // Values below 1e12 that round to the same 0.01 lie at most 0.01 and a few units
  // of their last place apart; corners further away need no rounding.
  const bool nearOnly = std::fabs(c.X) < 1e12 && std::fabs(c.Y) < 1e12;
  for (size_t k = 0; k < spots.size(); ++k) {
    if (static_cast<int>(k) == corner) continue;
    if (nearOnly && (std::fabs(spots[k].X - c.X) > 0.02 || std::fabs(spots[k].Y - c.Y) > 0.02)) continue;
    if (RoundTo(spots[k].X, -2) == rx && RoundTo(spots[k].Y, -2) == ry) return true;
  }
  return false;
}

}  // namespace

void Choose(const Layout& layout, Spots& spots, int corner, const Spot& candidate, const std::vector<Circle>& circles,
            bool first, const PlacedRing* ring) {
  Spot& p = spots[static_cast<size_t>(corner)];
  if (first) {
    // Seeded at (0, 0) and (0, L), the first corner placed lies on the +X side.
    const bool secondFirst = candidate.HasAlt && candidate.X2 > candidate.X;
    p.X = secondFirst ? candidate.X2 : candidate.X;
    p.Y = secondFirst ? candidate.Y2 : candidate.Y;
    p.X2 = secondFirst ? candidate.X : candidate.X2;
    p.Y2 = secondFirst ? candidate.Y : candidate.Y2;
  } else if (!candidate.HasAlt) {
    p.X = candidate.X;
    p.Y = candidate.Y;
  } else {
    p.TakePositions(candidate);
    const int order = ring ? ring->CompareAreas(layout, spots, corner) : 0;
    bool secondIsLarger = order < 0;
    if (order == 0) {
      double area1 = 0;
      double area2 = 0;
      PlacedAreas(layout, spots, corner, area1, area2);
      secondIsLarger = area1 <= area2;
    }
    if (secondIsLarger) p.SwapPositions();

    const double s1 = Residuals(spots, p, circles);
    if (s1 != 0) {
      p.SwapPositions();
      const double s2 = Residuals(spots, p, circles);
      if (s1 + s2 > s1 && !SameValue(s1 + s2, s1)) p.SwapPositions();
    }

    if (Occupied(spots, corner)) p.SwapPositions();
  }
  p.HasAlt = candidate.HasAlt;
}

}  // namespace quodrel::circle_build

namespace quodrel {

void ChooseCandidate(CPointArray& contour, CPoint& corner, const CPoint& candidate, const CRefArray<CLine>& lines,
                     bool first) {
  const int index = contour.IndexOf(&corner);
  if (index < 0) return;  // not a corner of this contour
  static const CLineArray kNoLines;
  const circle_build::Layout layout(contour, kNoLines);
  std::vector<circle_build::Circle> circles;
  for (const CLine* line : lines) {
    const int other = contour.IndexOfName(line->OtherEnd(corner.Name));
    if (other >= 0) circles.push_back({other, line->Length, -1});
  }
  circle_build::Spots spots = circle_build::LoadSpots(contour);
  const circle_build::Spot offered{candidate.X,  candidate.Y,      candidate.X2,
                                   candidate.Y2, candidate.HasAlt, candidate.Swapped};
  circle_build::Choose(layout, spots, index, offered, circles, first);
  circle_build::StoreSpots(spots, contour);
}

}  // namespace quodrel
