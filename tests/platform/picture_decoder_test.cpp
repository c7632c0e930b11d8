// The budgeted picture decoder: the budgets' edges, pictures decoded exactly as
// the image reader decodes them, JPEGs cut short of their blocks refused, and
// pictures beyond the reader's own allocation limit decoded within their budget
// without that limit changing.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include "platform/picture_decoder.h"

namespace quodrel {
namespace {

QByteArray Encoded(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(QImageWriter(&buffer, format).write(picture)) << format;
  return bytes;
}

// A picture with something in every row and column: a gradient and a disc.
QImage Drawing(int w, int h, QImage::Format format) {
  QImage picture(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) picture.setPixel(x, y, qRgba(x * 255 / w, y * 255 / h, (x * y) % 256, 128 + x % 128));
  QPainter painter(&picture);
  painter.setBrush(Qt::darkGreen);
  painter.drawEllipse(w / 4, h / 4, w / 2, h / 2);
  painter.end();
  return picture.convertToFormat(format);
}

TEST(PictureDecoder, BudgetsHoldTheSidesAndThePixelCount) {
  struct Case {
    PictureKind kind;
    QSize size;
    bool fits;
  } cases[] = {
      {PictureKind::Logo, {4000, 4000}, true},  {PictureKind::Logo, {4001, 1}, false},
      {PictureKind::Logo, {1, 4001}, false},    {PictureKind::Logo, {0, 10}, false},
      {PictureKind::Art, {20000, 10000}, true}, {PictureKind::Art, {20000, 10001}, false},
      {PictureKind::Art, {20001, 1}, false},    {PictureKind::Art, {1, 20001}, false},
      {PictureKind::Art, {14142, 14142}, true}, {PictureKind::Art, {14143, 14143}, false},
      {PictureKind::Art, {-5, 10}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitsPictureBudget(c.kind, c.size), c.fits) << c.size.width() << " x " << c.size.height();
}

TEST(PictureDecoder, GivesWhatTheReaderGivesInEveryPixelFormat) {
  struct Case {
    const char* format;
    QImage::Format pixels;
  } cases[] = {
      {"jpeg", QImage::Format_RGB32},   {"jpeg", QImage::Format_Grayscale8}, {"png", QImage::Format_ARGB32},
      {"png", QImage::Format_Indexed8}, {"png", QImage::Format_Grayscale16}, {"bmp", QImage::Format_RGB888},
      {"bmp", QImage::Format_Indexed8}, {"bmp", QImage::Format_Mono},        {"ppm", QImage::Format_RGB32},
      {"tiff", QImage::Format_ARGB32},  {"webp", QImage::Format_ARGB32},     {"xpm", QImage::Format_Indexed8},
  };
  for (const Case& c : cases) {
    const QByteArray bytes = Encoded(Drawing(67, 45, c.pixels), c.format);
    const QImage expected = QImage::fromData(bytes);
    ASSERT_FALSE(expected.isNull()) << c.format;
    for (PictureKind kind : {PictureKind::Logo, PictureKind::Art}) {
      const DecodedPicture decoded = DecodePicture(bytes, kind);
      ASSERT_TRUE(decoded.Ok()) << c.format;
      EXPECT_EQ(decoded.StatedSize, QSize(67, 45));
      EXPECT_EQ(decoded.Image.format(), expected.format()) << c.format;
      EXPECT_EQ(decoded.Image, expected) << c.format;  // pixels and colour table
    }
  }
}

// The 24-bit decoding narrows a 32-bit JPEG in the reader's own buffer: every row
// length (the last pixels of a row come after the groups of four), the colour space,
// texts and resolution the file carries, and pictures of other pixel formats must
// come out as the image's own conversion makes them, one with transparency laid
// onto white first.
TEST(PictureDecoder, TwentyFourBitPicturesAreTheConversionOfThePicture) {
  QImage tagged = Drawing(301, 7, QImage::Format_RGB32);
  tagged.setColorSpace(QColorSpace::DisplayP3);
  tagged.setText(QStringLiteral("Description"), QStringLiteral("ceiling"));
  tagged.setDotsPerMeterX(5905);
  tagged.setDotsPerMeterY(3937);
  struct Case {
    QByteArray bytes;
    const char* label;
  } cases[] = {
      {Encoded(Drawing(1, 5, QImage::Format_RGB32), "jpeg"), "1 wide"},
      {Encoded(Drawing(3, 2, QImage::Format_RGB32), "jpeg"), "3 wide"},
      {Encoded(Drawing(4, 3, QImage::Format_RGB32), "jpeg"), "4 wide"},
      {Encoded(Drawing(7, 9, QImage::Format_RGB32), "jpeg"), "7 wide"},
      {Encoded(Drawing(67, 45, QImage::Format_RGB32), "jpeg"), "67 wide"},
      {Encoded(tagged, "jpeg"), "colour space, text, resolution"},
      {Encoded(Drawing(67, 45, QImage::Format_Grayscale8), "jpeg"), "grey jpeg"},
      {Encoded(Drawing(67, 45, QImage::Format_ARGB32), "png"), "png with alpha"},
      {Encoded(Drawing(67, 45, QImage::Format_RGB888), "bmp"), "bmp"},
  };
  for (const Case& c : cases) {
    QImage expected = QImage::fromData(c.bytes);
    ASSERT_FALSE(expected.isNull()) << c.label;
    if (expected.hasAlphaChannel()) {
      // Painted over white (the copy keeps what the file carries besides pixels).
      QImage onWhite = expected.convertToFormat(QImage::Format_RGB32);
      onWhite.fill(Qt::white);
      QPainter painter(&onWhite);
      painter.drawImage(0, 0, expected);
      painter.end();
      expected = onWhite;
    }
    expected.convertTo(QImage::Format_RGB888);
    const DecodedPicture decoded = DecodePictureRgb24(c.bytes, PictureKind::Art);
    ASSERT_TRUE(decoded.Ok()) << c.label;
    const QImage& image = decoded.Image;
    EXPECT_EQ(image.format(), QImage::Format_RGB888) << c.label;
    EXPECT_EQ(image, expected) << c.label;
    EXPECT_EQ(image.bytesPerLine(), expected.bytesPerLine()) << c.label;
    EXPECT_EQ(image.colorSpace(), expected.colorSpace()) << c.label;
    EXPECT_EQ(image.textKeys(), expected.textKeys()) << c.label;
    for (const QString& key : expected.textKeys()) EXPECT_EQ(image.text(key), expected.text(key)) << c.label;
    EXPECT_EQ(image.dotsPerMeterX(), expected.dotsPerMeterX()) << c.label;
    EXPECT_EQ(image.dotsPerMeterY(), expected.dotsPerMeterY()) << c.label;
  }
  EXPECT_TRUE(DecodePictureRgb24(Encoded(tagged, "jpeg"), PictureKind::Art).Image.colorSpace().isValid());

  // A copy changed later leaves the decoded picture as it was.
  const QByteArray jpeg = Encoded(Drawing(67, 45, QImage::Format_RGB32), "jpeg");
  const QImage decoded = DecodePictureRgb24(jpeg, PictureKind::Art).Image;
  QImage changed = decoded;
  changed.fill(Qt::red);
  EXPECT_EQ(decoded, QImage::fromData(jpeg).convertToFormat(QImage::Format_RGB888));

  EXPECT_EQ(DecodePictureRgb24(QByteArray("no picture"), PictureKind::Art).Fault, PictureFault::NoPicture);
  EXPECT_EQ(DecodePictureRgb24(Encoded(Drawing(10, 4001, QImage::Format_RGB32), "jpeg"), PictureKind::Logo).Fault,
            PictureFault::OverBudget);
}

TEST(PictureDecoder, ScaledDecodingOnlyWhereTheFormatDoesIt) {
  const QImage picture = Drawing(800, 600, QImage::Format_RGB32);
  const QByteArray jpeg = Encoded(picture, "jpeg");
  QBuffer buffer;
  buffer.setData(jpeg);
  QImageReader reader(&buffer);
  reader.setScaledSize(QSize(640, 480));
  const DecodedPicture scaled = DecodePicture(jpeg, PictureKind::Art, nullptr, QSize(640, 480));
  ASSERT_TRUE(scaled.Ok());
  EXPECT_EQ(scaled.Image, reader.read());
  EXPECT_EQ(scaled.StatedSize, QSize(800, 600));

  const DecodedPicture bmp = DecodePicture(Encoded(picture, "bmp"), PictureKind::Art, nullptr, QSize(640, 480));
  EXPECT_EQ(bmp.Fault, PictureFault::NoPicture);
  EXPECT_TRUE(bmp.Image.isNull());
}

TEST(PictureDecoder, ReadsOnlyTheFormatAskedFor) {
  const QByteArray png = Encoded(Drawing(8, 6, QImage::Format_RGB32), "png");
  EXPECT_TRUE(DecodePicture(png, PictureKind::Logo, "png").Ok());
  EXPECT_EQ(DecodePicture(png, PictureKind::Logo, "bmp").Fault, PictureFault::NoPicture);
  const DecodedPicture junk = DecodePicture(QByteArray("no picture at all"), PictureKind::Art);
  EXPECT_EQ(junk.Fault, PictureFault::NoPicture);
  EXPECT_FALSE(junk.Error.isEmpty());
  EXPECT_EQ(DecodePicture(QByteArray(), PictureKind::Art).Fault, PictureFault::NoPicture);
  EXPECT_EQ(DecodePictureFile(QStringLiteral("/no/such/picture.bmp"), PictureKind::Logo).Fault,
            PictureFault::NoPicture);
}

// The JPEG's frame header: height and width at bytes 5 to 8 of its segment.
QByteArray WithFrameSize(QByteArray jpeg, int w, int h) {
  const qsizetype frame = jpeg.indexOf("\xff\xc0");
  EXPECT_GT(frame, 0);
  const char size[] = {char(h >> 8), char(h & 255), char(w >> 8), char(w & 255)};
  jpeg.replace(frame + 5, 4, size, 4);
  return jpeg;
}

// A JPEG whose coded data is too short for the blocks its frame states (a block
// takes a bit at least) was cut short, and would be decoded in full from almost
// nothing: refused before a pixel is decoded. A good picture holding the least data
// one can, or one cut a little short, still decodes as the reader decodes it.
TEST(PictureDecoder, AJpegCutShortOfItsBlocksIsNoPicture) {
  const QImage plain(800, 600, QImage::Format_RGB32);
  QImage grey(800, 600, QImage::Format_Grayscale8);
  grey.fill(90);
  QImage solid = plain;
  solid.fill(qRgb(200, 30, 60));
  QByteArray progressive;
  {
    QBuffer buffer(&progressive);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(solid));
  }
  const QByteArray drawing = Encoded(Drawing(300, 200, QImage::Format_RGB32), "jpeg");
  const QByteArray tiny = Encoded(Drawing(16, 16, QImage::Format_RGB32), "jpeg");
  const struct {
    const char* what;
    QByteArray bytes;
    bool decodes;
  } cases[] = {
      {"one colour", Encoded(solid, "jpeg"), true},
      {"one grey", Encoded(grey, "jpeg"), true},
      {"one colour, progressive", progressive, true},
      {"a tenth cut off", drawing.left(drawing.size() * 9 / 10), true},
      {"all but the headers and 20 bytes cut off", drawing.left(drawing.indexOf("\xff\xda") + 34), false},
      {"16 x 16 stated as 1,024 x 1,024", WithFrameSize(tiny, 1024, 1024), false},
      {"the same behind a byte that breaks its first marker", WithFrameSize(tiny, 1024, 1024).replace(2, 1, "@"),
       false},
  };
  for (const auto& c : cases) {
    const QImage expected = QImage::fromData(c.bytes);
    ASSERT_FALSE(expected.isNull()) << c.what;  // the reader alone takes each
    const DecodedPicture decoded = DecodePicture(c.bytes, PictureKind::Art);
    EXPECT_EQ(decoded.Ok(), c.decodes) << c.what;
    if (c.decodes) {
      EXPECT_EQ(decoded.Image, expected) << c.what;
    } else {
      EXPECT_EQ(decoded.Fault, PictureFault::NoPicture) << c.what;
      EXPECT_FALSE(decoded.Error.isEmpty()) << c.what;
      EXPECT_EQ(DecodePicture(c.bytes, PictureKind::Art, nullptr, QSize(64, 48)).Fault, PictureFault::NoPicture);
    }
  }
}

TEST(PictureDecoder, APictureWithinItsBudgetNeedsNoRaisedReaderLimit) {
  // 6,000 x 6,000 pixels count as 144 MB at the 32 bits the reader reckons with,
  // beyond its own limit (a black-and-white PBM file is 4.5 MB decoded).
  const int limit = QImageReader::allocationLimit();
  ASSERT_GT(limit, 0);
  ASSERT_LT(limit, 144);
  const int side = 6000;
  QByteArray pbm = "P4\n6000 6000\n";
  pbm.append(QByteArray(side / 8 * side, '\x0f'));
  EXPECT_TRUE(QImage::fromData(pbm).isNull());  // the reader alone refuses it

  const DecodedPicture art = DecodePicture(pbm, PictureKind::Art);
  ASSERT_TRUE(art.Ok());
  EXPECT_EQ(art.Image.size(), QSize(side, side));
  EXPECT_EQ(art.Image.pixelIndex(4, 5999), 1);
  EXPECT_EQ(art.Image.pixelIndex(3, 5999), 0);
  EXPECT_EQ(DecodePicture(pbm, PictureKind::Logo).Fault, PictureFault::OverBudget);
  EXPECT_EQ(QImageReader::allocationLimit(), limit);
}

}  // namespace
}  // namespace quodrel
