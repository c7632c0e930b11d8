#pragma once
// The perimeters and the profile length the client-kind sheets print. Each sheet
// measures the result contour itself: the document's own perimeters belong to
// its editor.

#include <QString>
#include <optional>
#include <vector>

namespace quodrel {

class CPointArray;
struct LanguageTables;

struct SheetPerimeters {
  double Perimeter = 0;  // the outline, cm (never below 0)
  double Holes = 0;      // the cut-outs' outlines, cm
  double Cutouts = 0;    // the same rounded to 0.01
};
SheetPerimeters PerimetersOf(const CPointArray& result);

// A label (with its colon) and its value.
struct SheetValueLine {
  QString Label;
  QString Value;
};

// The curved lengths the document keeps, cm.
struct CurveLengths {
  double CutoutCurvePerimeter = 0;
  double CurvePerimeter = 0;
  double ExtraCurvePerimeter = 0;
};

// The perimeter lines in metres: the room's, then (splitCutouts, with curved
// cut-outs) the straight and the curved cut-outs, the cut-outs, the curves.
std::vector<SheetValueLine> PerimeterLines(const SheetPerimeters& perimeters, const CurveLengths& curves,
                                           bool splitCutouts, const LanguageTables& tables);

// The profile pieces of lenBaget metres for a length of cm (the quotient rounded
// to 0.01 first); none when the piece length is not above 0 or the count is no
// number an int holds.
std::optional<int> ProfilePieces(double cm, double lenBaget);

}  // namespace quodrel
