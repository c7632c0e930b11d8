#include "cutting/strip_optimizer.h"

#include <cmath>
#include <vector>

#include "geometry/float_point_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

// The refinement halves its angle until the chord's height meets the roll width;
// an angle that is halved and doubled back in turn never reaches 0, so the rounds
// are bounded (a double halves to 0 in about 1100 rounds).
constexpr int kMaxRefinementRounds = 4096;

// The angle at p0 between p0-pj and p0-ref, with the sign that makes the chord
// p0-pj turn towards the direction of ref.
double SignedChordAngle(const CFloatPoint& p0, const CFloatPoint& pj, const CFloatPoint& ref) {
  double a = CPointArray::VectorAngle(p0, pj, ref, false);
  if ((pj.X < p0.X && pj.Y < p0.Y) || (pj.X > p0.X && pj.Y > p0.Y)) a = -a;
  return a;
}

void Box(const CFloatPointArray& piece, CFloatPoint& min, CFloatPoint& max) { piece.BoundingBox(min, max); }

}  // namespace

double TryPieceRotation(const CFloatPoint& p0, const CFloatPoint& pj, CFloatPointArray& piece, double w, bool apply) {
  CFloatPoint min, max;
  Box(piece, min, max);
  const double minY = min.Y;
  const double len = RoundTo(SegmentLength(p0, pj), -2);
  double a = SignedChordAngle(p0, pj, CFloatPoint(p0.X, pj.Y));

  CFloatPoint ref(p0.X, pj.Y);
  if (len >= w) {
    CFloatPoint q(pj.X, pj.Y);
    double h = std::fabs(q.Y - minY);
    for (int round = 0; h != w && a != 0 && round < kMaxRefinementRounds; ++round) {
      a *= 0.5;
      q.Rotate(a, false);
      h = std::fabs(q.Y - minY);
      if (h >= w) {
        a = -std::fabs(a * 2);
        q.Rotate(a, false);
      } else {
        a = std::fabs(a);
      }
    }
    ref = q;
  }

  const double b = SignedChordAngle(p0, pj, ref);
  // A trial gives the piece back as it was, to the last bit: turning it back would
  // move its points a little, and a chord along a seam (from the first point to
  // one at its height) would then lean to either side, so that applying the chord
  // found cheapest could turn the piece another way than the trial did.
  std::vector<CFloatPoint> lying;
  if (!apply)
    for (const CFloatPoint* p : piece) lying.emplace_back(p->X, p->Y);
  piece.Rotate(b, false);
  Box(piece, min, max);
  if (!apply)
    for (size_t k = 0; k < lying.size(); ++k) {
      piece[static_cast<int>(k)]->X = lying[k].X;
      piece[static_cast<int>(k)]->Y = lying[k].Y;
    }
  if (std::fabs(max.Y - min.Y) > w) return kUnset;
  return std::fabs(max.X - min.X) * w;
}

void OptimizeStripRotation(CFloatPointArrayArray& pieces, const StripOptimizerInput& in) {
  pieces.ApplyShrink(in.Kx, in.Ky, in.Formula, false);
  for (int i = 0; i < pieces.GetCount(); ++i) {
    CFloatPointArray& piece = *pieces[i];
    const double w = in.RollWidth(i);
    CFloatPoint min, max;
    Box(piece, min, max);
    if (!(std::fabs(max.Y - min.Y) < w) || piece.GetCount() < 3) continue;
    const CFloatPoint p0(piece.First()->X, piece.First()->Y);
    double best = std::fabs(max.X - min.X) * w;
    int chosen = -1;
    for (int j = 1; j < piece.GetCount(); ++j) {
      const double c = TryPieceRotation(p0, *piece[j], piece, w, false);
      if (c != kUnset && c < best) {
        best = c;
        chosen = j;
      }
    }
    if (chosen >= 0) {
      const CFloatPoint pj(piece[chosen]->X, piece[chosen]->Y);
      TryPieceRotation(p0, pj, piece, w, true);
    }
  }
  pieces.ApplyShrink(in.Kx, in.Ky, in.Formula, true);
}

}  // namespace quodrel
