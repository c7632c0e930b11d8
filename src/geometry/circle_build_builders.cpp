// The three circle builders: setting up the contour, placing its corners with
// candidate choice and trial completions, and the final orientation.
#include <algorithm>
#include <array>
#include <cstring>

#include "geometry/circle_build.h"
#include "geometry/circle_build_engine.h"

namespace quodrel {

namespace {

using circle_build::Circle;
using circle_build::Method;
using circle_build::Spot;

void AddUnplacedCorners(CPointArray& contour, int n) {
  contour.Clear();
  for (int k = 0; k < n; ++k) contour.AddPoint(CPointArray::NameOfIndex(k), kUnset, kUnset);
}

// The trial completions of the last placements, so that a trial is not run again
// from a state one of them passed through. A trial is a fixed function of the
// positions of the placed corners: one that first placed corner c at p and then
// went on ends as a trial run from its start with c at p would, and with the same
// misfit. The builders place a corner, try a completion or two, and place the
// next corner where the completion they kept placed it, so that most trials are
// found here. A build changes no corner but the one it is placing, so a run's
// start still holds while the corner it was run for kept its position and every
// corner placed since is one the run placed, at the same spot.
class TrialMemory {
 public:
  // A trial of spots while corner is being placed, placed corners having been
  // placed before.
  double Trial(Method method, const circle_build::Layout& layout, const circle_build::Spots& spots, int end,
               double limit, int corner, long placed) {
    ++clock_;
    for (Run& run : runs_)
      if (run.Continues(spots, corner, placed)) {
        run.used = clock_;
        return run.misfit;
      }
    // The run used longest ago gives way: a step tries two points at most (more
    // only among three lines or more), so the runs of the step before stay.
    Run& run =
        *std::min_element(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) { return a.used < b.used; });
    run.used = clock_;
    run.misfit = circle_build::Trial(method, layout, spots, end, limit, &run.placements);
    run.corner = corner;
    run.x = spots[static_cast<size_t>(corner)].X;
    run.y = spots[static_cast<size_t>(corner)].Y;
    run.placed = placed;
    run.next = 0;
    // A trial stopped at its limit leaves no completion to go on from.
    if (run.misfit == HUGE_VAL && limit < HUGE_VAL) run.placements.clear();
    return run.misfit;
  }

 private:
  struct Run {
    int corner = -1;  // the corner being placed when it ran, and its position then
    double x = 0;
    double y = 0;
    long placed = 0;  // the corners placed before it ran
    std::vector<circle_build::Placement> placements;
    size_t next = 0;  // the first placement of the rest
    double misfit = 0;
    unsigned long used = 0;

    // Whether spots are the run's start with its corner placed where it was and
    // the run's first placements made (bit for bit), one for each corner placed
    // since, now placing the next one; the rest then begins after it.
    bool Continues(const circle_build::Spots& spots, int now, long placedNow) {
      const long made = placedNow - placed - 1;
      if (made < static_cast<long>(next) || made >= static_cast<long>(placements.size())) return false;
      // The corner placed last before them, whose step may have moved it after the
      // run was found; the ones before it have not moved since.
      const circle_build::Placement last = next == 0 ? circle_build::Placement{corner, x, y} : placements[next - 1];
      if (placements[static_cast<size_t>(made)].corner != now || !At(spots, last)) return false;
      for (size_t i = next; i <= static_cast<size_t>(made); ++i)
        if (!At(spots, placements[i])) return false;
      next = static_cast<size_t>(made) + 1;
      return true;
    }
  };
  static bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
  static bool At(const circle_build::Spots& spots, const circle_build::Placement& p) {
    const circle_build::Spot& s = spots[static_cast<size_t>(p.corner)];
    return SameBits(s.X, p.x) && SameBits(s.Y, p.y);
  }

