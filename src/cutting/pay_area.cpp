#include "cutting/pay_area.h"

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
  return RoundTo((in.TotalArea + paid) * 0.0001, -2);
}

QString PayAreaText(double payArea, const LanguageTables& texts) {
  return texts.LangTexts[kTextPayArea] + QStringLiteral("   ") + FloatToStr(payArea) + QLatin1Char(' ') +
         texts.LangTexts[kTextSquareMetres];
}

}  // namespace quodrel
