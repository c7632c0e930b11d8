// The circle builders as they stood before (see reference_circle_build.h).
#include "reference_circle_build.h"

#include <algorithm>
#include <cmath>

#include "geometry/point_list_helpers.h"

namespace quodrel::reference {

namespace circle_build {

// ---- circle_build_choice.cpp

namespace {

// Area of the polygon formed by the placed corners alone, taken in layout index order with
// unplaced ones left out; Choose compares it for the two points of a corner.
double PlacedArea(const Layout& layout, const Spots& spots) {
  std::vector<const Spot*> ring;
  for (int k = 0; k < layout.Count(); ++k)
    if (layout.IsPlaced(spots, k)) ring.push_back(&spots[static_cast<size_t>(k)]);
  return detail::RingArea(ring, 0, ring.size());
}

// Sum of |d - L| / d over the lines, d the distance to the line's other end at
// 0.01; a line that fits adds nothing and a distance of 0 ends the sum.
double Residuals(const Spots& spots, const Spot& corner, const std::vector<Circle>& circles) {
  double sum = 0;
  for (const Circle& c : circles) {
    const Spot& centre = spots[static_cast<size_t>(c.centre)];
    // Rounding to 0.01 lets a distance of 300.004 count as 300, so it adds nothing for a line of
    // 300.
    const double d = RoundTo(CPointArray::Distance(corner.X, corner.Y, centre.X, centre.Y), -2);
    if (SameValue(c.radius, d)) continue;
    // The break also drops every line after this one, so the sum covers only the lines before the
    // first centre that coincides with the corner.
    if (d == 0) break;
    sum += std::fabs(d - c.radius) / d;
  }
  return sum;
}

// True when any other spot rounds to the same 0.01 position as this corner.
bool Occupied(const Spots& spots, int corner) {
  const double rx = RoundTo(spots[static_cast<size_t>(corner)].X, -2);
  const double ry = RoundTo(spots[static_cast<size_t>(corner)].Y, -2);
  for (size_t k = 0; k < spots.size(); ++k)
    if (static_cast<int>(k) != corner && RoundTo(spots[k].X, -2) == rx && RoundTo(spots[k].Y, -2) == ry) return true;
  return false;
}

}  // namespace

void Choose(const Layout& layout, Spots& spots, int corner, const Spot& candidate, const std::vector<Circle>& circles,
            bool first) {
  // p is changed in place, so the caller's spots see every swap made below.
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
    // Three tests follow in order and each may turn p over again, so the last has the final word:
    // the larger placed area first, then a point that fits every line, then a free place.
    p.TakePositions(candidate);
    const double area1 = PlacedArea(layout, spots);
    p.SwapPositions();
    const double area2 = PlacedArea(layout, spots);
    p.SwapPositions();
    // p now holds the point that gives the larger placed area; on equal areas the alternate wins.
    if (area1 <= area2) p.SwapPositions();

    const double s1 = Residuals(spots, p, circles);
    if (s1 != 0) {
      p.SwapPositions();
      const double s2 = Residuals(spots, p, circles);
      // The other point is kept only when it adds nothing visible to the sum: s1 = 0.02 with s2 =
      // 0 stays swapped, while s2 = 0.01 swaps back.
      if (s1 + s2 > s1 && !SameValue(s1 + s2, s1)) p.SwapPositions();
    }

    // A point already taken by another corner gives way to the other point, whatever that one
    // holds.
    if (Occupied(spots, corner)) p.SwapPositions();
  }
  // HasAlt is copied from the candidate in every branch, including the first choice, whose branch
  // sets only the coordinates.
  p.HasAlt = candidate.HasAlt;
}

// ---- circle_build_trial.cpp

namespace {

// Sum of |(d - L) / L| over the lines, d the distance from (x, y) to the line's
// other end.
double Score(const Spots& spots, double x, double y, const std::vector<Circle>& circles) {
  double sum = 0;
  for (const Circle& c : circles) {
    const Spot& centre = spots[static_cast<size_t>(c.centre)];
    // Unlike Residuals, the distance is not rounded, so even a miss of 0.001 adds a little.
    sum += std::fabs((CPointArray::Distance(x, y, centre.X, centre.Y) - c.radius) / c.radius);
  }
  return sum;
}

// The candidate of the smallest score, each at the better of its two points (the
// first one on equal scores).
const Spot& BestScored(const Spots& spots, std::vector<Spot>& candidates, const std::vector<Circle>& circles) {
  size_t best = 0;
  double bestScore = 0;
  for (size_t i = 0; i < candidates.size(); ++i) {
    Spot& candidate = candidates[i];
    const double s1 = Score(spots, candidate.X, candidate.Y, circles);
    double score = s1;
    // A first point that fits exactly, with score 0, never looks at its alternate.
    if (s1 > 0 && candidate.HasAlt) {
      const double s2 = Score(spots, candidate.X2, candidate.Y2, circles);
      // The candidate itself is swapped in the vector, so the returned reference has its better
      // point first; on nearly equal scores the alternate is moved to the front.
      if (!(s1 < s2 && !SameValue(s1, s2))) candidate.SwapPositions();
      score = std::min(s1, s2);
    }
    // Only a strictly smaller score replaces the best, so among equal candidates the earliest
    // wins.
    if (i == 0 || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return candidates[best];
}

// The misfit of a completed copy: sum of |d - L| / L over the lines, d the distance
// of their ends at 0.1 (unplaced ends and unmeasured lines take part with kUnset).
double CompletedMisfit(const Layout& layout, const Spots& spots) {
  double sum = 0;
  const CLineArray& lines = layout.Lines();
  for (int l = 0; l < lines.GetCount(); ++l) {
    const double length = lines.Entries()[static_cast<size_t>(l)]->Length;
    // A length of about 0 is skipped, which also keeps the division below away from 0.
    if (SameValue(length, 0)) continue;
    const int i = layout.End1(l);
    const int j = layout.End2(l);
    // Lines with an end index below 0 take no part.
    if (i < 0 || j < 0) continue;
    const Spot& a = spots[static_cast<size_t>(i)];
    const Spot& b = spots[static_cast<size_t>(j)];
    // Distances here are compared at 0.1, coarser than the 0.01 used by Residuals.
    const double d = RoundTo(CPointArray::Distance(a.X, a.Y, b.X, b.Y), -1);
    if (SameValue(d, length)) continue;
    sum += std::fabs(d - length) / length;
  }
  return sum;
}

}  // namespace

double Trial(Method method, const Layout& layout, const Spots& spots, int end) {
  // All placement happens on this copy, so the caller's spots stay as they were whatever the trial
  // does.
  Spots copy = spots;
  std::vector<Circle> circles;
  std::vector<Spot> candidates;
  const auto step = [&](int k) {
    layout.UsableLines(copy, k, circles);
    // A corner needs at least two usable lines; with fewer the step fails and Scan passes the
    // corner over until a partner is placed.
    if (circles.size() < 2) return false;
    // Trials pass false as the last argument, whereas PlaceCorners passes true for its own
    // sequential placements.
    if (method == Method::Sequential) return PlaceSequentially(copy, k, circles, false);
    Spot& corner = copy[static_cast<size_t>(k)];
    TrialCandidates(copy, circles, candidates);
    if (candidates.empty()) return false;
    // More than two circles pick by score; with exactly two, BestTrial takes the first candidate
    // as it is, and any other method goes through Choose with first set to false.
    if (circles.size() > 2)
      corner.TakePositions(BestScored(copy, candidates, circles));
    else if (method == Method::BestTrial)
      corner.TakePositions(candidates.front());
    else
      circle_build::Choose(layout, copy, k, candidates.front(), circles, false);
    return true;
  };
  // BestTrialAB starts at index 2, past the seeded A and B; the end is capped at the layout's
  // corner count, and nothing is done after each placement.
  circle_build::Scan(layout, copy, method == Method::BestTrialAB ? 2 : 0, std::min(end, layout.Count()), step,
                     [](int) {});
  return CompletedMisfit(layout, copy);
}

}  // namespace circle_build

// ---- circle_build_builders.cpp

namespace {

using circle_build::Circle;
using circle_build::Method;
using circle_build::Spot;

// Empties the contour and refills it with n corners named after their indices, all at kUnset.
void AddUnplacedCorners(CPointArray& contour, int n) {
  contour.Clear();
  for (int k = 0; k < n; ++k) contour.AddPoint(CPointArray::NameOfIndex(k), kUnset, kUnset);
}

// Places the unplaced corners from index first on.
void PlaceCorners(Method method, CPointArray& contour, int first, int n, const CLineArray& lines,
                  ProgressSink& progress) {
  const circle_build::Layout layout(contour, lines);
  circle_build::Spots spots = circle_build::LoadSpots(contour);
  const int end = contour.GetCount();
  std::vector<Circle> circles;
  std::vector<Spot> candidates;
  bool firstChoice = true;

  // trial reads spots by reference, so each call completes the placement as it stands at that
  // moment, including the point the current corner holds.
  const auto trial = [&] { return circle_build::Trial(method, layout, spots, end); };
  // Keeps the point of the corner whose trial completion fits better; a tie keeps
  // the point it has.
  const auto compareByTrial = [&](Spot& corner) {
    const double e1 = trial();
    corner.SwapPositions();
    // Each comparison costs two full trial completions of the rest of the contour.
    const double e2 = trial();
    if (!(e1 > e2 && !SameValue(e1, e2))) corner.SwapPositions();
  };

  const auto step = [&](int k) {
    layout.UsableLines(spots, k, circles);
    if (circles.size() < 2) return false;
    Spot& corner = spots[static_cast<size_t>(k)];
    if (method == Method::Sequential) {
      // A failed sequential placement ends the step, leaving the corner unplaced for Scan to
      // block.
      if (!circle_build::PlaceSequentially(spots, k, circles, true)) return false;
      if (corner.HasAlt) compareByTrial(corner);
      return true;
    }
    circle_build::BuilderCandidates(layout, spots, circles, candidates);
    if (candidates.empty()) return false;
    if (circles.size() == 2) {
      // firstChoice is true only for the first two-circle choice of this call, whichever corner
      // that is.
      circle_build::Choose(layout, spots, k, candidates.front(), circles, firstChoice);
      firstChoice = false;
      if (corner.HasAlt) compareByTrial(corner);
      return true;
    }
    // Every candidate at each of its points; the first smallest trial misfit wins.
    size_t best = 0;
    bool bestIsSecond = false;
    double bestMisfit = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
      // Each point is tried on the live spots, and the last one tried stays there until the winner
      // is written after the loop.
      corner.TakePositions(candidates[i]);
      double misfit = trial();
      // The first candidate's first point sets the mark, and later points must be smaller beyond
      // SameValue to take over.
      if (i == 0 || (misfit < bestMisfit && !SameValue(misfit, bestMisfit))) {
        best = i;
        bestIsSecond = false;
        bestMisfit = misfit;
      }
      if (candidates[i].HasAlt) {
        corner.SwapPositions();
        misfit = trial();
        if (misfit < bestMisfit && !SameValue(misfit, bestMisfit)) {
          best = i;
          bestIsSecond = true;
          bestMisfit = misfit;
        }
      }
    }
    // A copy is swapped, so the candidate list stays unchanged.
    Spot chosen = candidates[best];
    if (bestIsSecond) chosen.SwapPositions();
    corner.TakePositions(chosen);
    return true;
  };
  // One progress step per placed corner, only when the contour has more than 10 corners.
  const auto advance = [&](int) {
    if (n > 10) progress.SetPosition(progress.Position() + 1);
  };
  circle_build::Scan(layout, spots, first, end, step, advance);
  // The results are written back into the contour only after the whole scan.
  circle_build::StoreSpots(spots, contour);
}

}  // namespace

namespace {

void SeedAndPlace(Method method, CPointArray& contour, int start, double x0, double y0, double x1, double y1, int n,
                  const CLineArray& lines, ProgressSink& progress) {
  AddUnplacedCorners(contour, n);
  contour.SetCoords(start, x0, y0);
  // The second seed is the next corner, wrapping round: with n = 5 and start 4 it is corner 0.
  const int upper = start + 1 == contour.GetCount() ? 0 : start + 1;
  contour.SetCoords(upper, x1, y1);
  // The scan starts at 0, and the two seeded corners count as placed, so they are passed over.
  PlaceCorners(method, contour, 0, n, lines, progress);
  // Only BestTrial turns the result by its seed; the sequential builder leaves the orientation as
  // placed.
  if (method == Method::BestTrial) circle_build::OrientFromSeed(contour, upper);
}

}  // namespace

void BuildFromLines(CPointArray& contour, int start, double x0, double y0, double x1, double y1, int n,
                    const CLineArray& lines, ProgressSink& progress) {
  SeedAndPlace(Method::BestTrial, contour, start, x0, y0, x1, y1, n, lines, progress);
}

void BuildFromLinesSequential(CPointArray& contour, int start, double x0, double y0, double x1, double y1, int n,
                              const CLineArray& lines, ProgressSink& progress) {
  SeedAndPlace(Method::Sequential, contour, start, x0, y0, x1, y1, n, lines, progress);
}

void BuildFromLinesAB(CPointArray& contour, double xA, double yA, double xB, double yB, int n, const CLineArray& lines,
                      ProgressSink& progress) {
  contour.Clear();
  contour.AddPoint("A", xA, yA);
  contour.AddPoint("B", xB, yB);
  // The corners after B take successive names from NextName, starting from B.
  std::string name = "B";
  for (int k = 2; k < n; ++k) {
    name = CPointArray::NextName(name);
    contour.AddPoint(name, kUnset, kUnset);
  }
  // Placing starts at index 2, so A and B keep their given points; the orientation is then taken
  // from B.
  PlaceCorners(Method::BestTrialAB, contour, 2, n, lines, progress);
  circle_build::OrientFromSeed(contour, 1);
}

}  // namespace quodrel::reference
