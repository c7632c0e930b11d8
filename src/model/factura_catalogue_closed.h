#pragma once
// What the main window does when the textures catalogue window has closed.

namespace quodrel {

struct FacturaContext;

// When the catalogue was replaced by an import, the document's texture takes the
// identifier its name and width now have, and its colour the one its name has in
// that texture (a texture or colour no longer found keeps its identifier). Then
// every texture and colour list of the window is filled again from the catalogue:
//  - the order page's lists (LoadFacturaListOrderPanel), whose colours are emptied
//    when the catalogue no longer lists the document's texture;
//  - the ribbon's texture holder (a blank item, then the descriptions), showing the
//    document's texture when the catalogue lists it, else the blank item;
//  - the several-textures and user-sheet lists, each keeping the texture chosen in
//    it (found by name and width) with its colour (by name), else nothing chosen
//    and no colours.
// The document's texture and colour are kept, also when the catalogue no longer
// holds them.
void FacturaCatalogueClosed(FacturaContext& ctx, bool replaced);

}  // namespace quodrel
