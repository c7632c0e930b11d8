#pragma once
// The stages that regenerate what a design derives from its inputs, in their
// order: the base contour from the measurements, the contour with the additional
// shapes (the result contour), the cutting layout, and the perimeters. The
// document's editor runs them at the end of every command, from the first stage
// the command made stale.

#include "cutting/calc_raskroy.h"
#include "measure/building_driver.h"

namespace quodrel {

struct CuttingParams;

class EditScope;
class CPointArray;
struct StatusBarTexts;
struct LanguageTables;
class CeilingDocument;

// The building driver; a complete contour is then finished: the mirror applied,
// areas, the result contour, the document marked modified.
BuildReport RegenerateBaseContour(EditScope& scope);

// What a run of the building driver tells the user, also a run made while a file
// was read: its messages, and the corners it left unplaced in their label and in
// the message panel.
void TellBuild(EditScope& scope, const BuildReport& report);

// The shapes re-applied to a copy of the base contour (DopFormsContour), corners
// that lie almost on their neighbour removed, the lamps rebound, the copy taken as
// the result contour and its curved length measured.
void RegenerateResult(EditScope& scope);

// The cutting layout with the program's options, the document's layout choices and
// sheet switches, for the page given; the art rulers follow the layout's turn. In
// the user-seam mode the user film sheets lay their strips; the layout then counts
// as made when it has strips.
CalcRaskroyOutcome RegenerateLayout(EditScope& scope, int activePage);

// The layout of the user film sheets (the user-seam mode of several textures): the
// sheets are bound to the ceiling and their strips laid; recomputed (turned, cut
// anew, the remainder sheet remade) when asked or when the ceiling changed since.
// The film totals and the per-texture entries follow the sheets' strips, and on the
// area-calculation pages and after (params.ActivePage 3 or more) the area to pay
// with them, shown in the status bar as the automatic layouts show it. Nothing
// without a built contour. True when strips were laid.
bool RegenerateUserSheets(EditScope& scope, const CuttingParams& params, bool recompute);

// The perimeter of the ceiling and of its cut-outs. The perimeter is that of the
// result contour once the contour is built; of the corners when the contour is
// built, has no result yet and the message panel is free; 0 otherwise, so a contour
// whose corners are not all placed never has one.
void UpdatePerimeters(CeilingDocument& doc, bool messagePanelFree);

// Removes every corner whose X and Y both lie within tolerance (bounds included,
// give or take what a turn of the drawing leaves in a coordinate) of the corner
// before it, comparing again with the corner that follows a removed one; then the
// last corner when it is that close to the first. A corner whose removal would
// make its ring cross itself stays. The same for each inner contour; then every
// corner after the first is renamed in sequence, the inner contours' corners
// continuing. The first corner is never removed.
void RemoveNearDuplicatePoints(CPointArray& contour, double tolerance);

// The texts of the status bar for the document and the message: an unbuilt contour
// shows perimeters of 0.
StatusBarTexts StatusTextsOf(const CeilingDocument& doc, const QString& message, const LanguageTables& texts,
                             bool arcPerimUses);

}  // namespace quodrel
