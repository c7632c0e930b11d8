// The films of several-texture ceilings in project files: the ten-line records of
// the current files and the 8-bit texture blocks of their predecessor.

#include <gtest/gtest.h>

#include "files/multi_factura_records.h"
#include "platform/text_codec.h"
#include "project_samples.h"

namespace quodrel {
namespace {

using test::AnsiFile;
using test::FileLines;
using test::Utf16File;

// Reads the given bytes as UTF-16 lines into a fresh list and expects the reader to end exactly at
// the end of the input, so a reader that takes too few or too many lines fails here.
CMultiFacturaArray ReadList(const QByteArray& bytes) {
  ByteReader reader(bytes);
  LineSource in(reader, LineForm::Utf16);
  CMultiFacturaArray list;
  ReadMultiFacturaRecords(list, in);
  EXPECT_TRUE(in.AtEnd());
  return list;
}

TEST(MultiFacturaRecords, WrittenAsTenUtf16LinesAndReadBackEqual) {
  CMultiFacturaArray list;
  list.Add(new CMultiFactura({"7", "Satin", 320, 0.07, 0.07, 0}, {"3", "Белый", 0xFFFFFF, true}));
  ByteWriter bytes;
  LineSink out(bytes);
  WriteMultiFacturaRecords(&list, out);
  // The count line comes first, then ten lines per entry: the texture's ID, name, width, reserved
  // value and two coefficients, then the colour's ID, name, decimal value (0xFFFFFF is 16777215)
  // and lower-case art flag.
  const QStringList expected{"1", "7", "Satin", "320", "0", "0.07", "0.07", "3", "Белый", "16777215", "true"};
  EXPECT_EQ(FileLines(bytes.Data()), expected);
  EXPECT_EQ(bytes.Data(), Utf16File(expected, false));  // UTF-16LE, each line ended by a lone line feed
  // The first line is the count "1" as a UTF-16LE character and then a line feed, two bytes each,
  // with no byte order mark in front.
  EXPECT_TRUE(bytes.Data().startsWith(QByteArray("1\0\n\0", 4)));

  const CMultiFacturaArray back = ReadList(bytes.Data());
  ASSERT_EQ(back.GetCount(), 1);
  const CMaterial& texture = *back.GetMaterial(0);
  const CColorFactura& color = *back.GetItem(0)->Color;
  EXPECT_EQ(texture.ID, "7");
  EXPECT_EQ(texture.Name, "Satin");
  EXPECT_EQ(texture.Width, 320);
  EXPECT_EQ(texture.Reserved, 0);
  EXPECT_EQ(texture.KoefX, 0.07);
  EXPECT_EQ(texture.KoefY, 0.07);
  EXPECT_EQ(color.ID, "3");
  EXPECT_EQ(color.Name, "Белый");
  EXPECT_EQ(color.Color, 0xFFFFFF);
  EXPECT_TRUE(color.Art);

  // The reserved value stands between the width and the coefficients.
  CMultiFacturaArray reserved;
  // The constructor takes the reserved value last, but the writer puts it fourth: width 270.5,
  // reserved 289.44, then KoefX 0.05 and KoefY 0.06.
  reserved.Add(new CMultiFactura({"1", "A", 270.5, 0.05, 0.06, 289.44}, {"-1", "", 255, false}));
  ByteWriter more;
  LineSink sink(more);
  WriteMultiFacturaRecords(&reserved, sink);
  EXPECT_EQ(FileLines(more.Data()),
            (QStringList{"1", "1", "A", "270.5", "289.44", "0.05", "0.06", "-1", "", "255", "false"}));
  EXPECT_EQ(ReadList(more.Data()).GetMaterial(0)->Reserved, 289.44);
}

TEST(MultiFacturaRecords, NoEntriesAreTheSingleLineZero) {
  CMultiFacturaArray empty;
  // An empty list and a null list pointer both write just the count "0".
  for (const CMultiFacturaArray* list : {&empty, static_cast<CMultiFacturaArray*>(nullptr)}) {
    ByteWriter bytes;
    LineSink out(bytes);
    WriteMultiFacturaRecords(list, out);
    EXPECT_EQ(FileLines(bytes.Data()), QStringList{"0"});
    EXPECT_EQ(ReadList(bytes.Data()).GetCount(), 0);
  }
  // A negative count reads as no entries rather than as damage.
  EXPECT_EQ(ReadList(Utf16File({"-2"}, false)).GetCount(), 0);
}

TEST(MultiFacturaRecords, ArtFlagColourValueAndNumbersAsRead) {
  struct Case {
    QString width, color, art;
    double readWidth;
    int readColor;
    bool readArt;
  } cases[] = {
      {"320", "255", "true", 320, 255, true},
      {"320", "", "True", 320, 0xFFFFFF, false},
      {"320,5", "0", "yes", 320.5, 0, false},
      {"breit", "-16777201", "", 10000000, -16777201, false},
      {"", "16777215", "false", 10000000, 0xFFFFFF, false},
  };
  // Only the lower-case "true" turns the art flag on. An empty colour line reads as white,
  // 0xFFFFFF, and a negative value is kept as written. A width with a decimal comma such as
  // "320,5" reads as 320.5, while an unreadable or empty width becomes 10000000.
  for (const Case& c : cases) {
    const QByteArray file =
        Utf16File({"1", "7", "Satin", c.width, "0", "0.07", "0.07", "3", "C", c.color, c.art}, false);
    const CMultiFacturaArray list = ReadList(file);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetMaterial(0)->Width, c.readWidth) << c.width.toStdString();
    EXPECT_EQ(list.GetItem(0)->Color->Color, c.readColor) << c.color.toStdString();
    EXPECT_EQ(list.GetItem(0)->Color->Art, c.readArt) << c.art.toStdString();
  }
}

TEST(MultiFacturaRecords, DamagedCountsAndColoursFail) {
  const QStringList record{"7", "Satin", "320", "0", "0.07", "0.07", "3", "C", "255", "true"};
  struct Case {
    const char* what;
    QStringList lines;
  } cases[] = {
      {"count is no number", QStringList{"eins"} + record},
      {"count beyond the file", QStringList{"2"} + record},
      {"count far beyond the file", QStringList{"2147483647"} + record},
      {"colour is no number", QStringList{"1", "7", "Satin", "320", "0", "0.07", "0.07", "3", "C", "weiss", "true"}},
      {"colour beyond 32 bits", QStringList{"1", "7", "S", "320", "0", "0.07", "0.07", "3", "C", "4294967296", "true"}},
  };
  // Each case must throw EDamagedProject: a count that is no number, a count larger than the
  // records that follow (even the largest int), and a colour that is no number or does not fit in
  // 32 bits.
  for (const Case& c : cases) {
    ByteReader reader(Utf16File(c.lines, false));
    LineSource in(reader, LineForm::Utf16);
    CMultiFacturaArray list;
    EXPECT_THROW(ReadMultiFacturaRecords(list, in), EDamagedProject) << c.what;
  }
}

// An old block is the tag "Ver3MF", a count, six lines per texture (ID, name, width, reserved,
// KoefX, KoefY), then a "yes"/"no" switch and an index. Here the second texture's reserved value
// is 5.
TEST(MultiFacturaRecords, EightBitBlocksGiveTexturesWithTypedWhiteColours) {
  const QByteArray blocks =
      AnsiFile({"Ver3MF", "2", "12",     "Сатин", "320", "0",   "0,07", "0.07", "13",   "MSD",  "270", "5", "0",  "0",
                "yes",    "1", "Ver3MF", "1",     "20",  "Lak", "200",  "0",    "0.05", "0.05", "no",  "7", "MF2"});
  ByteReader reader(blocks);
  LineSource in(reader, LineForm::Ansi);
  CMultiFacturaArray list;
  // Each texture in an old block gets a colour with ID "-1", white, not art, and named after the
  // texture's ID, here "12". "0,07" reads as 0.07.
  const OldTextureBlock first = ReadMultiFacturaRecordsOld(list, in);
  EXPECT_TRUE(first.On);
  EXPECT_EQ(first.Index, 1);
  ASSERT_EQ(list.GetCount(), 2);
  const CMultiFactura& entry = *list.GetItem(0);
  EXPECT_EQ(entry.Material->ID, "12");
  EXPECT_EQ(entry.Material->Name, "Сатин");
  EXPECT_EQ(entry.Material->Width, 320);
  EXPECT_EQ(entry.Material->KoefX, 0.07);
  EXPECT_EQ(entry.Color->ID, "-1");
  EXPECT_EQ(entry.Color->Name, "12");
  EXPECT_EQ(entry.Color->Color, 0xFFFFFF);
  EXPECT_FALSE(entry.Color->Art);
  EXPECT_EQ(list.GetMaterial(1)->Reserved, 5);

  CMaterialArray textures;
  // The second block is read from where the first one stopped, and leaves the following "MF2" line
  // unread.
  const OldTextureBlock second = ReadMaterialRecordsOld(textures, in);
  EXPECT_FALSE(second.On);
  EXPECT_EQ(second.Index, 7);
  ASSERT_EQ(textures.GetCount(), 1);
  EXPECT_EQ(textures.GetItem(0)->Name, "Lak");
  EXPECT_EQ(in.Text(kOldTextureLimit), "MF2");
}

TEST(MultiFacturaRecords, EightBitFileWithoutTheTagReadsNothingAndGoesBack) {
  // Both a file whose first line is not the tag and an empty file give an off switch, index 0 and
  // no entries, with the source moved back to position 0.
  for (const QStringList& lines : {QStringList{"MF0", "<XY>"}, QStringList{}}) {
    const QByteArray file = AnsiFile(lines);
    ByteReader reader(file);
    LineSource in(reader, LineForm::Ansi);
    CMultiFacturaArray list;
    const OldTextureBlock block = ReadMultiFacturaRecordsOld(list, in);
    EXPECT_FALSE(block.On);
    EXPECT_EQ(block.Index, 0);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(in.Position(), 0);
  }
  // "Yes" is not the switch's "yes"; a count beyond the file is damage.
  const QByteArray capital = AnsiFile({"Ver3MF", "0", "Yes", "0"});
  ByteReader reader(capital);
  LineSource in(reader, LineForm::Ansi);
  CMaterialArray textures;
  EXPECT_FALSE(ReadMaterialRecordsOld(textures, in).On);
  // The count 40 asks for far more texture lines than the file holds.
  const QByteArray beyond = AnsiFile({"Ver3MF", "40", "12", "x", "320", "0", "0", "0", "no", "0"});
  ByteReader beyondReader(beyond);
  LineSource beyondIn(beyondReader, LineForm::Ansi);
  EXPECT_THROW(ReadMaterialRecordsOld(textures, beyondIn), EDamagedProject);
}

TEST(MultiFacturaRecords, EightBitProjectTakesTheFirstBlockAndTheSecondBlocksSwitch) {
  test::SampleCatalogue catalogue;
  const QByteArray sample = test::SampleFiles().back();
  const QByteArray seamLine = AnsiFile({"MF0"});
  // The sample's last encoded "MF0" line is where the old blocks are spliced in.
  const qsizetype at = sample.lastIndexOf(seamLine);
  ASSERT_GT(at, 0);
  struct Case {
    QString mode, userSwitch;
    bool multi, autoSeams, userSeams;
  } cases[] = {{"MF1", "no", true, true, false}, {"MF2", "yes", true, false, true}, {"MF2", "no", false, false, false}};
  for (const Case& c : cases) {
    QByteArray file = sample;
    file.replace(at, seamLine.size(),
                 AnsiFile({"Ver3MF", "1", "12",  "Satin", "320", "0", "0.07", "0.07",       "yes", "1",   "Ver3MF",
                           "1",      "5", "Lak", "200",   "0",   "0", "0",    c.userSwitch, "0",   c.mode}));
    const ProjectReadResult result = ReadProjectBytes(file, catalogue.View, test::TestSettings());
    ASSERT_TRUE(result.Ok()) << result.Failure.toStdString();
    const CeilingDocument& doc = *result.Document;
    ASSERT_EQ(doc.MultiFactura->GetCount(), 1) << c.mode.toStdString();
    EXPECT_EQ(doc.MultiFactura->GetItem(0)->Color->Name, "12");
    EXPECT_EQ(doc.MultiFacturaBinding, 1);
    EXPECT_EQ(doc.MultiFacturaMode, c.multi) << c.mode.toStdString() << " " << c.userSwitch.toStdString();
    EXPECT_EQ(doc.AutoSeams, c.autoSeams);
    EXPECT_EQ(doc.UserSeams, c.userSeams);
    EXPECT_TRUE(doc.IsBuilt);  // the corner block after the seam line still reads
  }
}

}  // namespace
}  // namespace quodrel
