#include "cutting/seam_walk.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "cutting/clip_into_pieces.h"
#include "cutting/piece_rings.h"
#include "geometry/ceiling_region.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

// A strip smaller than this (cm²) in one piece does not use up a texture.
constexpr double kLeastTexturedArea = 100;
// The most seam lines a walk takes: two thousand strips (of 50 cm, a ceiling 1 km
// long) are more than any room needs, and keep the walk and the layout of a
// contour with a corner far out, or of a strip width lost beside its size, short.
constexpr double kMostSeamLines = 2000;

template <class A, class B>
bool SamePlace(const A& a, const B& b) {
  return SameValue(a.X, b.X, kSamePlace) && SameValue(a.Y, b.Y, kSamePlace);
}

// The crossings of the line through s1 and s2 with the edges: an edge along the
// line gives none, an edge's end counts, an edge of the outline at a corner
// without a place (or a name) is left out; each crossing is named after its edge.
// Crossings closer than kSamePlace are one, and no closer ones: where a corner lies
// just past the line, its two sides cross it a hair apart, and each crossing is a
// corner of the strips on either side.
CFloatPointArray LineCrossings(const CPointArray& edges, const CFloatPoint& s1, const CFloatPoint& s2) {
  CFloatPointArray crossings;
  const auto walk = [&](const CPointArray& ring, bool outer) {
    const int n = ring.GetCount();
    for (int i = 0; i < n; ++i) {
      const CPoint& start = *ring[i];
      const CPoint& end = *ring[i + 1 == n ? 0 : i + 1];
      if (outer && (start.IsUnknown() || end.IsUnknown())) continue;
      std::optional<CFloatPoint> c = CPointArray::IntersectSegments(start, end, s1, s2, false, false);
      if (!c) continue;
      const bool seen =
          std::any_of(crossings.begin(), crossings.end(), [&c](const CFloatPoint* p) { return SamePlace(*c, *p); });
      if (seen) continue;
      c->Name = start.Name + end.Name;
      crossings.Add(new CFloatPoint(std::move(*c)));
    }
  };
  walk(edges, true);
  for (const CPointArray* inner : *edges.InnerContours) walk(*inner, false);
  return crossings;
}

// A seam point as the list's automatic add makes it (the next automatic name, or
// none on a corner; coordinates rounded to 0.0001; the edge's name as its label),
// without the add's own check for a point at the same tenths: the crossings of a
// line a hair apart are all kept.
void AddSeamPoint(CPointArray& seamPoints, const CFloatPoint& crossing, bool onCorner) {
  std::string name =
      onCorner ? std::string()
               : CPointArray::NameOfIndex(seamPoints.GetCount() + seamPoints.NameOffset - seamPoints.UnnamedCount);
  auto point = std::make_unique<CPoint>(std::move(name), RoundTo(crossing.X, -4), RoundTo(crossing.Y, -4));
  point->Label = crossing.Name;
  seamPoints.AddUnique(std::move(point), false);
  if (onCorner) ++seamPoints.UnnamedCount;
}

// Whether the strip between two lines holds film enough to take a texture of its own.
bool TakesTexture(const CeilingRegion& region, const CPointArray& seamPoints, double minX, double maxX, double y1,
                  double y2) {
  const CPointArray band = MakeBand(minX, maxX, std::min(y1, y2), std::max(y1, y2));
  const CFloatPointArrayArray pieces = ClipIntoPieces(region, band, &seamPoints, false);
  if (pieces.IsEmpty()) return false;
  return !(pieces.GetCount() == 1 && FilmAreaOf(*pieces[0]) < kLeastTexturedArea);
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
size_t StepAt(const std::vector<SeamStep>& steps, double y, double SeamStep::*end) {
  size_t best = 0;
  for (size_t j = 1; j < steps.size(); ++j)
    if (std::fabs(steps[j].*end - y) < std::fabs(steps[best].*end - y)) best = j;
  return best;
}

// The lines a walk takes at most: as many as the narrowest strips need to cross
// the contour's extent from the start, the line below it, and a margin for the
// rounding of the steps.
double MostSeamLines(double minY, double maxY, double yStart, const SeamWalkFilm& film) {
  double narrowest = film.W;
  if (film.Widths)
    for (double width : *film.Widths) narrowest = std::min(narrowest, width);
  const double span = std::max(maxY, yStart) - std::min(minY, yStart);
  return std::ceil(span / narrowest) + 3;
}

}  // namespace

SeamWalk WalkSeams(const CeilingRegion& region, double yStart, const SeamWalkFilm& film, CPointArray& seamPoints) {
  const CPointArray& contour = region.Contour();
  CFloatPoint min, max;
  contour.BoundingBox(min, max);
  // Any two points of the line do; the contour's width keeps the parallel test of
  // the crossing on the scale of the drawing.
  const double x1 = min.X;
  const double x2 = max.X > min.X ? max.X : min.X + 1;
  const int entries = film.Widths ? static_cast<int>(film.Widths->size()) : 0;
  SeamWalk walk;
  // A walk that would need more lines than any room is not begun (NaN fails the
  // test too).
  const double most = MostSeamLines(min.Y, max.Y, yStart, film);
  if (!(most <= kMostSeamLines)) {
    walk.Complete = false;
    return walk;
  }
  // A line short of the ceiling crosses nothing, and the walk goes on to reach it;
  // so does a line between two parts of a ceiling that a cut-out across a corner
  // splits (the tip of the corner beyond it), and the walk goes on to the far part.
  const std::pair<double, double> ends = region.Heights();
  const auto pastCeiling = [&film, &ends](double y) { return film.Up ? y > ends.second : y < ends.first; };
  double y = yStart;
  int entry = 0;
  bool found = true;
  bool notPast = true;
  int lines = 0;
  while (found || lines <= 1 || notPast) {
    if (lines >= most) {
      walk.Complete = false;
      break;
    }
    found = false;
    notPast = !pastCeiling(y);
    ++lines;
    const CFloatPointArray crossings = LineCrossings(region.Edges(), CFloatPoint(x1, y), CFloatPoint(x2, y));
    for (const CFloatPoint* c : crossings) {
      found = true;
      if (std::any_of(seamPoints.begin(), seamPoints.end(), [c](const CPoint* p) { return SamePlace(*c, *p); }))
        continue;
      const bool onCorner =
          std::any_of(contour.begin(), contour.end(), [c](const CPoint* p) { return SamePlace(*c, *p); });
      AddSeamPoint(seamPoints, *c, onCorner);
    }
    if (!found && y >= ends.first && y <= ends.second) walk.EmptyLines.push_back(y);
    const SeamStep step = NextStep(film, entry, y);
    // Once the entries are used up the count no longer matters.
    if (entry < entries && TakesTexture(region, seamPoints, min.X, max.X, step.From, step.To)) ++entry;
    walk.Steps.push_back(step);
    y = step.To;
  }
  return walk;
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

std::vector<double> BandHeights(const CPointArray& seamPoints, const SeamWalk& walk) {
  std::vector<double> heights = SeamHeights(seamPoints);
  if (walk.EmptyLines.empty()) return heights;
  heights.insert(heights.end(), walk.EmptyLines.begin(), walk.EmptyLines.end());
  std::sort(heights.begin(), heights.end(), std::greater<>());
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
