/*
 * Registers the Tahoma files and derives every sheet font size and metric from them.
 * RegisterSheetFonts loads the files into Qt's font database once and reads the regular file's
 * TrueType tables into the shared g_metrics. SheetFontMetrics then scales those metrics to any
 * pixel size. SheetFontPixels turns points into pixels with the same rounding as MulDiv, and
 * SheetFont builds the matching QFont. Metrics used before registration, or when the file cannot
 * be read, come from the WindowsMetrics defaults.
 */
#include "print/sheet_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace quodrel {

namespace {

constexpr char kWineFonts[] = "/usr/share/wine/fonts";
constexpr char kFamily[] = "Tahoma";

// The font's Windows metrics, in font units (Tahoma's when the file cannot be read).
struct WindowsMetrics {
  int UnitsPerEm = 2048;
  int WinAscent = 2049;
  int WinDescent = 423;
  int AvgCharWidth = 1226;
};

WindowsMetrics g_metrics;
bool g_registered = false;

// Big-endian reads, as TrueType stores its numbers; a read past the data gives 0.
quint16 U16(const QByteArray& data, qsizetype at) {
  if (at < 0 || at + 2 > data.size()) return 0;
  return qFromBigEndian<quint16>(data.constData() + at);
}

quint32 U32(const QByteArray& data, qsizetype at) {
  if (at < 0 || at + 4 > data.size()) return 0;
  return qFromBigEndian<quint32>(data.constData() + at);
}

// Reads unitsPerEm (head) and the Windows ascent, descent and average width (OS/2)
// from a TrueType file; the defaults stay for what cannot be read.
void ReadWindowsMetrics(const QByteArray& data, WindowsMetrics& m) {
  // The table count is read at offset 4, and each 16-byte directory entry from offset 12 holds the
  // tag and, at +8, the table's offset. A directory cut short ends the scan.
  const int tables = U16(data, 4);
  for (int i = 0; i < tables; ++i) {
    const qsizetype entry = 12 + 16 * static_cast<qsizetype>(i);
    if (entry + 16 > data.size()) return;
    const QByteArray tag = data.mid(entry, 4);
    const qsizetype offset = U32(data, entry + 8);
    // A zero unitsPerEm, including one read beyond the data, keeps the default, so Scaled never
    // divides by zero.
    if (tag == "head" && U16(data, offset + 18) > 0) m.UnitsPerEm = U16(data, offset + 18);
    if (tag == "OS/2" && offset + 78 <= data.size()) {
      // The average width is stored signed, hence the cast.
      m.AvgCharWidth = static_cast<qint16>(U16(data, offset + 2));
      m.WinAscent = U16(data, offset + 74);
      m.WinDescent = U16(data, offset + 76);
    }
  }
}

// lround rounds halves away from zero. Example: 423 units at 13 px with 2048 units per em give
// 2.685, so 3.
int Scaled(int units, int pixelSize, int unitsPerEm) {
  return static_cast<int>(std::lround(static_cast<double>(units) * pixelSize / unitsPerEm));
}

}  // namespace

bool RegisterSheetFonts(const QString& fontsFolder) {
  static std::once_flag once;
  // Only the first call's folder counts; later calls return the stored result. Either file
  // registering makes the result true, but the metrics come from the regular file only.
  std::call_once(once, [&] {
    const QString folder = fontsFolder.isEmpty() ? QString::fromLatin1(kWineFonts) : fontsFolder;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
      QFile font(folder + QLatin1Char('/') + QLatin1String(file));
      if (!font.open(QIODevice::ReadOnly)) continue;
      const QByteArray data = font.readAll();
      if (QFontDatabase::addApplicationFontFromData(data) < 0) continue;
      if (QLatin1String(file) == QLatin1String("tahoma.ttf")) ReadWindowsMetrics(data, g_metrics);
      g_registered = true;
    }
  });
  return g_registered;
}

QString SheetFontFamily() { return QString::fromLatin1(kFamily); }

int SheetFontPixels(int points, int pixelsPerInch, double factor) {
  // Example: 8 points at 96 per inch give a product of 768, and (768 + 36) / 72 = 11 where plain
  // division gives 10. With a factor of 1.5, 9 points are first truncated from 13.5 to 13.
  const long long size = static_cast<long long>(points * factor);
  // MulDiv: the product divided with rounding half away from zero.
  const long long product = size * pixelsPerInch;
  const long long half = 36;
  return static_cast<int>(product >= 0 ? (product + half) / 72 : -((-product + half) / 72));
}

SheetTextMetrics SheetFontMetrics(int pixelSize) {
  SheetTextMetrics m;
  m.Ascent = Scaled(g_metrics.WinAscent, pixelSize, g_metrics.UnitsPerEm);
  m.Descent = Scaled(g_metrics.WinDescent, pixelSize, g_metrics.UnitsPerEm);
  m.Height = m.Ascent + m.Descent;
  m.AveCharWidth = Scaled(g_metrics.AvgCharWidth, pixelSize, g_metrics.UnitsPerEm);
  return m;
}

QFont SheetFont(int pixelSize, bool bold) {
  QFont font(SheetFontFamily());
  font.setPixelSize(std::max(pixelSize, 1));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  // Without font merging, characters that Tahoma lacks are not taken from another family.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferMatch));
  font.setKerning(false);
  return font;
}

}  // namespace quodrel
