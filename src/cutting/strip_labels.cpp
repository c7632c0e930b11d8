/*
 * Labels each piece with a dimension line across its middle that carries the film-size length.
 * Each side also gets two labels at its midpoint: the room length in RaskroyPoints and the
 * film-size length in PolotnoPoints. A point's Flag marks the start of an inner run.
 */
#include "cutting/strip_labels.h"

#include "cutting/layout_measures.h"
#include "geometry/float_point_array.h"
#include "geometry/shared_functions.h"

namespace quodrel {

namespace {

// Rounds to one decimal.
std::string LengthText(double length) { return FloatToStr8(RoundTo(length, -1)); }

void AddDimensionLine(const CFloatPointArray& piece, double kx, int formula, CFloatPointArrayArray& lines) {
  CFloatPoint min, max;
  piece.BoundingBox(min, max);
  // The line runs at the mid-height of the piece's box.
  const double m = (max.Y - min.Y) * 0.5 + min.Y;
  auto line = std::make_unique<CFloatPointArray>();
  line->AddPoint(min.X, m, {}, false);
  line->AddPoint(max.X, m, {}, false);
  // The third point, at the line's middle, carries the label; only the width is shrunk, using kx.
  line->AddPoint((max.X - min.X) * 0.5 + min.X, m, LengthText(ApplyShrink(max.X - min.X, kx, formula, false)), false);
  lines.Add(std::move(line));
}

}  // namespace

void MakeStripLabels(const CFloatPointArrayArray& pieces, double kx, double ky, int formula,
                     const StripLabelLists& out) {
  for (const CFloatPointArray* piece : pieces) {
    AddDimensionLine(*piece, kx, formula, *out.PolotnoPieces);
    const std::vector<CFloatPoint*>& points = piece->Entries();
    const auto label = [&](const CFloatPoint& a, const CFloatPoint& b) {
      const double mx = (a.X + b.X) * 0.5;
      const double my = (a.Y + b.Y) * 0.5;
      out.RaskroyPoints->AddPoint(mx, my, LengthText(SegmentLength(a, b)), false);
      out.PolotnoPoints->AddPoint(mx, my, LengthText(ShrunkSegmentLength(a, b, kx, ky, formula, false)), false);
    };
    // An empty piece still gets its dimension line, but no side labels.
    if (points.empty()) continue;
    size_t runStart = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      // A flagged next point closes the current run from point i back to runStart, instead of
      // joining the next run's start.
      if (points[i + 1]->Flag) {
        label(*points[i], *points[runStart]);
        runStart = i + 1;
      } else {
        label(*points[i], *points[i + 1]);
      }
    }
    // Closes the last run. With 4 unflagged points the sides are 0-1, 1-2, 2-3 and then 0-3.
    label(*points[runStart], *points.back());
  }
}

}  // namespace quodrel
