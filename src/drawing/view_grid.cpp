/*
 * Lays out and paints a dotted centimetre grid over a contour's bounding box. ComputeGrid turns
 * the step text and the box into line counts, or none when the step or box is unusable. DrawGrid
 * maps those lines through the axes and labels both ends of every line with its distance from the
 * box's lower left corner.
 */
#include "drawing/view_grid.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "geometry/point_array.h"
#include "platform/chart_axes.h"
#include "platform/numbers.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_options.h"

namespace quodrel {

namespace {
// This is the most lines allowed in either direction; a larger count drops the grid.
constexpr double kMaxGridLines = 100000;
}  // namespace

std::optional<GridLayout> ComputeGrid(const CPointArray& contour, const QString& stepText) {
  // Text that is not a whole number yields the default 0, which the check below rejects along with
  // negative steps.
  const int step = TextToIntDef(stepText, 0);
  if (step <= 0 || contour.IsEmpty()) return std::nullopt;
  CFloatPoint min, max;
  contour.BoundingBox(min, max);
  // For a box 250 wide with step 100, ceil(2.5) = 3. That gives vertical lines at 0, 100, 200 and
  // 300, so the grid reaches past the box.
  const double nx = std::ceil((max.X - min.X) / step);
  const double ny = std::ceil((max.Y - min.Y) / step);
  // More lines than any screen has pixels: a box holding unplaced corners.
  if (!(nx >= 0 && ny >= 0 && nx <= kMaxGridLines && ny <= kMaxGridLines)) return std::nullopt;
  GridLayout grid;
  grid.MinX = min.X;
  grid.MinY = min.Y;
  grid.Step = step;
  grid.Nx = static_cast<int>(nx);
  grid.Ny = static_cast<int>(ny);
  return grid;
}

void DrawGrid(QPainter& painter, const ChartAxes& axes, const CPointArray* contour, const DrawingOptions& options,
              bool stepBuildRunning) {
  if (!options.GridVisible || stepBuildRunning || !contour) return;
  const std::optional<GridLayout> grid = ComputeGrid(*contour, options.GridStep);
  if (!grid) return;

  QPen pen(ColourOf(kColourDiagonal), 1, Qt::DotLine);
  painter.setPen(pen);
  QFont font = painter.font();
  // The 8-point font is set on the painter itself, so it stays in effect after this function
  // returns.
  font.setPointSize(8);
  painter.setFont(font);
  const QFontMetrics metrics = painter.fontMetrics();
  // Labels stand half a line height off the line ends and one average character width off the side
  // lines.
  const int h = metrics.height() / 2;
  const int w = metrics.averageCharWidth();

  const int x0 = axes.Bottom.CalcPosValue(grid->MinX);
  const int y0 = axes.Left.CalcPosValue(grid->MinY);
  // yTop and xRight are the pixels of the last grid lines, at Ny and Nx whole steps from the
  // corner.
  const int yTop = axes.Left.CalcPosValue(grid->MinY + double(grid->Ny) * grid->Step);
  const int xRight = axes.Bottom.CalcPosValue(grid->MinX + double(grid->Nx) * grid->Step);

  for (int i = 0; i <= grid->Nx; ++i) {
    const double r = double(i) * grid->Step;
    const int x = axes.Bottom.CalcPosValue(grid->MinX + r);
    painter.drawLine(x, y0, x, yTop);
    // The label is the distance from the box corner, not the absolute coordinate. For step 50 and
    // i = 2 it reads "100".
    const QString label = FloatToStr(r);
    TextOutAt(painter, x, y0 + h, label, TextAlignH::Center, TextAlignV::Top);
    TextOutAt(painter, x, yTop - h, label, TextAlignH::Center, TextAlignV::Bottom);
  }
  for (int j = 0; j <= grid->Ny; ++j) {
    const double r = double(j) * grid->Step;
    const int y = axes.Left.CalcPosValue(grid->MinY + r);
    painter.drawLine(x0, y, xRight, y);
    const QString label = FloatToStr(r);
    // The label is right-aligned left of the grid and left-aligned right of it. Shifting it up by
    // half a line height with top alignment centres it on the line.
    TextOutAt(painter, x0 - w, y - h, label, TextAlignH::Right, TextAlignV::Top);
    TextOutAt(painter, xRight + w, y - h, label, TextAlignH::Left, TextAlignV::Top);
  }
}

}  // namespace quodrel
