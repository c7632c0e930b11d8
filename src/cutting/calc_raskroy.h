#pragma once
// The cutting layout: the final contour divided into the film strips the workshop
// cuts from the roll, for the design's texture, reference side, placement type,
// offsets and stretch coefficients.

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "geometry/float_point.h"
#include "platform/prompter.h"

namespace quodrel {

class CFloatPointArray;
class CFloatPointArrayArray;
class CLampArrayArray;
class CMaterial;
class CMultiFacturaArray;
class COptionPointArray;
class CPointArray;
struct CuttingParams;
struct CuttingResults;
struct LanguageTables;
struct LayoutChoices;

// What a layout is laid from.
struct LayoutSource {
  const LayoutChoices& Choices;
  bool IsBuilt = false;
  const CPointArray* ResultContour = nullptr;  // the result contour as it stands
  const CPointArray* ShapesContour = nullptr;  // the base contour with the shapes (DopFormsContour)
  const COptionPointArray* InnerContours = nullptr;
  const CLampArrayArray* LampGroups = nullptr;
  CFloatPoint UpVector{};
  bool Inverted = false;
  const CMaterial* Material = nullptr;  // the texture; none = not chosen
  // The texture list of a ceiling of several textures (none: empty).
  const CMultiFacturaArray* MultiFactura = nullptr;
  double KoefRasX = 0;  // the film's coefficients (the optimiser's)
  double KoefRasY = 0;
  QString KoefRasXText{};  // the coefficients as their edits show them
  QString KoefRasYText{};
  double TotalArea = 0;  // cm², the ceiling with its shapes
};

// Where a layout goes: every slot is replaced by a layout that is made.
struct LayoutTarget {
  std::unique_ptr<CPointArray>& ResultContour;   // the contour in the layout frame
  std::unique_ptr<CPointArray>& RaskroyContour;  // the seam points
  std::unique_ptr<CFloatPointArray>& RaskroyPoints;
  std::unique_ptr<CFloatPointArrayArray>& ShovLines;
  CuttingResults& Cutting;
  std::string& LineRaskroy;  // the reference side, replaced by "AB" when missing
};

// The source and the target of a design that keeps these parts under these names
// (the document, or a test's stand-in).
template <class Design>
LayoutSource LayoutSourceOf(const Design& d) {
  LayoutSource source{d};
  source.IsBuilt = d.IsBuilt;
  source.ResultContour = d.ResultContour.get();
  source.ShapesContour = d.DopFormsContour.get();
  source.InnerContours = d.InnerContours.get();
  source.LampGroups = d.LampGroups.get();
  source.UpVector = d.UpVector;
  source.Inverted = d.Inverted;
  source.Material = d.CurrentMaterial.get();
  source.MultiFactura = d.MultiFactura.get();
  source.KoefRasX = d.KoefRasX;
  source.KoefRasY = d.KoefRasY;
  source.KoefRasXText = d.KoefRasXText;
  source.KoefRasYText = d.KoefRasYText;
  source.TotalArea = d.TotalArea;
  return source;
}
template <class Design>
LayoutTarget LayoutTargetOf(Design& d) {
  return {d.ResultContour, d.RaskroyContour, d.RaskroyPoints, d.ShovLines, d.Cutting, d.LineRaskroy};
}

struct CalcRaskroyOutcome {
  // A layout with strips was made for the chosen side.
  bool Done = false;
  // A layout with strips was made (possibly for side AB): the target holds it.
  bool Laid = false;
  // The target holds a layout this run made, with strips or without (a ceiling no
  // strip is left of): the contour, the lamps and the up vector in its frame.
  bool Replaced = false;
  // The reference side was missing: the side is now "AB" and the layout is the one
  // for side AB (or an empty one when AB is missing too).
  bool SideReplaced = false;
  // The layout was refused (a strip width it cannot use, more strips than any
  // room takes): the target holds no layout and no area to pay.
  bool Emptied = false;
  // Refused for more strips than any room takes: the narrowest strip width, the one
  // the message names (0 for any other refusal).
  double TooNarrowWidth = 0;
  // The area to be paid was computed (on the area-calculation page and later
  // pages): PayAreaText is the status bar's first panel.
  bool PayAreaComputed = false;
  QString PayAreaText;
  // What to tell the user, in order.
  std::vector<PromptMessage> Messages;
};

// Lays the strips out into the target.
//
// With several textures (the switch down, not in the user-seam mode) the strips
// take the entries of the texture list in turn, from the top strip or from the
// bottom one by the binding order, each with its entry's strip width; strips past
// the last entry take the document's texture. Every strip then has an entry in
// StripFactura, keyed by its index in Polotna.
//
// Nothing changes, and nothing is said, when the contour is not built, the result
// contour is missing or empty, no texture is chosen or its roll width is 0. A strip
// width that comes out at 0 or less (coefficients that make it so, a texture width
// below 0) is refused with a warning, leaving no layout (Emptied): no strips, no
// seam points, no area to pay, the contour unturned. A reference side with a
// missing corner is reported (message 88); the side becomes "AB" and the layout is
// made for it, or, when AB is missing too, the layout is left empty; Done is then
// false either way. With several textures an entry whose strip width is 0 or less
// (a working width or a roll of 0 or less) is refused in the same way, with the
// texture's width (message 30); a working width wider than its roll gives is laid
// as the widest strip the roll gives (LimitedStripWidth), the entry keeping it.
// A layout that leaves no strip is not Laid (nor Done), though it is Replaced. A
// ceiling that would take more than 2,000 strips of the narrowest width is refused
// with message 30 for that texture, leaving no layout in the same way: no layout
// covers part of it, and none of a ceiling before it stays.
CalcRaskroyOutcome CalcRaskroy(const LayoutSource& source, LayoutTarget& target, const CuttingParams& params,
                               const LanguageTables& texts);

}  // namespace quodrel
