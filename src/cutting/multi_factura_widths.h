#pragma once
// The strip widths of a ceiling of several textures: each texture of the list
// keeps in Reserved the width its strips have in the room. A width whose film would
// be wider than the roll is brought back to the widest strip the roll gives.

namespace quodrel {

class CMultiFacturaArray;

// k: the Y stretch coefficient (a fraction); formula: 0 divides room sizes by
// 1 + k to film size, 1 multiplies them by 1 - k. Widths are rounded to 0.01.
void LimitMultiFacturaWidths(CMultiFacturaArray& list, double k, int formula);

}  // namespace quodrel
