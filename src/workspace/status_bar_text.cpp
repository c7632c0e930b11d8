#include "workspace/status_bar_text.h"

#include "geometry/shared_functions.h"
#include "platform/numbers.h"
#include "workspace/ceiling_document.h"

namespace quodrel {

namespace {

constexpr int kSlotPerimeter = 25;        // IDS_340 "Периметр:"
constexpr int kSlotCurvePerimeter = 26;   // IDS_341 "Периметр кривых:"
constexpr int kSlotCutoutPerimeter = 27;  // IDS_342 "Периметр вырезов:"
constexpr int kSlotMetre = 28;            // IDS_343 "м"

bool AllPlaced(const CPointArray& contour) {
  if (contour.GetCount() == 0) return false;
  for (int i = 0; i < contour.GetCount(); ++i)
    if (contour.GetItem(i)->IsUnknown()) return false;
  return true;
}

// Length of the closed ring; a side with an unplaced end counts 0.
double RingLength(const CPointArray& contour) {
  const int n = contour.GetCount();
  if (n < 2) return 0;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const CPoint* a = contour.GetItem(i);
    const CPoint* b = contour.GetItem((i + 1) % n);
    if (a->IsUnknown() || b->IsUnknown()) continue;
    sum += Distance(a->X, a->Y, b->X, b->Y);
  }
  return sum;
}

double HolesLength(const CPointArray& contour) {
  double sum = 0;
  for (int i = 0; i < contour.InnerContours->GetCount(); ++i) sum += RingLength(*contour.InnerContours->GetItem(i));
  return sum;
}

QString MetresLine(const QString& caption, double centimetres, const QString& unit) {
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
    perimeter = RingLength(*doc.ResultContour);
  else if (free && built)
    perimeter = RingLength(*doc.Points);
  doc.Perimeter = perimeter < 0 ? 0 : perimeter;
  doc.CutoutPerimeter = doc.ResultContour ? HolesLength(*doc.ResultContour) : 0;

  const QString& unit = langTexts[kSlotMetre];
  const double curves = arcPerimUses ? doc.CurvePerimeter : doc.CurvePerimeter + doc.ExtraCurvePerimeter;
  texts.Panel1 = MetresLine(langTexts[kSlotPerimeter], doc.Perimeter, unit);
  texts.Panel2 = MetresLine(langTexts[kSlotCurvePerimeter], curves, unit);
  texts.Panel3 = MetresLine(langTexts[kSlotCutoutPerimeter], doc.CutoutPerimeter, unit);
  return texts;
}

}  // namespace quodrel
