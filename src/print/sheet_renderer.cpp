#include "print/sheet_renderer.h"

#include "print/sheet_canvas.h"
#include "settings/language_tables.h"

namespace quodrel {

namespace {
constexpr int kTextSheetCount = 80;  // IDS_387 "Количество листов"
constexpr double kMetresPerInch = 0.0254;
}  // namespace

QString PageCountLabel(const LanguageTables& tables, int page, int count) {
  return tables.LangTexts[kTextSheetCount] + QStringLiteral(": ") + QString::number(page + 1) + QLatin1Char('/') +
         QString::number(count);
}

QImage PreviewSheetImage(const CanvasTarget& target) {
  QImage page = WhiteSheetImage(CmToPixels(kSheetWidthCm, target), CmToPixels(kSheetHeightCm, target));
  // The page says the resolution it is drawn at, so that a picture file of it is
  // shown at the size of A4.
  const int dotsPerMeter = qRound(target.PixelsPerInch * target.Factor() / kMetresPerInch);
  page.setDotsPerMeterX(dotsPerMeter);
  page.setDotsPerMeterY(dotsPerMeter);
  return page;
}

}  // namespace quodrel
