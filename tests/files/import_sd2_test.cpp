// The SarosDesigner2 import: items at fixed lines, the corners from the
// coordinates, the line records, the encodings and the damaged files.

#include "files/import_sd2.h"

#include <gtest/gtest.h>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "import_samples.h"
#include "import_tables.h"
#include "platform/text_codec.h"

namespace quodrel {
namespace {

// Collects line names in the document's order, so a whole sequence can be compared in one
// assertion.
std::vector<std::string> NamesOf(const CLineArray& lines) {
  std::vector<std::string> names;
  for (const CLine* line : lines) names.push_back(line->Name);
  return names;
}

// The announced count of 5 reaches only the corner-count editor (CountPoints). The four corners
// come from the eight coordinates.
TEST(ImportSd2, CornersFromTheCoordinatesAndTheAnnouncedCountInTheEditor) {
  const test::ImportTables tables;
  test::Sd2Sample sample;
  sample.Count = "5";
  // Sides out of order, a diagonal first, a record of length 0.
  sample.Records = "0_2=500;1_2=400.004;0_1=300;2_3=300;3_0=400;1_3=0;";
  const ProjectReadResult read = ImportSd2File(sample.Bytes(), tables.Settings());
  ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
  const CeilingDocument& doc = *read.Document;
  ASSERT_EQ(doc.Points->GetCount(), 4);
  EXPECT_EQ(doc.Points->GetItem(3)->Name, "D");
  EXPECT_EQ(doc.PointCount, 4);
  EXPECT_EQ(doc.CountPoints, 5);
  EXPECT_TRUE(doc.IsBuilt);
  // The sides come out in chain order and then the diagonal, whatever order the records have, and
  // the record 1_3 of length 0 makes no line BD.
  EXPECT_EQ(NamesOf(*doc.Lines), (std::vector<std::string>{"AB", "BC", "CD", "AD", "AC"}));
  EXPECT_EQ(doc.Lines->GetItem(1)->Length, 400);  // rounded to 0.01
  EXPECT_EQ(doc.Order.Ribbon.NumZakaz, "77");
  EXPECT_EQ(doc.Order.ClientLineText(), "Сидоров");
  ASSERT_EQ(read.Warnings.size(), 1u);
  // The two film names are joined by a space, and the width keeps its fraction.
  EXPECT_EQ(read.Warnings[0].Text, "Выбранная фактура: Глянец Белый\nШирина полотна: 320.5 см");
}

// With the default count of 4 the contour is built, and 400 x 300 = 120000.
TEST(ImportSd2, FourCornersAnnouncedBuildTheContour) {
  const ProjectReadResult read = ImportSd2File(test::Sd2Sample().Bytes(), test::TestSettings());
  ASSERT_TRUE(read.Ok());
  EXPECT_TRUE(read.Document->IsBuilt);
  EXPECT_NEAR(read.Document->BaseArea, 120000, 1e-6);
}

// 0_2 and 2_0 name the same pair of corners. Both records are kept, so AC appears twice.
TEST(ImportSd2, TwoRecordsOfOnePairGiveTwoLines) {
  test::Sd2Sample sample;
  sample.Records = "0_1=300;1_2=400;2_3=300;3_0=400;0_2=500;2_0=500.2;";
  const ProjectReadResult read = ImportSd2File(sample.Bytes(), test::TestSettings());
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(NamesOf(*read.Document->Lines), (std::vector<std::string>{"AB", "BC", "CD", "AD", "AC", "AC"}));
}

// The Windows-1251 sample is decoded and re-encoded under a UTF-8 or UTF-16 LE byte order mark.
// The unmarked original must still read as Windows-1251.
TEST(ImportSd2, ByteOrderMarkChoosesTheEncoding) {
  const QString text = FromCp1251(test::Sd2Sample().Bytes());
  const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
  const QByteArray utf16 = QByteArray("\xFF\xFE") + ToUtf16Le(text);
  for (const QByteArray& bytes : {utf8, utf16, test::Sd2Sample().Bytes()}) {
    const ProjectReadResult read = ImportSd2File(bytes, test::TestSettings());
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Document->Order.ClientLineText(), "Сидоров");
  }
  // Each of CR LF, CR and LF ends a line. An empty line between two LFs is kept, and the final LF
  // adds no empty line.
  EXPECT_EQ(LoadTextLines("a\r\nb\rc\n\nd\n"), (QStringList{"a", "b", "c", "", "d"}));
}

// With Lines = 42 the set helper drops item 42, which holds the coordinates. A count of 2147483647
// is a valid integer but more than the file holds, and a comma is not taken as a decimal point.
TEST(ImportSd2, DamagedFilesGiveNoDocument) {
  const auto with = [](auto change) {
    test::Sd2Sample sample;
    change(sample);
    return sample.Bytes();
  };
  const struct {
    const char* why;
    QByteArray bytes;
  } cases[] = {
      {"42 lines", with([](auto& s) { s.Lines = 42; })},
      {"count not an integer", with([](auto& s) { s.Count = "four"; })},
      {"negative count", with([](auto& s) { s.Count = "-1"; })},
      {"count beyond the file", with([](auto& s) { s.Count = "2147483647"; })},
      {"coordinate not a number", with([](auto& s) { s.Coordinates = "0;0;0;3x0;400;300;400;0;"; })},
      {"comma as separator", with([](auto& s) { s.Coordinates = "0;0;0;300,5;400;300;400;0;"; })},
      {"coordinate without its ;", with([](auto& s) { s.Coordinates = "0;0;0;300;400;300;400;0"; })},
      {"record without its ;", with([](auto& s) { s.Records = "0_1=300;1_2=400;2_3=300;3_0=400;0_2=500"; })},
      {"index outside the corners", with([](auto& s) { s.Records = "0_1=300;1_2=400;2_3=300;3_9=400;"; })},
      {"a side missing", with([](auto& s) { s.Records = "0_1=300;1_2=400;2_3=300;0_2=500;"; })},
      {"width not a number", with([](auto& s) { s.Width = "wide"; })},
  };
  // Only the failure is checked here, not its message text.
  for (const auto& c : cases) {
    const ProjectReadResult read = ImportSd2File(c.bytes, test::TestSettings());
    EXPECT_FALSE(read.Ok()) << c.why;
  }
}

}  // namespace
}  // namespace quodrel
