#include "cutting/multi_factura_widths.h"

#include "cutting/strip_width.h"
#include "settings/material_arrays.h"
#include "platform/numbers.h"

namespace quodrel {

void LimitMultiFacturaWidths(CMultiFacturaArray& list, double k, int formula) {
  for (int i = 0; i < list.Count(); ++i) {
    CMaterial& m = *list.GetMaterial(i);
    const double film = RoundTo(formula == 0 ? m.Reserved / (1 + k) : m.Reserved * (1 - k), -2);
    if (film > m.Width) m.Reserved = StripWidthInRoom(m.Width, k, formula);
  }
}

}  // namespace quodrel
