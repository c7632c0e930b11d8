#pragma once
// The strip widths of a ceiling of several textures: each texture of the list
// keeps in Reserved the width its strips have in the room. A width whose film would
// be wider than the roll is brought back to the widest strip the roll gives.

namespace quodrel {

class CMultiFacturaArray;

// The strip width a working width lays on a roll of rollWidth: the working width,
// or the widest strip the roll gives (the roll width stretched, rounded to 0.01)
// when the working width at film size, rounded to 0.01, is wider than the roll.
// k: the Y stretch coefficient (a fraction); formula: 0 divides room sizes by 1 + k
// to film size, 1 multiplies them by 1 - k.
double LimitedStripWidth(double working, double rollWidth, double k, int formula);

// Every entry's working width brought back so (LimitedStripWidth).
void LimitMultiFacturaWidths(CMultiFacturaArray& list, double k, int formula);

}  // namespace quodrel
