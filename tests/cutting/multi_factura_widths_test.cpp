#include "cutting/multi_factura_widths.h"

#include <gtest/gtest.h>

#include "settings/material_arrays.h"

namespace quodrel {
namespace {

// A strip wider than its roll gives is brought back to the widest one (k = 0.1).
TEST(MultiFacturaWidths, AStripWiderThanTheRollIsLimited) {
  const struct {
    int formula;
    double reserved;
    double limited;
  } cases[] = {{0, 340, 330}, {0, 320, 320}, {0, 330, 330}, {1, 340, 333.33}, {1, 330, 330}};
  for (const auto& c : cases) {
    CMultiFacturaArray list;
    CMaterial roll;
    roll.Width = 300;
    roll.Reserved = c.reserved;
    list.Add(new CMultiFactura(roll, CColorFactura()));
    LimitMultiFacturaWidths(list, 0.1, c.formula);
    EXPECT_EQ(list.GetMaterial(0)->Reserved, c.limited) << c.formula << " " << c.reserved;
  }
}

}  // namespace
}  // namespace quodrel
