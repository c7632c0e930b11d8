/*
 * Builds the status bar texts. Perimeters come in centimetres and are shown in metres, using
 * captions and a unit taken from the language table slots.
 */
#include "measure/status_bar_text.h"

#include "platform/numbers.h"

namespace quodrel {

namespace {

constexpr int kSlotPerimeter = 25;        // IDS_340 "Периметр:"
constexpr int kSlotCurvePerimeter = 26;   // IDS_341 "Периметр кривых:"
constexpr int kSlotCutoutPerimeter = 27;  // IDS_342 "Периметр вырезов:"
constexpr int kSlotMetre = 28;            // IDS_343 "м"

// Example: 1234 cm becomes 12.34, giving the caption, a space, 12.34, a space and the unit.
QString MetresLine(const QString& caption, double centimetres, const QString& unit) {
  return caption + u' ' + FloatToStr(RoundTo(centimetres * 0.01, -2)) + u' ' + unit;
}

}  // namespace

bool IsMessagePanelFree(const QString& panel0) { return panel0.isEmpty() || panel0.front() == QChar(0x041E); }

// A message that is not the area line stays on the panel through the refresh.
QString RefreshedMessagePanel(const QString& panel0) { return IsMessagePanelFree(panel0) ? QString() : panel0; }

StatusBarTexts StatusBarTextsOf(const StatusPerimeters& p, const std::array<QString, kLangTextCount>& langTexts,
                                const QString& panel0, bool arcPerimUses) {
  StatusBarTexts texts;
  texts.Panel0 = RefreshedMessagePanel(panel0);
  const QString& unit = langTexts[kSlotMetre];
  // With arcPerimUses only the measured curves count; otherwise the extra curve perimeter is
  // added.
  const double curves = arcPerimUses ? p.CurvePerimeter : p.CurvePerimeter + p.ExtraCurvePerimeter;
  texts.Panel1 = MetresLine(langTexts[kSlotPerimeter], p.Perimeter, unit);
  texts.Panel2 = MetresLine(langTexts[kSlotCurvePerimeter], curves, unit);
  texts.Panel3 = MetresLine(langTexts[kSlotCutoutPerimeter], p.CutoutPerimeter, unit);
  return texts;
}

}  // namespace quodrel
