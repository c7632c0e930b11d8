/*
 * Paints the additional-shapes view in a fixed order: the shaped contour's outline and hatched
 * cut-outs, the preview polygon of a shape being placed, side lengths, the dotted extra contours,
 * the anchor circle of the selected manual cut-out, the lamps, then the grid and rulers last so
 * they lie on top. DrawShapesView is the public entry. The helpers set their own pen before
 * drawing. The painter state is saved and restored around the whole pass, so pens, brushes and
 * fonts set inside do not reach the caller.
 */
#include "drawing/shapes_drawing.h"

#include <QPainter>
#include <algorithm>

#include "drawing/contour_drawing.h"
#include "drawing/drawing_options.h"
#include "drawing/lamp_drawing.h"
#include "drawing/side_length_labels.h"
#include "drawing/view_grid.h"
#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"
#include "geometry/float_point_array.h"
#include "geometry/point_array.h"
#include "model/ceiling_document.h"
#include "platform/text_codec.h"

namespace quodrel {

namespace {

// The polygon of the shape being placed, silver and hatched; not at all while one
// of its points is unplaced.
void DrawPreview(QPainter& painter, const ChartAxes& axes, const CPointArray& points, bool names) {
  // A single unplaced point hides the whole preview, not just the sides that touch it.
  if (std::any_of(points.begin(), points.end(), [](const CPoint* p) { return p->IsUnknown(); })) return;
  painter.setPen(Pen(kColourHatch, 2));
  // The diagonal cross pattern in the hatch colour fills the polygon; this brush stays set on the
  // painter until the restore in DrawShapesView.
  painter.setBrush(QBrush(ColourOf(kColourHatch), Qt::DiagCrossPattern));
  painter.drawPolygon(PixelsOf(axes, points));
  if (!names) return;
  for (const CPoint* p : points) {
    const QPoint at = axes.ToPixel(p->X, p->Y);
    DrawPointMark(painter, at.x(), at.y());
    // The name sits 3 pixels right of and below the corner mark, centred on that point, and is
    // converted from CP1251 first.
    TextOutAt(painter, at.x() + 3, at.y() + 3, FromCp1251(p->Name), TextAlignH::Center, TextAlignV::Top);
  }
}

// The contours levels and moved walls add: dotted blue, open.
void DrawExtraContours(QPainter& painter, const ChartAxes& axes, const COptionPointArray& extra) {
  painter.setPen(Pen(kColourBlue, 1, Qt::DotLine));
  // drawPolyline leaves each contour open: its last point is not joined back to the first.
  for (const CPointArray* contour : extra) painter.drawPolyline(PixelsOf(axes, *contour));
}

// Draws a circle in the rectangle from 4 pixels before to 4 pixels after the anchor on each axis.
// A null list or an index outside 0..count-1 draws nothing, so callers may pass -1.
void DrawAnchor(QPainter& painter, const ChartAxes& axes, const CFloatPointArray* anchors, int index) {
  if (!anchors || index < 0 || index >= anchors->GetCount()) return;
  const CFloatPoint& anchor = *anchors->GetItem(index);
  const QPoint at = axes.ToPixel(anchor.X, anchor.Y);
  painter.setPen(Pen(kColourBlack, 2));
  // The composition mode is set explicitly so that the circle blends normally, whatever mode
  // earlier drawing left on the painter.
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.drawEllipse(QRect(QPoint(at.x() - 4, at.y() - 4), QPoint(at.x() + 4, at.y() + 4)));
}

}  // namespace

void DrawShapesView(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc, const DrawingOptions& options,
                    const ViewInteraction& interaction, const ShapesViewMarks& marks) {
  // This returns before save(), so an unbuilt document or a missing or empty contour paints
  // nothing and leaves no unbalanced save.
  if (!doc.IsBuilt || !doc.DopFormsContour || doc.DopFormsContour->IsEmpty()) return;
  const CPointArray& contour = *doc.DopFormsContour;
  painter.save();
  DrawOutline(painter, axes, contour, options.NamePoint);
  DrawCutOuts(painter, axes, contour, options.NamePoint, false);
  // The preview is skipped when the polygon already belongs to the shape list, so it is not drawn
  // a second time.
  if (doc.FigurePoints && !doc.FigurePoints->IsEmpty() && !marks.HidePreview)
    DrawPreview(painter, axes, *doc.FigurePoints, options.NamePoint);
  if (options.LengthLine) DrawSideLengths(painter, axes, contour);
  if (doc.InnerContours) DrawExtraContours(painter, axes, *doc.InnerContours);
  // The anchor is drawn only while a manual cut-out is selected; DrawAnchor checks the index
  // range.
  if (marks.DragFigureIndex >= 0) DrawAnchor(painter, axes, doc.FigureAnchors.get(), marks.AnchorIndex);
  DrawLamps(painter, axes, doc.LampGroups.get(), options.NamePoint, marks.SelectedLamp);
  DrawGrid(painter, axes, &contour, options, interaction.StepBuildRunning);
  DrawChartRulers(painter, axes, doc.Chart2Rulers.get(), RulerPlacesOfView(doc, kShapesView), kShapesView, options,
                  interaction);
  painter.restore();
}

}  // namespace quodrel
