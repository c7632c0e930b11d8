/*
 * Tests half-ellipse building. HalfEllipseCorners places corners on the upper half of an ellipse
 * in equal angle steps up to 3.14, and BuildHalfEllipseCeiling replaces the ceiling through the
 * editor. SetUp builds a five-corner room and adds a shape and a lamp group, so a test can see
 * whether a build replaced them or a refusal kept them. Build writes the count and the radius
 * texts into the document, runs the command and passes the returned command to Show.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/lamp.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/ellipse_contour.h"
#include "measure_fixture.h"
#include "model/measure_commands.h"
#include "quick_build_test_support.h"
#include "shapes/figure.h"

namespace quodrel {
namespace {

using test::NamesOf;

// With 3 corners the step is 3.14 / 2, which gives the angles 0, 1.57 and 3.14. The expected
// coordinates go through the same RoundTo(..., -4).
TEST(HalfEllipseCorners, ThreeCornersSpanTheConstantThreePointOneFour) {
  const auto corners = HalfEllipseCorners(3, 200, 100);
  ASSERT_EQ(corners->Count(), 3);
  const double angles[] = {0, 1.57, 3.14};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ((*corners)[i]->X, RoundTo(200 * std::cos(angles[i]), -4)) << i;
    EXPECT_EQ((*corners)[i]->Y, RoundTo(100 * std::sin(angles[i]), -4)) << i;
  }
  // The sides along the curve and the diameter, no diagonal.
  EXPECT_EQ(NamesOf(*EllipseLines(*corners)), (std::vector<std::string>{"AB", "BC", "AC"}));

  // The last corner stops just short of the X axis.
  const auto circle = HalfEllipseCorners(30, 300, 300);
  // The end angle is 3.14, not pi. At radius 300 the last corner therefore sits 300 * sin(pi -
  // 3.14), about 0.4778, above the axis.
  EXPECT_NEAR(circle->Last()->X, -299.9996, 0.0001);
  EXPECT_NEAR(circle->Last()->Y, 0.4778, 0.0001);
}

class HalfEllipseCommandTest : public ::testing::Test, public test::MeasureFixture {
 protected:
  void SetUp() override {
    TypeRoom(test::ConvexRoom(5));
    ASSERT_TRUE(doc.IsBuilt);
    doc.DopForms->Add(new CFigure("A", 1, epIn, 10));
    doc.LampGroups->Add(new CLampArray);
    // Notices are cleared so that only the command under test is counted.
    notices.clear();
  }

  EllipseOutcome Build(int count, const char* r1, const char* r2) {
    doc.EllipseCountPoints = count;
    doc.EllipseR1Text = QString::fromUtf8(r1);
    doc.EllipseR2Text = QString::fromUtf8(r2);
    const EllipseBuildOutcome out = BuildHalfEllipseCeiling(editor);
    Show(out.Command);
    return out.Outcome;
  }

  // This is the state SetUp left behind. A refused build has to leave all of it unchanged.
  void ExpectPreviousCeilingKept() {
    EXPECT_EQ(doc.Points->Count(), 5);
    EXPECT_EQ(doc.Lines->Count(), 7);
    EXPECT_EQ(doc.DopForms->Count(), 1);
    EXPECT_EQ(doc.LampGroups->Count(), 1);
    EXPECT_NE(doc.ResultContour, nullptr);
    EXPECT_TRUE(doc.IsBuilt);
    EXPECT_TRUE(editor.CanUndo());
    EXPECT_TRUE(notices.empty());
  }
};

// The 30 corners go up to D1. The second radius is 0, so the first serves for both, and its text
// is copied into the second holder.
TEST_F(HalfEllipseCommandTest, ThirtyCornersMakeAHalfCircleWithoutTheDiameterInTheCurve) {
  ASSERT_EQ(Build(30, "300", "0"), EllipseOutcome::Built);
  EXPECT_EQ(doc.EllipseR2Text, "300");
  ASSERT_TRUE(doc.IsBuilt);
  EXPECT_EQ(doc.PointCount, 30);
  EXPECT_EQ(doc.Points->Count(), 30);
  ASSERT_EQ(doc.Lines->Count(), 57);  // 29 sides, the diameter, 27 diagonals from A
  EXPECT_EQ((*doc.Lines)[29]->Name, "AD1");
  EXPECT_EQ((*doc.Lines)[30]->Name, "AC");
  EXPECT_EQ(doc.DopForms->Count(), 0);
  EXPECT_EQ(doc.LampGroups->Count(), 0);
  EXPECT_FALSE(editor.CanUndo());

  // Only the 29 curve sides at indices 0 to 28 are summed. The diameter, at index 29, is excluded.
  double curve = 0;
  for (int i = 0; i < 29; ++i) curve += (*doc.Lines)[i]->Length;
  EXPECT_NEAR(doc.ExtraCurvePerimeter, curve, 0.01);
  // The diameter is about 600 and is not part of the curve.
  EXPECT_NEAR((*doc.Lines)[29]->Length, 600, 0.01);
  // 300 * 3.14 is about 942, half the circumference worked out with the same constant.
  EXPECT_NEAR(doc.ExtraCurvePerimeter, 300 * 3.14, 1);
}

TEST_F(HalfEllipseCommandTest, TheFirstRadiusTakesTheSecondWhenZero) {
  // A zero first radius with a second one would give a flat outline: both are 80.
  ASSERT_EQ(Build(4, "0", "80"), EllipseOutcome::Built);
  EXPECT_EQ(doc.EllipseR1Text, "80");
  // With 4 corners the step is 3.14 / 3, so each chord is 2 * 80 * sin(3.14 / 6), about 80.
  EXPECT_NEAR(doc.Lines->GetItem(0)->Length, 2 * 80 * std::sin(3.14 / 6), 0.01);
}

TEST_F(HalfEllipseCommandTest, RefusedInputChangesNothing) {
  // A count below 3 is refused without any message.
  EXPECT_EQ(Build(2, "200", "100"), EllipseOutcome::CountTooSmall);
  EXPECT_TRUE(prompter.Asked().empty());
  ExpectPreviousCeilingKept();

  // Two zero radii are refused with a single warning.
  EXPECT_EQ(Build(4, "0", "0"), EllipseOutcome::ZeroRadius);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text, "Радиус окружности не может быть равен нулю!");
  EXPECT_EQ(prompter.Messages()[0].caption, "Предупреждение");
  ExpectPreviousCeilingKept();
}

}  // namespace
}  // namespace quodrel
