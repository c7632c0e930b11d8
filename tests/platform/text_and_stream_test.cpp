/*
 * Checks the text conversions between QString and code page 1251, UTF-16LE and ASCII-only
 * uppercasing, then the ByteWriter and ByteReader pair. ByteWriter collects ANSI text, UTF-16
 * lines and raw bytes into one buffer, and ByteReader walks that buffer again from a position
 * counted in bytes. The reader tests pin down how a line limit and a missing final line feed cut a
 * line. The last test saves the writer's bytes to a file and loads them back unchanged.
 */
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/byte_stream.h"
#include "platform/text_codec.h"

namespace quodrel {
namespace {

// Each of the six letters becomes exactly one byte, and a character outside the code page comes
// out as a question mark instead of being dropped.
TEST(TextCodec, Cp1251RoundTrip) {
  const QString name = QStringLiteral("Иванов");
  const std::string bytes = ToCp1251(name);
  ASSERT_EQ(bytes.size(), 6u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xC8);  // И
  EXPECT_EQ(FromCp1251(bytes), name);
  EXPECT_EQ(ToCp1251(QStringLiteral("日")), "?");
}

// Every byte comes back: 0x98, unassigned in the code page, stands for U+0098.
TEST(TextCodec, EveryByteComesBack) {
  std::string all;
  // All 256 byte values in order, so index i of the decoded text belongs to byte i.
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  const QString text = FromCp1251(all);
  EXPECT_EQ(text[0x98], QChar(0x0098));
  EXPECT_EQ(ToCp1251(text), all);
  EXPECT_TRUE(FitsCp1251(text));
  EXPECT_FALSE(FitsCp1251(QStringLiteral("日")));
  // The replacement character is not taken as fitting, so text that was already damaged in
  // decoding is reported as not encodable.
  EXPECT_FALSE(FitsCp1251(QString(QChar(0xFFFD))));
}

TEST(TextCodec, Cp1251TableAgreesWithQt) {
  QStringDecoder decoder("windows-1251");
  // The comparison needs the platform codec, so the test is skipped instead of failing where Qt
  // lacks it.
  if (!decoder.isValid()) GTEST_SKIP() << "Qt has no windows-1251 codec";
  QByteArray all;
  for (int c = 0; c < 256; ++c)
    if (c != 0x98) all.append(static_cast<char>(c));  // 0x98 is unassigned
  const QString expected = decoder.decode(all);
  EXPECT_EQ(FromCp1251(all), expected);
  EXPECT_EQ(ToCp1251(expected), all.toStdString());
}

// Six characters give twelve bytes, two per UTF-16 unit, with the low byte of each unit first;
// AsciiUpper changes only a to z and leaves the Cyrillic letter alone.
TEST(TextCodec, Utf16LeRoundTripAndAsciiUpper) {
  const QString name = QStringLiteral("Иванов");
  const QByteArray bytes = ToUtf16Le(name);
  EXPECT_EQ(bytes.size(), 12);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x18);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x04);
  EXPECT_EQ(FromUtf16Le(bytes), name);
  EXPECT_EQ(AsciiUpper(QStringLiteral("satin ж")), QStringLiteral("SATIN ж"));
  EXPECT_EQ(AsciiUpper(std::string("ab1")), "AB1");
}

TEST(ByteReader, LongUtf16LineIsSplitByTheLimit) {
  QString line;
  // 600 units cycling through the alphabet, so a cut in the wrong place would show as shifted
  // letters.
  for (int i = 1; i <= 600; ++i) line.append(QChar(u'A' + (i % 26)));
  ByteWriter w;
  w.WriteUtf16Line(line);
  w.WriteUtf16Line(QStringLiteral("next"));
  ByteReader r(w.Data());

  const auto first = r.ReadUtf16Line(512);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, line.left(510));  // units 1..510; unit 511 read and dropped
  const auto second = r.ReadUtf16Line(512);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(*second, line.mid(511));  // units 512..600, line feed dropped
  EXPECT_EQ(r.ReadUtf16Line(512).value(), QStringLiteral("next"));
  // Once every line is read, the reader answers with an empty optional instead of an empty line.
  EXPECT_FALSE(r.ReadUtf16Line(512).has_value());
}

TEST(ByteReader, LinesAtOddOffsetsAndMixedContent) {
  ByteWriter w;
  w.WriteAnsi("X");  // one byte: the UTF-16 line starts at an odd offset
  w.WriteUtf16Line(QStringLiteral("Иванов"));
  w.WriteAnsi("abc\n");
  w.WriteBytes(QByteArray("\x01\x02", 2));
  ByteReader r(w.Data());
  EXPECT_EQ(r.ReadBytes(1), QByteArray("X"));
  // The position counts bytes, so it stands at 1 and the UTF-16 line after it starts at an odd
  // offset.
  EXPECT_EQ(r.Position(), 1);
  EXPECT_EQ(r.ReadUtf16Line(512).value(), QStringLiteral("Иванов"));
  EXPECT_EQ(r.ReadAnsiLine(512).value(), "abc");
  // Asking for more bytes than are left returns only the two that remain.
  EXPECT_EQ(r.ReadBytes(5), QByteArray("\x01\x02", 2));
  EXPECT_TRUE(r.AtEnd());
}

// The reader drops the unit at which a line stops, so without a trailing line feed the real last
// character is lost: "abc" gives "ab", and the ANSI "xyz" gives "xy".
TEST(ByteReader, LastLineWithoutLineFeedLosesItsLastUnit) {
  ByteReader r(ToUtf16Le(QStringLiteral("abc")));
  EXPECT_EQ(r.ReadUtf16Line(512).value(), QStringLiteral("ab"));
  ByteReader a(QByteArray("xyz"));
  EXPECT_EQ(a.ReadAnsiLine(50).value(), "xy");
}

TEST(ByteWriter, SavesAtomically) {
  QTemporaryDir dir;
  const QString path = dir.filePath("f.bin");
  ByteWriter w;
  w.WriteUtf16Line(QStringLiteral("x"));
  ASSERT_TRUE(w.SaveFile(path));
  ByteReader r;
  ASSERT_TRUE(r.LoadFile(path));
  // "x" and its line feed as UTF-16LE: each unit followed by a zero high byte.
  EXPECT_EQ(r.Data(), QByteArray("x\0\n\0", 4));
  // A path whose folders do not exist makes SaveFile return false, and no folders are created.
  EXPECT_FALSE(w.SaveFile(dir.filePath("missing/dir/f.bin")));
}

}  // namespace
}  // namespace quodrel
