// The JPEG bytes an art image keeps: taken from a JPEG file or from stored bytes,
// given back unchanged while the picture is, encoded anew once it changed.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include "art_fixture.h"

namespace quodrel {
namespace {

QByteArray Encoded(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, format).write(picture);
  return bytes;
}

TEST(ImageJpeg, KeptBytesStandForThePictureUntilItChanges) {
  // Bytes after the end marker prove that nothing was encoded again.
  const QByteArray stored = Encoded(test::Picture(40, 30), "jpeg") + QByteArray(7, '\0');
  CImageEdit image;
  ASSERT_TRUE(image.SetupFromBytes(stored, true));
  EXPECT_EQ(image.Image.size(), QSize(40, 30));
  EXPECT_EQ(image.JpegBytes(), stored);

  CImageEdit copy(image);
  EXPECT_EQ(copy.JpegBytes(), stored);

  image.Mirror();
  const QByteArray again = image.JpegBytes();
  EXPECT_NE(again, stored);
  EXPECT_EQ(QImage::fromData(again).size(), QSize(40, 30));
  EXPECT_EQ(copy.JpegBytes(), stored);  // the copy's picture did not change

  image.FreeImages();
  EXPECT_TRUE(image.JpegBytes().isEmpty());
  EXPECT_FALSE(image.SetupFromBytes(QByteArray("no picture"), true));
}

TEST(ImageJpeg, OnlyAJpegFileTakenAsItIsKeepsItsBytes) {
  QTemporaryDir dir;
  struct Case {
    const char* format;
    int pixelWidth;  // asked for; 40 is the file's own
    bool kept;
  } cases[] = {{"jpeg", 40, true}, {"jpeg", 20, false}, {"bmp", 40, false}};
  for (const Case& c : cases) {
    const QByteArray bytes = Encoded(test::Picture(40, 30), c.format);
    const QString path = dir.filePath(QStringLiteral("p.") + c.format);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    CImageEdit image;
    ASSERT_TRUE(image.SetupFromFile(path, 40, 30, c.pixelWidth, 30)) << c.format;
    EXPECT_EQ(image.JpegBytes() == bytes, c.kept) << c.format << " " << c.pixelWidth;
    EXPECT_FALSE(image.JpegBytes().isEmpty());
  }
}

}  // namespace
}  // namespace quodrel
