/*
 * Keeps the ribbon's texture and colour holders in step with FacturaState and the document. Both
 * fill functions put a blank item first, so list entry i is holder item i + 1. TakeRibbonColor
 * turns the text pending in the colour holder into the document's colour. MirrorDocumentFactura
 * copies the document's choice into the order page and the ribbon. Refills run under
 * MaterialEventsLock, which makes the holders' change handlers return at once.
 */
#include "model/factura_holders.h"

#include "platform/text_codec.h"
#include "model/factura_choice.h"
#include "model/ceiling_document.h"

namespace quodrel {

namespace {

// Rows of the colour holder's drop-down after its change handler.
constexpr int kColorHolderRows = 20;

// Example: the filter "ab" becomes "AB" and keeps "Cabin", whose upper form "CABIN" contains it.
QStringList Filtered(const QStringList& texts, const QString& filter) {
  if (filter.isEmpty()) return texts;
  // Upper case as the catalogue's look-ups take it: Latin letters only.
  const QString upper = AsciiUpper(filter);
  QStringList kept;
  for (const QString& text : texts)
    if (AsciiUpper(text).contains(upper)) kept << text;
  return kept;
}

QStringList ColourNames(const CColorFacturaArray& colours) {
  QStringList names;
  for (const CColorFactura* colour : colours) names << colour->Name;
  return names;
}

}  // namespace

void FillColorCombo(FacturaState& state, const QString& filter, const QString& pendingText) {
  state.dxBEColorFactura.ClearToBlank(Filtered(ColourNames(state.FacturaColors), filter));
  const int i = state.FacturaColors.IndexOfName(pendingText);
  // Example: a name at index 2 selects item 3; a name not found selects item 1, the first colour,
  // not the blank item 0.
  state.dxBEColorFactura.Select(i >= 0 ? i + 1 : 1);
}

void FillMaterialCombo(FacturaState& state, const QString& filter, const QString& pendingText) {
  state.dxMaterial.ClearToBlank(Filtered(DescriptionsOf(state.Materials), filter));
  const int i = state.Materials.IndexOfDescription(pendingText);
  if (i >= 0) state.dxMaterial.Select(i + 1);
}

void TakeRibbonColor(FacturaContext& ctx, QString& pendingText, bool& hasPendingText) {
  FacturaState& state = ctx.State;
  if (state.LockMaterialEvents) return;
  const int i = state.FacturaColors.IndexOfName(pendingText);
  // An unknown name becomes a hand-typed colour at once; the holder and the pending text are left
  // untouched.
  if (i < 0) {
    ctx.Doc.CurrentColor = HandTypedColor(pendingText);
    return;
  }
  {
    // Under the lock, the refill does not call this function again through the holder's change
    // handler.
    const MaterialEventsLock lock(state);
    FillColorCombo(state, QString(), pendingText);
  }
  state.dxBEColorFactura.LimitDropDown(kColorHolderRows);
  if (ctx.Doc.CurrentColor && ctx.Doc.CurrentColor->ID == QStringLiteral("-1")) ctx.Doc.CurrentColor.reset();
  // The holder's text after the refill is the name FillColorCombo selected, so the colour is found
  // again by name; no match leaves the document without a colour.
  const CColorFactura* chosen = state.FacturaColors.FindByName(state.dxBEColorFactura.Text);
  ctx.Doc.CurrentColor = chosen ? std::make_unique<CColorFactura>(*chosen) : nullptr;
  {
    const MaterialEventsLock lock(state);
    state.dxBEColorFactura.Select(i + 1);
  }
  pendingText.clear();
  hasPendingText = false;
}

void MirrorDocumentFactura(FacturaState& s, const CeilingDocument& doc) {
  const CMaterial* material = doc.CurrentMaterial.get();
  // The texture is found by ID, so a texture missing from Materials leaves every list as it was.
  const int i = material ? s.Materials.IndexOfId(material->ID) : -1;
  if (i < 0) return;
  MaterialEventsLock lock(s);
  const QStringList names = NamesOf(s.Materials);
  // The order list is replaced only when its names differ from the textures' names.
  if (s.CBFactura.Items != names) s.CBFactura.SetItems(names);
  s.CBFactura.Select(i);
  s.dxMaterial.ClearToBlank(DescriptionsOf(s.Materials));
  s.dxMaterial.Select(i + 1);
  s.dxMaterial.LimitDropDown(kMaterialDropDownRows);

  const QStringList colours = ColourNames(s.FacturaColors);
  s.CBColorFactura.SetItems(colours);
  s.dxBEColorFactura.ClearToBlank(colours);
  const CColorFactura* colour = doc.CurrentColor.get();
  const int j = colour ? s.FacturaColors.IndexOfId(colour->ID) : -1;
  s.CBColorFactura.Select(j);
  // With no colour found, j = -1 selects nothing in the order list and the blank item 0 in the
  // ribbon holder.
  s.dxBEColorFactura.Select(j + 1);
  // A colour typed by hand is in no list: both show its name.
  if (j < 0 && colour) {
    s.CBColorFactura.SetText(colour->Name);
    s.dxBEColorFactura.SetText(colour->Name);
  }
  s.dxBEColorFactura.LimitDropDown(kColorDropDownRows);
}

}  // namespace quodrel
