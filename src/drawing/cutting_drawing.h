#pragma once
// The picture of the cutting view: the ceiling in the layout frame with its
// cut-outs and labels, the seam lines of the automatic layout (dotted) with their
// seam points, or the user film sheets; then the grid and the view's rulers.

class QPainter;

namespace quodrel {

class CFloatPointArrayArray;
class ChartAxes;
class CeilingDocument;
struct DrawingOptions;
struct ViewInteraction;

// What the cutting view reads besides the document and the label switches.
struct CuttingViewState {
  int SelectedPolotnoIndex = -1;  // the sheet and piece selected in the sheet tree
  int SelectedPieceIndex = -1;
  const CFloatPointArrayArray* UserPolotnoOutlines = nullptr;  // strips laid inside the sheets
};

void DrawCuttingLayout(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc,
                       const DrawingOptions& options, const ViewInteraction& interaction,
                       const CuttingViewState& state);

}  // namespace quodrel
