/*
 * Measures the result contour's outline and cut-out perimeters and turns them into labelled lines
 * in metres, and counts profile pieces for a length. PerimetersOf feeds PerimeterLines, which adds
 * a line only for lengths above 0.
 */
#include "print/sheet_totals.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "settings/language_tables.h"
#include "shapes/cut_area.h"

namespace quodrel {

SheetPerimeters PerimetersOf(const CPointArray& result) {
  SheetPerimeters p;
  const CutMeasures cut = MeasureCut(result);
  p.Perimeter = std::max(cut.Perimeter, 0.0);
  p.Holes = cut.CutoutPerimeter;
  // A cut-out length under 0.005 cm rounds to 0 here, and then gets no line below.
  p.Cutouts = RoundTo(p.Holes, -2);
  return p;
}

std::vector<SheetValueLine> PerimeterLines(const SheetPerimeters& perimeters, const CurveLengths& curves,
                                           bool splitCutouts, const LanguageTables& tables) {
  const QString m = QLatin1Char(' ') + LangText(tables, "IDS_343");
  const auto line = [&](const char* key, double cm) {
    // Lengths come in cm and print in metres to 0.01: 1234 cm prints as 12.34 followed by the unit
    // text.
    return SheetValueLine{LangText(tables, key) + QLatin1Char(':'), FloatToStr(RoundTo(cm * 0.01, -2)) + m};
  };
  std::vector<SheetValueLine> lines{line("IDS_364", perimeters.Perimeter)};
  if (splitCutouts && curves.CutoutCurvePerimeter > 0) {
    // The straight part is what remains of the cut-outs after the curved part.
    const double straight = RoundTo(perimeters.Holes - curves.CutoutCurvePerimeter, -2);
    if (straight > 0) lines.push_back(line("IDS_365", straight));
    lines.push_back(line("IDS_366", curves.CutoutCurvePerimeter));
  }
  if (perimeters.Cutouts > 0) lines.push_back(line("IDS_367", perimeters.Cutouts));
  if (curves.CurvePerimeter > 0 || curves.ExtraCurvePerimeter > 0)
    lines.push_back(line("IDS_368", curves.ExtraCurvePerimeter + curves.CurvePerimeter));
  return lines;
}

std::optional<int> ProfilePieces(double cm, double lenBaget) {
  if (!(lenBaget > 0)) return std::nullopt;
  // Example: 1250 cm with 3 m pieces is 4.1666, rounded to 4.17, ceiling 5. Because of the
  // rounding first, a quotient of 4.001 gives 4 pieces.
  const double pieces = std::ceil(RoundTo(cm / (lenBaget * 100), -2));
  // The negated test also rejects NaN.
  if (!(std::fabs(pieces) <= std::numeric_limits<int>::max())) return std::nullopt;
  return static_cast<int>(pieces);
}

}  // namespace quodrel
