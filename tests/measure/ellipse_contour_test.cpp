#include "measure/ellipse_contour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/contour_reach.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "geometry/lamp.h"
#include "measure_fixture.h"
#include "quick_build_test_support.h"
#include "shapes/figure.h"

namespace quodrel {
namespace {

using test::NamesOf;

TEST(EllipseCorners, FourCornersUseTheConstantThreePointOneFour) {
  const auto corners = EllipseCorners(4, 200, 100);
  ASSERT_EQ(corners->Count(), 4);
  const struct {
    const char* name;
    double angle;
  } expected[] = {{"A", 0}, {"B", 1.57}, {"C", 3.14}, {"D", 4.71}};
  for (int i = 0; i < 4; ++i) {
    const CPoint* c = (*corners)[i];
    EXPECT_EQ(c->Name, expected[i].name);
    EXPECT_EQ(c->X, RoundTo(200 * std::cos(expected[i].angle), -4));
    EXPECT_EQ(c->Y, RoundTo(100 * std::sin(expected[i].angle), -4));
  }
  EXPECT_EQ((*corners)[0]->X, 200);
  EXPECT_NEAR((*corners)[1]->X, 0, 0.2);
  EXPECT_NEAR((*corners)[3]->Y, -100, 0.001);
}

TEST(EllipseLines, SidesThenTheClosingSideThenDiagonalsFromA) {
  const auto corners = EllipseCorners(4, 200, 100);
  const auto lines = EllipseLines(*corners);
  EXPECT_EQ(NamesOf(*lines), (std::vector<std::string>{"AB", "BC", "CD", "AD", "AC"}));
  const CPointArray& c = *corners;
  EXPECT_EQ((*lines)[0]->Length, RoundTo(std::hypot(c[1]->X - c[0]->X, c[1]->Y - c[0]->Y), -2));
  EXPECT_EQ((*lines)[4]->Length, 400);
  // The closing side spans the angle 3.14 leaves over and comes out longer.
  EXPECT_GT((*lines)[3]->Length, (*lines)[0]->Length);
  for (const CLine* line : *lines) EXPECT_FALSE(line->Flag);

  EXPECT_EQ(NamesOf(*EllipseLines(*EllipseCorners(3, 100, 100))), (std::vector<std::string>{"AB", "BC", "AC"}));
}

TEST(EllipseLines, ThirtyCornersGiveFiftySevenLinesEndingAtD1) {
  const auto corners = EllipseCorners(30, 300, 200);
  ASSERT_EQ(corners->Count(), 30);
  EXPECT_EQ(corners->Last()->Name, "D1");
  const auto lines = EllipseLines(*corners);
  ASSERT_EQ(lines->Count(), 57);
  EXPECT_EQ((*lines)[0]->Name, "AB");
  EXPECT_EQ((*lines)[28]->Name, "C1D1");
  EXPECT_EQ((*lines)[29]->Name, "AD1");  // the closing side D1A
  EXPECT_EQ((*lines)[30]->Name, "AC");
  EXPECT_EQ((*lines)[56]->Name, "AC1");
}

class EllipseCommandTest : public ::testing::Test, public test::MeasureFixture {
 protected:
  void SetUp() override {
    // A previous ceiling: its corners, lines, a shape, a lamp group, a result and undo records.
    TypeRoom(test::ConvexRoom(5));
    ASSERT_TRUE(doc.IsBuilt);
    doc.DopForms->Add(new CFigure("A", 1, epIn, 10));
    doc.LampGroups->Add(new CLampArray);
    notices.clear();
  }

  EllipseOutcome Build(int count, const char* r1, const char* r2) {
    doc.EllipseCountPoints = count;
    doc.EllipseR1Text = QString::fromUtf8(r1);
    doc.EllipseR2Text = QString::fromUtf8(r2);
    const EllipseBuildOutcome out = BuildEllipseCeiling(editor);
    Show(out.Command);
    return out.Outcome;
  }

