#pragma once
// The pictures of the art exports: the drawing they are made of (copies of the
// design's contour, images and film sheets, at film size when asked and turned so
// the sheets lie as horizontal bands when asked), the picture size, the whole
// ceiling and the sheet pictures, and the caption.

#include <QImage>
#include <QSize>
#include <QStringList>
#include <memory>
#include <optional>

#include "art/image_edit.h"
#include "geometry/float_point_array.h"
#include "geometry/point_array.h"
#include "print/sheet_mapping.h"

namespace quodrel {

class CeilingDocument;
struct ProgramSettings;

// The longer side of a picture without the images' own resolution.
inline constexpr int kArtPictureSide = 1575;
// The largest picture the exports make (pixels); a larger one is scaled down.
inline constexpr long long kArtPictureMaxPixels = 128LL * 1000 * 1000;

struct ArtExportDrawing {
  std::unique_ptr<CPointArray> Contour;           // none: the design has no contour
  std::unique_ptr<CImageArray> Images;            // never null
  std::unique_ptr<CFloatPointArrayArray> Sheets;  // never null
  CFloatPoint UpVector;
  std::optional<int> FilmColor;
  SheetMirror Mirror;
  bool HasMeasurements = false;  // the design has measured lines and corners

  // The contour's box; false without a contour.
  bool Box(CFloatPoint& min, CFloatPoint& max) const;
};

// Copies of the design's drawing; not stretched: scaled down to film size by the
// layout's coefficients; turnForSheets with seams along Y: turned by +90 degrees
// like the layout frame of the film sheets. The design is not touched.
ArtExportDrawing ArtExportDrawingOf(const CeilingDocument& doc, const ProgramSettings& program, bool stretched,
                                    bool turnForSheets);

struct ArtPictureSize {
  QSize Size;
  bool Reduced = false;  // scaled down to the largest picture
};

// The picture's pixel size for a drawing box of w x h cm: 1575 pixels on the longer
// side, or with ownResolution the pixels per centimetre of one image (the whole
// picture: the image with the least pixel side; per sheet: the one with the
// largest). Without an image, or when an image gives no size, the 1575 rule.
ArtPictureSize ArtPictureSizeOf(double w, double h, const CImageArray& images, bool ownResolution, bool perSheet);

// The fit of the drawing's box into (left, top, width, height).
SheetFit ArtExportFit(const CFloatPoint& min, const CFloatPoint& max, int left, int top, int width, int height);

// The whole ceiling: white, the images, the outline and the holes in black, the
// holes filled white. Null without measurements or contour.
QImage RenderArtBitmap(const ArtExportDrawing& drawing, int left, int top, int width, int height);
// The ceiling for cutting into sheets: white, the images, the holes white, no
// outline. Null without contour.
QImage RenderArtSheetBitmap(const ArtExportDrawing& drawing, int left, int top, int width, int height);

// The caption lines of the whole picture, each ended by a line feed: the box's size
// rounded to 0.1, then per image its name, size, angle and mirror.
QStringList ArtCaptionLines(double w, double h, const CImageArray& images);
// The caption of a sheet: its size, no line feed.
QString ArtSheetCaption(double w, double h);
// The caption size of a sheet picture of width pixels: 10 points per 640 pixels,
// never less than 10.
int ArtSheetCaptionPoints(int width);
// Draws the caption lines in the top-left corner on a translucent box, bold, at
// points (96 dots per inch).
void DrawArtCaption(QImage& picture, const QStringList& lines, int points);

}  // namespace quodrel
