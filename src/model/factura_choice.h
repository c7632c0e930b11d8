#pragma once
// The document's texture and colour as the order page's texture and colour lists
// and the ribbon's texture holder choose them. Choosing a texture refreshes its
// roll width and stretch coefficients from the catalogue and makes them the
// document's coefficients (both 0 with the harpoon-less fastening).

#include <QString>
#include <memory>

#include "settings/factura_state.h"

namespace quodrel {

// A colour typed by hand (not in the catalogue): ID "-1", white, not for art.
std::unique_ptr<CColorFactura> HandTypedColor(const QString& name);

// The user picked item k of the order page's texture list. The
// texture becomes the document's; unless a project is being read
// (LoadingFactura) its width and coefficients are refreshed from the catalogue and
// become the document's coefficients; its colours are listed, the first becoming
// the document's colour; the document is marked modified. Returns false, changing
// nothing, when k is no entry or the catalogue failed (shown).
bool ChooseTexture(FacturaContext& ctx, int k);

// The user picked item j of the order page's colour list: the
// colour becomes the document's and the document is marked modified. Nothing
// when j is no entry.
void ChooseTextureColor(FacturaContext& ctx, int j);

// The ribbon's texture holder changed (only code changes it). pendingText is the
// text last typed into a ribbon edit; when it describes a texture, that texture becomes the document's (refreshed as
// above, the coefficients 0 while the harpoon item is "no harpoon"), the pending text is emptied and the texture's
// colours are loaded. Does not mark the document modified.
void TakeRibbonTexture(FacturaContext& ctx, QString& pendingText);

}  // namespace quodrel
