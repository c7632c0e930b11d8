// Trial completions: a copy of the contour completed without trials of its own,
// scored by how far its lines are from their measured lengths.
#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/circle_build.h"
#include "geometry/circle_build_engine.h"

namespace quodrel::circle_build {

namespace {

// Sum of |(d - L) / L| over the lines, d the distance from (x, y) to the line's
// other end.
double Score(const Spots& spots, double x, double y, const std::vector<Circle>& circles) {
  double sum = 0;
  for (const Circle& c : circles) {
    const Spot& centre = spots[static_cast<size_t>(c.centre)];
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
    if (s1 > 0 && candidate.HasAlt) {
      const double s2 = Score(spots, candidate.X2, candidate.Y2, circles);
      if (!(s1 < s2 && !SameValue(s1, s2))) candidate.SwapPositions();
      score = std::min(s1, s2);
    }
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
    if (SameValue(length, 0)) continue;
    const int i = layout.End1(l);
    const int j = layout.End2(l);
    if (i < 0 || j < 0) continue;
    const Spot& a = spots[static_cast<size_t>(i)];
    const Spot& b = spots[static_cast<size_t>(j)];
    const double d = RoundTo(CPointArray::Distance(a.X, a.Y, b.X, b.Y), -1);
    if (SameValue(d, length)) continue;
    sum += std::fabs(d - length) / length;
  }
  return sum;
}

// The misfit term of a line as the completed copy counts it, when the line joins
// corners i and j; nothing (false) for a line whose ends are other corners.
bool LineTerm(const Layout& layout, const Spots& spots, int line, int i, int j, double& term) {
  const int a = layout.End1(line);
  const int b = layout.End2(line);
  if (!((a == i && b == j) || (a == j && b == i))) return false;
  const double length = layout.Lines().Entries()[static_cast<size_t>(line)]->Length;
  if (SameValue(length, 0)) return false;
  const Spot& p = spots[static_cast<size_t>(a)];
  const Spot& q = spots[static_cast<size_t>(b)];
  const double d = RoundTo(CPointArray::Distance(p.X, p.Y, q.X, q.Y), -1);
  term = SameValue(d, length) ? 0 : std::fabs(d - length) / length;
  return true;
}

}  // namespace

double Trial(Method method, const Layout& layout, const Spots& spots, int end, double limit,
             std::vector<Placement>* placements) {
  // A build runs many trials of as many corners: the copy and the lists keep
  // their room from one trial to the next.
  thread_local Spots copy;
  thread_local std::vector<Circle> circles;
  thread_local std::vector<Spot> candidates;
  copy.assign(spots.begin(), spots.end());
  // A lower bound of the misfit: the terms of the lines between corners the trial
  // has placed stay as they are, and no term is negative while every length is
  // positive. Once the bound, less the rounding of both sums, passes limit, the rest
  // of the trial cannot change how its misfit compares with limit.
  const CLineArray& lines = layout.Lines();
  bool bounded = limit < HUGE_VAL;
  for (int l = 0; l < lines.GetCount() && bounded; ++l)
    if (!(lines.Entries()[static_cast<size_t>(l)]->Length > 0)) bounded = false;
  const double rounding = 1 - 4.5e-16 * (static_cast<double>(lines.GetCount()) + 2);
  double bound = 0;
  bool exceeded = false;
  // Only the AB builder's trial chooses by the areas of the placed corners.
  std::optional<PlacedRing> ring;
  if (method == Method::BestTrialAB) ring.emplace(layout, copy);
  const auto step = [&](int k) {
    if (exceeded) return false;
    layout.UsableLines(copy, k, circles);
    if (circles.size() < 2) return false;
    if (method == Method::Sequential) return PlaceSequentially(copy, k, circles, false);
    Spot& corner = copy[static_cast<size_t>(k)];
    TrialCandidates(copy, circles, candidates);
    if (candidates.empty()) return false;
    if (circles.size() > 2)
      corner.TakePositions(BestScored(copy, candidates, circles));
    else if (method == Method::BestTrial)
      corner.TakePositions(candidates.front());
    else
      Choose(layout, copy, k, candidates.front(), circles, false, ring ? &*ring : nullptr);
    return true;
  };
  if (placements) placements->clear();
  const auto placed = [&](int k) {
    if (placements) placements->push_back({k, copy[static_cast<size_t>(k)].X, copy[static_cast<size_t>(k)].Y});
    if (ring) ring->Join(layout, copy, k);
    if (!bounded) return;
    // The corner's usable lines are the lines to corners placed before it.
    layout.UsableLines(copy, k, circles);
    for (const Circle& c : circles) {
      double term = 0;
      if (LineTerm(layout, copy, c.line, k, c.centre, term)) bound += term;
    }
    if (bound * rounding > limit) exceeded = true;
  };
  Scan(layout, copy, method == Method::BestTrialAB ? 2 : 0, std::min(end, layout.Count()), step, placed);
  if (exceeded) return HUGE_VAL;
  return CompletedMisfit(layout, copy);
}

double LeastMisfit(const Layout& layout) {
  // A line's term falls as the distance nears its length from either side, and a
  // trial's distances are whole tenths (m / 10, as RoundTo gives them), so the
  // tenths next to the length give the least term; the sum of such floors, taken
  // in the trial's order, is below the trial's sum as rounding is monotone.
  double sum = 0;
  const CLineArray& lines = layout.Lines();
  for (int l = 0; l < lines.GetCount(); ++l) {
    const double length = lines.Entries()[static_cast<size_t>(l)]->Length;
    if (SameValue(length, 0)) continue;
    if (layout.End1(l) < 0 || layout.End2(l) < 0) continue;
    if (!(length > 0 && length < 1e14)) return -HUGE_VAL;  // tenths exact as doubles
    const double tenths = std::floor(length * 10);
    double least = HUGE_VAL;
    for (int m = -1; m <= 2; ++m) {
      const double d = (tenths + m) / 10;
      least = std::min(least, SameValue(d, length) ? 0 : std::fabs(d - length) / length);
    }
    sum += least;
  }
  return sum;
}

}  // namespace quodrel::circle_build

namespace quodrel {

namespace {
double TrialOf(circle_build::Method method, const CPointArray& contour, int n, const CLineArray& lines) {
  const circle_build::Layout layout(contour, lines);
  return circle_build::Trial(method, layout, circle_build::LoadSpots(contour), n);
}
}  // namespace

double TrialPlacement(const CPointArray& contour, int n, const CLineArray& lines) {
  return TrialOf(circle_build::Method::BestTrial, contour, n, lines);
}

double TrialPlacementAB(const CPointArray& contour, int n, const CLineArray& lines) {
  return TrialOf(circle_build::Method::BestTrialAB, contour, n, lines);
}

double TrialPlacementSequential(const CPointArray& contour, int n, const CLineArray& lines) {
  return TrialOf(circle_build::Method::Sequential, contour, n, lines);
}

}  // namespace quodrel
