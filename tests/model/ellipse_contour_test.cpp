/*
 * Checks the ellipse builder in two layers: EllipseCorners spaces the given number of corners on
 * an ellipse with the two radii in angle steps of 2 × 3.14 / count and names them A, B, and so on,
 * and EllipseLines joins them into sides, a closing side back to A and diagonals from A. The
 * fixture then runs BuildEllipseCeiling over a document that already holds a built ceiling and
 * logs the order in which the command fires its hooks. It also checks that refused input leaves
 * that earlier ceiling whole.
 */
#include "measure/ellipse_contour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/scripted_prompter.h"
#include "quick_build_test_support.h"
#include "shapes/figure.h"
#include "geometry/lamp.h"
#include "model/ceiling_document.h"
#include "measure/measure_undo.h"
#include "measure/quick_build.h"

namespace quodrel {
namespace {

using test::NamesOf;

TEST(EllipseCorners, FourCornersUseTheConstantThreePointOneFour) {
  // Four corners step by 6.28 / 4 = 1.57, so the angles are 0, 1.57, 3.14 and 4.71 rather than
  // exact quarter turns.
  const auto corners = EllipseCorners(4, 200, 100);
  ASSERT_EQ(corners->Count(), 4);
  const struct {
    const char* name;
    double angle;
  } expected[] = {{"A", 0}, {"B", 1.57}, {"C", 3.14}, {"D", 4.71}};
  for (int i = 0; i < 4; ++i) {
    const CPoint* c = (*corners)[i];
    EXPECT_EQ(c->Name, expected[i].name);
    // Coordinates are rounded to four decimals; with the cut angle, B lands at X = 200·cos 1.57 ≈
    // 0.16 rather than 0, hence the 0.2 tolerance below.
    EXPECT_EQ(c->X, RoundTo(200 * std::cos(expected[i].angle), -4));
    EXPECT_EQ(c->Y, RoundTo(100 * std::sin(expected[i].angle), -4));
  }
  EXPECT_EQ((*corners)[0]->X, 200);
  EXPECT_NEAR((*corners)[1]->X, 0, 0.2);
  // sin 4.71 ≈ −0.999997, so D sits about 0.0003 above −100.
  EXPECT_NEAR((*corners)[3]->Y, -100, 0.001);
}

TEST(EllipseLines, SidesThenTheClosingSideThenDiagonalsFromA) {
  const auto corners = EllipseCorners(4, 200, 100);
  const auto lines = EllipseLines(*corners);
  // The order is each side between neighbours, then the closing side named A plus the last corner,
  // then a diagonal from A to every corner from C onward.
  EXPECT_EQ(NamesOf(*lines), (std::vector<std::string>{"AB", "BC", "CD", "AD", "AC"}));
  const CPointArray& c = *corners;
  // Line lengths are rounded to two decimals.
  EXPECT_EQ((*lines)[0]->Length, RoundTo(std::hypot(c[1]->X - c[0]->X, c[1]->Y - c[0]->Y), -2));
  // A(200, 0) to C(≈ −199.9997, 0.03) measures 399.9997, which rounds to 400.
  EXPECT_EQ((*lines)[4]->Length, 400);
  // The closing side spans the angle 3.14 leaves over and comes out longer.
  EXPECT_GT((*lines)[3]->Length, (*lines)[0]->Length);
  for (const CLine* line : *lines) EXPECT_FALSE(line->Flag);

  // Three corners give two sides and the closing AC with no diagonals, which matches 2·3 − 3 = 3
  // lines.
  EXPECT_EQ(NamesOf(*EllipseLines(*EllipseCorners(3, 100, 100))), (std::vector<std::string>{"AB", "BC", "AC"}));
}

TEST(EllipseLines, ThirtyCornersGiveFiftySevenLinesEndingAtD1) {
  // Thirty corners are named A to Z and then A1, B1, C1, D1, so the last one is D1.
  const auto corners = EllipseCorners(30, 300, 200);
  ASSERT_EQ(corners->Count(), 30);
  EXPECT_EQ(corners->Last()->Name, "D1");
  const auto lines = EllipseLines(*corners);
  // 29 sides, 1 closing side and 27 diagonals (AC to AC1) make 2·30 − 3 = 57.
  ASSERT_EQ(lines->Count(), 57);
  EXPECT_EQ((*lines)[0]->Name, "AB");
  EXPECT_EQ((*lines)[28]->Name, "C1D1");
  EXPECT_EQ((*lines)[29]->Name, "AD1");  // the closing side D1A
  EXPECT_EQ((*lines)[30]->Name, "AC");
  EXPECT_EQ((*lines)[56]->Name, "AC1");
}

class EllipseCommandTest : public ::testing::Test {
 protected:
  // Each test starts from a document that already holds a built ceiling, so both the command's
  // clearing and its refusals can be observed.
  void SetUp() override {
    texts_ = test::RussianMainTables();
    doc_.Reset(QStringLiteral("Новый.qdr"));
    // A previous ceiling: its corners, lines, a shape, a lamp group, a result and undo records.
    doc_.Points->AddPoint("A", 0, 0);
    doc_.Lines->AddLine("AB", 300, false);
    doc_.PointCount = 3;
    doc_.IsBuilt = true;
    doc_.DopForms->Add(new CFigure("A", 1, epIn, 10));
    doc_.LampGroups->Add(new CLampArray);
    doc_.ResultContour = std::make_unique<CPointArray>();
    doc_.BaseArea = doc_.TotalArea = doc_.Perimeter = 12;
    PushLineUndo(doc_, "AB", 200, 300);

    // The hooks only log their names into calls_, which records the exact order in which the
    // command fires them.
    hooks_.ShapesCleared = [this] { calls_.push_back("shapes"); };
    hooks_.ShowLinesPage = [this] { calls_.push_back("page"); };
    hooks_.RefillLines = [this] { calls_.push_back("refill"); };
    hooks_.UpdateStatusBar = [this] { calls_.push_back("status"); };
    // Stands in for the driver: places the corners at their measured positions.
    hooks_.BuildContour = [this] {
      calls_.push_back("build");
      // Count() is checked first so that First() is never called on an empty array; the flag
      // records whether the command left the corners unplaced for the driver.
      unplacedAtBuild_ = doc_.Points->Count() > 0 && doc_.Points->First()->IsUnknown();
      doc_.Points = EllipseCorners(doc_.EllipseCountPoints, EllipseRadiusOfText(doc_.EllipseR1Text),
                                   EllipseRadiusOfText(doc_.EllipseR2Text));
      doc_.IsBuilt = true;
    };
  }

