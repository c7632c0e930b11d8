/*
 * Carries out the commands for pictures placed over the ceiling drawing: loading, deleting,
 * mirroring, duplicating and moving them. Each placement anchors the picture to the result
 * contour. A moved or duplicated picture has its anchor offsets recalculated from that contour
 * before it is anchored again. A picture pointer passed in from outside is only acted on after it
 * is found in the document's list.
 */
#include "model/art_commands.h"

#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <memory>

#include "art/auto_anchor.h"
#include "art/image_edit.h"
#include "geometry/point_array.h"
#include "model/ceiling_document.h"
#include "platform/chart_axes.h"

namespace quodrel {

namespace {

// The shift of a copy from its original, cm.
constexpr double kCopyShift = 10;

CImageArray& ImagesOf(CeilingDocument& doc) {
  // The list is created on first use, so a document without pictures needs none.
  if (!doc.Images) doc.Images = std::make_unique<CImageArray>();
  return *doc.Images;
}

}  // namespace

// Returns the document's own pointer only when the image is in its list, so a stale pointer yields
// nullptr.
CImageEdit* ImageInDocument(const CeilingDocument& doc, const CImageEdit* image) {
  const int index = doc.Images ? doc.Images->IndexOfImage(image) : -1;
  return index < 0 ? nullptr : doc.Images->GetItem(index);
}

ArtLoadResult LoadArtImage(CeilingDocument& doc, const QString& path, const ChartAxes& axes) {
  // Without a result contour nothing is loaded, and the result is not marked unreadable.
  if (!doc.ResultContour || doc.ResultContour->GetCount() == 0) return {};
  const ArtLoadResult unreadable{nullptr, true};
  // The size from the file's header; a picture without one does not decode.
  const QSize size = QImageReader(path).size();
  const int w = size.width();
  const int h = size.height();
  if (w <= 0 || h <= 0) return unreadable;

  CFloatPoint min, max;
  doc.ResultContour->BoundingBox(min, max);
  const double bw = std::abs(axes.Bottom.CalcPosValue(max.X) - axes.Bottom.CalcPosValue(min.X));
  const double bh = std::abs(axes.Left.CalcPosValue(max.Y) - axes.Left.CalcPosValue(min.Y));
  // Example: the contour spans 400 by 300 pixels and the picture is 800 by 400. s = min(0.5, 0.75,
  // 1) = 0.5, giving 400 by 200 pixels, which are converted back to drawing units. The cap of 1.0
  // means a picture is never enlarged.
  const double s = std::min({bw / w, bh / h, 1.0});
  const int pw = static_cast<int>(std::ceil(w * s));
  const int ph = static_cast<int>(std::ceil(h * s));
  const double width = std::abs(axes.Bottom.CalcPosPoint(pw) - axes.Bottom.CalcPosPoint(0));
  const double height = std::abs(axes.Left.CalcPosPoint(ph) - axes.Left.CalcPosPoint(0));

  auto image = std::make_unique<CImageEdit>();
  if (!image->SetupFromFile(path, width, height, w, h)) return unreadable;
  image->Points[0] = doc.Cutting.RaskroyUpVector;
  // The picture is centred on the contour's box. Its top edge is at centre plus half its height
  // because Y points up.
  image->MoveTo(std::ceil(min.X + (max.X - min.X) / 2 - width / 2), std::ceil(min.Y + (max.Y - min.Y) / 2 + height / 2),
                false, true);
  // The drawing's Y axis points up: the picture is turned over once to match.
  image->Mirror();
  AutoAnchorArtImage(doc, *image);
  // The pointer is taken before ownership moves into the list.
  CImageEdit* placed = image.get();
  ImagesOf(doc).Add(std::move(image));
  return {placed, false};
}

bool DeleteArtImage(CeilingDocument& doc, const CImageEdit* image) {
  CImageEdit* held = ImageInDocument(doc, image);
  if (!held) return false;
  doc.Images->RemoveImage(held);
  return true;
}

void MirrorArtImage(CImageEdit& image) {
  image.Mirror();
  // The flag records the mirror state on top of the image flip.
  image.Mirrored = !image.Mirrored;
}

CImageEdit* DuplicateArtImage(CeilingDocument& doc, const CImageEdit& image) {
  auto copy = std::make_unique<CImageEdit>(image);
  // The copy is shifted right and down, since Y points up.
  copy->MoveTo(copy->PosX + kCopyShift, copy->PosY - kCopyShift, true, true);
  AutoAnchorArtImage(doc, *copy);
  CImageEdit* placed = copy.get();
  ImagesOf(doc).Add(std::move(copy));
  // Offsets are recalculated only after the copy is in the list.
  RefreshArtAnchors(doc, *placed);
  return placed;
}

void MoveArtImageBy(const CeilingDocument& doc, CImageEdit& image, double dx, double dy) {
  image.MoveTo(image.PosX + dx, image.PosY + dy, true, true);
  RefreshArtAnchors(doc, image);
}

void AutoAnchorArtImage(const CeilingDocument& doc, CImageEdit& image) {
  // Without a result contour the picture is not anchored.
  if (doc.ResultContour) quodrel::AutoAnchorArtImage(image, *doc.ResultContour, doc.LineRaskroy);
}

void RefreshArtAnchors(const CeilingDocument& doc, CImageEdit& image) {
  if (!doc.ResultContour) return;
  image.CalcAnchorOffsets(*doc.ResultContour);
  AutoAnchorArtImage(doc, image);
}

}  // namespace quodrel
