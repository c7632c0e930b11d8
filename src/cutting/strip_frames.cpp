/*
 * Moves each strip to its own origin and brings it to film size, turns the strips that are
 * selected, and sums lengths and areas for a single texture.
 */
#include "cutting/strip_frames.h"

#include "geometry/float_point_array.h"
#include "geometry/shared_functions.h"

namespace quodrel {

void PutStripsIntoFrames(CFloatPointArrayArray& strips, const StripFrameInput& in) {
  for (CFloatPointArray* strip : strips) {
    CFloatPoint min, max;
    strip->BoundingBox(min, max);
    for (CFloatPoint* p : *strip) {
      // With a box from 100 to 400, a point at X 150 becomes 250 with FromRight, and 50 otherwise.
      p->X = in.FromRight ? max.X - p->X : p->X - min.X;
      p->Y = p->Y - min.Y;
      // Only coordinates above 0 are scaled; the box's edges at 0 stay at 0.
      if (p->X > 0) p->X = ApplyShrink(p->X, in.Kx, in.Formula, false);
      if (p->Y > 0) p->Y = ApplyShrink(p->Y, in.Ky, in.Formula, false);
    }
  }
  strips.NormalizeStart();
}

void TurnCheckedStrips(CFloatPointArrayArray& strips, const std::vector<bool>& checked, bool bottomUp) {
  const int n = static_cast<int>(checked.size());
  for (int i = 0; i < n; ++i) {
    if (!checked[static_cast<size_t>(i)]) continue;
    // With bottomUp and n = 4, position 0 turns strip 3. Positions with no strip are skipped.
    const int strip = bottomUp ? n - 1 - i : i;
    if (strip >= 0 && strip < strips.GetCount()) strips[strip]->Rotate(180, false);
  }
}

FilmTotals ComputeFilmTotals(const CFloatPointArrayArray& strips, double rollWidth) {
  FilmTotals totals;
  for (const CFloatPointArray* strip : strips) {
    CFloatPoint min, max;
    strip->BoundingBox(min, max);
    const double length = max.X - min.X;
    // The strip's own height comes from its bounding box, not from the roll.
    totals.PolotnaArea += length * (max.Y - min.Y);
    totals.FilmArea += length * rollWidth;
    totals.FilmLength += length;
  }
  return totals;
}

}  // namespace quodrel
