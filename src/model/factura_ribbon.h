#pragma once
// The ribbon's colour holder takes a colour, the partner of the texture holder's
// TakeRibbonTexture.

#include <QString>

#include "settings/factura_state.h"

namespace quodrel {

// pendingText is the colour name last typed or picked. A colour of the current
// texture with that name (a..z compared as capitals) becomes the document's colour
// and the holder is refilled with the texture's colours and selects it; any other
// text becomes a hand-typed colour ("-1", white). The pending text is emptied
// after a catalogue colour was taken. Nothing while LockMaterialEvents is set.
void TakeRibbonColor(FacturaContext& ctx, QString& pendingText);

}  // namespace quodrel
