/*
 * Reads textures and colours from TDMFactura into FacturaState and refills the window's lists from
 * them. QueryTextures and QueryColors turn a database exception into a shown error and an empty
 * result, which makes a loader return before it touches any list. Rows become Materials or a
 * colour array, and the loaders then re-select the document's texture and colour. The order page
 * lists are CBFactura and CBColorFactura; the ribbon holders are dxMaterial and dxBEColorFactura.
 * A ribbon holder starts with a blank item, so entry i is its item i + 1.
 */
#include "model/factura_loaders.h"

#include <optional>
#include <vector>

#include "platform/folders.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/registry.h"
#include "model/factura_choice.h"
#include "settings/factura_catalogue.h"
#include "settings/factura_database.h"
#include "settings/language_tables.h"
#include "model/ceiling_document.h"

namespace quodrel {

namespace {

constexpr int kErrorCaption = 4;  // "Ошибка"

// The visible textures; nothing when there is no catalogue or it failed (shown).
std::optional<std::vector<FacturaRow>> QueryTextures(FacturaContext& ctx) {
  // No catalogue gives nothing, which leaves the lists untouched; an empty catalogue gives an
  // empty vector, which empties them.
  if (!ctx.Database) return std::nullopt;
  try {
    return ctx.Database->VisibleTextures();
  } catch (const EFacturaDatabase& e) {
    ReportFacturaError(ctx, e.Text());
    return std::nullopt;
  }
}

std::optional<std::vector<FacturaColorRow>> QueryColors(FacturaContext& ctx, const QString& idFactura) {
  if (!ctx.Database) return std::nullopt;
  try {
    return ctx.Database->VisibleColors(idFactura);
  } catch (const EFacturaDatabase& e) {
    ReportFacturaError(ctx, e.Text());
    return std::nullopt;
  }
}

// Empties Materials and appends one texture per row. False when a row's numbers
// failed (shown): the entries before it stay.
bool LoadMaterialRows(FacturaContext& ctx, const std::vector<FacturaRow>& rows) {
  const QString fault = FillMaterials(ctx.State.Materials, rows);
  if (fault.isEmpty()) return true;
  ReportFacturaError(ctx, fault);
  return false;
}

// The colour of a row: an empty value is white; a value that is not a whole
// number is an error (shown), and nothing is made.
CColorFactura* ColorOf(FacturaContext& ctx, const FacturaColorRow& row) {
  // An empty or null value keeps white; example: " 255 " is trimmed to "255" and read as 255.
  long long value = 0xFFFFFF;
  const QString text = row.Color.isNull() ? QString() : row.Color.toString().trimmed();
  if (!text.isEmpty() && !TextToInt(text, &value)) {
    ReportFacturaError(
        ctx, QStringLiteral("The colour \"%1\" has the value \"%2\", which is not a whole number").arg(row.Name, text));
    return nullptr;
  }
  auto* c = new CColorFactura;
  c->ID = row.ID;
  c->Name = row.Name;
  c->Color = static_cast<int>(value);
  c->Art = row.Art;
  return c;
}

// Empties colours and fills it, calling added(colour) for each new entry. False
// when a colour value failed: the entries before it stay.
template <class Added>
bool FillColors(FacturaContext& ctx, const std::vector<FacturaColorRow>& rows, CColorFacturaArray& colours,
                Added added) {
  // Cleared before the first row, so a failure at the third row keeps the first two entries.
  colours.Clear();
  for (const FacturaColorRow& row : rows) {
    CColorFactura* colour = ColorOf(ctx, row);
    if (!colour) return false;
    colours.Add(colour);
    // Each name is added right after its colour, so array index and selector index stay equal.
    added(*colour);
  }
  return true;
}

}  // namespace

QString FacturaDir(const Registry& registry) {
  const QString path = registry.ReadString(QStringLiteral("PathFactura")).trimmed();
  // A blank or whitespace-only registry value also falls back to the per-user folder.
  return path.isEmpty() ? PerUserDataDir() : path;
}

std::unique_ptr<TDMFactura> OpenFacturaDatabase(const Registry& registry) {
  return std::make_unique<TDMFactura>(FacturaDir(registry));
}

void ReportFacturaError(FacturaContext& ctx, const QString& text) {
  ctx.Prompt.Error(text, ctx.Texts.Captions.GetText(kErrorCaption));
}

void LoadFacturaList(FacturaContext& ctx) {
  FacturaState& s = ctx.State;
  // Name and width are taken before Materials is replaced, because the texture is found again by
  // name and width, not by ID.
  const CMaterial* current = ctx.Doc.CurrentMaterial.get();
  const QString name = current ? current->Name : QString();
  const double width = current ? current->Width : 0;

  const auto rows = QueryTextures(ctx);
  if (!rows) return;
  const bool complete = LoadMaterialRows(ctx, *rows);
  const QStringList descriptions = DescriptionsOf(s.Materials);
  {
    MaterialEventsLock lock(s);
    s.dxMaterial.ClearToBlank(descriptions);
    s.CBFacturaMF.SetItems(descriptions);
    s.CBFacturaUserPol.SetItems(descriptions);
    // An incomplete load returns with the lists partly filled, no texture re-selected and no
    // drop-down limit set.
    if (!complete) return;
    if (!name.isEmpty()) {
      const int i = s.Materials.IndexOfNameWidth(name, width);
      // A texture not found gives i = -1, which selects the blank item 0 and loads no colours.
      s.dxMaterial.Select(i + 1);
      if (i >= 0) LoadFacturaColors(ctx);
    } else {
      s.dxMaterial.SetText(QString());
      s.dxBEColorFactura.SetText(QString());
    }
  }
  s.dxMaterial.LimitDropDown(kMaterialDropDownRows);
}

void LoadFacturaColors(FacturaContext& ctx) {
  FacturaState& s = ctx.State;
  CeilingDocument& doc = ctx.Doc;
  if (!doc.CurrentMaterial) return;
  // The colour's name is kept before FacturaColors is replaced, because the colour is found again
  // by name.
  const QString name = doc.CurrentColor ? doc.CurrentColor->Name : QString();

  const auto rows = QueryColors(ctx, doc.CurrentMaterial->ID);
  if (!rows) return;
  MaterialEventsLock lock(s);
  s.dxBEColorFactura.ClearToBlank();
  if (!FillColors(ctx, *rows, s.FacturaColors, [&](const CColorFactura& c) { s.dxBEColorFactura.Items << c.Name; }))
    return;

  if (name.isEmpty()) {
    if (!s.FacturaColors.IsEmpty()) {
      s.dxBEColorFactura.Select(1);
      doc.CurrentColor = std::make_unique<CColorFactura>(*s.FacturaColors.First());
    }
  } else {
    const int j = s.FacturaColors.IndexOfName(name);
    s.dxBEColorFactura.Select(j + 1);
    if (j >= 0) doc.CurrentColor = std::make_unique<CColorFactura>(*s.FacturaColors.GetItem(j));
  }
  // When the holder ends below item 1, the document's colour becomes a hand-typed one with an
  // empty name. Example: a kept name "Red" that the texture lacks gives j = -1 and so item 0.
  if (s.dxBEColorFactura.ItemIndex < 1) doc.CurrentColor = HandTypedColor(QString());
  s.dxBEColorFactura.LimitDropDown(kColorDropDownRows);
}

void LoadFacturaListOrderPanel(FacturaContext& ctx) {
  FacturaState& s = ctx.State;
  const int p = s.CBFactura.ItemIndex;
  // The texture shown stays selected by its identifier, wherever it now stands.
  const QString selectedId = (p >= 0 && ctx.Doc.CurrentMaterial) ? ctx.Doc.CurrentMaterial->ID : QString();

  const auto rows = QueryTextures(ctx);
  if (!rows) return;
  const bool complete = LoadMaterialRows(ctx, *rows);
  const QStringList names = NamesOf(s.Materials);
  s.CBFactura.SetItems(names);
  s.CBFacturaMF.SetItems(names);
  s.CBFacturaUserPol.SetItems(DescriptionsOf(s.Materials));
  if (!complete) return;
  const int position = selectedId.isEmpty() ? -1 : s.Materials.IndexOfId(selectedId);
  s.CBFactura.Select(position);
  if (position >= 0) LoadFacturaColorsOrderPanel(ctx);
}

void LoadFacturaColorsOrderPanel(FacturaContext& ctx) {
  FacturaState& s = ctx.State;
  CeilingDocument& doc = ctx.Doc;
  if (!doc.CurrentMaterial) return;
  const int q = s.CBColorFactura.ItemIndex;
  // A selected colour stays selected by its identifier (a hand-typed one is in no list).
  const QString selectedId = (q >= 0 && doc.CurrentColor) ? doc.CurrentColor->ID : QString();

  const auto rows = QueryColors(ctx, doc.CurrentMaterial->ID);
  if (!rows) return;
  s.CBColorFactura.Clear();
  if (!FillColors(ctx, *rows, s.FacturaColors, [&](const CColorFactura& c) { s.CBColorFactura.Items << c.Name; }))
    return;

  // Only when no colour was selected does the first colour become the document's, through
  // ChooseTextureColor, which also marks the document modified.
  if (q == -1 && !s.FacturaColors.IsEmpty()) {
    s.CBColorFactura.Select(0);
    ChooseTextureColor(ctx, 0);
  } else {
    s.CBColorFactura.Select(selectedId.isEmpty() ? -1 : s.FacturaColors.IndexOfId(selectedId));
  }
  MaterialEventsLock lock(s);
  // The ribbon holder's text is set under the lock, so its handler does not take the text as a
  // typed colour.
  s.dxBEColorFactura.SetText(s.CBColorFactura.Text);
}

namespace {

// The visible colours of a texture into a colour list and its selector; the first
// one is selected.
void LoadColorsInto(FacturaContext& ctx, const CMaterial& texture, CColorFacturaArray& colors,
                    FacturaSelector& selector) {
  const auto rows = QueryColors(ctx, texture.ID);
  if (!rows) return;
  selector.Clear();
  const bool complete = FillColors(ctx, *rows, colors, [&](const CColorFactura& c) { selector.Items << c.Name; });
  // The first colour is selected only when the whole list loaded.
  if (complete && !selector.Items.isEmpty()) selector.Select(0);
}

}  // namespace

void LoadFacturaColorsMF(FacturaContext& ctx, const CMaterial& texture) {
  LoadColorsInto(ctx, texture, ctx.State.MultiFacturaColors, ctx.State.CBColorFacturaMF);
}

void LoadUserPolotnoColors(FacturaContext& ctx, const CMaterial& texture) {
  LoadColorsInto(ctx, texture, ctx.State.UserPolotnoColors, ctx.State.CBColorUserPol);
}

void LoadFacturaListAtStartUp(FacturaContext& ctx) {
  LoadFacturaList(ctx);
  // The holder is emptied after the load, so start-up shows no ribbon colour even when
  // LoadFacturaList loaded one.
  ctx.State.dxBEColorFactura.Clear();
}

void PrepareFacturaForOpen(FacturaContext& ctx) {
  FacturaState& s = ctx.State;
  // Clearing both selections first makes LoadFacturaListOrderPanel see no selection, so it selects
  // no texture and loads no colours.
  s.CBFactura.Select(-1);
  s.CBColorFactura.Select(-1);
  LoadFacturaListOrderPanel(ctx);
  s.CBColorFactura.Clear();
}

void ResetFacturaChoice(FacturaContext& ctx) {
  FacturaState& s = ctx.State;
  {
    MaterialEventsLock lock(s);
    s.dxMaterial.SetText(QString());
    s.dxBEColorFactura.Clear();
  }
  // Cleared before the reload, so later ChooseTexture calls fetch the catalogue's values again.
  s.LoadingFactura = false;
  PrepareFacturaForOpen(ctx);
}

}  // namespace quodrel
