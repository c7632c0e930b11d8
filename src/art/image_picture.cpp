// The pictures of an art image: decoding, the working copy, mirroring, encoders.

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <future>
#include <system_error>
#include <utility>

#include "art/image_edit.h"
#include "art/picture_thinning.h"
#include "platform/picture_decoder.h"

namespace quodrel {

namespace {

// The working copy decoded once more at the reduced size where the format can do
// that (JPEG decodes at a fraction of the size); null when it cannot.
QImage DecodeWorkingCopy(const QByteArray& bytes, const QSize& size) {
  DecodedPicture work = DecodePicture(bytes, PictureKind::Art, nullptr, size);
  if (!work.Ok() || work.Image.size() != size) return {};
  LayOntoWhite(work.Image);  // as the picture itself is
  work.Image.convertTo(QImage::Format_RGB32);
  return std::move(work.Image);
}

// The picture and its working copy from the bytes of a picture file. Decoding the
// working copy costs nearly what decoding the picture does (most of a JPEG's time
// goes into reading its coded data, whatever the size it is decoded at), so it is
// decoded on a thread of its own meanwhile, at the size workSize gives for the
// size the header states; it is made again once the picture is there when the
// picture's own size asks for another one. Work is null when the format cannot
// decode at a reduced size: the caller reduces the picture then.
struct Pictures {
  DecodedPicture Picture;  // narrowed to 24 bits
  QImage Work;
  QSize WorkSize;
};

template <class WorkSize>
Pictures DecodePictures(const QByteArray& bytes, WorkSize workSize) {
  QSize early;
  {
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const QSize stated = QImageReader(&buffer).size();
    if (FitsPictureBudget(PictureKind::Art, stated)) early = workSize(stated);
  }
  std::future<QImage> work;
  if (!early.isEmpty()) {
    try {
      work = std::async(std::launch::async, DecodeWorkingCopy, bytes, early);
    } catch (const std::system_error&) {
      early = QSize();  // no thread to be had: the copy follows the picture
    }
  }
  Pictures result{DecodePictureRgb24(bytes, PictureKind::Art), {}, {}};
  if (work.valid()) result.Work = work.get();
  const QImage& picture = result.Picture.Image;
  if (!result.Picture.Ok()) return result;
  result.WorkSize = workSize(picture.size());
  if (result.WorkSize != early)
    result.Work = result.WorkSize.isEmpty() ? QImage() : DecodeWorkingCopy(bytes, result.WorkSize);
  return result;
}

QImage WorkingCopy(Pictures& decoded, const QImage& picture) {
  if (decoded.Work.isNull() && !decoded.WorkSize.isEmpty()) return ReducedCopy(picture, decoded.WorkSize);
  return std::move(decoded.Work);
}

}  // namespace

bool CImageEdit::SetupFromFile(const QString& path, double width, double height, int pixelWidth, int pixelHeight) {
  if (!FitsPictureBudget(PictureKind::Art, QSize(pixelWidth, pixelHeight))) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  const QSize workSize = WorkingCopySize(pixelWidth, pixelHeight);
  Pictures decoded = DecodePictures(bytes, [workSize](const QSize&) { return workSize; });
  if (!decoded.Picture.Ok()) return false;
  QImage picture = std::move(decoded.Picture.Image);
  bool asStored = decoded.Picture.Format == "jpeg";
  if (picture.width() != pixelWidth || picture.height() != pixelHeight) {
    picture = picture.scaled(pixelWidth, pixelHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    asStored = false;
  }

  Width = width;
  Height = height;
  WorkImage = WorkingCopy(decoded, picture);
  Image = std::move(picture);
  SourceJpeg.clear();
  SourceJpegKey = 0;
  if (asStored) {
    SourceJpeg = bytes;
    SourceJpegKey = Image.cacheKey();
  }
  FileName = QFileInfo(path).completeBaseName();
  return true;
}

bool CImageEdit::SetupFromBytes(const QByteArray& bytes, bool preview, PictureFault* fault) {
  Pictures decoded = DecodePictures(
      bytes, [preview](const QSize& size) { return preview ? WorkingCopySize(size.width(), size.height()) : QSize(); });
  if (fault) *fault = decoded.Picture.Fault;
  if (!decoded.Picture.Ok()) return false;
  WorkImage = WorkingCopy(decoded, decoded.Picture.Image);
  Image = std::move(decoded.Picture.Image);
  SourceJpeg = bytes;
  SourceJpegKey = Image.cacheKey();
  return true;
}

QByteArray CImageEdit::JpegBytes() const {
  if (Image.isNull()) return {};
  if (!SourceJpeg.isEmpty() && Image.cacheKey() == SourceJpegKey) return SourceJpeg;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  if (!writer.write(Image)) return {};
  return bytes;
}

void CImageEdit::FreeImages() {
  Image = QImage();
  WorkImage = QImage();
  SourceJpeg.clear();
  SourceJpegKey = 0;
}

void CImageEdit::Mirror() {
  Image = std::move(Image).mirrored(false, true);
  if (!WorkImage.isNull()) WorkImage = std::move(WorkImage).mirrored(false, true);
  SetAngle(Angle, false);
}

int CImageEdit::FindImageEncoder(const QString& mime, QByteArray* format) {
  const QList<QByteArray> types = QImageWriter::supportedMimeTypes();
  for (int i = 0; i < types.size(); ++i) {
    if (QString::fromLatin1(types[i]) != mime) continue;
    const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(types[i]);
    if (format && !formats.isEmpty()) *format = formats.first();
    return i;
  }
  return -1;
}

}  // namespace quodrel
