#pragma once
// Measurements of a cutting layout: a segment's length at film size and the total
// length of the seams inside the ceiling.

namespace quodrel {

class CFloatPoint;
class CFloatPointArrayArray;
class CPointArray;

// The distance of the two points after X is converted with kx and Y with ky by the
// film-size rule (towardsRoom set: back to room size).
double ShrunkSegmentLength(const CFloatPoint& p1, const CFloatPoint& p2, double kx, double ky, int formula,
                           bool towardsRoom);

struct ShovLengthInput {
  const CPointArray* Contour = nullptr;              // the ceiling in the layout frame, room size
  const CFloatPointArrayArray* ShovLines = nullptr;  // the seam runs (none: no seams)
  double Kx = 0;
  double Ky = 0;
  int Formula = 0;
  int TypeLineVector = 0;  // 1: the seams run along Y
};

// The seam length at film size, rounded to 0.01: for every seam run, the narrower
// of the two 1 cm bands lying 1 to 2 cm either side of it, clipped with the ceiling,
// measured along the seam. Works on copies; the inputs are not changed.
double CalcShovLength(const ShovLengthInput& in);
// The same, not rounded.
double SeamBandLength(const ShovLengthInput& in);

}  // namespace quodrel
