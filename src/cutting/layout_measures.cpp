/*
 * Measures segments at film size and the seam length. For the seam length, each seam run's
 * bounding box is flanked by two thin bands, each band is clipped by the ceiling at film size, and
 * the smaller covered length of the two is summed over all runs. CalcShovLength only rounds the
 * sum from SeamBandLength.
 */
#include "cutting/layout_measures.h"

#include <cmath>

#include "cutting/clip_into_pieces.h"
#include "geometry/ceiling_region.h"
#include "geometry/float_point_array.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"

namespace quodrel {

namespace {

// The pieces' total extent along the seam.
double CoveredLength(const CeilingRegion& region, const CPointArray& band, bool alongY) {
  double sum = 0;
  // Each piece's box extent along the seam is summed, so the gaps between pieces, where the band
  // leaves the ceiling, add nothing.
  const CFloatPointArrayArray pieces = ClipIntoPieces(region, band, nullptr, false);
  for (const CFloatPointArray* piece : pieces) {
    CFloatPoint min, max;
    piece->BoundingBox(min, max);
    sum += alongY ? max.Y - min.Y : max.X - min.X;
  }
  return sum;
}

CPointArray BandOf(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  CPointArray band;
  band.AddAutoNamedXY(x1, y1, false);
  band.AddAutoNamedXY(x2, y2, false);
  band.AddAutoNamedXY(x3, y3, false);
  band.AddAutoNamedXY(x4, y4, false);
  return band;
}

}  // namespace

double ShrunkSegmentLength(const CFloatPoint& p1, const CFloatPoint& p2, double kx, double ky, int formula,
                           bool towardsRoom) {
  // Each coordinate is converted before the difference is taken, so with different kx and ky the
  // result is not the room length scaled by one factor.
  const double dx = ApplyShrink(p2.X, kx, formula, towardsRoom) - ApplyShrink(p1.X, kx, formula, towardsRoom);
  const double dy = ApplyShrink(p2.Y, ky, formula, towardsRoom) - ApplyShrink(p1.Y, ky, formula, towardsRoom);
  return std::sqrt(dx * dx + dy * dy);
}

double CalcShovLength(const ShovLengthInput& in) { return RoundTo(SeamBandLength(in), -2); }

double SeamBandLength(const ShovLengthInput& in) {
  if (!in.Contour || !in.ShovLines) return 0;
  CPointArray contour(in.Contour);
  contour.ApplyShrink(in.Kx, in.Ky, in.Formula, false);
  CFloatPointArrayArray runs(in.ShovLines);
  runs.ApplyShrink(in.Kx, in.Ky, in.Formula, false);
  const bool alongY = in.TypeLineVector == 1;
  const CeilingRegion region(contour, kHolesMeetInLayout);

  double total = 0;
  for (const CFloatPointArray* run : runs) {
    CFloatPoint min, max;
    run->BoundingBox(min, max);
    CPointArray band1, band2;
    if (alongY) {
      // For seams along Y the bands lie left (x − 2 to x − 1) and right (x + 1 to x + 2) of the
      // run's min.X over its Y range; otherwise above and below min.Y over its X range.
      band1 = BandOf(min.X - 1, min.Y, min.X - 2, min.Y, min.X - 2, max.Y, min.X - 1, max.Y);
      band2 = BandOf(min.X + 1, min.Y, min.X + 2, min.Y, min.X + 2, max.Y, min.X + 1, max.Y);
    } else {
      band1 = BandOf(min.X, min.Y + 1, min.X, min.Y + 2, max.X, min.Y + 2, max.X, min.Y + 1);
      band2 = BandOf(min.X, min.Y - 1, min.X, min.Y - 2, max.X, min.Y - 2, max.X, min.Y - 1);
    }
    const double s1 = CoveredLength(region, band1, alongY);
    const double s2 = CoveredLength(region, band2, alongY);
    // The smaller side counts: with 300 cm covered on one side and 120 on the other, the run adds
    // 120.
    total += s1 < s2 ? s1 : s2;
  }
  return total;
}

}  // namespace quodrel
