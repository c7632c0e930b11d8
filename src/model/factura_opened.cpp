/*
 * After a project is read, its own textures are appended after the catalogue's in Materials, and
 * every texture list is refilled. The colour lists are emptied, then reloaded from the catalogue
 * only when the document's texture is a catalogue one, and the project's colour is kept.
 * MirrorDocumentFactura then shows the document's choice.
 */
#include "model/factura_opened.h"

#include <memory>

#include "model/ceiling_document.h"
#include "model/factura_holders.h"
#include "model/factura_loaders.h"

namespace quodrel {

void ShowOpenedFactura(FacturaContext& ctx, const std::vector<CMaterial>& additions) {
  FacturaState& s = ctx.State;
  // The count before the additions: an index below it is a catalogue texture.
  const int listed = s.Materials.GetCount();
  for (const CMaterial& material : additions) s.Materials.Add(new CMaterial(material));
  {
    MaterialEventsLock lock(s);
    const QStringList names = NamesOf(s.Materials);
    const QStringList descriptions = DescriptionsOf(s.Materials);
    s.CBFactura.SetItems(names);
    s.CBFacturaMF.SetItems(names);
    s.CBFacturaUserPol.SetItems(descriptions);
    s.dxMaterial.ClearToBlank(descriptions);
    s.FacturaColors.Clear();
    s.CBColorFactura.Clear();
    s.dxBEColorFactura.ClearToBlank();
  }
  CeilingDocument& doc = ctx.Doc;
  if (!doc.CurrentMaterial) return;
  const int i = s.Materials.IndexOfId(doc.CurrentMaterial->ID);
  // A texture found only among the additions has no catalogue colours, so none are loaded.
  if (i >= 0 && i < listed) {
    // The catalogue's colours of the texture; the project's colour stays its own.
    const std::unique_ptr<CColorFactura> kept =
        doc.CurrentColor ? std::make_unique<CColorFactura>(*doc.CurrentColor) : nullptr;
    LoadFacturaColors(ctx);
    // Restores the project's colour, which LoadFacturaColors may have replaced with a catalogue or
    // hand-typed colour.
    doc.CurrentColor = kept ? std::make_unique<CColorFactura>(*kept) : nullptr;
  }
  MirrorDocumentFactura(s, doc);
}

}  // namespace quodrel
