#pragma once
// The picture of the base-drawing view, painted from the document at every repaint:
// the contour filled white with a light red outline, corner squares and names, side
// and diagonal lengths, the diagonals in grey; while the step-by-step construction
// runs, the reduced step picture. The grid and the view's rulers come on top.

class QPainter;

namespace quodrel {

class ChartAxes;
class CeilingDocument;
struct DrawingOptions;
struct ViewInteraction;

void DrawBaseDrawing(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc,
                     const DrawingOptions& options, const ViewInteraction& interaction);

}  // namespace quodrel
