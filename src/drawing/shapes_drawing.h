#pragma once
// The picture of the additional-shapes view: the contour with the shapes applied,
// its cut-outs hatched, corner squares and names, side lengths, the polygon of a
// shape being placed, the extra contours of levels and moved walls, the anchor of
// the selected manual cut-out, the lamps, then the grid and the view's rulers.

class QPainter;

namespace quodrel {

class ChartAxes;
class CeilingDocument;
class CLamp;
struct DrawingOptions;
struct ViewInteraction;

// What the shapes page has selected.
struct ShapesViewMarks {
  int DragFigureIndex = -1;             // the selected manual cut-out, -1 none
  int AnchorIndex = -1;                 // its anchor among the document's anchors
  bool HidePreview = false;             // the polygon being placed is a shape of the list already
  const CLamp* SelectedLamp = nullptr;  // drawn green (only while the page is shown)
};

void DrawShapesView(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc, const DrawingOptions& options,
                    const ViewInteraction& interaction, const ShapesViewMarks& marks);

}  // namespace quodrel
