#pragma once
// The picture of the art view: the ceiling filled with the film colour, the art
// images composed off the screen and laid over it, the outline, corner names, the
// seams or the user film sheets, the holes, the frame and handles of the selected
// image, then side lengths, lamps, grid and the art rulers.

#include <QRect>
#include <QSize>

class QPainter;

namespace quodrel {

class ChartAxes;
class CeilingDocument;
class CImageEdit;
struct DrawingOptions;
struct ViewInteraction;

// What the art view shows besides the document and the view switches.
struct ArtViewPaint {
  const CImageEdit* Selected = nullptr;  // framed with its handles; none
  QSize ViewSize;                        // the art view's own size: the composed images never exceed it
};

void DrawArtView(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc, const DrawingOptions& options,
                 const ViewInteraction& interaction, const ArtViewPaint& paint);

// The size of the bitmap the images are composed on for a box of w x h pixels: the
// box itself, or, when it does not fit the view in either direction, the box shrunk
// by one factor until it fits (each side truncated). Empty for an empty box or view.
QSize ArtBitmapSize(int w, int h, QSize view);

// The pixel rectangle of the result contour's box on the view (left, top, width and
// height truncated to whole pixels, whichever way the axes run); empty without one.
QRect ArtBoxPixels(const ChartAxes& axes, const CeilingDocument& doc);

// The art images composed on a bitmap no larger than the view and stretched over
// the box of the result contour, mirrored along every inverted axis.
void DrawComposedArtImages(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc, QSize view);

// The frame through the image's corners, black squares at its eight handles, and a
// filled circle with a cross at its centre.
void DrawSelectedArtImage(QPainter& painter, const ChartAxes& axes, const CImageEdit& image);

// The art rulers, the anchor distances of every image (centre to anchor point, with
// the offset) and the ruler being drawn while the ruler tool is down.
void DrawArtRulers(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc, const DrawingOptions& options,
                   const ViewInteraction& interaction);

}  // namespace quodrel
