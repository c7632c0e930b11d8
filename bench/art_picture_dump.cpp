// What the program makes of a set of art pictures, for comparing two builds
// (bench/compare_art_pictures.sh builds this against each):
//
//   art_picture_dump DIR       prints a fingerprint of every picture and of every
//                              byte stored for them, and saves into DIR what is
//                              drawn from them: the working copies, the art view
//                              at three sizes and the raster export at two
//   art_picture_dump A B       compares two pictures so saved: equal, or how far
//                              apart (peak signal-to-noise ratio, largest step)
//
// The pictures: placed from a file (at their own size and stretched), kept as
// bytes with and without a working copy, stored in a project file and read back;
// the bytes stored for each, also after the picture changed (mirrored).

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "art/art_renderer.h"
#include "art/image_edit.h"
#include "files/project_file.h"
#include "print/art_export_render.h"
#include "project_samples.h"

namespace {

using namespace quodrel;

// Builds the same synthetic photograph on every run: smooth light bands from a sine and cosine
// product, a grain term from 0 to 22, and alpha falling from 255 to 192 across each 64-pixel
// stripe. It is drawn in ARGB32 and only then converted, so the grey, indexed and RGB888 samples
// differ from the others only by Qt's conversion.
QImage Photograph(int w, int h, QImage::Format format) {
  QImage picture(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double light = 0.5 + 0.5 * std::sin(x / 97.0) * std::cos(y / 61.0);
      const int grain = (x * 31 + y * 17 + (x * y) % 7) % 23;
      row[x] = qRgba(30 + static_cast<int>(190 * light) + grain, 60 + (x + y) % 150, 220 - grain * 3, 255 - (x % 64));
    }
  }
  return picture.convertToFormat(format);
}

// One test picture: its name in the output, its size, the pixel format it is converted to before
// encoding, the Qt writer format name and whether a progressive scan is asked for.
struct Sample {
  const char* name;
  int w, h;
  QImage::Format pixels;
  const char* format;
  bool progressive;
};

// Encodes the sample's photograph into memory with no file in between. The progressive flag is
// passed to the writer whatever the format.
QByteArray Encoded(const Sample& s) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, s.format);
  writer.setProgressiveScanWrite(s.progressive);
  writer.write(Photograph(s.w, s.h, s.pixels));
  return bytes;
}

// Fingerprints decoded pixels as size, format number and an MD5 over each scan line's meaningful
// bytes followed by the colour table. A null image prints "none", so a refused picture still gives
// a comparable line.
QString Print(const QImage& image) {
  if (image.isNull()) return QStringLiteral("none");
  QCryptographicHash hash(QCryptographicHash::Md5);
  // Bytes that carry pixels in one row, rounded up to a whole byte: 641 pixels at depth 8 give 641
  // bytes. The padding that bytesPerLine may add past them never enters the hash.
  const qsizetype row = (static_cast<qsizetype>(image.width()) * image.depth() + 7) / 8;
  for (int y = 0; y < image.height(); ++y) hash.addData(QByteArrayView(image.constScanLine(y), row));
  for (QRgb c : image.colorTable()) hash.addData(QByteArrayView(reinterpret_cast<const char*>(&c), sizeof c));
  return QStringLiteral("%1x%2 f%3 %4")
      .arg(image.width())
      .arg(image.height())
      .arg(static_cast<int>(image.format()))
      .arg(QString::fromLatin1(hash.result().toHex()));
}

// Fingerprint of raw bytes with their count, so a size change shows even without comparing hashes.
QString Print(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()) +
         QStringLiteral(" (%1 bytes)").arg(bytes.size());
}

// One output row in padded columns, so the outputs of two builds line up row for row.
void Line(const char* sample, const QString& what, const QString& print) {
  std::printf("%-22s %-34s %s\n", sample, qPrintable(what), qPrintable(print));
}

// Writes what is drawn into the output directory and prints fingerprints; it holds only the
// directory, so every method is const.
class Dump {
 public:
  explicit Dump(const QString& dir) : dir_(dir) {}

  // The file is named "<sample> <what>.png"; whether the save succeeds is not checked.
  void Save(const char* sample, const QString& what, const QImage& picture) const {
    picture.save(dir_.filePath(QStringLiteral("%1 %2.png").arg(QLatin1String(sample), what)));
  }

