// Prints a fingerprint of every picture the program makes of a set of art
// pictures: the picture and its working copy as placed from a file and as read
// from a project file, the bytes stored for them, and the bytes stored after the
// picture changed. bench/compare_art_pictures.sh builds this against two builds
// and compares their prints line by line.

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageWriter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "art/image_edit.h"
#include "files/project_file.h"
#include "project_samples.h"

namespace {

using namespace quodrel;

QImage Photograph(int w, int h, QImage::Format format) {
  QImage picture(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double light = 0.5 + 0.5 * std::sin(x / 97.0) * std::cos(y / 61.0);
      const int grain = (x * 31 + y * 17 + (x * y) % 7) % 23;
      row[x] = qRgba(30 + static_cast<int>(190 * light) + grain, 60 + (x + y) % 150, 220 - grain * 3,
                     255 - (x % 64));
    }
  }
  return picture.convertToFormat(format);
}

struct Sample {
  const char* name;
  int w, h;
  QImage::Format pixels;
  const char* format;
  bool progressive;
};

QByteArray Encoded(const Sample& s) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, s.format);
  writer.setProgressiveScanWrite(s.progressive);
  writer.write(Photograph(s.w, s.h, s.pixels));
  return bytes;
}

QString Print(const QImage& image) {
  if (image.isNull()) return QStringLiteral("none");
  QCryptographicHash hash(QCryptographicHash::Md5);
  const qsizetype row = (static_cast<qsizetype>(image.width()) * image.depth() + 7) / 8;
  for (int y = 0; y < image.height(); ++y) hash.addData(QByteArrayView(image.constScanLine(y), row));
  for (QRgb c : image.colorTable()) hash.addData(QByteArrayView(reinterpret_cast<const char*>(&c), sizeof c));
  return QStringLiteral("%1x%2 f%3 %4")
      .arg(image.width())
      .arg(image.height())
      .arg(static_cast<int>(image.format()))
      .arg(QString::fromLatin1(hash.result().toHex()));
}

QString Print(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()) +
         QStringLiteral(" (%1 bytes)").arg(bytes.size());
}

void Line(const char* sample, const char* what, const QString& print) {
  std::printf("%-22s %-28s %s\n", sample, what, qPrintable(print));
}

void PrintImage(const char* sample, const char* how, CImageEdit& image) {
  Line(sample, (QByteArray(how) + " picture").constData(), Print(image.Image));
  Line(sample, (QByteArray(how) + " working copy").constData(), Print(image.WorkImage));
  Line(sample, (QByteArray(how) + " stored").constData(), Print(image.JpegBytes()));
  CImageEdit changed(image);
  changed.Mirror();
  Line(sample, (QByteArray(how) + " stored mirrored").constData(), Print(changed.JpegBytes()));
}

}  // namespace

int main() {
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
  QTemporaryDir dir;
  for (const Sample& s : samples) {
    const QByteArray bytes = Encoded(s);
    Line(s.name, "file", Print(bytes));
    const QString path = dir.filePath(QString::fromLatin1(s.name) + QLatin1Char('.') + QLatin1String(s.format));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();

    CImageEdit placed;
    if (!placed.SetupFromFile(path, 100, 80, s.w, s.h)) Line(s.name, "placed", QStringLiteral("refused"));
    PrintImage(s.name, "placed", placed);
    CImageEdit stretched;
    if (!stretched.SetupFromFile(path, 100, 80, s.w / 2 + 1, s.h + 3))
      Line(s.name, "stretched", QStringLiteral("refused"));
    PrintImage(s.name, "stretched", stretched);

    for (bool preview : {true, false}) {
      CImageEdit kept;
      if (!kept.SetupFromBytes(bytes, preview)) Line(s.name, "kept", QStringLiteral("refused"));
      PrintImage(s.name, preview ? "kept with preview" : "kept", kept);
    }

    // Stored in a project file and read back; saved again.
    ProjectReadResult base = ReadProjectBytes(test::Utf16File(test::MinimalRectangleLines()), {}, {});
    CeilingDocument& doc = *base.Document;
    doc.Images = std::make_unique<CImageArray>();
    auto* image = new CImageEdit(placed);
    image->FileName = QStringLiteral("photo");
    image->MoveTo(20, 280, false, true);
    doc.Images->Add(image);
    const QByteArray project = WriteProjectFile(doc);
    Line(s.name, "project", Print(project));
    ProjectReadResult read = ReadProjectBytes(project, {}, {});
    if (!read.Ok() || read.Document->Images->GetCount() != 1) {
      Line(s.name, "project read", QStringLiteral("refused"));
      continue;
    }
    PrintImage(s.name, "read", *read.Document->Images->GetItem(0));
    Line(s.name, "project saved again", Print(WriteProjectFile(*read.Document)));
  }
  return 0;
}