  std::array<Run, 4> runs_;
  unsigned long clock_ = 0;
};

// Places the unplaced corners from index first on.
void PlaceCorners(Method method, CPointArray& contour, int first, int n, const CLineArray& lines,
                  ProgressSink& progress) {
  const circle_build::Layout layout(contour, lines);
  circle_build::Spots spots = circle_build::LoadSpots(contour);
  const int end = contour.GetCount();
  std::vector<Circle> circles;
  std::vector<Spot> candidates;
  bool firstChoice = true;

  // A trial that only has to show whether it beats limit may stop once it cannot.
  // The placed corners' polygon, so that a choice by area need not walk them all.
  circle_build::PlacedRing ring(layout, spots);
  TrialMemory memory;
  int placing = -1;  // the corner being placed
  long placed = 0;   // the corners placed so far
  const auto trial = [&](double limit = HUGE_VAL) {
    return memory.Trial(method, layout, spots, end, limit, placing, placed);
  };
  // No trial can fit better than a misfit at the least one (or equal to it to the
  // comparison's tolerance), so no other point need be tried then.
  const double least = circle_build::LeastMisfit(layout);
  const auto unbeatable = [&](double misfit) { return misfit <= least || SameValue(misfit, least); };
  // Keeps the point of the corner whose trial completion fits better; a tie keeps
  // the point it has.
  const auto compareByTrial = [&](Spot& corner) {
    const double e1 = trial();
    if (unbeatable(e1)) return;
    corner.SwapPositions();
    const double e2 = trial(e1);
    if (!(e1 > e2 && !SameValue(e1, e2))) corner.SwapPositions();
  };

  const auto step = [&](int k) {
    placing = k;
    layout.UsableLines(spots, k, circles);
    if (circles.size() < 2) return false;
    Spot& corner = spots[static_cast<size_t>(k)];
    if (method == Method::Sequential) {
      if (!circle_build::PlaceSequentially(spots, k, circles, true)) return false;
      if (corner.HasAlt) compareByTrial(corner);
      return true;
    }
    circle_build::BuilderCandidates(layout, spots, circles, candidates);
    if (candidates.empty()) return false;
    if (circles.size() == 2) {
      circle_build::Choose(layout, spots, k, candidates.front(), circles, firstChoice, &ring);
      firstChoice = false;
      if (corner.HasAlt) compareByTrial(corner);
      return true;
    }
    // Every candidate at each of its points; the first smallest trial misfit wins.
    size_t best = 0;
    bool bestIsSecond = false;
    double bestMisfit = 0;
    // Once the best cannot be beaten the rest are passed through untried (each
    // point's swap still marks the corner, as trying it does).
    const auto tryPoint = [&](size_t i, bool second) {
      if (i > 0 || second) {
        if (unbeatable(bestMisfit)) return;
        const double misfit = trial(bestMisfit);
        if (!(misfit < bestMisfit && !SameValue(misfit, bestMisfit))) return;
        bestMisfit = misfit;
      } else {
        bestMisfit = trial();
      }
      best = i;
      bestIsSecond = second;
    };
    for (size_t i = 0; i < candidates.size(); ++i) {
      corner.TakePositions(candidates[i]);
      tryPoint(i, false);
      if (candidates[i].HasAlt) {
        corner.SwapPositions();
        tryPoint(i, true);
      }
    }
    Spot chosen = candidates[best];
    if (bestIsSecond) chosen.SwapPositions();
    corner.TakePositions(chosen);
    return true;
  };
  const auto advance = [&](int k) {
    ++placed;
    ring.Join(layout, spots, k);
    if (n > 10) progress.SetPosition(progress.Position() + 1);
  };
  circle_build::Scan(layout, spots, first, end, step, advance);
  circle_build::StoreSpots(spots, contour);
}

}  // namespace

// Mirrors the contour about the y axis unless a ray from x = 1 to the right, at a
// height between the seed corners' that no corner has, crosses it an odd number
// of times: the inside then lies on the +X side of the seed side on the y axis.
void circle_build::OrientFromSeed(CPointArray& contour, int upperSeed) {
  CFloatPoint min;
  CFloatPoint max;
  contour.BoundingBox(min, max);
  const double seedY = contour[upperSeed]->Y;
  double k = 2;
  double y = seedY / k;
  // In a contour of real lengths each corner holds the ray at one or two heights;
  // a few more than that are tried at most, so a seed of no finite height (lengths
  // beyond the range of doubles) ends the search too.
  const int heights = 2 * contour.GetCount() + 8;
  for (int tried = 0; tried < heights && !contour.SelectByXY(0, y, true, false).IsEmpty(); ++tried) {
    // Heights that round to 0.00 cannot move off a corner at the seed's height.
    if (RoundTo(y, -2) == 0 || !std::isfinite(y)) break;
    k += 0.3;
    y = seedY / k;
  }
  const CFloatPointArray crossings =
      contour.SegmentIntersections(CFloatPoint(1.0, y), CFloatPoint(max.X + 100, y), true, false, false, false);
  if (crossings.GetCount() % 2 != 0) return;
  for (CPoint* corner : contour) corner->X = -corner->X;
}

namespace {

void SeedAndPlace(Method method, CPointArray& contour, int start, double x0, double y0, double x1, double y1, int n,
                  const CLineArray& lines, ProgressSink& progress) {
  AddUnplacedCorners(contour, n);
  contour.SetCoords(start, x0, y0);
  const int upper = start + 1 == contour.GetCount() ? 0 : start + 1;
  contour.SetCoords(upper, x1, y1);
  PlaceCorners(method, contour, 0, n, lines, progress);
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
  std::string name = "B";
  for (int k = 2; k < n; ++k) {
    name = CPointArray::NextName(name);
    contour.AddPoint(name, kUnset, kUnset);
  }
  PlaceCorners(Method::BestTrialAB, contour, 2, n, lines, progress);
  circle_build::OrientFromSeed(contour, 1);
}

}  // namespace quodrel
