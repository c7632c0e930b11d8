#include "cutting/seam_walk.h"

#include <algorithm>
#include <cmath>

#include "cutting/clip_into_pieces.h"
#include "geometry/point_array.h"

namespace quodrel {

namespace {

// A strip smaller than this (cm²) in one piece does not use up a texture.
constexpr double kLeastTexturedArea = 100;

// Whether the strip between two lines holds film enough to take a texture of its own.
bool TakesTexture(const CPointArray& contour, const CPointArray& seamPoints, double minX, double maxX, double y1,
                  double y2) {
  const CPointArray band = MakeBand(minX, maxX, std::min(y1, y2), std::max(y1, y2));
  const CFloatPointArrayArray pieces = ClipIntoPieces(contour, band, &seamPoints, false);
  if (pieces.IsEmpty()) return false;
  return !(pieces.GetCount() == 1 && pieces[0]->Area(false) < kLeastTexturedArea);
}

// The step to the entry the walk has come to (the document's width past the last).
SeamStep NextStep(const SeamWalkFilm& film, int entry, double y) {
  SeamStep step;
  step.From = y;
  step.Width = film.W;
  if (film.Widths && entry < static_cast<int>(film.Widths->size())) {
    step.Width = (*film.Widths)[static_cast<size_t>(entry)];
    step.Texture = entry;
  }
  step.To = film.Up ? y + step.Width : y - step.Width;
  return step;
}

// The step whose line at `end` (From or To) lies nearest to y.
size_t StepAt(const std::vector<SeamStep>& steps, double y, double SeamStep::* end) {
  size_t best = 0;
  for (size_t j = 1; j < steps.size(); ++j)
    if (std::fabs(steps[j].*end - y) < std::fabs(steps[best].*end - y)) best = j;
  return best;
}

}  // namespace

std::vector<SeamStep> WalkSeams(const CPointArray& contour, double yStart, const SeamWalkFilm& film,
                                CPointArray& seamPoints) {
  CFloatPoint min, max;
  contour.BoundingBox(min, max);
  // Any two points of the line do; the contour's width keeps the parallel test of
  // the crossing on the scale of the drawing.
  const double x1 = min.X;
  const double x2 = max.X > min.X ? max.X : min.X + 1;
  const int entries = film.Widths ? static_cast<int>(film.Widths->size()) : 0;
  std::vector<SeamStep> steps;
  double y = yStart;
  int entry = 0;
  bool found = true;
  int lines = 0;
  while (found || lines <= 1) {
    found = false;
    ++lines;
    const CFloatPointArray crossings =
        contour.SegmentIntersections(CFloatPoint(x1, y), CFloatPoint(x2, y), false, false, false, false);
    for (const CFloatPoint* c : crossings) {
      found = true;
      if (seamPoints.FindByCoords(c->X, c->Y)) continue;
      const bool onCorner = contour.FindByCoords(c->X, c->Y) != nullptr;
      seamPoints.AddAutoNamed(*c, onCorner, c->Name);
    }
    const SeamStep step = NextStep(film, entry, y);
    // Once the entries are used up the count no longer matters.
    if (entry < entries && TakesTexture(contour, seamPoints, min.X, max.X, step.From, step.To)) ++entry;
    steps.push_back(step);
    y = step.To;
  }
  return steps;
}

void OrderSeamPoints(CPointArray& seamPoints) {
  seamPoints.SortByYThenX();
  seamPoints.SortNames();
}

std::vector<double> SeamHeights(const CPointArray& seamPoints) {
  std::vector<double> heights;
  for (int i = 0; i < seamPoints.GetCount(); ++i) {
    const double y = seamPoints.Entries()[static_cast<size_t>(i)]->Y;
    if (i == 0 || y != seamPoints.Entries()[static_cast<size_t>(i - 1)]->Y) heights.push_back(y);
  }
  return heights;
}

std::vector<BandFilm> BandFilms(const std::vector<SeamStep>& steps, const std::vector<double>& heights, bool up) {
  const size_t bands = (heights.empty() ? 1 : heights.size()) + 1;
  std::vector<BandFilm> films(bands);
  if (steps.empty()) return films;
  const auto filmOf = [&](size_t j) { return BandFilm{steps[j].Width, steps[j].Texture}; };
  if (heights.empty()) {
    films.assign(bands, filmOf(0));
    return films;
  }
  // Each band is the strip of the step that laid it: the band before the first seam
  // the walk met ends at that seam, every other band starts at the seam on the side
  // the walk came from.
  for (size_t b = 0; b < bands; ++b) {
    const bool first = up ? b + 1 == bands : b == 0;
    if (first)
      films[b] = filmOf(StepAt(steps, up ? heights.back() : heights.front(), &SeamStep::To));
    else
      films[b] = filmOf(StepAt(steps, up ? heights[b] : heights[b - 1], &SeamStep::From));
  }
  return films;
}

}  // namespace quodrel
