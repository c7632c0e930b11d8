#pragma once
// The numbers a layout starts from: the stretch coefficients, the strip width in
// the room and the shift of the seams.

#include <QString>

namespace quodrel {

struct ShrinkKoefs {
  double Kx = 0;
  double Ky = 0;
};

// The coefficient edits' texts as numbers (text that is no number reads as the
// unset value); percentages (koefType 1) become fractions.
ShrinkKoefs ReadShrinkKoefs(const QString& xText, const QString& yText, int koefType);

// The width a roll of film covers in the room: RoundTo((1 + ky) W, -2) with
// formula 0, else RoundTo(W / (1 - ky), -2).
double StripWidthInRoom(double rollWidth, double ky, int formula);

// A strip width the seam walk can step by: finite and above 0.
bool IsUsableStripWidth(double w);

struct SeamShift {
  double Offset = 0;
  bool Up = true;
};
// The up shift when it is not exactly 0, else the down shift (direction down).
SeamShift ReadSeamShift(const QString& upText, const QString& downText);

// w is taken off while the offset is greater than w: 2.5 w gives 0.5 w, w stays w.
double ReduceSeamOffset(double offset, double w);

}  // namespace quodrel
