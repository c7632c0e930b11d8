#pragma once
// The shape being placed on the shapes page, as the document holds it while the
// panel is edited: the polygon preview (FigurePoints), the measured sides of a
// hand-entered polygon (FigureLines) and the scratch contour of a polygon read from
// another file (FigureWorkContour). None of these commands changes the design, marks
// the document modified or sends a change notice; the page repaints its view.

#include <QString>
#include <string>

#include "model/document_editor.h"
#include "shapes/polygon_sides.h"

namespace quodrel {

class CFigure;

// No shape is being placed: the preview and the polygon's sides go.
void ClearShapePreview(DocumentEditor& editor);

// A hand-entered polygon of the list is selected: the panel edits a copy of its
// sides, and its preview is placed on the ceiling (none without a ceiling).
void PreviewListedPolygon(DocumentEditor& editor, const CFigure& polygon);

// The polygon of another file of the list is selected: its corners become the
// preview and the scratch contour (nothing when the shape holds no corners).
void PreviewListedFilePolygon(DocumentEditor& editor, const CFigure& polygon);

// New lists of a polygon of n corners replace the preview and its sides; false (and
// nothing changed) below 3 corners.
bool StartPolygonLists(DocumentEditor& editor, int n);

// The length typed for the side or diagonal name of the polygon of n corners: taken
// into its sides, and where it set or removed one, the preview placed again.
PolygonEntryOutcome EnterPolygonLength(DocumentEditor& editor, int n, const std::string& name, const QString& length,
                                       const PolygonPlacement& placement, const LanguageTables& texts);

}  // namespace quodrel
