#include "model/factura_choice.h"

#include <optional>

#include "platform/numbers.h"
#include "settings/factura_database.h"
#include "model/factura_loaders.h"
#include "settings/order_header.h"
#include "model/ceiling_document.h"

namespace quodrel {

namespace {

// The catalogue's width and coefficients of a texture, read before anything of
// the choice is changed. False when the catalogue failed (shown): the caller then
// refuses the choice as a whole. No row (or no catalogue) gives nothing.
bool FetchValues(FacturaContext& ctx, const QString& id, std::optional<FacturaValues>* values) {
  if (ctx.State.LoadingFactura || !ctx.Database) return true;
  try {
    *values = ctx.Database->TextureValues(id);
    return true;
  } catch (const EFacturaDatabase& e) {
    ReportFacturaError(ctx, e.Text());
    return false;
  }
}

// The refreshed values go into the list entry and the document's copy, and the
// coefficients become the document's (both 0 without harpoon). The Y edit is
// written quietly; the X edit warns about a coefficient above 0.5.
void TakeValues(FacturaContext& ctx, CMaterial& entry, const FacturaValues& v, bool noHarpoon) {
  CeilingDocument& doc = ctx.Doc;
  for (CMaterial* m : {&entry, doc.CurrentMaterial.get()}) {
    m->Width = v.Width;
    m->KoefX = v.KoefX;
    m->KoefY = v.KoefY;
  }
  ctx.Prompt.AskEach(doc.SetStretchCoefficientXText(FloatToStr(v.KoefX), ctx.Texts).Messages);
  ctx.Prompt.AskEach(doc.SetStretchCoefficientYText(FloatToStr(v.KoefY), ctx.Texts, true).Messages);
  doc.KoefRasX = v.KoefX;
  doc.KoefRasY = v.KoefY;
  if (noHarpoon) {
    ctx.Prompt.AskEach(doc.SetStretchCoefficientXText(QStringLiteral("0"), ctx.Texts).Messages);
    ctx.Prompt.AskEach(doc.SetStretchCoefficientYText(QStringLiteral("0"), ctx.Texts, true).Messages);
    doc.KoefRasX = 0;
    doc.KoefRasY = 0;
  }
}

}  // namespace

std::unique_ptr<CColorFactura> HandTypedColor(const QString& name) {
  auto colour = std::make_unique<CColorFactura>();
  colour->ID = QStringLiteral("-1");
  colour->Name = name;
  colour->Color = 0xFFFFFF;
  colour->Art = false;
  return colour;
}

bool ChooseTexture(FacturaContext& ctx, int k) {
  FacturaState& s = ctx.State;
  if (k < 0 || k >= s.Materials.GetCount()) return false;
  CMaterial& entry = *s.Materials.GetItem(k);
  std::optional<FacturaValues> values;
  if (!FetchValues(ctx, entry.ID, &values)) return false;

  s.CBFactura.Select(k);
  s.CBColorFactura.Select(-1);
  ctx.Doc.CurrentMaterial = std::make_unique<CMaterial>(entry);
  if (values) TakeValues(ctx, entry, *values, ctx.Doc.Order.Garpun == kGarpunModern);
  LoadFacturaColorsOrderPanel(ctx);
  ctx.Doc.MarkModified();
  return true;
}

void ChooseTextureColor(FacturaContext& ctx, int j) {
  FacturaState& s = ctx.State;
  if (j < 0 || j >= s.FacturaColors.GetCount()) return;
  s.CBColorFactura.Select(j);
  ctx.Doc.CurrentColor = std::make_unique<CColorFactura>(*s.FacturaColors.GetItem(j));
  ctx.Doc.MarkModified();
}

void TakeRibbonTexture(FacturaContext& ctx, QString& pendingText) {
  FacturaState& s = ctx.State;
  if (s.LockMaterialEvents) return;
  s.dxBEColorFactura.SetText(QString());
  const int i = s.Materials.IndexOfDescription(pendingText);
  if (i < 0) return;
  CMaterial& entry = *s.Materials.GetItem(i);
  std::optional<FacturaValues> values;
  if (!FetchValues(ctx, entry.ID, &values)) return;

  {
    MaterialEventsLock lock(s);
    s.dxMaterial.ClearToBlank(DescriptionsOf(s.Materials));
    s.dxMaterial.Select(i + 1);
  }
  s.dxMaterial.LimitDropDown(kMaterialDropDownRows);
  ctx.Doc.CurrentMaterial = std::make_unique<CMaterial>(entry);
  if (values) TakeValues(ctx, entry, *values, ctx.Doc.Order.Ribbon.Garpun == kGarpunItemNone);
  ctx.Doc.CurrentColor.reset();
  pendingText = s.dxBEColorFactura.Text;
  LoadFacturaColors(ctx);
}

}  // namespace quodrel
