#pragma once
// Painting the art images: every placed image of the design, in layer order, into
// a bitmap that stands for the ceiling's bounding box, clipped to the outline,
// turned, keyed free of near-white when marked transparent and faded by the
// brightness of the film colour.

#include <QPoint>
#include <optional>

#include "geometry/float_point.h"

class QImage;
class QPainter;

namespace quodrel {

class CImageArray;
class CPointArray;

// What the renderer reads of a design.
struct ArtScene {
  const CPointArray* Contour = nullptr;  // the result contour: its outline clips
  const CImageArray* Images = nullptr;
  std::optional<int> FilmColor;  // colour value (one byte per channel); none = no fade
  CFloatPoint UpVector;          // the layout's up vector
};

// The scene of a design that keeps these parts under these names (the document).
template <class Design>
ArtScene ArtSceneOf(const Design& d) {
  ArtScene scene;
  scene.Contour = d.ResultContour.get();
  scene.Images = d.Images.get();
  if (d.CurrentColor) scene.FilmColor = d.CurrentColor->Color;
  scene.UpVector = d.Cutting.RaskroyUpVector;
  return scene;
}

// The fade of the images over a film: the mean of its red, green and blue as a
// fraction of 255; 0.1 for black, 1 without a colour.
float ArtFade(std::optional<int> filmColor);

// Paints the scene's images through the painter, whose device stands for the box:
// its left edge is boxMin.X, its top edge boxMax.Y, its width and height the box's
// extent. The clip to the outline (holes not cut out) stays set on the painter. A
// box without extent, or no contour, draws nothing.
void DrawArtImages(QPainter& painter, const CFloatPoint& boxMin, const CFloatPoint& boxMax, const ArtScene& scene);

// The pixel of a model point on a width x height bitmap standing for the box, each
// axis scaled on its own and truncated toward zero (-0.7 -> 0, -1.2 -> -1); Y grows
// downward. An axis without extent maps to 0.
QPoint MapArtPoint(double x, double y, int width, int height, const CFloatPoint& boxMin, const CFloatPoint& boxMax);

// Flips or turns the image in place by a rotate-flip type: 0 none, 1, 2, 3 a
// clockwise quarter, half and three-quarter turn, 4 to 7 the same followed by a
// left-right flip (6 is a top-bottom flip). Pixels keep their values.
void RotateFlipImage(QImage& image, int type);

// The pixel pass before an image is laid over the target: with keyNearWhite the
// pixels whose red, green and blue all lie in 245..255 are dropped (alpha is not
// compared); every other pixel's alpha is multiplied by fade, rounded to the
// nearest step. The image becomes 32-bit premultiplied ARGB, unless there is
// nothing to do.
void KeyAndFade(QImage& image, bool keyNearWhite, float fade);

}  // namespace quodrel
