#include "cutting/strip_width.h"

#include <cmath>

#include "platform/numbers.h"

namespace quodrel {

ShrinkKoefs ReadShrinkKoefs(const QString& xText, const QString& yText, int koefType) {
  ShrinkKoefs k{TextToFloat(xText), TextToFloat(yText)};
  if (koefType == 1) {
    k.Kx *= 0.01;
    k.Ky *= 0.01;
  }
  return k;
}

double StripWidthInRoom(double rollWidth, double ky, int formula) {
  return formula == 0 ? RoundTo((1 + ky) * rollWidth, -2) : RoundTo(rollWidth / (1 - ky), -2);
}

bool IsUsableStripWidth(double w) { return std::isfinite(w) && w > 0; }

SeamShift ReadSeamShift(const QString& upText, const QString& downText) {
  const double up = TextToFloat(upText);
  if (up != 0) return {up, true};
  return {TextToFloat(downText), false};
}

double ReduceSeamOffset(double offset, double w) {
  if (!IsUsableStripWidth(w) || !std::isfinite(offset)) return offset;
  while (offset > w) {
    // A far offset (an unset value in the edit) is brought near in one jump; the
    // last few widths are taken off one by one, as for any typed offset.
    const double whole = std::floor(offset / w) - 2;
    offset -= whole > 16 ? whole * w : w;
  }
  return offset;
}

}  // namespace quodrel
