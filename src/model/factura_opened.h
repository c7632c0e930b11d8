#pragma once
// The texture and colour lists after a project was opened: the textures the
// project brought that the catalogue lacks join the lists at their end, and every
// selector shows the opened design's texture and colour.

#include <vector>

#include "settings/factura_state.h"

namespace quodrel {

// Appends the additions to Materials, refills the texture selectors and the
// colours of the document's texture (a texture only the project has lists none),
// and selects the document's texture and colour. The document's texture and
// colour stay as the project gave them.
void ShowOpenedFactura(FacturaContext& ctx, const std::vector<CMaterial>& additions);

}  // namespace quodrel
