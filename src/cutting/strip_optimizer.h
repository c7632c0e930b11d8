#pragma once
// The strip-rotation optimiser: a piece narrower than the roll is turned so that it
// is cut from as short a length of roll as possible while it still fits across it.

#include <functional>

namespace quodrel {

class CFloatPoint;
class CFloatPointArray;
class CFloatPointArrayArray;

// The cost of the orientation in which the chord p0-pj runs across the roll: the
// turned piece's width times w, or the unset value when the piece is then higher
// than w. With apply set the piece is left in that orientation, else exactly as it lay.
double TryPieceRotation(const CFloatPoint& p0, const CFloatPoint& pj, CFloatPointArray& piece, double w, bool apply);

struct StripOptimizerInput {
  double Kx = 0;  // the film's stretch coefficients
  double Ky = 0;
  int Formula = 0;
  // The roll width a piece (by its index) is measured against.
  std::function<double(int piece)> RollWidth;
};

// Brings the pieces (layout frame, room size) to film size, turns every piece that
// is lower than its roll width and has three points or more into its cheapest
// fitting orientation (trying the chords from its first point to each other point;
// ties keep the earlier point, no fitting chord cheaper than the piece as it lies
// keeps it as it lies), and brings them back to room size.
void OptimizeStripRotation(CFloatPointArrayArray& pieces, const StripOptimizerInput& in);

}  // namespace quodrel