  // The picture and the bytes stored for it; the working copy and what is drawn
  // from the image are saved.
  void Image(const char* sample, const QString& how, CImageEdit& image) const {
    Line(sample, how + QStringLiteral(" picture"), Print(image.Image));
    Line(sample, how + QStringLiteral(" stored"), Print(image.JpegBytes()));
    Save(sample, how + QStringLiteral(" working copy"), image.WorkImage);
    // The mirrored version is fingerprinted on a copy, because the caller goes on to draw and
    // store the unmirrored image.
    CImageEdit changed(image);
    changed.Mirror();
    Line(sample, how + QStringLiteral(" stored mirrored"), Print(changed.JpegBytes()));
  }

  // The art view and the raster export of a 400 x 300 cm room with the image
  // placed over its middle.
  void Drawn(const char* sample, const CImageEdit& source) const {
    CPointArray room;
    room.AddPoint("A", 0, 0);
    room.AddPoint("B", 0, 300);
    room.AddPoint("C", 400, 300);
    room.AddPoint("D", 400, 0);
    // A heap copy because the array takes a pointer; the caller's image stays untouched.
    auto* image = new CImageEdit(source);
    image->Width = 300;
    // 300 cm wide with the picture's own aspect: 2000 x 1500 pixels give 225 cm.
    image->Height = 300.0 * source.Image.height() / source.Image.width();
    image->Points[0] = CFloatPoint(0, 50);
    // Left edge at 50 leaves 50 cm on each side of the 300-cm-wide image; the top is half its
    // height above the room's mid-height of 150.
    image->MoveTo(50, 150 + image->Height / 2, false, true);
    image->SetAngle(0, true);
    CImageArray images;
    images.Add(image);
    const ArtScene scene{&room, &images, std::nullopt, CFloatPoint(0, 50)};
    for (int width : {400, 1000, 4000}) {
      // Each view keeps the room's 4:3 shape: 400 x 300, 1000 x 750 and 4000 x 3000 pixels.
      QImage view(width, width * 3 / 4, QImage::Format_ARGB32_Premultiplied);
      view.fill(Qt::white);
      QPainter painter(&view);
      DrawArtImages(painter, CFloatPoint(0, 0), CFloatPoint(400, 300), scene);
      painter.end();
      Save(sample, QStringLiteral("art view %1").arg(width), view);
    }
    ArtExportDrawing drawing;
    // The export drawing holds its own copies of the outline and the image, apart from the view's
    // scene.
    drawing.Contour = std::make_unique<CPointArray>(&room);
    drawing.Images = std::make_unique<CImageArray>();
    drawing.Images->Add(new CImageEdit(*image));
    drawing.Sheets = std::make_unique<CFloatPointArrayArray>();
    drawing.UpVector = CFloatPoint(0, 50);
    drawing.HasMeasurements = true;
    for (bool own : {false, true}) {
      // The size comes from the same call for both cases; own=false is the one saved as "1575".
      const QSize size = ArtPictureSizeOf(400, 300, *drawing.Images, own, false).Size;
      Save(sample, QStringLiteral("raster export %1").arg(own ? "own resolution" : "1575"),
           RenderArtBitmap(drawing, 0, 0, size.width(), size.height()));
    }
  }

 private:
  QDir dir_;
};

