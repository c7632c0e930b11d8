// Computed lengths of the measured lines in a built contour, their errors and the
// misfit of the whole contour.
#include <cmath>

#include "geometry/line_array.h"
#include "geometry/point_array.h"

namespace quodrel {

double CLineArray::CalcErrors(const CPointArray& contour, int mode) {
  double sum = 0;
  int nonZero = 0;
  double largest = kUnset;
  bool first = true;
  for (CLine* line : *this) {
    const int i = contour.IndexOfName(line->P1);
    const int j = contour.IndexOfName(line->P2);
    line->CalcLength = i < 0 || j < 0 ? 0 : RoundTo(contour.DistanceByIndex(i, j), -2);
    if (line->IsLengthUnknown() || line->CalcLength == 0 || line->CalcLength == line->Length)
      line->Error = 0;
    else
      line->Error = std::fabs(line->CalcLength - line->Length) / line->Length * 100;
    sum += line->Error;
    if (line->Error != 0) ++nonZero;
    if (first || line->Error > largest) largest = line->Error;
    first = false;
  }
  switch (mode) {
    case 0: return sum;
    case 1: return nonZero == 0 || sum == 0 ? 0 : sum / nonZero;
    default: return largest;
  }
}

}  // namespace quodrel
