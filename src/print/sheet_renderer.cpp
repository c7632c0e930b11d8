#include "print/sheet_renderer.h"

#include "print/sheet_canvas.h"
#include "settings/language_tables.h"

namespace quodrel {

namespace {
constexpr int kTextSheetCount = 80;  // IDS_387 "Количество листов"
}

QString PageCountLabel(const LanguageTables& tables, int page, int count) {
  return tables.LangTexts[kTextSheetCount] + QStringLiteral(": ") + QString::number(page + 1) + QLatin1Char('/') +
         QString::number(count);
}

QImage PreviewSheetImage(const CanvasTarget& target) {
  return WhiteSheetImage(CmToPixels(kSheetWidthCm, target), CmToPixels(kSheetHeightCm, target));
}

}  // namespace quodrel
