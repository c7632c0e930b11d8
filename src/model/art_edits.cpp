/*
 * Turns the ribbon's typed values into changes of one image. Positions are measured against the
 * bounding box of the result contour, and sizes are set along the cutting layout's up vector. The
 * size edits, the proportion snap and centring end by recomputing the anchors, while the anchor
 * edits set sides or offsets directly against the result contour.
 */
#include "model/art_edits.h"

#include <cmath>

#include "art/image_edit.h"
#include "geometry/point_array.h"
#include "model/art_commands.h"
#include "model/ceiling_document.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

// Without a result contour, min and max stay as the caller constructed them.
void BoxOf(const CeilingDocument& doc, CFloatPoint& min, CFloatPoint& max) {
  if (doc.ResultContour) doc.ResultContour->BoundingBox(min, max);
}

// The picture's pixel size, for keeping its proportions; false without a picture.
bool PictureSize(const CImageEdit& image, double& w, double& h) {
  w = image.Image.width();
  h = image.Image.height();
  return w > 0 && h > 0;
}

}  // namespace

CFloatPoint ArtCentreOnBox(const CeilingDocument& doc, const CImageEdit& image) {
  CFloatPoint min, max;
  BoxOf(doc, min, max);
  const CFloatPoint c = image.GetCentre();
  // With a box from (0,0) to (400,300) and the image centre at (250,150), this gives 250-0-200 =
  // 50 and 150-0-150 = 0, so (50, 0).
  return {c.X - min.X - std::fabs(max.X - min.X) / 2, c.Y - min.Y - std::fabs(max.Y - min.Y) / 2};
}

void MoveArtCentre(const CeilingDocument& doc, CImageEdit& image, double x, double y) {
  CFloatPoint min, max;
  BoxOf(doc, min, max);
  image.MoveCentreTo(x, y, min, max);
}

void CentreArtImage(const CeilingDocument& doc, CImageEdit& image) {
  MoveArtCentre(doc, image, 0, 0);
  RefreshArtAnchors(doc, image);
}

std::optional<double> SetArtImageSide(const CeilingDocument& doc, CImageEdit& image, bool width, double value,
                                      bool keep) {
  // A zero value changes nothing and leaves the anchors alone.
  if (value == 0) return std::nullopt;
  const CFloatPoint& up = doc.Cutting.RaskroyUpVector;
  const auto setSide = [&](bool isWidth, double size) {
    if (isWidth)
      image.SetWidth(size, up, false);
    else
      image.SetHeight(size, up, false);
  };
  std::optional<double> other;
  double pw = 0, ph = 0;
  if (keep && PictureSize(image, pw, ph)) {
    // For an 800×400 picture with width 200 typed, 200 / (800/400) = 100 becomes the height, set
    // before the typed side.
    other = RoundTo(width ? value / (pw / ph) : value / (ph / pw), -2);
    setSide(!width, *other);
  }
  setSide(width, value);
  RefreshArtAnchors(doc, image);
  return other;
}

std::optional<ProportionSnap> SnapArtProportions(const CeilingDocument& doc, CImageEdit& image, double width,
                                                 double height) {
  double w = 0, h = 0;
  if (!PictureSize(image, w, h) || width <= 0 || height <= 0) return std::nullopt;
  const CFloatPoint& up = doc.Cutting.RaskroyUpVector;
  ProportionSnap snap;
  if (width > height) {
    // The comparison is exact: only a ratio equal to the picture's bit for bit counts as already
    // proportional.
    if (height / width == h / w) return std::nullopt;
    snap.WidthChanged = true;
    // With edits of 300×100 on an 800×400 picture, 100 / (400/800) = 200, so the width becomes 200
    // and the height stays 100.
    snap.Value = RoundTo(height / (h / w), -2);
    image.SetWidth(snap.Value, up, false);
    image.SetHeight(height, up, false);
  } else {
    // Equal width and height land here: the width is kept and the height is recomputed.
    if (width / height == w / h) return std::nullopt;
    snap.Value = RoundTo(width * h / w, -2);
    image.SetHeight(snap.Value, up, false);
    image.SetWidth(width, up, false);
  }
  RefreshArtAnchors(doc, image);
  return snap;
}

bool SetArtAnchorSide(const CeilingDocument& doc, CImageEdit& image, bool first, const QString& side) {
  (first ? image.AnchorSide1 : image.AnchorSide2) = side.toUpper().toStdString();
  // The side is stored even when no anchor results; without a result contour the answer is false.
  return doc.ResultContour && image.CalcAnchorOffsets(*doc.ResultContour);
}

void ClearArtAnchor(CImageEdit& image, bool first) {
  (first ? image.AnchorSide1 : image.AnchorSide2).clear();
  (first ? image.Offset1 : image.Offset2) = 0;
}

bool SetArtAnchorOffset(const CeilingDocument& doc, CImageEdit& image, bool first, double offset) {
  const std::string& side = first ? image.AnchorSide1 : image.AnchorSide2;
  if (offset == 0 || side.empty() || !doc.ResultContour) return false;
  return image.SetAnchorOffset(offset, first, *doc.ResultContour, doc.Cutting.RaskroyUpVector);
}

}  // namespace quodrel
