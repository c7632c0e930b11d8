// The 8-bit predecessor of the project file and the readers' robustness.

#include <gtest/gtest.h>

#include <random>

#include "files/order_blocks.h"
#include "project_samples.h"

namespace quodrel {
namespace {

TEST(OldProjectFile, EightBitLayoutsAreRead) {
  test::SampleCatalogue catalogue;
  const QByteArray file = test::SampleFiles().back();
  const ProjectReadResult result = ReadProjectBytes(file, catalogue.View, test::TestSettings());
  ASSERT_TRUE(result.Ok()) << result.Failure.toStdString();
  const CeilingDocument& doc = *result.Document;
  EXPECT_EQ(doc.DocVersionMajor, "old");
  EXPECT_EQ(doc.DocVersionBuild, "old");
  // An untagged executor block: the logo is there, the switches are left.
  EXPECT_EQ(doc.Executor.FullName, "Иван");
  EXPECT_EQ(doc.Executor.LogoBmp, test::SampleBmp(2, 1, false));
  EXPECT_FALSE(doc.Executor.HasLogo);
  EXPECT_FALSE(doc.Dealer.StoreLogo);
  // The texture description with decimal commas is found in the catalogue.
  ASSERT_NE(doc.CurrentMaterial, nullptr);
  EXPECT_EQ(doc.CurrentMaterial->ID, "7");
  EXPECT_EQ(doc.Order.Ribbon.Comment, "Для производства");
  // The four-line ellipse block leaves the curve length.
  EXPECT_EQ(doc.EllipseCountPoints, 24);
  EXPECT_EQ(doc.EllipseR2Text, "100");
  EXPECT_EQ(doc.ExtraCurvePerimeter, 0);
  // The oldest cutting block: "Down" and 5, one coefficient text for both.
  EXPECT_EQ(doc.OtstupUpText, "0");
  EXPECT_EQ(doc.OtstupDownText, "5");
  EXPECT_EQ(doc.KoefRasXText, "0.07");
  EXPECT_EQ(doc.KoefRasYText, "0.07");
  EXPECT_EQ(doc.PlacementType, 4);
  // The lamp shape's inline groups with side names.
  ASSERT_EQ(doc.DopForms->GetCount(), 1);
  ASSERT_EQ(doc.LampGroups->GetCount(), 1);
  EXPECT_EQ(doc.LampGroups->GetItem(0)->GetItem(1)->Side2, "AD");
  // Constructed, then placed by the corner block.
  EXPECT_TRUE(doc.IsBuilt);
  EXPECT_EQ(doc.Points->GetItem(2)->X, 400);
  EXPECT_EQ(doc.Points->GetItem(2)->Y, 300);
  // Saved again it is a current file with the versions "old", "old".
  const ProjectReadResult again = ReadProjectBytes(WriteProjectFile(doc), catalogue.View, test::TestSettings());
  ASSERT_TRUE(again.Ok());
  EXPECT_EQ(again.Document->DocVersionMajor, "old");
  // Without an order card the order page shows the order's date, so the date saved
  // and read again is still the order's, not the day the design was opened.
  EXPECT_EQ(doc.Order.DateZakaz, QDate(2026, 2, 1));
  EXPECT_EQ(again.Document->Order.Ribbon.DateZakaz, QDate(2026, 2, 1));
  EXPECT_EQ(again.Document->Order.DateZakaz, QDate(2026, 2, 1));
}

TEST(OldProjectFile, DescriptionCommasAreRepaired) {
  struct Case {
    QString in, out;
  } cases[] = {{"MSD (320, X=0,07, Y=0,07)", "MSD (320, X=0.07, Y=0.07)"},
               {"MSD (320, X=0.07, Y=0.07)", "MSD (320, X=0.07, Y=0.07)"},
               {"MSD (320, X=1, Y=1)", "MSD (320, X=1, Y=1)"},
               {"MSD", "MSD"}};
  for (const Case& c : cases) EXPECT_EQ(RepairDescriptionCommas(c.in), c.out);
}

TEST(OldProjectFile, OlderTaggedBlocks) {
  test::SampleCatalogue catalogue;
  QByteArray file = test::AnsiFile({"VerFile", "1", "12"});
  file += test::AnsiFile({"a", "b", "c", "d", "Ver2", "NotEmptyLogo", "No"});
  file += test::AnsiFile({"a", "b", "c", "d", "Ver2", "EmptyLogo", "No"});
  file += test::AnsiFile({"1", "2", "3", "4", "5", "", "", "Ver2", "Видимый", "Red", "клиенту", "в цех"});
  file += test::AnsiFile({"Ver2", "12.5", "30", "0", "0", "invert"});
  file += test::AnsiFile({"BC", "Ver3", "1", "2", "3", "4", "Ver3", "x", "0.05", "0.06", "9"});
  file += test::AnsiFile({"3", "0", "0"});
  file += test::AnsiFile({"Ver3MF", "0", "yes", "1", "Ver3MF", "0", "yes", "0", "MF2"});
  const ProjectReadResult result = ReadProjectBytes(file, catalogue.View, test::TestSettings());
  ASSERT_TRUE(result.Ok()) << result.Failure.toStdString();
  const CeilingDocument& doc = *result.Document;
  EXPECT_EQ(doc.DocVersionBuild, "12");
  EXPECT_TRUE(doc.Executor.HasLogo);
  EXPECT_EQ(doc.GarpunText, "Видимый");
  EXPECT_EQ(doc.Order.Ribbon.Garpun, 1);
  EXPECT_EQ(doc.Order.Ribbon.CommentClient, "клиенту");
  EXPECT_EQ(doc.ExtraCurvePerimeter, 12.5);
  EXPECT_FALSE(doc.Inverted);  // only the exact word mirrors
  EXPECT_EQ(doc.OtstupP2Text, "2");
  EXPECT_DOUBLE_EQ(doc.KoefRasY, 0.06);
  EXPECT_EQ(doc.PlacementType, 1);
  EXPECT_EQ(doc.CountPoints, 3);
  EXPECT_TRUE(doc.MultiFacturaMode);
  EXPECT_TRUE(doc.UserSeams);
  EXPECT_EQ(doc.MultiFacturaBinding, 1);
  // Without an order card the order page shows the order's number and harpoon, so
  // that saved and read again the order still has them.
  EXPECT_EQ(doc.Order.NumZakaz, "1");
  EXPECT_EQ(doc.Order.Garpun, kGarpunVisible);
  const ProjectReadResult again = ReadProjectBytes(WriteProjectFile(doc), catalogue.View, test::TestSettings());
  ASSERT_TRUE(again.Ok()) << again.Failure.toStdString();
  EXPECT_EQ(again.Document->GarpunText, "Видимый");
  EXPECT_EQ(again.Document->Order.Ribbon.Garpun, 1);
  EXPECT_EQ(again.Document->Order.Ribbon.NumZakaz, "1");
}

// An 8-bit design whose lengths fit no room (AB 1000 is longer than AC and BC
// together), saved with the corners of its drawing: it opens with those corners,
// built, as it did when such lengths were built folded, and what the building
// driver said of the lengths is there to be told.
TEST(OldProjectFile, TheCornerBlockStandsWhereTheLengthsFitNoRoom) {
  test::SampleCatalogue catalogue;
  // The 8-bit sample, the rectangle 300 x 400 with its corner block, AB made 1000.
  QByteArray file = test::SampleFiles().back();
  const QByteArray lengths = test::AnsiFile({"4", "5", "AB", "300", "BC", "400", "CD", "300", "AD", "400"});
  ASSERT_EQ(file.count(lengths), 1);
  file.replace(lengths, test::AnsiFile({"4", "5", "AB", "1000", "BC", "400", "CD", "300", "AD", "400"}));
  const ProjectReadResult result = ReadProjectBytes(file, catalogue.View, test::TestSettings());
  ASSERT_TRUE(result.Ok()) << result.Failure.toStdString();
  const CeilingDocument& doc = *result.Document;
  EXPECT_TRUE(doc.IsBuilt);
  ASSERT_EQ(doc.Points->GetCount(), 4);
  EXPECT_EQ(doc.Points->GetItem(2)->X, 400);
  EXPECT_EQ(doc.Points->GetItem(2)->Y, 300);
  EXPECT_EQ(doc.BaseArea, 120000);
  EXPECT_EQ(doc.Lines->FindByName("AB")->Length, 1000);
  // The building driver ran on the lengths and refused them: the opening tells so.
  ASSERT_TRUE(result.Construction.has_value());
  EXPECT_EQ(result.Construction->Outcome, BuildOutcome::NotClosed);
  EXPECT_EQ(result.Construction->Messages.size(), 1u);
}

// Every prefix and many byte flips of the sample files read or fail as a result,
// never by a crash or an escaping exception.
TEST(ProjectFileRobustness, PrefixesAndByteFlipsReadOrFailCleanly) {
  test::SampleCatalogue catalogue;
  std::mt19937 random(2026);
  int failures = 0;
  int reads = 0;
  for (const QByteArray& sample : test::SampleFiles()) {
    for (qsizetype n = 0; n < sample.size(); ++n) {
      const ProjectReadResult result = ReadProjectBytes(sample.left(n), catalogue.View, test::TestSettings());
      EXPECT_NE(result.Ok(), !result.Failure.isEmpty());
      (result.Ok() ? reads : failures)++;
    }
    for (int flip = 0; flip < 500; ++flip) {
      QByteArray bytes = sample;
      const auto at = static_cast<qsizetype>(random() % static_cast<unsigned>(bytes.size()));
      bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
      const ProjectReadResult result = ReadProjectBytes(bytes, catalogue.View, test::TestSettings());
      EXPECT_NE(result.Ok(), !result.Failure.isEmpty());
      (result.Ok() ? reads : failures)++;
    }
  }
  EXPECT_GT(failures, 0);
  EXPECT_GT(reads, 0);
}

}  // namespace
}  // namespace quodrel