int DumpAll(const QString& dir) {
  const Sample samples[] = {
      {"photo-2000x1500", 2000, 1500, QImage::Format_RGB32, "jpeg", false},
      {"progressive-3000x2000", 3000, 2000, QImage::Format_RGB32, "jpeg", true},
      {"grey-1600x1200", 1600, 1200, QImage::Format_Grayscale8, "jpeg", false},
      {"jpeg-641x481", 641, 481, QImage::Format_RGB32, "jpeg", false},
      {"jpeg-1281x961", 1281, 961, QImage::Format_RGB32, "jpeg", false},
      {"panorama-9000x500", 9000, 500, QImage::Format_RGB32, "jpeg", false},
      {"jpeg-480x1000", 480, 1000, QImage::Format_RGB32, "jpeg", false},
      {"png-1000x800", 1000, 800, QImage::Format_RGB32, "png", false},
      {"png-alpha-900x700", 900, 700, QImage::Format_ARGB32, "png", false},
      {"bmp-800x600", 800, 600, QImage::Format_RGB888, "bmp", false},
      {"bmp-indexed-700x500", 700, 500, QImage::Format_Indexed8, "bmp", false},
  };
  const Dump dump(dir);
  QTemporaryDir files;
  for (const Sample& s : samples) {
    const QByteArray bytes = Encoded(s);
    Line(s.name, QStringLiteral("file"), Print(bytes));
    const QString path = files.filePath(QString::fromLatin1(s.name) + QLatin1Char('.') + QLatin1String(s.format));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();

    CImageEdit placed;
    // A refused setup is noted, but the image is still fingerprinted and drawn, so its state after
    // a refusal is compared too.
    if (!placed.SetupFromFile(path, 100, 80, s.w, s.h)) Line(s.name, QStringLiteral("placed"), "refused");
    dump.Image(s.name, QStringLiteral("placed"), placed);
    dump.Drawn(s.name, placed);
    CImageEdit stretched;
    // A size that is not a plain scale of the file: 2000 x 1500 becomes 1001 x 1503.
    if (!stretched.SetupFromFile(path, 100, 80, s.w / 2 + 1, s.h + 3))
      Line(s.name, QStringLiteral("stretched"), "refused");
    dump.Image(s.name, QStringLiteral("stretched"), stretched);
    for (bool preview : {true, false}) {
      CImageEdit kept;
      if (!kept.SetupFromBytes(bytes, preview)) Line(s.name, QStringLiteral("kept"), "refused");
      dump.Image(s.name, preview ? QStringLiteral("kept with preview") : QStringLiteral("kept"), kept);
    }

    // Stored in a project file and read back; saved again.
    ProjectReadResult base = ReadProjectBytes(test::Utf16File(test::MinimalRectangleLines()), {}, {});
    // A minimal rectangle project whose image list is replaced by one copy of the placed picture.
    CeilingDocument& doc = *base.Document;
    doc.Images = std::make_unique<CImageArray>();
    auto* image = new CImageEdit(placed);
    image->FileName = QStringLiteral("photo");
    image->MoveTo(20, 280, false, true);
    doc.Images->Add(image);
    // The project bytes are fingerprinted here and again after a read and rewrite, so equal prints
    // show that the round trip keeps them.
    const QByteArray project = WriteProjectFile(doc);
    Line(s.name, QStringLiteral("project"), Print(project));
    ProjectReadResult read = ReadProjectBytes(project, {}, {});
    if (!read.Ok() || read.Document->Images->GetCount() != 1) {
      Line(s.name, QStringLiteral("project read"), "refused");
      // Without a readable image there is nothing to dump, so this sample ends here.
      continue;
    }
    dump.Image(s.name, QStringLiteral("read"), *read.Document->Images->GetItem(0));
    Line(s.name, QStringLiteral("project saved again"), Print(WriteProjectFile(*read.Document)));
  }
  return 0;
}

int Compare(const QString& a, const QString& b) {
  // Zero lifts Qt's allocation limit so these large files can be read at all.
  QImageReader::setAllocationLimit(0);  // the raster exports at their own resolution are large
  const QImage x = QImage(a).convertToFormat(QImage::Format_ARGB32);
  const QImage y = QImage(b).convertToFormat(QImage::Format_ARGB32);
  // Two unreadable files count as equal; if only one is unreadable, its empty size fails the size
  // test below.
  if (x.isNull() && y.isNull()) return std::printf("equal (none)\n"), 0;
  if (x.size() != y.size()) return std::printf("different sizes\n"), 1;
  double squares = 0;
  int largest = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col)
      for (int d : {qRed(p[col]) - qRed(q[col]), qGreen(p[col]) - qGreen(q[col]), qBlue(p[col]) - qBlue(q[col]),
                    qAlpha(p[col]) - qAlpha(q[col])}) {
        squares += d * d;
        largest = std::max(largest, std::abs(d));
      }
  }
  if (largest == 0) return std::printf("equal\n"), 0;
  // Mean squared difference over all four channels of every pixel; it is above zero here because
  // largest is.
  const double mean = squares / (4.0 * x.width() * x.height());
  // Peak signal-to-noise ratio: a mean of 1 gives 10 x log10(65025), about 48.1 dB.
  std::printf("%.1f dB, largest step %d\n", 10 * std::log10(255.0 * 255.0 / mean), largest);
  return 0;
}

}  // namespace

// Exit codes: 0 on a finished dump or compare, 1 for different sizes, 2 for wrong arguments.
int main(int argc, char** argv) {
  if (argc == 2) return DumpAll(QString::fromLocal8Bit(argv[1]));
  if (argc == 3) return Compare(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
  std::fprintf(stderr, "usage: %s DIR | %s A B\n", argv[0], argv[0]);
  return 2;
}
