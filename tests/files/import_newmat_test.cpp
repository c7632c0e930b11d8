// The NewMat import: the order's texts, the corners, the lines derived from them,
// the placement and the damaged files.

#include "files/import_newmat.h"

#include <gtest/gtest.h>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "files/order_blocks.h"
#include "files/project_file.h"
#include "model/order_header_edit.h"
#include "import_samples.h"
#include "import_tables.h"

namespace quodrel {
namespace {

std::vector<std::pair<std::string, double>> LinesOf(const CLineArray& lines) {
  std::vector<std::pair<std::string, double>> out;
  for (const CLine* line : lines) out.emplace_back(line->Name, line->Length);
  return out;
}

TEST(ImportNewMat, ConvexQuadrilateralGivesItsSidesAndOneDiagonalAndIsBuilt) {
  const test::ImportTables tables;
  const ProjectReadResult read = ImportNewMatFile(test::NewMatSample().Bytes(), tables.Settings());
  ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
  const CeilingDocument& doc = *read.Document;
  const std::vector<std::pair<std::string, double>> expected = {
      {"AB", 300}, {"BC", 410.49}, {"CD", 320.16}, {"AD", 400}, {"BD", 500}};
  EXPECT_EQ(LinesOf(*doc.Lines), expected);
  EXPECT_TRUE(doc.IsBuilt);
  EXPECT_EQ(doc.PointCount, 4);
  EXPECT_EQ(doc.CountPoints, 4);
  EXPECT_EQ(doc.LastCornerName, "D");
  EXPECT_NEAR(doc.BaseArea, doc.Points->Area(), 1e-9);
  EXPECT_NEAR(doc.BaseArea, 125500, 5);

  const OrderHeader::Holders& ribbon = doc.Order.Ribbon;
  EXPECT_EQ(doc.Order.ClientLineText(), "Петров");
  EXPECT_EQ(ribbon.Adress, "Тарту, Ленина 5, кв. 7");
  EXPECT_EQ(ribbon.TelClient, "555-12");  // no ", " for the empty second number
  EXPECT_EQ(ribbon.CommentClient, "Для клиента");
  EXPECT_EQ(ribbon.Comment, "Для цеха");
  EXPECT_EQ(doc.PlacementType, 2);
  EXPECT_EQ(doc.LineRaskroy, "AB");
  ASSERT_EQ(read.Warnings.size(), 1u);
  // The separator follows the text so far, also before the empty third part.
  EXPECT_EQ(read.Warnings[0].Text, "Выбранная фактура: Сатин, Белый, \nШирина полотна: 320 см");
}

TEST(ImportNewMat, LinesFollowTheShapeOfTheRoom) {
  const struct {
    const char* room;
    test::Corners points;
    std::vector<std::string> names;
    QString lastCorner;  // as after building the same corners
  } cases[] = {
      {"triangle", {{0, 0}, {0, 300}, {400, 0}}, {"AB", "BC", "AC"}, "C"},
      // The diagonals of an L-shaped room stay inside it: FB crosses the wall DE,
      // so the first ear is B.
      {"L shape",
       {{0, 0}, {0, 400}, {200, 400}, {200, 200}, {500, 200}, {500, 0}},
       {"AB", "BC", "CD", "DE", "EF", "AF", "AC", "AD", "AE"},
       "F"},
      // B, D and F on one line: FB passes through the reflex corner D, so A is no
      // ear (the crossing test alone, which leaves out the ends of the sides, took
      // it and the triangulation stalled).
      {"L shape with a corner on a diagonal",
       {{0, 0}, {0, 300}, {200, 300}, {200, 150}, {400, 150}, {400, 0}},
       {"AB", "BC", "CD", "DE", "EF", "AF", "AC", "AD", "AE"},
       "F"},
  };
  for (const auto& c : cases) {
    test::NewMatSample sample;
    sample.Points = c.points;
    sample.Records = {{"0", "1", "1"}};
    const ProjectReadResult read = ImportNewMatFile(sample.Bytes(), test::TestSettings());
    ASSERT_TRUE(read.Ok()) << c.room;
    std::vector<std::string> names;
    for (const CLine* line : *read.Document->Lines) names.push_back(line->Name);
    EXPECT_EQ(names, c.names) << c.room;
    EXPECT_TRUE(read.Document->IsBuilt) << c.room;
    EXPECT_EQ(read.Document->LastCornerName, c.lastCorner) << c.room;
    CPointArray room;
    for (const auto& [x, y] : c.points) room.AddPoint("", x, y);
    EXPECT_NEAR(read.Document->BaseArea, room.Area(), 5) << c.room;
  }
}

// The file's order date is the date of the order page, of the ribbon and of the
// sheets, and is saved as read; a line that holds no date leaves today's date.
TEST(ImportNewMat, TheOrderDateIsTheFilesDate) {
  const QDate today = QDate::currentDate();
  const struct {
    QString line;
    QDate date;
    QString saved;
  } cases[] = {
      {"05.06.2026", QDate(2026, 6, 5), "05.06.2026"},
      {"29.02.2024", QDate(2024, 2, 29), "29.02.2024"},
      {"вчера", today, "вчера"},
  };
  for (const auto& c : cases) {
    test::NewMatSample sample;
    sample.Date = c.line;
    const ProjectReadResult read = ImportNewMatFile(sample.Bytes(), test::TestSettings());
    ASSERT_TRUE(read.Ok()) << c.line.toStdString();
    const CeilingDocument& doc = *read.Document;
    const std::string date = c.date.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(doc.Order.DateZakaz.toString(Qt::ISODate).toStdString(), date) << "the order page";
    EXPECT_EQ(doc.Order.Ribbon.DateZakaz.toString(Qt::ISODate).toStdString(), date) << "the ribbon and the sheets";
    EXPECT_EQ(OrderDateLine(doc), c.saved);
  }
}

// A date the user chooses after an import or an open is the date the design saves,
// in place of the line its file gave.
TEST(ImportNewMat, ADateChosenAfterTheImportIsTheDateSaved) {
  for (const QString line : {QStringLiteral("05.06.2026"), QStringLiteral("вчера")}) {
    test::NewMatSample sample;
    sample.Date = line;
    ProjectReadResult read = ImportNewMatFile(sample.Bytes(), test::TestSettings());
    ASSERT_TRUE(read.Ok());
    CeilingDocument& doc = *read.Document;
    SetOrderDate(doc, QDate(2026, 12, 1));
    EXPECT_EQ(OrderDateLine(doc), "01.12.2026") << line.toStdString();
    SetOrderHolderDate(doc, QDate(2026, 12, 2));
    EXPECT_EQ(OrderDateLine(doc), "02.12.2026") << line.toStdString();

    // Saved, reopened and given another date, it saves that date.
    ProjectReadResult reopened = ReadProjectBytes(WriteProjectFile(doc), {}, test::TestSettings());
    ASSERT_TRUE(reopened.Ok());
    SetOrderDate(*reopened.Document, QDate(2026, 12, 3));
    const ProjectReadResult again = ReadProjectBytes(WriteProjectFile(*reopened.Document), {}, test::TestSettings());
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.Document->Order.Ribbon.DateZakaz, QDate(2026, 12, 3)) << line.toStdString();
  }
}

TEST(ImportNewMat, AddressAndTelephoneJoinOnlyWhatIsGiven) {
  const struct {
    QString a, b, c, tel1, tel2, address, tel;
  } cases[] = {
      {"", "", "Тарту", "1", "", "Тарту", "1"},
      {"a", "b", "", "", "2", "a, b", "2"},
      {"", "b", "c", "1", "2", "c, b", "1, 2"},
  };
  for (const auto& c : cases) {
    test::NewMatSample sample;
    sample.AddressA = c.a;
    sample.AddressB = c.b;
    sample.AddressC = c.c;
    sample.Tel1 = c.tel1;
    sample.Tel2 = c.tel2;
    const ProjectReadResult read = ImportNewMatFile(sample.Bytes(), test::TestSettings());
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Document->Order.Ribbon.Adress, c.address);
    EXPECT_EQ(read.Document->Order.Ribbon.TelClient, c.tel);
  }
}

