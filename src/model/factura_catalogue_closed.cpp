#include "model/factura_catalogue_closed.h"

#include "model/ceiling_document.h"
#include "model/factura_loaders.h"
#include "settings/factura_catalogue.h"
#include "settings/factura_database.h"

namespace quodrel {

namespace {

// The document's texture and colour take their identifiers in the catalogue.
void AdoptIdentifiers(FacturaContext& ctx) {
  CeilingDocument& doc = ctx.Doc;
  if (!ctx.Database || !doc.CurrentMaterial) return;
  CMaterialArray textures;
  FillMaterials(textures, ctx.Database->VisibleTextures());
  const int i = textures.IndexOfNameWidth(doc.CurrentMaterial->Name, doc.CurrentMaterial->Width);
  if (i < 0) return;
  doc.CurrentMaterial->ID = textures[i]->ID;
  if (!doc.CurrentColor || doc.CurrentColor->ID == QStringLiteral("-1")) return;
  CColorFacturaArray colours;
  for (const FacturaColorRow& row : ctx.Database->VisibleColors(textures[i]->ID)) {
    auto* c = new CColorFactura;
    c->ID = row.ID;
    c->Name = row.Name;
    colours.Add(c);
  }
  const int j = colours.IndexOfName(doc.CurrentColor->Name);
  if (j >= 0) doc.CurrentColor->ID = colours[j]->ID;
}

}  // namespace

void FacturaCatalogueClosed(FacturaContext& ctx, bool replaced) {
  if (replaced) {
    try {
      AdoptIdentifiers(ctx);
    } catch (const EFacturaDatabase& e) {
      ReportFacturaError(ctx, e.Text());
    }
  }
  LoadFacturaListOrderPanel(ctx);
}

}  // namespace quodrel
