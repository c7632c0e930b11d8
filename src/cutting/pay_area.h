#pragma once
// The area to be paid for a layout.

#include <QString>

namespace quodrel {

class CPointArray;
struct LanguageTables;

struct PayAreaInput {
  const CPointArray* Contour = nullptr;  // the ceiling, room size
  double Kx = 0;
  double Ky = 0;
  int Formula = 0;
  double PolotnaArea = 0;  // cm², the strips at film size
  double TotalArea = 0;    // cm², the ceiling's area
  double NotPayS = 0;      // m² of waste not charged
  double ProcPay = 0;      // percent of the rest that is charged
};

// Square metres rounded to 0.01 (ties to even, as decimals: an area of exactly
// half a cent rounds alike whatever the last binary digits): the ceiling's area
// plus the charged part of the waste (the strips' area less the area the ceiling's
// outline encloses at film size) beyond the free allowance.
double ComputePayArea(const PayAreaInput& in);

// The status bar's text for it: "Площадь к оплате   13.13 кв. м".
QString PayAreaText(double payArea, const LanguageTables& texts);

}  // namespace quodrel
