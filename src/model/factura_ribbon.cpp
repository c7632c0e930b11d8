#include "model/factura_ribbon.h"

#include "model/factura_choice.h"
#include "model/ceiling_document.h"

namespace quodrel {

namespace {

// Rows the holder's drop-down shows at a time after this handler refilled it.
constexpr int kColorHolderRows = 20;

// Refills the colour holder with every colour of the texture and selects the
// remembered name (the first colour when it is not one of them).
void FillColorCombo(FacturaState& s, const QString& remembered) {
  QStringList names;
  for (const CColorFactura* colour : s.FacturaColors) names << colour->Name;
  s.dxBEColorFactura.ClearToBlank(names);
  const int i = s.FacturaColors.IndexOfName(remembered);
  s.dxBEColorFactura.Select(i >= 0 ? i + 1 : 1);
  s.dxBEColorFactura.LimitDropDown(kColorHolderRows);
}

}  // namespace

void TakeRibbonColor(FacturaContext& ctx, QString& pendingText) {
  FacturaState& s = ctx.State;
  if (s.LockMaterialEvents) return;
  const int i = s.FacturaColors.IndexOfName(pendingText);
  if (i < 0) {
    ctx.Doc.CurrentColor = HandTypedColor(pendingText);
    return;
  }
  MaterialEventsLock lock(s);
  FillColorCombo(s, pendingText);
  const CColorFactura* chosen = s.FacturaColors.FindByName(s.dxBEColorFactura.Text);
  ctx.Doc.CurrentColor = chosen ? std::make_unique<CColorFactura>(*chosen) : nullptr;
  s.dxBEColorFactura.Select(i + 1);
  pendingText.clear();
}

}  // namespace quodrel
