/*
 * Cuts an art image down to a frame given in its own centimetres. CropPixelArea scales the frame
 * into a pixel rectangle, counting rows down from the top while the frame's Y counts up. CropImage
 * cuts and converts the picture first, and only then replaces the pictures and sets the frame's
 * size.
 */
#include "art/image_crop.h"

#include <cmath>
#include <utility>

#include "art/image_edit.h"
#include "art/picture_thinning.h"

namespace quodrel {

namespace {

int Truncated(double value) { return static_cast<int>(std::trunc(value)); }

}  // namespace

QRect CropPixelArea(int pixelWidth, int pixelHeight, double width, double height, const CFloatPoint& topLeft,
                    const CFloatPoint& bottomRight) {
  if (!(width > 0) || !(height > 0)) return {};
  const double kx = pixelWidth / width;  // pixels per cm
  const double ky = pixelHeight / height;
  const double fw = std::fabs(bottomRight.X - topLeft.X);
  const double fh = std::fabs(topLeft.Y - bottomRight.Y);
  // Example: 400 x 200 pixels shown as 20 x 10 cm give 20 pixels per cm each way, so the frame (5,
  // 8)-(15, 2) becomes left 100, top (10 - 8) x 20 = 40, size 200 x 120.
  return {Truncated(topLeft.X * kx), Truncated((height - topLeft.Y) * ky), Truncated(fw * kx), Truncated(fh * ky)};
}

bool CropImage(CImageEdit& image, const CFloatPoint& topLeft, const CFloatPoint& bottomRight, const CFloatPoint& v) {
  if (image.Image.isNull()) return false;
  const CFloatPoint size = image.GetSize();
  const QRect area = CropPixelArea(image.Image.width(), image.Image.height(), size.X, size.Y, topLeft, bottomRight);
  // A frame dragged onto one line covers no pixel: there is no picture to keep.
  if (area.width() < 1 || area.height() < 1) return false;

  QImage cropped = image.Image.copy(area);
  if (cropped.isNull()) return false;
  cropped.convertTo(QImage::Format_RGB888);
  QImage work = MakeWorkingCopy(cropped);

  image.FreeImages();
  image.Image = std::move(cropped);
  image.WorkImage = std::move(work);
  image.SetWidth(std::fabs(bottomRight.X - topLeft.X), v, false);
  image.SetHeight(std::fabs(topLeft.Y - bottomRight.Y), v, false);
  return true;
}

}  // namespace quodrel
