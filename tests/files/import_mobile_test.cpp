// The mobile application's export: the head and its comment, the three lists,
// the tail, the built flag and the damaged files.

#include "files/import_mobile.h"

#include <gtest/gtest.h>

#include "files/mobile_lists.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "import_samples.h"
#include "import_tables.h"
#include "shapes/figure.h"

namespace quodrel {
namespace {

// A shape record of eleven fields: kind, placement, the corner names B and C, the count 4 and six
// parameters, 50 and 40 then zeros; the first test reads the 40 back as Params[1].
QStringList Shape(const QString& kind, const QString& placement) {
  return {kind, placement, "B", "C", "4", "50", "40", "0", "0", "0", "0"};
}

// One default sample through the whole import: the head fills the order ribbon, the lists give
// four corners and five lines, the fifth being the flagged diagonal AC of 500, the shapes keep
// their order and placement, and the built flag leaves a built document of 400 x 300 = 120000.
TEST(ImportMobile, HeadListsAndTailMakeTheDocument) {
  const test::ImportTables tables;
  test::MobileSample sample;
  sample.Shapes = std::vector<QStringList>{Shape("tfRect", "epOut"), Shape("tfArc", "epIn")};
  const ProjectReadResult read = ImportMobileFile(sample.Bytes(), tables.Settings());
  ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
  const CeilingDocument& doc = *read.Document;
  EXPECT_EQ(doc.Order.ClientLineText(), "Петров");
  EXPECT_EQ(doc.Order.Ribbon.Adress, "Тарту");
  EXPECT_EQ(doc.Order.Ribbon.TelClient, "555");
  EXPECT_EQ(doc.Order.Ribbon.CommentClient, "");
  ASSERT_EQ(doc.Points->GetCount(), 4);
  EXPECT_EQ(doc.Points->GetItem(2)->X, 400);
  ASSERT_EQ(doc.Lines->GetCount(), 5);
  const CLine& diagonal = *doc.Lines->GetItem(4);
  EXPECT_EQ(diagonal.Name, "AC");
  EXPECT_EQ(diagonal.CalcLength, 500);
  EXPECT_TRUE(diagonal.Flag);
  ASSERT_EQ(doc.DopForms->GetCount(), 2);
  EXPECT_EQ(doc.DopForms->GetItem(0)->Type, tfRect);
  EXPECT_EQ(doc.DopForms->GetItem(0)->Placement, epOut);
  EXPECT_EQ(doc.DopForms->GetItem(1)->Type, tfArc);
  EXPECT_EQ(doc.DopForms->GetItem(1)->Params[1], 40);
  EXPECT_EQ(doc.LineRaskroy, "AB");
  EXPECT_TRUE(doc.IsBuilt);
  EXPECT_EQ(doc.PointCount, 4);
  EXPECT_NEAR(doc.BaseArea, 120000, 1e-9);
  ASSERT_EQ(read.Warnings.size(), 1u);
  EXPECT_EQ(read.Warnings[0].Text, "Выбранная фактура: Сатин (320), Усадка 7%!");
}

TEST(ImportMobile, CommentJoinsTheGivenNotes) {
  const test::ImportTables tables;
  const struct {
    std::array<QString, 5> notes;
    QString comment;
  } cases[] = {
      {{"", "", "", "", ""}, ""},
      {{"", "x", "", "", "y"}, "Светильники=x, y"},
      {{"1", "", "2", "Мат", ""}, "Люстра=1, Гардина=2, Фактура: Мат"},
  };
  // The notes join with ", " and empty ones are skipped: the first and third get Люстра= and
  // Гардина=, the fourth follows Фактура: , and the second and fifth, x and y here, share one
  // Светильники= label.
  for (const auto& c : cases) {
    test::MobileSample sample;
    sample.Notes = c.notes;
    const ProjectReadResult read = ImportMobileFile(sample.Bytes(), tables.Settings());
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Document->Order.Ribbon.CommentClient, c.comment);
  }
}

TEST(ImportMobile, NoFilmWarningForNullOrEmptyFilm) {
  const test::ImportTables tables;
  // Both the literal null and an empty film count as no film, so no warning is raised.
  for (const char* film : {"null", ""}) {
    test::MobileSample sample;
    sample.Film = QString::fromLatin1(film);
    const ProjectReadResult read = ImportMobileFile(sample.Bytes(), tables.Settings());
    ASSERT_TRUE(read.Ok());
    EXPECT_TRUE(read.Warnings.empty()) << film;
  }
}

TEST(ImportMobile, ContourIsBuiltFromTheLinesUnlessMarkedBuiltWithEveryCorner) {
  const struct {
    const char* why;
    QString x;
    QString built;
  } cases[] = {
      {"unset corner", QString::fromLatin1(kMobileNoCoordinate), "true"},
      {"flag not true", "400", "false"},
  };
  // Either way the stored corners are not used as they stand: C's Y of 999 is not where the lines
  // put it, so an area of 120000 and no unknown corner show the contour was rebuilt from the
  // measured lines.
  for (const auto& c : cases) {
    test::MobileSample sample;
    sample.Points[2][1] = c.x;
    sample.Points[2][2] = "999";  // not where the lines put C
    sample.Built = c.built;
    const ProjectReadResult read = ImportMobileFile(sample.Bytes(), test::TestSettings());
    ASSERT_TRUE(read.Ok()) << c.why;
    const CeilingDocument& doc = *read.Document;
    EXPECT_TRUE(doc.IsBuilt) << c.why;
    EXPECT_NEAR(doc.BaseArea, 120000, 1) << c.why;
    for (const CPoint* corner : *doc.Points) EXPECT_FALSE(corner->IsUnknown()) << c.why;
  }
  // Without the lines to build from, such a file stays unbuilt.
  test::MobileSample sample;
  // Corner A unset and no measured lines: there is nothing to build from, so the file opens but
  // stays unbuilt.
  sample.Points[0][1] = QString::fromLatin1(kMobileNoCoordinate);
  sample.Measured.clear();
  const ProjectReadResult read = ImportMobileFile(sample.Bytes(), test::TestSettings());
  ASSERT_TRUE(read.Ok());
  EXPECT_FALSE(read.Document->IsBuilt);
}

TEST(ImportMobile, TwoCornersGiveTheCountEditorThree) {
  test::MobileSample sample;
  // Two corners and one measured line of 300 from A to B: PointCount keeps the two read, while
  // CountPoints becomes 3.
  sample.Points.resize(2);
  sample.Measured = {{"300", "A", "B", "false"}};
  const ProjectReadResult read = ImportMobileFile(sample.Bytes(), test::TestSettings());
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Document->PointCount, 2);
  EXPECT_EQ(read.Document->CountPoints, 3);
}

