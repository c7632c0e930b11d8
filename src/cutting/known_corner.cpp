#include "cutting/known_corner.h"

#include <algorithm>

#include "geometry/point_array.h"
#include "geometry/user_polotno.h"
#include "workspace/ceiling_document.h"

namespace quodrel {

bool IsKnownCorner(const CeilingDocument& doc, int n, double x, double y) {
  if (!doc.ResultContour) return false;
  if (doc.ResultContour->FindByCoords(x, y)) return true;
  if (doc.ResultContour->InnerContours->FindByCoords(x, y)) return true;
  if (!doc.UserPolotna) return false;
  const int sheets = n < 0 ? doc.UserPolotna->GetCount() : std::min(n, doc.UserPolotna->GetCount());
  for (int s = 0; s < sheets; ++s) {
    const CUserPolotno* sheet = doc.UserPolotna->GetItem(s);
    if (!sheet->Pieces) continue;
    for (const CFloatPointArray* piece : *sheet->Pieces)
      if (piece->FindByCoords(x, y)) return true;
  }
  return false;
}

}  // namespace quodrel
