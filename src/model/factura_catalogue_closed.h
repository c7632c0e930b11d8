#pragma once
// What the main window does when the textures catalogue window has closed.

namespace quodrel {

struct FacturaContext;

// When the catalogue was replaced by an import, the document's texture takes the
// identifier its name and width now have, and its colour the one its name has in
// that texture (a texture or colour no longer found keeps its identifier). Then the
// order page's texture list is loaded again (LoadFacturaListOrderPanel).
void FacturaCatalogueClosed(FacturaContext& ctx, bool replaced);

}  // namespace quodrel
