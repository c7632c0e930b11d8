/*
 * Tests the point against the known vertices in turn: the result contour's corners, then its inner
 * contours', then each piece of the first n user sheets, and stops at the first match.
 */
#include "cutting/known_corner.h"

#include <algorithm>

#include "geometry/point_array.h"
#include "cutting/user_polotno.h"
#include "cutting/user_polotno.h"
#include "geometry/point_array.h"

namespace quodrel {

bool IsKnownCorner(const CPointArray* resultContour, const CUserPolotnoArray* userSheets, int n, double x, double y) {
  if (!resultContour) return false;
  if (resultContour->FindByCoords(x, y)) return true;
  if (resultContour->InnerContours->FindByCoords(x, y)) return true;
  if (!userSheets) return false;
  // A negative n scans every sheet, and a larger n is cut down to the count: n = 5 with 3 sheets
  // scans 3.
  const int sheets = n < 0 ? userSheets->GetCount() : std::min(n, userSheets->GetCount());
  for (int s = 0; s < sheets; ++s) {
    const CUserPolotno* sheet = userSheets->GetItem(s);
    if (!sheet->Pieces) continue;
    for (const CFloatPointArray* piece : *sheet->Pieces)
      if (piece->FindByCoords(x, y)) return true;
  }
  return false;
}

}  // namespace quodrel
