#pragma once
// The ribbon's texture and colour holders: refilling them (optionally filtered)
// and taking the colour a pending text names (only code runs it).

#include <QString>

#include "settings/factura_state.h"

namespace quodrel {

// Refills the colour holder: a blank item, then the names of the colours that
// contain the filter (ignoring the case of Latin letters; all for an empty filter).
// The colour named by pendingText (likewise) is selected by its place among the colours plus one;
// when there is none, item 1.
void FillColorCombo(FacturaState& state, const QString& filter, const QString& pendingText);

// Refills the texture holder likewise with the textures' descriptions (width and
// coefficients). The texture pendingText describes is selected by its place plus
// one; when there is none, nothing is selected.
void FillMaterialCombo(FacturaState& state, const QString& filter, const QString& pendingText);

// The colour holder changed (nothing while LockMaterialEvents is set). A
// pending text that names no colour makes a hand-typed colour of that name the
// document's; one that names a colour refills the holder quietly, releases a
// hand-typed current colour, makes (a copy of) the colour the document's and
// empties the pending text.
void TakeRibbonColor(FacturaContext& ctx, QString& pendingText, bool& hasPendingText);

// The order page's lists, where the film is chosen, and the ribbon's holders (on
// no bar) show the document's texture and colour: both list the textures and the
// current texture's colours and select the document's. Nothing while the document has no texture or the catalogue does
// not list it. Runs no change handling.
void MirrorDocumentFactura(FacturaState& state, const CeilingDocument& doc);

}  // namespace quodrel
