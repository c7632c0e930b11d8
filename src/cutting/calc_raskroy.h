#pragma once
// The cutting layout: the final contour divided into the film strips the workshop
// cuts from the roll, for the document's texture, reference side, placement type,
// offsets and stretch coefficients.

#include <QString>

namespace quodrel {

class CeilingDocument;
class Prompter;
struct CuttingParams;
struct LanguageTables;

struct CalcRaskroyOutcome {
  // A layout was made (in user-sheet mode: what that layout answered).
  bool Done = false;
  // The reference side was missing: the document's side is now "AB" and the layout
  // is the one for side AB (or an empty one when AB is missing too).
  bool SideReplaced = false;
  // The area to be paid was computed (on the area-calculation page and later
  // pages): PayAreaText is the status bar's first panel.
  bool PayAreaComputed = false;
  QString PayAreaText;
};

// Lays the strips out and replaces every layout result of the document (its
// ResultContour, RaskroyContour, RaskroyPoints, ShovLines and Cutting).
//
// Nothing changes, and nothing is said, when the contour is not built, the result
// contour is missing or empty, no texture is chosen or its roll width is 0. A strip
// width that comes out at 0 or less (coefficients that make it so, a texture width
// below 0) is refused with a warning, changing nothing. A reference side with a
// missing corner is reported (message 88); the side becomes "AB" and the layout is
// made for it, or, when AB is missing too, the layout is left empty; the result is
// then false either way.
CalcRaskroyOutcome CalcRaskroy(CeilingDocument& doc, const CuttingParams& params, Prompter& prompter,
                               const LanguageTables& texts);

}  // namespace quodrel