  void ExpectPreviousCeilingKept() {
    EXPECT_EQ(doc.Points->Count(), 5);
    EXPECT_EQ(doc.Lines->Count(), 7);
    EXPECT_EQ(doc.DopForms->Count(), 1);
    EXPECT_EQ(doc.LampGroups->Count(), 1);
    EXPECT_NE(doc.ResultContour, nullptr);
    EXPECT_TRUE(doc.IsBuilt);
    EXPECT_GT(doc.BaseArea, 0);
    EXPECT_TRUE(editor.CanUndo());
    EXPECT_TRUE(notices.empty());
  }
};

TEST_F(EllipseCommandTest, ReplacesTheCeilingAndHandsTheLinesToTheDriver) {
  ASSERT_EQ(Build(4, "200", "100"), EllipseOutcome::Built);
  EXPECT_TRUE(prompter.Asked().empty());
  ASSERT_EQ(notices.size(), 1u);  // one command, one notice
  for (DocumentChange c : {DocumentChange::Measurements, DocumentChange::Shapes, DocumentChange::NewContour,
                           DocumentChange::Holders, DocumentChange::UndoSteps})
    EXPECT_TRUE(notices[0] & c);
  // The driver constructed the corners from the lines alone: A at the origin, AB up.
  ASSERT_TRUE(doc.IsBuilt);
  EXPECT_EQ((*doc.Points)[0]->X, 0);
  EXPECT_EQ((*doc.Points)[0]->Y, 0);
  EXPECT_NEAR((*doc.Points)[1]->X, 0, 1e-9);
  EXPECT_EQ(NamesOf(*doc.Lines), (std::vector<std::string>{"AB", "BC", "CD", "AD", "AC"}));
  EXPECT_EQ(doc.PointCount, 4);
  EXPECT_EQ(doc.CountPoints, 4);
  EXPECT_EQ(doc.LastCornerName, "D");
  EXPECT_EQ(doc.DopForms->Count(), 0);
  EXPECT_EQ(doc.LampGroups->Count(), 0);
  EXPECT_EQ(doc.RaskroyContour, nullptr);
  EXPECT_NE(doc.ResultContour, nullptr);  // the new ceiling's
  EXPECT_GT(doc.BaseArea, 0);
  EXPECT_FALSE(editor.CanUndo());  // every line was replaced
  EXPECT_DOUBLE_EQ(doc.ExtraCurvePerimeter, doc.Points->Perimeter());
  EXPECT_GT(doc.ExtraCurvePerimeter, 0);
}

TEST_F(EllipseCommandTest, OneRadiusMakesACircle) {
  ASSERT_EQ(Build(6, "150", "0"), EllipseOutcome::Built);
  EXPECT_EQ(doc.EllipseR2Text, "150");
  const CLineArray& lines = *doc.Lines;
  for (int i = 1; i < 5; ++i) EXPECT_EQ(lines[i]->Length, lines[0]->Length) << i;
  EXPECT_GT(lines[5]->Length, lines[0]->Length);  // the closing side

  ASSERT_EQ(Build(5, "", "80"), EllipseOutcome::Built);  // the first radius empty: the second one serves
  EXPECT_EQ(doc.EllipseR1Text, "80");
  EXPECT_EQ(doc.Lines->GetItem(0)->Length, RoundTo(2 * 80 * std::sin(3.14 / 5), -2));
}

TEST_F(EllipseCommandTest, RefusedInputChangesNothing) {
  EXPECT_EQ(Build(2, "200", "100"), EllipseOutcome::CountTooSmall);
  EXPECT_TRUE(prompter.Asked().empty());
  ExpectPreviousCeilingKept();

  EXPECT_EQ(Build(4, "0", ""), EllipseOutcome::ZeroRadius);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  const PromptMessage warning = prompter.Messages()[0];
  EXPECT_EQ(warning.text, "Радиус окружности не может быть равен нулю!");
  EXPECT_EQ(warning.caption, "Предупреждение");
  EXPECT_EQ(warning.icon, PromptIcon::Warning);
  ExpectPreviousCeilingKept();

  // Radii so small that the corners fall onto each other leave no contour either.
  prompter.ClearRecords();
  EXPECT_EQ(Build(50, "0.01", "0.01"), EllipseOutcome::ZeroRadius);
  EXPECT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(doc.EllipseR2Text, "0.01");
  ExpectPreviousCeilingKept();
}

// An ellipse whose corners would lie beyond the reach of any room once built (A at
// the origin) is refused before anything changes; one just within it is built.
TEST_F(EllipseCommandTest, AnEllipseBeyondReachIsRefused) {
  for (const char* r2 : {"1000000000000", "600000"}) {
    SCOPED_TRACE(r2);
    prompter.ClearRecords();
    EXPECT_EQ(Build(30, "0", r2), EllipseOutcome::BeyondReach);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text, "Не удалось построить эллипс!");
    EXPECT_EQ(prompter.Messages()[0].caption, "Предупреждение");
    EXPECT_EQ(doc.EllipseR1Text, "0");
    ExpectPreviousCeilingKept();
  }
  prompter.ClearRecords();
  ASSERT_EQ(Build(30, "0", "400000"), EllipseOutcome::Built);
  EXPECT_TRUE(prompter.Messages().empty());
  ASSERT_TRUE(doc.IsBuilt);
  EXPECT_FALSE(HasCornerBeyondReach(*doc.Points));
}

TEST_F(EllipseCommandTest, TheCornerCountIsCappedAsTheCornerCountIs) {
  // The holder keeps at most the corner count's cap.
  Show(SetEllipseCount(editor, 32000));
  EXPECT_EQ(doc.EllipseCountPoints, kMaxCornerCount);
  Show(SetEllipseCount(editor, 40));
  EXPECT_EQ(doc.EllipseCountPoints, 40);
  // A larger count that reached the document another way plans no more corners.
  doc.EllipseCountPoints = 32000;
  doc.EllipseR1Text = "500";
  doc.EllipseR2Text = "300";
  const EllipsePlan plan = PlanEllipseCeiling(doc, texts);
  ASSERT_EQ(plan.Outcome, EllipseOutcome::Built);
  EXPECT_EQ(plan.Corners->Count(), kMaxCornerCount);
}

TEST_F(EllipseCommandTest, CornersThatCoincideAreBuiltOver) {
  // 200 corners on a 1 cm circle: neighbours closer than 0.1 cm are left out.
  ASSERT_EQ(Build(200, "1", "1"), EllipseOutcome::Built);
  const int placed = doc.PointCount;
  EXPECT_LT(placed, 200);
  EXPECT_GE(placed, 3);
  EXPECT_EQ(doc.Lines->Count(), 2 * placed - 3);
  EXPECT_EQ(doc.LastCornerName, QString::fromStdString(CPointArray::NameOfIndex(placed - 1)));
}

}  // namespace
}  // namespace quodrel
