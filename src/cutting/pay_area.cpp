#include "cutting/pay_area.h"

#include <cmath>

#include "geometry/ceiling_region.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "settings/language_tables.h"

namespace quodrel {

namespace {

constexpr int kTextPayArea = 106;      // "Площадь к оплате"
constexpr int kTextSquareMetres = 29;  // "кв. м"

}  // namespace

double ComputePayArea(const PayAreaInput& in) {
  double filmSizeArea = 0;
  if (in.Contour) {
    CPointArray atFilmSize(in.Contour);
    atFilmSize.ApplyShrink(in.Kx, in.Ky, in.Formula, false);
    filmSizeArea = EnclosedArea(atFilmSize);
  }
  const double waste = in.PolotnaArea - filmSizeArea;
  const double free = in.NotPayS * 10000;
  const double paid = waste >= free ? (waste - free) * (0.01 * in.ProcPay) : 0;
  // The area is rounded to the cent of a square metre as a decimal, ties to even:
  // what the arithmetic leaves in the last binary digits (another turn of the
  // drawing leaves other ones) is rounded off first, so that an area of exactly
  // half a cent rounds alike in every orientation.
  constexpr double kCentInCm2 = 100;
  const double cm2 = RoundTo(in.TotalArea + paid, -6);
  const double cents = cm2 / kCentInCm2;
  return std::isfinite(cents) ? std::nearbyint(cents) / kCentInCm2 : RoundTo(cm2 * 0.0001, -2);
}

QString PayAreaText(double payArea, const LanguageTables& texts) {
  return texts.LangTexts[kTextPayArea] + QStringLiteral("   ") + FloatToStr(payArea) + QLatin1Char(' ') +
         texts.LangTexts[kTextSquareMetres];
}

}  // namespace quodrel
