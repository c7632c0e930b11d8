#pragma once
// The picture of the cutting view: the ceiling in the layout frame with its
// cut-outs and labels, the seam lines of the automatic layout (dotted) with their
// seam points, or the user film sheets; then the grid and the view's rulers.

class QPainter;

namespace quodrel {

class CFloatPointArrayArray;
class ChartAxes;
class CeilingDocument;
class CPointArray;
struct DrawingOptions;
struct ViewInteraction;

// What the cutting view reads besides the document and the label switches.
struct CuttingViewState {
  int SelectedPolotnoIndex = -1;  // the sheet and piece selected in the sheet tree
  int SelectedPieceIndex = -1;
  const CFloatPointArrayArray* UserPolotnoOutlines = nullptr;  // strips laid inside the sheets
};

// The seam runs of the automatic layout: at every point its name (when seamNames)
// and a blue square, then the dotted outline of the run.
void DrawSeams(QPainter& painter, const ChartAxes& axes, const CFloatPointArrayArray* runs, bool seamNames);
// The pieces of the user film sheets filled with their texture's colour but for
// their inner rings, the selected piece hatched; no line is drawn.
void FillUserSheets(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc,
                    const CuttingViewState& state);
// The lines between the pieces of the user film sheets in dotted blue, each once and
// none over a wall; with names, the points that are no corner already known get a
// square and name.
void DrawUserSheets(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc, bool names);
// The region of a user sheet being drawn: grey, hatched, blue squares with names.
void DrawSheetBeingDrawn(QPainter& painter, const ChartAxes& axes, const CPointArray& outline, bool names);
// The strips laid in the user sheets: open dotted blue lines with blue squares.
void DrawSheetStrips(QPainter& painter, const ChartAxes& axes, const CFloatPointArrayArray& strips, bool seamNames);

void DrawCuttingLayout(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc,
                       const DrawingOptions& options, const ViewInteraction& interaction,
                       const CuttingViewState& state);

}  // namespace quodrel
