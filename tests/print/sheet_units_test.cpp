// Centimetres and pixels, the sheet font and its metrics, the picture writers.
#include <QFontInfo>
#include <QImageWriter>
#include <gtest/gtest.h>

#include "print/image_encoder.h"
#include "print/recording_canvas.h"
#include "print/sheet_font.h"
#include "print/sheet_units.h"

namespace quodrel {
namespace {

TEST(SheetUnits, CentimetresBecomeTruncatedPixelsOfTheTarget) {
  struct Case {
    double cm;
    int ppi;
    double factor;
    int pixels;
  };
  // Pixels are the truncation of cm / 2.54 × ppi × factor taken once: 21 cm at 96 ppi is 793.7, so
  // 793, and with factor 3 it is 2381.1, so 2381 rather than 3 × 793.
  const Case cases[] = {
      {21, 96, 1.0, 793},  {29.7, 96, 1.0, 1122},  // the A4 preview page
      {21, 96, 3.0, 2381}, {29.7, 96, 3.0, 3367},  // a file page: one truncation of the whole product
      {0.1, 96, 1.0, 3},                           // 3.78 truncated, never 4
      {0.75, 96, 1.0, 28}, {20, 96, 1.0, 755},    {0.5, 96, 1.0, 18}, {21, 600, 1.0, 4960}, {0, 96, 1.0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CmToPixels(c.cm, c.ppi, c.factor), c.pixels) << c.cm << " cm, F " << c.factor;
  CanvasTarget file;
  file.PrintToFile = true;
  file.FileResolution = 3.0;
  EXPECT_EQ(CmToPixels(21, file), 2381);
  file.PrintToFile = false;  // the factor counts only while a file is drawn
  EXPECT_EQ(CmToPixels(21, file), 793);
}

TEST(SheetUnits, PixelsBecomeTheExactQuotientInCentimetres) {
  // The reverse keeps the fraction: pixels / ppi gives inches, times 2.54.
  EXPECT_DOUBLE_EQ(PixelsToCm(96, 96), 2.54);
  EXPECT_NEAR(PixelsToCm(95, 96), 2.5135, 1e-4);  // no longer 0: part of an inch counts
  EXPECT_NEAR(PixelsToCm(1000, 96), 26.4583, 1e-4);
  EXPECT_EQ(static_cast<int>(PixelsToCm(CmToPixels(1, 96), 96)), 0);  // 37 px is 0.98 cm, truncated 0
  EXPECT_EQ(PixelsToCm(0, 96), 0);
}

TEST(SheetUnits, ClearRectZeroesAllFourFields) {
  SheetRect r{3, 4, 50, 60};
  // ClearRect both zeroes the rectangle passed in and returns it, so both are checked.
  EXPECT_EQ(ClearRect(r), SheetRect{});
  EXPECT_EQ(r, SheetRect{});
}

TEST(SheetFont, TahomaFromWineIsRegisteredAndMeasuresAsOnWindows) {
  // The bundled font must be registered before the family and bold checks below mean anything.
  ASSERT_TRUE(RegisterSheetFonts());
  EXPECT_EQ(QFontInfo(SheetFont(13, false)).family(), SheetFontFamily());
  EXPECT_TRUE(QFontInfo(SheetFont(13, true)).bold());

  struct Case {
    int points;
    double factor;
    int pixels, height, descent;
  };
  // Each case fixes the pixel size, line height and descent for a point size; the factor case sets
  // PrintToFile so the file resolution applies, giving about three times the 10-point values.
  const Case cases[] = {{10, 1.0, 13, 16, 3}, {8, 1.0, 11, 13, 2}, {12, 1.0, 16, 19, 3}, {10, 3.0, 40, 48, 8}};
  for (const Case& c : cases) {
    CanvasTarget target;
    target.PrintToFile = c.factor != 1.0;
    target.FileResolution = c.factor;
    RecordingCanvas canvas(target);
    canvas.SetFont(c.points);
    EXPECT_EQ(canvas.FontPixels(), c.pixels) << c.points;
    const SheetTextMetrics m = canvas.Metrics();
    EXPECT_EQ(m.Height, c.height) << c.points;
    EXPECT_EQ(m.Descent, c.descent) << c.points;
    EXPECT_EQ(m.Ascent, c.height - c.descent) << c.points;
    EXPECT_GT(m.AveCharWidth, 0);
  }
  // Pixel size is points × ppi / 72, truncated: 10 × 600 / 72 gives 83.
  EXPECT_EQ(SheetFontPixels(10, 600), 83);     // a printer page: 83.3
  // The factor scales the point size first: 7 × 1.5 = 10.5, truncated to 10 points, then 10 × 96 /
  // 72 = 13.3 gives 13 pixels.
  EXPECT_EQ(SheetFontPixels(7, 96, 1.5), 13);  // trunc(10.5) = 10 points
}

TEST(SheetCanvas, TextIsPlacedByItsAlignment) {
  RecordingCanvas canvas;
  canvas.SetFont(10);
  const int width = canvas.TextWidth(QStringLiteral("AB"));
  ASSERT_GT(width, 0);
  struct Case {
    int align;
    int left, top;
  };
  // TextOut at (100, 50) places the box by the alignment flags: right and centre shift it left by
  // the width or half of it, bottom raises it by the 16-pixel line height and baseline by the
  // 13-pixel ascent of the 10-point font.
  const Case cases[] = {{kAlignLeft | kAlignTop, 100, 50},
                        {kAlignRight | kAlignTop, 100 - width, 50},
                        {kAlignCenter | kAlignTop, 100 - width / 2, 50},
                        {kAlignLeft | kAlignBottom, 100, 50 - 16},
                        {kAlignLeft | kAlignBaseline, 100, 50 - 13}};
  for (const Case& c : cases) {
    canvas.Clear();
    canvas.TextAlign = c.align;
    canvas.TextOut(100, 50, QStringLiteral("AB"));
    ASSERT_EQ(canvas.Ops().size(), 1u);
    const CanvasOp& op = canvas.Ops()[0];
    EXPECT_EQ(op.Rect, (SheetRect{c.left, c.top, c.left + width, c.top + 16})) << c.align;
    // The baseline lies the ascent, 13, below the top of the box whatever the alignment.
    EXPECT_EQ(op.Baseline, c.top + 13);
  }
}

TEST(ImageEncoder, FindsWritersByExactMimeType) {
  const QList<QByteArray> types = QImageWriter::supportedMimeTypes();
  // The returned index points into QImageWriter::supportedMimeTypes(), so the entry there must
  // equal the type asked for.
  const int jpeg = FindImageEncoder(QStringLiteral("image/jpeg"));
  ASSERT_GE(jpeg, 0);
  EXPECT_EQ(types[jpeg], "image/jpeg");
  EXPECT_GE(FindImageEncoder(QStringLiteral("image/bmp")), 0);
  EXPECT_EQ(FindImageEncoder(QStringLiteral("IMAGE/JPEG")), -1);  // case counts
  EXPECT_EQ(FindImageEncoder(QStringLiteral("image/none")), -1);
  // An empty type matches nothing and gives -1.
  EXPECT_EQ(FindImageEncoder(QString()), -1);
}

}  // namespace
}  // namespace quodrel
