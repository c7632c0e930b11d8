/*
 * Converts between centimetres and pixels at a given resolution, and resets a sheet rectangle.
 */
#include "print/sheet_units.h"

namespace quodrel {

int CmToPixels(double cm, int pixelsPerInch, double factor) {
  constexpr long double kInchesPerCm = 1.0L / 2.54L;
  // Example: 1 cm at 96 ppi is 37.795, giving 37 px.
  return static_cast<int>(cm * kInchesPerCm * pixelsPerInch * factor);
}

double PixelsToCm(int pixels, int pixelsPerInch) {
  if (pixelsPerInch <= 0) return 0;
  return static_cast<double>(pixels) / pixelsPerInch * 2.54;
}

SheetRect ClearRect(SheetRect& rect) {
  rect = SheetRect{};
  return rect;
}

}  // namespace quodrel