TEST(ImportMobile, ShapeListIsOptionalAndUnknownShapesAreLeftOut) {
  const QStringList lines = {"3",      "tfRect", "epIn", "A", "B", "4", "1", "2", "3", "4", "5",   "6",
                             "tfOval", "epIn",   "A",    "B", "4", "1", "2", "3", "4", "5", "6",   "tfArc",
                             "epCut",  "A",      "B",    "4", "1", "2", "3", "4", "5", "6", "end", "after"};
  CFigureArray shapes;
  // Index 0 holds <Figura>, 1 the count 3, 2 to 34 the records and 35 the closing end, so 36 is
  // the line after it; only one of the three records is kept.
  EXPECT_EQ(ReadMobileList(shapes, MobileLines(QStringList{"<Figura>"} + lines), 0), 36);
  ASSERT_EQ(shapes.GetCount(), 1);
  EXPECT_EQ(shapes.GetItem(0)->Params[5], 6);
  // Without "<Figura>" nothing is read and that line is the next one.
  EXPECT_EQ(ReadMobileList(shapes, MobileLines(lines), 0), 0);
  // The failed read adds nothing to the shapes already there.
  EXPECT_EQ(shapes.GetCount(), 1);

  test::MobileSample sample;
  // This sample has no shape list, and its side B, C becomes LineRaskroy BC.
  sample.Side = {"B", "C"};
  const ProjectReadResult read = ImportMobileFile(sample.Bytes(), test::TestSettings());
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Document->LineRaskroy, "BC");
  EXPECT_EQ(read.Document->DopForms->GetCount(), 0);
}

TEST(ImportMobile, DamagedFilesGiveNoDocument) {
  const auto with = [](auto change) {
    test::MobileSample sample;
    change(sample);
    return sample.Bytes();
  };
  const QByteArray whole = test::MobileSample().Bytes();
  // The count 4 in front of corner A's name becomes more corners than the file holds, or a
  // negative count.
  QByteArray hugeCount = whole;
  hugeCount.replace("\n4\nA\n", "\n2147483647\nA\n");
  QByteArray negative = whole;
  negative.replace("\n4\nA\n", "\n-1\nA\n");
  const struct {
    const char* why;
    QByteArray bytes;
  } cases[] = {
      {"corner count beyond the file", hugeCount},
      {"negative corner count", negative},
      {"shape count beyond the file", with([](auto& s) {
                                        s.Shapes = std::vector<QStringList>{Shape("tfRect", "epIn")};
                                      }).replace("<Figura>\n1\n", "<Figura>\n900\n")},
      {"point count not an integer", with([](auto& s) {
         // The fifth field, the point count, is x.
         s.Shapes = std::vector<QStringList>{{"tfRect", "epIn", "A", "B", "x", "1", "2", "3", "4", "5", "6"}};
       })},
      {"tail missing", whole.left(whole.lastIndexOf("320"))},
      {"only the head", "Android\n1\n2\n3\n"},
  };
  for (const auto& c : cases) {
    const ProjectReadResult read = ImportMobileFile(c.bytes, test::TestSettings());
    EXPECT_FALSE(read.Ok()) << c.why;
  }
}

}  // namespace
}  // namespace quodrel
