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

// The texture chosen in a panel's list and the colour its colour list shows.
struct PanelChoice {
  bool Chosen = false;
  QString Name;
  double Width = 0;
  QString Colour;
};

PanelChoice ChoiceOf(const FacturaSelector& textures, const FacturaSelector& colours, const CMaterialArray& listed) {
  const int k = textures.ItemIndex;
  if (k < 0 || k >= listed.GetCount()) return {};
  return {true, listed.GetItem(k)->Name, listed.GetItem(k)->Width, colours.Text};
}

using ColourLoader = void (*)(FacturaContext&, const CMaterial&);

// A panel's lists after the texture list was filled again: the chosen texture
// chosen again with its colours loaded and its colour shown, or nothing chosen.
void ChooseAgain(FacturaContext& ctx, const PanelChoice& choice, FacturaSelector& textures,
                 FacturaSelector& colourNames, CColorFacturaArray& colours, ColourLoader load) {
  const CMaterialArray& listed = ctx.State.Materials;
  const int k = choice.Chosen ? listed.IndexOfNameWidth(choice.Name, choice.Width) : -1;
  textures.Select(k);
  if (k < 0) {
    colours.Clear();
    colourNames.Clear();
    return;
  }
  load(ctx, *listed.GetItem(k));
  const int j = colours.IndexOfName(choice.Colour);
  colourNames.Select(j);
  if (j < 0) colourNames.Text = choice.Colour;
}

// The ribbon's texture holder lists the catalogue's textures and shows the
// document's, or its blank item when the catalogue does not list it; its colour
// holder then keeps only its blank item.
void ShowOnRibbon(FacturaState& s, const CeilingDocument& doc) {
  const int i = doc.CurrentMaterial ? s.Materials.IndexOfId(doc.CurrentMaterial->ID) : -1;
  MaterialEventsLock lock(s);
  s.dxMaterial.ClearToBlank(DescriptionsOf(s.Materials));
  s.dxMaterial.Select(i + 1);
  s.dxMaterial.LimitDropDown(kMaterialDropDownRows);
  if (i >= 0) return;
  s.dxBEColorFactura.ClearToBlank();
  s.dxBEColorFactura.LimitDropDown(kColorDropDownRows);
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
  FacturaState& s = ctx.State;
  const PanelChoice severalTextures = ChoiceOf(s.CBFacturaMF, s.CBColorFacturaMF, s.Materials);
  const PanelChoice userSheets = ChoiceOf(s.CBFacturaUserPol, s.CBColorUserPol, s.Materials);

  LoadFacturaListOrderPanel(ctx);
  const CMaterial* texture = ctx.Doc.CurrentMaterial.get();
  if (!texture || s.Materials.IndexOfId(texture->ID) < 0) {
    // The catalogue lists no colours of a texture it does not list.
    s.FacturaColors.Clear();
    s.CBColorFactura.Clear();
  }
  ShowOnRibbon(s, ctx.Doc);
  ChooseAgain(ctx, severalTextures, s.CBFacturaMF, s.CBColorFacturaMF, s.MultiFacturaColors, LoadFacturaColorsMF);
  ChooseAgain(ctx, userSheets, s.CBFacturaUserPol, s.CBColorUserPol, s.UserPolotnoColors, LoadUserPolotnoColors);
}

}  // namespace quodrel
