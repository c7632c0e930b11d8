#pragma once
// The perimeters and the corner count the manufacturer's sheets print, computed
// from the result contour and the shapes without changing the document.

#include <QString>
#include <utility>
#include <vector>

namespace quodrel {

class CeilingDocument;
class CPointArray;
struct LanguageTables;

// The corners the workshop counts, as the client sheet counts them: those of the
// result contour and its inner contours, less the base figure's corners still on
// the contour when the ceiling has one, less the points of the arcs still on the
// contour, of every ellipse and of the measured curves; never below 0.
int ProductionCornerCount(const CeilingDocument& doc);

// A length in cm as the sheets print it in metres: "12.34 м".
QString MetresText(double cm, const LanguageTables& tables);

// The perimeter lines of the sheets, label (with its colon) and value: the room's
// perimeter, the straight and curved cut-outs, all cut-outs and the curves, each
// where the Parts print it. Empty without a result contour.
std::vector<std::pair<QString, QString>> PerimeterLines(const CeilingDocument& doc, const LanguageTables& tables);
// The same with the lengths of the contour given (a film-size copy of the result
// contour) and the curve lengths of the document.
std::vector<std::pair<QString, QString>> PerimeterLines(const CeilingDocument& doc, const CPointArray& contour,
                                                        const LanguageTables& tables);

}  // namespace quodrel
