/*
 * Paints the base-drawing view. DrawBaseDrawing sets a light red outline pen and a white fill. It
 * then draws either the step picture, while step-by-step construction runs, or the normal picture,
 * and finally the grid and the view's rulers. Both pictures find a line's ends by the corner names
 * it holds, and skip a line whose names match no corner.
 */
#include "drawing/base_drawing.h"

#include "drawing/view_interaction.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/chart_axes.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "model/ceiling_document.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_options.h"
#include "drawing/side_length_labels.h"
#include "drawing/view_grid.h"
#include "drawing/view_rulers.h"

namespace quodrel {

namespace {

QPen SolidPen(unsigned colour, int width) { return QPen(ColourOf(colour), width, Qt::SolidLine); }

// The line between the two corners a line names, when both exist (and, with
// placedOnly, are placed).
bool LineEnds(const CPointArray& points, const CLine& line, bool placedOnly, const CPoint*& a, const CPoint*& b) {
  a = points.FindByName(line.P1);
  b = points.FindByName(line.P2);
  if (!a || !b) return false;
  return !placedOnly || (!a->IsUnknown() && !b->IsUnknown());
}

void DrawStepPicture(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc,
                     const DrawingOptions& options) {
  const CPointArray& points = *doc.Points;
  QPolygon polygon;
  for (const CPoint* p : points)
    if (!p->IsUnknown()) polygon << axes.ToPixel(p->X, p->Y);
  painter.drawPolygon(polygon);

  painter.setPen(SolidPen(kColourDiagonal, 1));
  if (doc.Lines) {
    const int count = doc.Lines->Count();
    // The lines of the last steps: the last n - 3.
    for (int j = std::max(0, count - (points.Count() - 3)); j < count; ++j) {
      const CPoint *a, *b;
      // A line is drawn only when both of its corners are placed.
      if (LineEnds(points, *(*doc.Lines)[j], true, a, b))
        painter.drawLine(axes.ToPixel(a->X, a->Y), axes.ToPixel(b->X, b->Y));
    }
  }
  if (options.NamePoint) {
    for (const CPoint* p : points) {
      if (p->IsUnknown()) continue;
      const QPoint at = axes.ToPixel(p->X, p->Y);
      TextOutAt(painter, at.x(), at.y(), FromCp1251(p->Name), TextAlignH::Left, TextAlignV::Top);
    }
  }
}

void DrawNormalPicture(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc,
                       const DrawingOptions& options) {
  const CPointArray& points = *doc.Points;
  QPolygon polygon;
  // Here every corner is joined, placed or not.
  for (const CPoint* p : points) polygon << axes.ToPixel(p->X, p->Y);
  painter.drawPolygon(polygon);

  if (options.NamePoint) {
    painter.setPen(SolidPen(kColourBlack, 1));
    for (const CPoint* p : points) {
      const QPoint at = axes.ToPixel(p->X, p->Y);
      DrawPointMark(painter, at.x(), at.y());
      // Names sit 3 pixels right of and below the corner square.
      TextOutAt(painter, at.x() + 3, at.y() + 3, FromCp1251(p->Name), TextAlignH::Left, TextAlignV::Top);
    }
  }

  if (options.LengthLine) DrawRingSideLengths(painter, axes, points);

  painter.setPen(SolidPen(kColourDiagonal, 1));
  if (!doc.Lines) return;
  // The first PointCount lines are skipped. The rest are drawn in grey, each labelled with its
  // computed length when LengthDiagon is on.
  for (int j = doc.PointCount; j < doc.Lines->Count(); ++j) {
    const CLine& line = *(*doc.Lines)[j];
    const CPoint *a, *b;
    if (!LineEnds(points, line, false, a, b)) continue;
    const QPoint pa = axes.ToPixel(a->X, a->Y);
    const QPoint pb = axes.ToPixel(b->X, b->Y);
    painter.drawLine(pa, pb);
    if (options.LengthDiagon) DrawLengthLabel(painter, pa, pb, FloatToStr(line.CalcLength));
  }
}

}  // namespace

void DrawBaseDrawing(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc,
                     const DrawingOptions& options, const ViewInteraction& interaction) {
  // Nothing is drawn without a built document that has corners. The pen and brush set next serve
  // the contour of either picture.
  if (!doc.IsBuilt || !doc.Points || doc.Points->IsEmpty()) return;
  painter.save();
  painter.setPen(SolidPen(kColourOutline, 2));
  painter.setBrush(ColourOf(kColourWhite));
  if (interaction.StepBuildRunning)
    DrawStepPicture(painter, axes, doc, options);
  else
    DrawNormalPicture(painter, axes, doc, options);
  // The grid and rulers go over the picture; the grid is told whether step building runs.
  DrawGrid(painter, axes, doc.Points.get(), options, interaction.StepBuildRunning);
  DrawChartRulers(painter, axes, doc.Chart1Rulers.get(), RulerPlacesOfView(doc, kBaseView), kBaseView, options,
                  interaction);
  painter.restore();
}

}  // namespace quodrel
