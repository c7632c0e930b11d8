/*
 * Builds the texts and figures that the cutting sheet shows: the material line, a comment split
 * into lines, the film consumption, and the curved perimeter adjusted by the stretch coefficients.
 */
#include "production/cut_sheet_texts.h"

#include <algorithm>
#include <cmath>

#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "production/production_input.h"
#include "settings/materials.h"

namespace quodrel {

QString ProductionMaterialText(const CeilingDocument& doc, const QString& colour, const LanguageTables& tables) {
  QString text;
  // The colour appears only together with a material; without a material the text begins with ", "
  // and the coefficients.
  if (doc.CurrentMaterial) {
    if (!colour.isEmpty()) text = colour + QStringLiteral(", ");
    text += doc.CurrentMaterial->WidthText(LangText(tables, "IDS_401"));
  }
  const QString by = LangText(tables, "IDS_398");
  return text + QStringLiteral(", ") + by + QStringLiteral(" X=") + doc.KoefRasXText + QStringLiteral(", ") + by +
         QStringLiteral(" Y=") + doc.KoefRasYText;
}

QStringList CommentLines(const QString& comment, int aveCharWidth, int width) {
  const int c = static_cast<int>(comment.size());
  if (c == 0) return {};
  // The line count is ceil(chars * average width / width), at least 1, and exactly 1 when the
  // width is not positive. For example, 25 chars at width 10 in 100 px gives 3 lines.
  const int k = width > 0 ? std::max(1, static_cast<int>(std::ceil(double(c) * aveCharWidth / width))) : 1;
  const int s = c / k;
  QStringList lines;
  for (int i = 0; i < k; ++i) lines << comment.mid(i * s, s);
  // The remainder of c/k is appended to the last line; for example, 25 chars in 3 lines gives 8, 8
  // and 9.
  lines.last() += comment.mid(k * s);
  return lines;
}

QString FilmConsumptionText(const CeilingDocument& doc, const LanguageTables& tables) {
  return FloatToStr(RoundTo(doc.Cutting.FilmArea * 0.0001, -2)) + QLatin1Char(' ') + LangText(tables, "IDS_344") +
         QStringLiteral(";  ") + FloatToStr(RoundTo(doc.Cutting.FilmLength * 0.01, -2)) + QLatin1Char(' ') +
         LangText(tables, "IDS_345");
}

double FilmCurvePerimeter(const CeilingDocument& doc, int formula) {
  const double k = (doc.Cutting.ShrinkKoefX + doc.Cutting.ShrinkKoefY) * 0.5;
  const double curves = doc.ExtraCurveInCeiling + doc.CurvePerimeter;
  // k is the mean of the two coefficients. Formula 0 divides by 1+k and any other formula
  // multiplies by 1-k; for example, 1000 with k=0.05 gives 952.38 or 950.
  return formula == 0 ? curves / (1 + k) : curves * (1 - k);
}

}  // namespace quodrel
