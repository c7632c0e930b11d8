/*
 * Caps each texture's working strip width so that its film never exceeds the texture's roll width.
 */
#include "cutting/multi_factura_widths.h"

#include "cutting/strip_width.h"
#include "settings/material_arrays.h"
#include "platform/numbers.h"

namespace quodrel {

double LimitedStripWidth(double working, double rollWidth, double k, int formula) {
  // With formula 0 and k 0.05, a working width of 330 on a 320 roll gives 314.29 at film size and
  // stays 330; a width of 350 gives 333.33 and takes the roll's widest strip.
  const double film = RoundTo(formula == 0 ? working / (1 + k) : working * (1 - k), -2);
  return film > rollWidth ? StripWidthInRoom(rollWidth, k, formula) : working;
}

void LimitMultiFacturaWidths(CMultiFacturaArray& list, double k, int formula) {
  for (int i = 0; i < list.Count(); ++i) {
    // Entries without a material are skipped.
    if (CMaterial* m = list.GetMaterial(i)) m->Reserved = LimitedStripWidth(m->Reserved, m->Width, k, formula);
  }
}

}  // namespace quodrel
