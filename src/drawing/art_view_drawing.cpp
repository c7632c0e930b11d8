/*
 * Paints the art view from the document in one pass. DrawArtView fills the ceiling and lays over
 * it the art images, composed on an off-screen bitmap. It then redraws the outline, the corner
 * names, the seams or user sheets, the white holes, the selected image's frame, the side lengths,
 * lamps, grid and rulers. The images are drawn for the model box of the result contour and
 * stretched onto that box's pixels, so the bitmap's size limits only their resolution. The
 * painter's state is saved and restored around the whole picture.
 */
#include "drawing/art_view_drawing.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "art/art_renderer.h"
#include "art/image_edit.h"
#include "art/ruler.h"
#include "drawing/contour_drawing.h"
#include "drawing/cutting_drawing.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_options.h"
#include "drawing/lamp_drawing.h"
#include "drawing/side_length_labels.h"
#include "drawing/view_grid.h"
#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"
#include "model/ceiling_document.h"

namespace quodrel {

namespace {

// The ceiling in the film colour (white without one).
void DrawCeiling(QPainter& painter, const QPolygon& outline, const CeilingDocument& doc) {
  painter.setPen(Pen(kColourOutline, 2));
  const unsigned colour = doc.CurrentColor ? static_cast<unsigned>(doc.CurrentColor->Color) : kColourWhite;
  painter.setBrush(ColourOf(colour));
  painter.drawPolygon(outline);
}

// Drawn after the composed images, so the outline stays visible where an image covers the
// ceiling's edge.
void DrawOutlineOverImages(QPainter& painter, const QPolygon& outline) {
  painter.setPen(Pen(kColourOutline, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(outline);
}

// The seams of the automatic layout, or the user film sheets of several textures.
void DrawLayoutLines(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc,
                     const DrawingOptions& options, bool names) {
  // The automatic seams are shown when the cutting is done and user seams are off. Otherwise the
  // user sheets are shown, but only in multi-texture mode with user seams on.
  if (doc.Cutting.IsRaskroyDone && !doc.UserSeams) {
    DrawSeams(painter, axes, doc.ShovLines.get(), options.NamePointRask);
    return;
  }
  if (!doc.MultiFacturaMode || !doc.UserSeams) return;
  if (doc.UserPolotnoPoints) DrawSheetBeingDrawn(painter, axes, *doc.UserPolotnoPoints, names);
  if (doc.UserPolotna) DrawUserSheets(painter, axes, doc, names);
  // Strips are drawn only when the outline list exists and has members.
  if (doc.UserPolotnoOutlines && !doc.UserPolotnoOutlines->IsEmpty())
    DrawSheetStrips(painter, axes, *doc.UserPolotnoOutlines, options.NamePointRask);
}

// The holes cover the images in white.
void DrawHoles(QPainter& painter, const ChartAxes& axes, const CPointArray& contour, bool names) {
  // Drawn after the images and sheets, so each hole covers them in white. InnerContours is
  // dereferenced, so the list must exist, empty or not.
  for (const CPointArray* inner : *contour.InnerContours) {
    painter.setPen(Pen(kColourOutline, 2));
    painter.setBrush(ColourOf(kColourWhite));
    painter.drawPolygon(PixelsOf(axes, *inner));
    if (names) DrawNamedCorners(painter, axes, *inner, TextAlignH::Center, true);
  }
}

}  // namespace

QSize ArtBitmapSize(int w, int h, QSize view) {
  // Example: a 2000 x 1000 box in an 800 x 600 view gives sx 0.4 and sy 0.6, so s = 0.4 and the
  // bitmap is 800 x 400. A box that fits both ways keeps its size, because the factor never
  // enlarges.
  if (w <= 0 || h <= 0 || view.width() <= 0 || view.height() <= 0) return {0, 0};
  const double sx = static_cast<double>(view.width()) / w;
  const double sy = static_cast<double>(view.height()) / h;
  if (sx >= 1 && sy >= 1) return {w, h};
  const double s = std::min(sx, sy);
  return {static_cast<int>(std::trunc(w * s)), static_cast<int>(std::trunc(h * s))};
}

QRect ArtBoxPixels(const ChartAxes& axes, const CeilingDocument& doc) {
  if (!doc.ResultContour || doc.ResultContour->IsEmpty()) return {};
  CFloatPoint min, max;
  doc.ResultContour->BoundingBox(min, max);
  // With Y running upwards, the top-left model corner is (min.X, max.Y). Taking the min and abs of
  // the two pixel corners keeps the rectangle right whichever axis is inverted.
  const QPoint a = axes.ToPixel(min.X, max.Y);
  const QPoint b = axes.ToPixel(max.X, min.Y);
  return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y())};
}

void DrawComposedArtImages(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc, QSize view) {
  if (!doc.Images || doc.Images->IsEmpty()) return;
  const QRect box = ArtBoxPixels(axes, doc);
  const QSize size = ArtBitmapSize(box.width(), box.height(), view);
  // An empty box or view gives an empty size, so nothing is drawn.
  if (size.isEmpty()) return;
  CFloatPoint min, max;
  // The result contour exists here: without it the box would have been empty and the function
  // would have returned above.
  doc.ResultContour->BoundingBox(min, max);
  QImage bitmap(size, QImage::Format_ARGB32_Premultiplied);
  bitmap.fill(Qt::transparent);
  {
    // The inner scope ends the bitmap's painter before the bitmap is mirrored and drawn.
    QPainter onBitmap(&bitmap);
    DrawArtImages(onBitmap, min, max, ArtSceneOf(doc));
  }
  // The bitmap runs X to the right and Y upwards; an inverted axis mirrors it.
  const bool flipX = axes.Bottom.Inverted();
  const bool flipY = axes.Left.Inverted();
  if (flipX || flipY) bitmap = bitmap.mirrored(flipX, flipY);
  // drawImage stretches the bitmap over the box, so a shrunk bitmap still fills it, at lower
  // resolution.
  painter.drawImage(box, bitmap);
}

void DrawSelectedArtImage(QPainter& painter, const ChartAxes& axes, const CImageEdit& image) {
  painter.setPen(Pen(kColourBlack, 1));
  painter.setBrush(Qt::NoBrush);
  QPolygon frame;
  // Points 2..5 are the frame's corners, taken 0, 1, 2, 3 and back to 0 to close it.
  for (int corner : {0, 1, 2, 3, 0}) frame << axes.ToPixel(image.Points[corner + 2].X, image.Points[corner + 2].Y);
  painter.drawPolyline(frame);
  painter.setBrush(ColourOf(kColourBlack));
  // The handles are Points 2..9, so the image must hold at least ten points.
  for (int handle = 0; handle < 8; ++handle) {
    const QPoint at = axes.ToPixel(image.Points[handle + 2].X, image.Points[handle + 2].Y);
    DrawPointMark(painter, at.x(), at.y());
  }
  const CFloatPoint centre = image.GetCentre();
  const QPoint c = axes.ToPixel(centre.X, centre.Y);
  painter.drawEllipse(QRect(c.x() - 4, c.y() - 4, 8, 8));
  painter.drawLine(c.x() - 6, c.y(), c.x() + 6, c.y());
  painter.drawLine(c.x(), c.y() - 6, c.x(), c.y() + 6);
}

void DrawArtRulers(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc, const DrawingOptions& options,
                   const ViewInteraction& interaction) {
  if (doc.Rulers) DrawArtRulerList(painter, axes, *doc.Rulers);
  SetRulerLook(painter);
  if (doc.Images) {
    for (const CImageEdit* image : *doc.Images) {
      const CFloatPoint centre = image->GetCentre();
      const QPoint c = axes.ToPixel(centre.X, centre.Y);
      // An anchor distance is drawn from the image centre only when its offset is positive. An
      // anchor point at exactly (0, 0) is passed over.
      const auto anchor = [&](double offset, const CFloatPoint& at) {
        if (offset > 0 && !(at.X == 0 && at.Y == 0))
          DrawRulerSegment(painter, c, axes.ToPixel(at.X, at.Y), offset, false, false);
      };
      anchor(image->Offset1, image->AnchorPoint1);
      anchor(image->Offset2, image->AnchorPoint2);
    }
  }
  // The ruler being drawn needs a started click and the ruler tool on.
  if (!interaction.RulerStart || !options.RulerTool) return;
  // The art ruler's first end is where its click was taken, snapped or not.
  const CFloatPoint start = interaction.RulerHasFirst && interaction.RulerCorner1
                                ? CFloatPoint(interaction.RulerCorner1->X, interaction.RulerCorner1->Y)
                                : *interaction.RulerStart;
  // The art view takes its ruler places from the layout view.
  DrawRulerBeingDrawn(painter, axes, RulerPlacesOfView(doc, kLayoutView), interaction, start);
}

void DrawArtView(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc, const DrawingOptions& options,
                 const ViewInteraction& interaction, const ArtViewPaint& paint) {
  // Nothing is drawn until the document is built with a non-empty result contour.
  if (!doc.IsBuilt || !doc.ResultContour || doc.ResultContour->IsEmpty()) return;
  const CPointArray& contour = *doc.ResultContour;
  // Either name switch turns on corner names here.
  const bool names = options.NamePoint || options.NamePointRask;
  const QPolygon outline = PixelsOf(axes, contour);
  painter.save();
  DrawCeiling(painter, outline, doc);
  // The order matters: the images cover the fill, the outline is redrawn over them, and the holes
  // come after the layout lines so they cover both in white.
  DrawComposedArtImages(painter, axes, doc, paint.ViewSize);
  DrawOutlineOverImages(painter, outline);
  painter.setBrush(Qt::NoBrush);
  if (names) DrawNamedCorners(painter, axes, contour, TextAlignH::Center, true);
  DrawLayoutLines(painter, axes, doc, options, names);
  DrawHoles(painter, axes, contour, names);
  if (paint.Selected) DrawSelectedArtImage(painter, axes, *paint.Selected);
  if (options.LengthLine) DrawSideLengths(painter, axes, contour);
  DrawLamps(painter, axes, doc.Cutting.LampsLayout.get(), options.NamePoint);
  DrawGrid(painter, axes, &contour, options, interaction.StepBuildRunning);
  if (options.RulersVisible) DrawArtRulers(painter, axes, doc, options, interaction);
  painter.restore();
}

}  // namespace quodrel
