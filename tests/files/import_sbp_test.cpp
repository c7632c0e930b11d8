// The SBPotolok import: fields, the distance table, the film message and the
// files that end early or announce more than they hold.

#include "files/import_sbp.h"

#include <gtest/gtest.h>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "import_samples.h"
#include "import_tables.h"

namespace quodrel {
namespace {

// The default table lists the sides of a 400 x 300 rectangle and the diagonal AC. Its 300000 must
// come out as a length of 300. The lines must follow the chain AB, BC, CD, then the closing side
// AD, with the diagonal AC last.
TEST(ImportSbp, FourCornersTakeTheDistancesAboveTheDiagonal) {
  const test::ImportTables tables;
  const ProjectReadResult read = ImportSbpFile(test::SbpSample().Bytes(), tables.Settings());
  ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
  const CeilingDocument& doc = *read.Document;
  std::vector<std::pair<std::string, double>> lines;
  for (const CLine* line : *doc.Lines) lines.emplace_back(line->Name, line->Length);
  const std::vector<std::pair<std::string, double>> expected = {
      {"AB", 300}, {"BC", 400}, {"CD", 300}, {"AD", 400}, {"AC", 500}};
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].first, expected[i].first);
    EXPECT_NEAR(lines[i].second, expected[i].second, 1e-9);
  }
  EXPECT_EQ(doc.PointCount, 4);
  EXPECT_EQ(doc.CountPoints, 4);
  EXPECT_TRUE(doc.IsBuilt);
  // 400 x 300 = 120000, which shows the contour was built from the imported lengths.
  EXPECT_NEAR(doc.BaseArea, 120000, 1e-6);

  const OrderHeader::Holders& ribbon = doc.Order.Ribbon;
  EXPECT_EQ(ribbon.NumZakaz, "125");
  EXPECT_EQ(ribbon.CommentClient, "Срочно");
  EXPECT_EQ(doc.Order.ClientLineText(), "Иванов");
  EXPECT_EQ(ribbon.Adress, "Тарту");
  // The manufacturer goes into the order comment behind its label. The default dealer is empty, so
  // no dealer part is added.
  EXPECT_EQ(ribbon.Comment, "Производитель: Завод");
  // Side = {0, 1} names corners A and B as the reference side.
  EXPECT_EQ(doc.LineRaskroy, "AB");
  // The film and the width reach the user as one message, not as document fields.
  ASSERT_EQ(read.Warnings.size(), 1u);
  EXPECT_EQ(read.Warnings[0].Text, "Выбранная фактура: Сатин\nШирина полотна: 320 см");
}

// Each part of the comment appears only when its text is non-empty, and two parts are joined by ",
// ". An empty film drops the message.
TEST(ImportSbp, ProductionCommentAndFilmMessageFollowWhatIsPresent) {
  const test::ImportTables tables;
  const struct {
    QString manufacturer, dealer, film, comment;
    size_t warnings;
  } cases[] = {
      {"Завод", "Салон", "", "Производитель: Завод, Дилер: Салон", 0},
      {"", "Салон", "Сатин", "Дилер: Салон", 1},
      {"", "", "Сатин", "", 1},  // the reset value stays
  };
  for (const auto& c : cases) {
    test::SbpSample sample;
    sample.Manufacturer = c.manufacturer;
    sample.Dealer = c.dealer;
    sample.Film = c.film;
    const ProjectReadResult read = ImportSbpFile(sample.Bytes(), tables.Settings());
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Document->Order.Ribbon.Comment, c.comment);
    EXPECT_EQ(read.Warnings.size(), c.warnings);
    EXPECT_TRUE(read.Document->IsBuilt);  // also without the film message
  }
}

// Kind 2 writes no table, so both sides get kUnset lengths and the contour cannot be built.
TEST(ImportSbp, FileOfAnotherKindHasSidesWithoutLengthsAndIsNotBuilt) {
  test::SbpSample sample;
  sample.Kind = 2;
  sample.K = 1;  // two corners: the corner-count editor shows 3
  const ProjectReadResult read = ImportSbpFile(sample.Bytes(), test::TestSettings());
  ASSERT_TRUE(read.Ok());
  const CeilingDocument& doc = *read.Document;
  EXPECT_EQ(doc.PointCount, 2);
  EXPECT_EQ(doc.CountPoints, 3);
  ASSERT_EQ(doc.Lines->GetCount(), 2);
  EXPECT_EQ(doc.Lines->GetItem(0)->Length, kUnset);
  EXPECT_FALSE(doc.IsBuilt);
  EXPECT_TRUE(read.Warnings.empty());
}

