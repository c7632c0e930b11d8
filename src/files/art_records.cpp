/*
 * Serialises art images and art rulers as line records. An image record is 25 value lines, a byte
 * count, the JPEG bytes in blocks, a pad byte when the count is odd, and an empty line. A ruler
 * record is six reals. Each reader reads the fields in the same order its writer writes them.
 * Progress calls do nothing when no sink is set.
 */
#include "files/art_records.h"

#include <algorithm>
#include <memory>

#include "art/image_edit.h"
#include "art/ruler.h"
#include "platform/progress.h"

namespace quodrel {

namespace {

constexpr int kRulerLineLimit = 50;
// The bar moves every 3072 bytes; the bytes go in blocks of whole steps.
constexpr qsizetype kProgressStep = 3072;
// 3072 × 256 = 786432 bytes per block, a whole number of progress steps.
constexpr qsizetype kBlock = kProgressStep * 256;
// The value lines of a record before the byte count.
constexpr int kValueLines = 25;

const QString kInvert = QStringLiteral("Invert");
const QString kNotInvert = QStringLiteral("NotInvert");
const QString kTransparent = QStringLiteral("Transparent");
const QString kNotTransparent = QStringLiteral("NotTransparent");

void Start(const ArtProgress& progress, qsizetype total) {
  if (progress.Sink) progress.Sink->Start(static_cast<double>(total), progress.Caption, progress.Comment);
}

void Advance(const ArtProgress& progress, qsizetype done) {
  // The position is floored to a step: 10000 bytes done shows as 3 × 3072 = 9216.
  if (progress.Sink) progress.Sink->SetPosition(static_cast<double>(done / kProgressStep * kProgressStep));
}

void WritePoint(LineSink& out, const CFloatPoint& p) {
  out.Real(p.X);
  out.Real(p.Y);
}

CFloatPoint ReadPoint(LineSource& in) {
  // X is read in its own statement so that it always comes before Y, as written.
  const double x = in.Real(kLineLimit);
  return {x, in.Real(kLineLimit)};
}

void WriteImageRecord(const CImageEdit& image, LineSink& out, const ArtProgress& progress) {
  out.Text(image.FileName);
  out.Real(image.PosX);
  out.Real(image.PosY);
  out.Real(image.Width);
  out.Real(image.Height);
  out.Real(image.Angle);
  // Of the image's points only 0, 12 and 13 are stored.
  WritePoint(out, image.Points[0]);
  out.Real(image.BaseAngle);
  WritePoint(out, image.BaseCenter);
  out.Text(image.Mirrored ? kInvert : kNotInvert);
  out.Text(image.Transparent ? kTransparent : kNotTransparent);
  WritePoint(out, image.Points[12]);
  WritePoint(out, image.Points[13]);
  out.Name(image.AnchorSide1);
  out.Name(image.AnchorSide2);
  WritePoint(out, image.AnchorPoint1);
  WritePoint(out, image.AnchorPoint2);
  out.Real(image.Offset1);
  out.Real(image.Offset2);

  const QByteArray jpeg = image.JpegBytes();
  const qsizetype n = jpeg.size();
  out.Int(n);
  Start(progress, n);
  for (qsizetype at = 0; at < n; at += kBlock) {
    // fromRawData views each block of jpeg without copying it.
    out.Bytes(QByteArray::fromRawData(jpeg.constData() + at, std::min(kBlock, n - at)));
    Advance(progress, std::min(at + kBlock, n));
  }
  // The pad byte keeps the text after the picture on the parity it had before.
  if (n % 2 != 0) out.Bytes(QByteArray(1, '\n'));
  out.Empty();
}

QByteArray ReadPictureBytes(LineSource& in, const ArtProgress& progress) {
  const int n = in.Int(kLineLimit);
  // The count is checked against the bytes left before any memory is reserved for it.
  if (n < 0 || n > in.BytesLeft()) throw EDamagedProject("a picture's byte count exceeds the rest of the file");
  Start(progress, n);
  QByteArray bytes;
  bytes.reserve(n);
  for (qsizetype at = 0; at < n; at += kBlock) {
    bytes += in.Bytes(std::min<qsizetype>(kBlock, n - at));
    Advance(progress, std::min<qsizetype>(at + kBlock, n));
  }
  // The pad byte is skipped only when the file is Unicode.
  if (in.Unicode()) {
    if (n % 2 != 0) in.SkipPastLineFeedByte();
  }
  // Consumes the line the writer closed with out.Empty().
  in.Text(kLineLimit);  // the line feed that ends the record
  return bytes;
}

// Reads one record; false when its picture does not decode. A picture beyond the
// art images' budget makes the file damaged.
bool ReadImageRecord(CImageEdit* image, LineSource& in, const ArtProgress& progress) {
  image->FileName = in.Text(kLineLimit);
  image->PosX = in.Real(kLineLimit);
  image->PosY = in.Real(kLineLimit);
  image->Width = in.Real(kLineLimit);
  image->Height = in.Real(kLineLimit);
  image->Angle = in.Real(kLineLimit);
  image->Points[0] = ReadPoint(in);
  image->BaseAngle = in.Real(kLineLimit);
  image->BaseCenter = ReadPoint(in);
  // Any text other than "Invert" reads as not mirrored; likewise only "Transparent" sets
  // transparency.
  image->Mirrored = in.Text(kLineLimit) == kInvert;
  image->Transparent = in.Text(kLineLimit) == kTransparent;
  image->Points[12] = ReadPoint(in);
  image->Points[13] = ReadPoint(in);
  image->AnchorSide1 = in.Name(kLineLimit);
  image->AnchorSide2 = in.Name(kLineLimit);
  image->AnchorPoint1 = ReadPoint(in);
  image->AnchorPoint2 = ReadPoint(in);
  image->Offset1 = in.Real(kLineLimit);
  image->Offset2 = in.Real(kLineLimit);

  const QByteArray bytes = ReadPictureBytes(in, progress);
  PictureFault fault = PictureFault::None;
  // A picture over the budget fails the whole read; any other decode failure only skips this
  // image.
  if (!image->SetupFromBytes(bytes, in.Unicode(), &fault)) {
    if (fault == PictureFault::OverBudget) throw EDamagedProject("a picture is larger than an art image may be");
    return false;
  }
  // Placed as the layout's turn places it: about the stored centre, turned by the
  // stored turn of the layout and the user's angle.
  image->PlaceFromBaseCentre(image->BaseAngle);
  // The user's angle is applied after the placement about the base centre.
  image->SetAngle(image->Angle, true);
  return true;
}

}  // namespace

void WriteImageRecords(const CImageArray& images, LineSink& out, const ArtProgress& progress) {
  out.Int(images.GetCount());
  for (const CImageEdit* image : images) WriteImageRecord(*image, out, progress);
}

void ReadImageRecords(CImageArray& images, LineSource& in, const ArtProgress& progress,
                      QList<SkippedPicture>& skipped) {
  // 25 value lines plus the byte-count line and the closing line give the 27 passed here.
  const int count = in.Count(kLineLimit, kValueLines + 2, false);
  for (int i = 0; i < count; ++i) {
    auto image = std::make_unique<CImageEdit>();
    // The array takes the image only when it decoded; otherwise the name is kept for the warning
    // and the image is freed here, as it also is when reading throws.
    if (ReadImageRecord(image.get(), in, progress))
      images.Add(image.release());
    else
      skipped.append(image->FileName);
  }
}

void WriteRulerRecords(const CRullerArray& rulers, LineSink& out) {
  out.Int(rulers.GetCount());
  for (const CRuler* ruler : rulers) {
    // The base ends X1..Y2 are written, not the current ends used for drawing.
    for (double v : {ruler->X1, ruler->Y1, ruler->X2, ruler->Y2, ruler->BaseUpVector.X, ruler->BaseUpVector.Y})
      out.Real(v, kRulerLineLimit);
  }
}

void ReadRulerRecords(CRullerArray& rulers, LineSource& in) {
  // Rulers already in the array are dropped, so the file's list replaces them.
  rulers.Clear();
  const int count = in.Count(kRulerLineLimit, 6, false);
  for (int i = 0; i < count; ++i) {
    double v[6];
    for (double& value : v) value = in.Real(kRulerLineLimit);
    // The array receives the raw pointer through Add.
    auto* ruler = new CRuler(v[0], v[1], v[2], v[3]);
    ruler->BaseUpVector = CFloatPoint(v[4], v[5]);
    rulers.Add(ruler);
  }
}

}  // namespace quodrel
