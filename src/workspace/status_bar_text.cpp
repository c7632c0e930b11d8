/*
 * Computes the four status-bar texts from the document. Panel 0 keeps a building message unless it
 * is empty or shows the area line. Panels 1 to 3 show the perimeter, the curve perimeter and the
 * cut-out perimeter in metres. The computation also writes the perimeter and the cut-out perimeter
 * back into the document, so those fields are current only after a refresh has run.
 */
#include "workspace/status_bar_text.h"

#include "platform/numbers.h"
#include "settings/user_settings.h"
#include "workspace/ceiling_document.h"
#include "workspace/measure_context.h"

namespace quodrel {

namespace {

constexpr int kSlotPerimeter = 25;        // IDS_340 "Периметр:"
constexpr int kSlotCurvePerimeter = 26;   // IDS_341 "Периметр кривых:"
constexpr int kSlotCutoutPerimeter = 27;  // IDS_342 "Периметр вырезов:"
constexpr int kSlotMetre = 28;            // IDS_343 "м"

bool AllPlaced(const CPointArray& contour) {
  // An empty corner array counts as not placed, so an empty document shows a perimeter of 0.
  if (contour.GetCount() == 0) return false;
  for (int i = 0; i < contour.GetCount(); ++i)
    if (contour.GetItem(i)->IsUnknown()) return false;
  return true;
}

QString MetresLine(const QString& caption, double centimetres, const QString& unit) {
  // Centimetres become metres rounded to two places: 1234 cm gives the caption, a space, 12.34, a
  // space and the unit.
  return caption + u' ' + FloatToStr(RoundTo(centimetres * 0.01, -2)) + u' ' + unit;
}

}  // namespace

bool IsMessagePanelFree(const QString& panel0) { return panel0.isEmpty() || panel0.front() == QChar(0x041E); }

StatusBarTexts UpdateStatusBarTexts(CeilingDocument& doc, const std::array<QString, kLangTextCount>& langTexts,
                                    const QString& panel0, bool arcPerimUses) {
  StatusBarTexts texts;
  const bool free = IsMessagePanelFree(panel0);
  texts.Panel0 = free ? QString() : panel0;

  const bool built = doc.IsBuilt && doc.Points && AllPlaced(*doc.Points);
  double perimeter = 0;
  if (doc.ResultContour && built)
    perimeter = doc.ResultContour->Perimeter();
  else if (free && built)
    perimeter = doc.Points->Perimeter();
  doc.Perimeter = perimeter < 0 ? 0 : perimeter;
  doc.CutoutPerimeter = doc.ResultContour ? doc.ResultContour->HolesPerimeter() : 0;

  const QString& unit = langTexts[kSlotMetre];
  // With arc measurement off, the extra curve perimeter is added to the curve perimeter; with it
  // on, only the curve perimeter is shown.
  const double curves = arcPerimUses ? doc.CurvePerimeter : doc.CurvePerimeter + doc.ExtraCurvePerimeter;
  texts.Panel1 = MetresLine(langTexts[kSlotPerimeter], doc.Perimeter, unit);
  texts.Panel2 = MetresLine(langTexts[kSlotCurvePerimeter], curves, unit);
  texts.Panel3 = MetresLine(langTexts[kSlotCutoutPerimeter], doc.CutoutPerimeter, unit);
  return texts;
}

void UpdateStatusBar(MeasureContext& ctx) {
  const StatusBarTexts texts =
      UpdateStatusBarTexts(ctx.Doc, ctx.Texts.LangTexts, ctx.View.StatusPanels[0], ctx.User.ArcPerimUses);
  ctx.View.StatusPanels = {texts.Panel0, texts.Panel1, texts.Panel2, texts.Panel3};
}

void ShowZeroPerimeters(MeasureContext& ctx) {
  const auto& t = ctx.Texts.LangTexts;
  const QString& unit = t[kSlotMetre];
  ctx.View.StatusPanels[1] = MetresLine(t[kSlotPerimeter], 0, unit);
  ctx.View.StatusPanels[2] = MetresLine(t[kSlotCurvePerimeter], 0, unit);
  ctx.View.StatusPanels[3] = MetresLine(t[kSlotCutoutPerimeter], 0, unit);
}

}  // namespace quodrel