// Every case must end with no document and a non-empty reason.
TEST(ImportSbp, DamagedFilesGiveNoDocument) {
  const auto with = [](auto change) {
    test::SbpSample sample;
    change(sample);
    return sample.Bytes();
  };
  // With the default fields the texts span bytes 8 to 43, the sides 60 to 68, the table 120 to 184
  // and the width 194 to 198. The cuts at 12, 168 and 196 therefore land in the texts, the table
  // and the width.
  const QByteArray whole = test::SbpSample().Bytes();
  QByteArray huge = whole;
  huge.replace(4, 4, QByteArray("\xFF\xFF\xFF\x7F", 4));  // K = 2147483647
  QByteArray bigTable = whole;
  // K = 64 gives n = 65, which needs a filler of (62 * 3 + 10) * 4 = 784 bytes and a table of 65 *
  // 65 * 4 = 16900 bytes, against a file of 198.
  bigTable.replace(4, 4, QByteArray("\x40\x00\x00\x00", 4));  // 65 corners: the table does not fit
  const struct {
    const char* why;
    QByteArray bytes;
  } cases[] = {
      {"K = 2147483647", huge},
      {"a table past the end", bigTable},
      {"K below -1", with([](auto& s) {
         // Kind 2 stops the writer before the table, so the count is the only thing wrong.
         s.K = -5;
         s.Kind = 2;
       })},
      {"side index outside", with([](auto& s) { s.Side[1] = 4; })},
      {"negative side index", with([](auto& s) { s.Side[0] = -1; })},
      {"ends in the texts", whole.left(12)},
      {"ends in the skipped block", whole.left(60)},
      {"ends in the table", whole.left(whole.size() - 30)},
      {"ends in the film width", whole.chopped(2)},
      {"empty", QByteArray()},
  };
  for (const auto& c : cases) {
    const ProjectReadResult read = ImportSbpFile(c.bytes, test::TestSettings());
    EXPECT_FALSE(read.Ok()) << c.why;
    EXPECT_FALSE(read.Failure.isEmpty()) << c.why;
  }
}

}  // namespace

// A file whose lengths cannot fit together places corners about 1e27 cm out; the
// import ends as a document or a failure like any other.
TEST(ImportSbp, LengthsFarOutOfScaleEndWithoutFault) {
  const QByteArray bytes(
      "\x01\x00\x00\x00\x03\x00\x00\x00\x05\xc7\xe0\xe2\xee\xe4\x00\x00\x00\x00\x03\x31\x32\x35\x06\xd1"
      "\xf0\xee\xf7\xed\xee\x00\x06\xc8\xe2\xe0\xed\xee\xe2\x05\xd2\xe0\xf0\xf2\xf3\x11\x11\x11\x11\x11"
      "\x7e\x11\x11\x11\x11\x11\x11\x11\x11\x11\x11\x11\x00\x00\x00\x00\x01\x00\x00\x00\x22\x22\x22\x22"
      "\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22"
      "\xe0\xe2\xee\xe4\x03\x00\x00\x00\x00\x31\x32\x35\x06\xd1\xf0\xee\xf7\xed\xee\x00\x06\xc8\xe2\xe0"
      "\xed\xee\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22\x22"
      "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xff\xff\xff\xff\xff\x00\x00\x00\x00\x05\xd1\xe0\xf2"
      "\xe8\xed\x40\x01\x00\x00",
      198);
  const ProjectReadResult read = ImportSbpFile(bytes, test::TestSettings());
  // Only agreement is required here: Ok() must match an empty Failure, whichever outcome the
  // import reaches.
  EXPECT_EQ(read.Ok(), read.Failure.isEmpty());
}

}  // namespace quodrel
