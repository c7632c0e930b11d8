// The three circle builders: setting up the contour, placing its corners with
// candidate choice and trial completions, and the final orientation.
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
  const auto trial = [&](double limit = HUGE_VAL) { return circle_build::Trial(method, layout, spots, end, limit); };
  // Keeps the point of the corner whose trial completion fits better; a tie keeps
  // the point it has.
  const auto compareByTrial = [&](Spot& corner) {
    const double e1 = trial();
    corner.SwapPositions();
    const double e2 = trial(e1);
    if (!(e1 > e2 && !SameValue(e1, e2))) corner.SwapPositions();
  };

  const auto step = [&](int k) {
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
      corner.TakePositions(candidates[i]);
      double misfit = i == 0 ? trial() : trial(bestMisfit);
      if (i == 0 || (misfit < bestMisfit && !SameValue(misfit, bestMisfit))) {
        best = i;
        bestIsSecond = false;
        bestMisfit = misfit;
      }
      if (candidates[i].HasAlt) {
        corner.SwapPositions();
        misfit = trial(bestMisfit);
        if (misfit < bestMisfit && !SameValue(misfit, bestMisfit)) {
          best = i;
          bestIsSecond = true;
          bestMisfit = misfit;
        }
      }
    }
    Spot chosen = candidates[best];
    if (bestIsSecond) chosen.SwapPositions();
    corner.TakePositions(chosen);
    return true;
  };
  const auto advance = [&](int) {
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

void BuildFromLinesAB(CPointArray& contour, double xA, double yA, double xB, double yB, int n,
                      const CLineArray& lines, ProgressSink& progress) {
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
