#pragma once
// The dotted coordinate grid over a drawing: whole steps of centimetres from the
// lower left corner of the contour's box, covering the box rounded up to whole steps,
// with the distances from the box's corner written around it.

#include <QString>
#include <optional>

class QPainter;

namespace quodrel {

class ChartAxes;
class CPointArray;
struct DrawingOptions;

struct GridLayout {
  double MinX = 0;  // lower left corner of the grid (the contour's box)
  double MinY = 0;
  int Step = 0;  // cm
  int Nx = 0;    // vertical lines at MinX + i * Step for i = 0..Nx
  int Ny = 0;    // horizontal lines at MinY + j * Step for j = 0..Ny
};

// The grid over the contour's box. None for a contour without corners and for a
// step that is not a whole number above 0 (empty, 0, not a number).
std::optional<GridLayout> ComputeGrid(const CPointArray& contour, const QString& stepText);

// Draws the grid over the contour when the grid is switched on and no step-by-step
// construction runs.
void DrawGrid(QPainter& painter, const ChartAxes& axes, const CPointArray* contour, const DrawingOptions& options,
              bool stepBuildRunning);

}  // namespace quodrel
