/*
 * Gives the manufacturer's sheets their corner count, which is the client sheet's count, and their
 * perimeter lines. The one-argument PerimeterLines measures the result contour and the other
 * measures the contour it is given; both read the curve lengths from the document.
 */
#include "production/ceiling_counts.h"

#include <algorithm>

#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "print/print_inputs.h"
#include "production/production_input.h"
#include "shapes/cut_area.h"

namespace quodrel {

// The production sheets count corners exactly as the client sheet does.
int ProductionCornerCount(const CeilingDocument& doc) { return ClientCornerCount(doc); }

QString MetresText(double cm, const LanguageTables& tables) {
  return FloatToStr(RoundTo(cm * 0.01, -2)) + QLatin1Char(' ') + LangText(tables, "IDS_343");
}

std::vector<std::pair<QString, QString>> PerimeterLines(const CeilingDocument& doc, const LanguageTables& tables) {
  if (!doc.ResultContour) return {};
  return PerimeterLines(doc, *doc.ResultContour, tables);
}

std::vector<std::pair<QString, QString>> PerimeterLines(const CeilingDocument& doc, const CPointArray& contour,
                                                        const LanguageTables& tables) {
  std::vector<std::pair<QString, QString>> lines;
  const auto label = [&](const char* key) { return LangText(tables, key) + QLatin1Char(':'); };
  const CutMeasures cut = MeasureCut(contour);
  // A negative measured outline prints as 0.
  const double perimeter = std::max(cut.Perimeter, 0.0);
  const double holes = cut.CutoutPerimeter;
  const double cutouts = RoundTo(holes, -2);
  lines.emplace_back(label("IDS_364"), MetresText(perimeter, tables));
  // The straight and curved cut-out lines appear whenever the document has curved cut-out length;
  // no switch turns them off here.
  if (doc.CutoutCurvePerimeter > 0) {
    const double straight = RoundTo(holes - doc.CutoutCurvePerimeter, -2);
    if (straight > 0) lines.emplace_back(label("IDS_365"), MetresText(straight, tables));
    lines.emplace_back(label("IDS_366"), MetresText(doc.CutoutCurvePerimeter, tables));
  }
  // A cut-out length that rounds to 0.00, such as 0.004 cm, gets no line.
  if (cutouts > 0) lines.emplace_back(label("IDS_367"), MetresText(cutouts, tables));
  if (doc.CurvePerimeter > 0 || doc.ExtraCurveInCeiling > 0)
    lines.emplace_back(label("IDS_368"), MetresText(doc.CurvePerimeter + doc.ExtraCurveInCeiling, tables));
  return lines;
}

}  // namespace quodrel