TEST(ImportNewMat, PlacementOutsideOneToFourLeavesTheButtons) {
  for (const char* t : {"5", "0", "-1"}) {
    test::NewMatSample sample;
    sample.Placement = QString::fromLatin1(t);
    const ProjectReadResult read = ImportNewMatFile(sample.Bytes(), test::TestSettings());
    ASSERT_TRUE(read.Ok()) << t;
    EXPECT_EQ(read.Document->PlacementType, 1) << t;
  }
}

TEST(ImportNewMat, DamagedFilesGiveNoDocument) {
  const auto with = [](auto change) {
    test::NewMatSample sample;
    change(sample);
    return sample.Bytes();
  };
  const struct {
    const char* why;
    QByteArray bytes;
  } cases[] = {
      {"record index 9 of 4 corners", with([](auto& s) { s.Records[1][1] = "9"; })},
      {"record index not an integer", with([](auto& s) { s.Records[0][0] = "a"; })},
      {"side index outside", with([](auto& s) { s.Side[1] = "4"; })},
      {"placement not an integer", with([](auto& s) { s.Placement = "x"; })},
      {"corner count beyond the file", with([](auto& s) { s.Count = "2147483647"; })},
      {"negative corner count", with([](auto& s) { s.Count = "-2"; })},
      {"file ends in the head", test::NewMatSample().Bytes().left(200)},
      {"file ends before the second side", test::NewMatSample().Bytes().chopped(15)},
      // Measurements that would put a corner beyond the reach of any room.
      {"corners 40 km apart", with([](auto& s) {
         s.Points = {{0, 0}, {0, 3000000}, {4000000, 3000000}, {4000000, 0}};
         s.Records.clear();
       })},
  };
  for (const auto& c : cases) {
    const ProjectReadResult read = ImportNewMatFile(c.bytes, test::TestSettings());
    EXPECT_FALSE(read.Ok()) << c.why;
    EXPECT_FALSE(read.Failure.isEmpty()) << c.why;
  }
}

TEST(ImportNewMat, UnreadableCoordinateLeavesTheCornerUnplaced) {
  test::NewMatSample sample;
  sample.Points = {{0, 0}, {0, 300}, {400, 300}, {400, 0}};
  QByteArray bytes = sample.Bytes();
  bytes.replace("\r\n400\r\n300\r\n", "\r\nabc\r\n300\r\n");
  const ProjectReadResult read = ImportNewMatFile(bytes, test::TestSettings());
  ASSERT_TRUE(read.Ok());
  // The sides touching the unplaced C have no length.
  EXPECT_EQ(read.Document->Lines->GetItem(1)->Name, "BC");
  EXPECT_EQ(read.Document->Lines->GetItem(1)->Length, 0);
  EXPECT_EQ(read.Document->Lines->GetItem(2)->Length, 0);
}

}  // namespace
}  // namespace quodrel
