#pragma once
// Every picture the program decodes goes through here: the logos of project files,
// of the settings and of their cache files, logo files the user picks, art images
// and the picture under the manual editor. Each kind of picture has a budget that
// the width and height stated by the picture's header must fit before a single
// pixel is decoded, so that what a picture costs depends on that picture alone and
// not on what was decoded before. The image reader's process-wide allocation limit
// is never changed: a picture within its budget is decoded into an image made for
// the size its header states, which the reader then fills.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace quodrel {

enum class PictureKind {
  Logo,  // executor and dealer logos: at most 4,000 x 4,000 pixels
  Art,   // art images and the manual editor's picture: at most 20,000 pixels a
         // side and 200 million pixels
};

// True when a picture of size (both sides positive) fits the kind's budget.
bool FitsPictureBudget(PictureKind kind, const QSize& size);

enum class PictureFault {
  None,        // decoded
  NoPicture,   // no header the reader knows, or the pixels do not decode
  OverBudget,  // the header states a size beyond the kind's budget
};

struct DecodedPicture {
  QImage Image;  // null unless decoded
  PictureFault Fault = PictureFault::NoPicture;
  QSize StatedSize;   // the size the header states (empty without one)
  QByteArray Format;  // the format the reader found, lower case ("jpeg", "bmp", ...)
  QString Error;      // the reader's own reason when nothing was decoded

  bool Ok() const { return Fault == PictureFault::None; }
};

// Decodes the picture the device holds, from its start, as a picture of kind.
// format: read only as this format ("bmp"); none: any format the reader knows.
// scaledSize: decoded at this size by a format that can do so as it decodes
// (JPEG); a format that cannot gives no picture. Empty: the picture's own size.
DecodedPicture DecodePicture(QIODevice& device, PictureKind kind, const char* format = nullptr,
                             const QSize& scaledSize = QSize());
DecodedPicture DecodePicture(const QByteArray& bytes, PictureKind kind, const char* format = nullptr,
                             const QSize& scaledSize = QSize());
// The picture at its own size as 24-bit RGB (QImage::Format_RGB888), the pixels
// those of DecodePicture's image converted, its transparent parts laid onto white
// (LayOntoWhite). A 32-bit picture is narrowed in the buffer the reader filled.
DecodedPicture DecodePictureRgb24(const QByteArray& bytes, PictureKind kind);
// A picture with transparency becomes 32-bit RGB (QImage::Format_RGB32) laid onto
// white: a transparent pixel is white, a half transparent one half its colour and
// half white. A picture without transparency stays as it is.
void LayOntoWhite(QImage& picture);
// The picture in the file at path; a file that cannot be opened is no picture.
DecodedPicture DecodePictureFile(const QString& path, PictureKind kind, const char* format = nullptr);

}  // namespace quodrel