  // Sets the three inputs that the command reads from the document, then runs it with the
  // fixture's prompter, tables and hooks.
  EllipseOutcome Build(int count, const char* r1, const char* r2) {
    doc_.EllipseCountPoints = count;
    doc_.EllipseR1Text = QString::fromUtf8(r1);
    doc_.EllipseR2Text = QString::fromUtf8(r2);
    return BuildEllipseCeiling(doc_, prompter_, texts_, hooks_);
  }

  // A refused command must leave SetUp's single point, line, shape and lamp group, the result
  // contour, the area of 12 and the undo record in place, and must call no hook.
  void ExpectPreviousCeilingKept() {
    EXPECT_EQ(doc_.Points->Count(), 1);
    EXPECT_EQ(doc_.Lines->Count(), 1);
    EXPECT_EQ(doc_.DopForms->Count(), 1);
    EXPECT_EQ(doc_.LampGroups->Count(), 1);
    EXPECT_NE(doc_.ResultContour, nullptr);
    EXPECT_TRUE(doc_.IsBuilt);
    EXPECT_EQ(doc_.BaseArea, 12);
    EXPECT_TRUE(CanUndo(doc_));
    EXPECT_TRUE(calls_.empty());
  }

  LanguageTables texts_;
  CeilingDocument doc_;
  ScriptedPrompter prompter_;
  QuickBuildHooks hooks_;
  std::vector<std::string> calls_;
  bool unplacedAtBuild_ = false;
};

TEST_F(EllipseCommandTest, ReplacesTheCeilingAndHandsTheLinesToTheDriver) {
  ASSERT_EQ(Build(4, "200", "100"), EllipseOutcome::Built);
  EXPECT_TRUE(prompter_.Asked().empty());
  // Shapes are cleared and the lines page is shown and refilled before the build hook runs; the
  // status bar is updated last.
  EXPECT_EQ(calls_, (std::vector<std::string>{"shapes", "page", "refill", "build", "status"}));
  EXPECT_TRUE(unplacedAtBuild_);  // the driver constructs the corners from the lines alone
  EXPECT_EQ(NamesOf(*doc_.Lines), (std::vector<std::string>{"AB", "BC", "CD", "AD", "AC"}));
  EXPECT_EQ(doc_.PointCount, 4);
  EXPECT_EQ(doc_.CountPoints, 4);
  EXPECT_EQ(doc_.LastCornerName, "D");
  EXPECT_EQ(doc_.DopForms->Count(), 0);
  EXPECT_EQ(doc_.LampGroups->Count(), 0);
  EXPECT_EQ(doc_.ResultContour, nullptr);
  EXPECT_EQ(doc_.RaskroyContour, nullptr);
  EXPECT_EQ(doc_.BaseArea, 0);
  EXPECT_FALSE(CanUndo(doc_));  // every line was replaced
  // The extra curve perimeter equals the perimeter of the corners that the build hook placed.
  EXPECT_DOUBLE_EQ(doc_.ExtraCurvePerimeter, doc_.Points->Perimeter());
  EXPECT_GT(doc_.ExtraCurvePerimeter, 0);
}

TEST_F(EllipseCommandTest, OneRadiusMakesACircle) {
  // A zero second radius takes the first one's text, so all six corners lie on a circle of radius
  // 150 and the five sides match.
  ASSERT_EQ(Build(6, "150", "0"), EllipseOutcome::Built);
  EXPECT_EQ(doc_.EllipseR2Text, "150");
  const CLineArray& lines = *doc_.Lines;
  for (int i = 1; i < 5; ++i) EXPECT_EQ(lines[i]->Length, lines[0]->Length) << i;
  EXPECT_GT(lines[5]->Length, lines[0]->Length);  // the closing side

  ASSERT_EQ(Build(5, "", "80"), EllipseOutcome::Built);  // the first radius empty: the second one serves
  EXPECT_EQ(doc_.EllipseR1Text, "80");
  // The first corner sits at angle 0, so its X equals the radius.
  EXPECT_EQ((*doc_.Points)[0]->X, 80);
}

TEST_F(EllipseCommandTest, RefusedInputChangesNothing) {
  // Fewer than three corners is refused without any prompt.
  EXPECT_EQ(Build(2, "200", "100"), EllipseOutcome::CountTooSmall);
  EXPECT_TRUE(prompter_.Asked().empty());
  ExpectPreviousCeilingKept();

  // A zero first radius with an empty second one leaves no usable radius, so the command refuses
  // with exactly one warning.
  EXPECT_EQ(Build(4, "0", ""), EllipseOutcome::ZeroRadius);
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  const PromptMessage warning = prompter_.Messages()[0];
  EXPECT_EQ(warning.text, "Радиус окружности не может быть равен нулю!");
  EXPECT_EQ(warning.caption, "Предупреждение");
  EXPECT_EQ(warning.icon, PromptIcon::Warning);
  ExpectPreviousCeilingKept();

  // Radii so small that the corners fall onto each other leave no contour either.
  prompter_.ClearRecords();
  // Fifty corners on a circle of radius 0.01 are about 2π·0.01/50 ≈ 0.0013 apart, far below the
  // 0.1 spacing at which neighbours merge.
  EXPECT_EQ(Build(50, "0.01", "0.01"), EllipseOutcome::ZeroRadius);
  // The earlier records were cleared, so this counts only the single warning from this refusal.
  EXPECT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(doc_.EllipseR2Text, "0.01");
  ExpectPreviousCeilingKept();
}

TEST_F(EllipseCommandTest, CornersThatCoincideAreBuiltOver) {
  // 200 corners on a 1 cm circle: neighbours closer than 0.1 cm are left out.
  ASSERT_EQ(Build(200, "1", "1"), EllipseOutcome::Built);
  // Corners on a circle of radius 1 spaced 2π/200 ≈ 0.031 apart are partly dropped; the corners
  // that remain still follow the 2n − 3 line count and the naming scheme of EllipseCorners.
  const int placed = doc_.PointCount;
  EXPECT_LT(placed, 200);
  EXPECT_GE(placed, 3);
  EXPECT_EQ(doc_.Lines->Count(), 2 * placed - 3);
  EXPECT_EQ(doc_.LastCornerName, QString::fromStdString(CPointArray::NameOfIndex(placed - 1)));
}

}  // namespace
}  // namespace quodrel
