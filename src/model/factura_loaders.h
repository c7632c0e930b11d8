#pragma once
// Opening the textures catalogue and the four loaders that fill the main window's
// texture and colour lists and selectors from it.
//
// The main window calls:
//  - at start-up, after the settings files are read: OpenFacturaDatabase, then
//    LoadFacturaListAtStartUp, then the document reset (ResetFacturaChoice);
//  - after the document is reset (New, a failed open): ResetFacturaChoice;
//  - before a project file is read: PrepareFacturaForOpen;
//  - after the catalogue window closes: LoadFacturaListOrderPanel;
//  - after the settings dialog's catalogue folder changed: a new OpenFacturaDatabase
//    for that folder, then LoadFacturaList.
// A database error is shown through the prompter (caption "Ошибка") and ends the
// loader at that point; what it loaded before stays.

#include <QString>
#include <memory>

#include "settings/factura_state.h"

namespace quodrel {

class Registry;

// The catalogue folder: the registry value PathFactura when it is set, else the
// per-user data folder.
QString FacturaDir(const Registry& registry);

// The catalogue of FacturaDir(registry), created with the default catalogue when
// missing. Throws EFacturaDatabase when it cannot be opened or created.
std::unique_ptr<TDMFactura> OpenFacturaDatabase(const Registry& registry);

// The ribbon loader: Materials and the ribbon texture holder (blank item, then
// descriptions), CBFacturaMF and CBFacturaUserPol; re-selects the document's
// texture by name and width (and then loads its colours), else the blank item.
void LoadFacturaList(FacturaContext& ctx);
// The colours of the document's texture into FacturaColors and the ribbon colour
// holder; re-selects the document's colour by name, else the first colour, else
// makes the document's colour a hand-typed one ("-1", white).
void LoadFacturaColors(FacturaContext& ctx);
// The order-page loader: Materials, CBFactura (names), CBFacturaMF (names) and
// CBFacturaUserPol (descriptions). A selected texture stays selected where it now
// stands in the list (found by ID) and its colours are loaded; a texture no longer
// listed leaves nothing selected.
void LoadFacturaListOrderPanel(FacturaContext& ctx);
// The colours of the document's texture into FacturaColors and CBColorFactura.
// With no colour selected the first one becomes the document's colour
// (ChooseTextureColor); a selected colour stays selected where it now stands;
// the ribbon colour holder then shows the same text.
void LoadFacturaColorsOrderPanel(FacturaContext& ctx);

// The visible colours of a texture into MultiFacturaColors and CBColorFacturaMF
// (the several-textures panel); the first one is selected. An empty colour value
// is white; one that is not a whole number is shown as an error and ends the list.
void LoadFacturaColorsMF(FacturaContext& ctx, const CMaterial& texture);
// The same for the user film sheets page: UserPolotnoColors and CBColorUserPol.
void LoadUserPolotnoColors(FacturaContext& ctx, const CMaterial& texture);

// Start-up: LoadFacturaList, then the ribbon colour holder is emptied.
void LoadFacturaListAtStartUp(FacturaContext& ctx);
// The texture and colour part of the document reset (after CeilingDocument::Reset):
// empty ribbon holders, no selection on the order page, the order page's texture
// list reloaded and its colour list emptied.
void ResetFacturaChoice(FacturaContext& ctx);
// Before a project file is read: no selection on the order page, its texture list
// reloaded and its colour list emptied.
void PrepareFacturaForOpen(FacturaContext& ctx);

// Shows a catalogue failure through the prompter.
void ReportFacturaError(FacturaContext& ctx, const QString& text);

}  // namespace quodrel
