// The layout's measurements and services: segment lengths at film size, the seam
// length, the curved perimeter, known corners, dashed lines and seam lines.

#include <gtest/gtest.h>

#include <cmath>

#include "cutting/curve_perimeter.h"
#include "cutting/dashed_line.h"
#include "cutting/known_corner.h"
#include "cutting/layout_measures.h"
#include "cutting/seam_lines.h"
#include "cutting_fixture.h"

namespace quodrel::test {
namespace {

TEST(ShrunkSegmentLengthTest, TowardsFilmAndBack) {
  const CFloatPoint a(0, 0);
  const CFloatPoint b(107, 0);
  // 107 / (1 + 0.07) = 100: a horizontal segment takes the first coefficient, and 0.5 plays no
  // part.
  EXPECT_DOUBLE_EQ(ShrunkSegmentLength(a, b, 0.07, 0.5, 0, false), 100);
  EXPECT_DOUBLE_EQ(RoundTo(ShrunkSegmentLength(a, b, 0.07, 0.5, 1, false), -2), 99.51);
  // With the last argument true the length is scaled back up, 100 × 1.07 = 107, and a vertical
  // segment takes the second coefficient.
  EXPECT_DOUBLE_EQ(ShrunkSegmentLength(a, CFloatPoint(0, 100), 0.5, 0.07, 0, true), 107);
}

class ShovLengthTest : public ::testing::Test {
 protected:
  // The same kx is passed for both axes, and typeLineVector chooses the seam direction.
  double Measure(double kx = 0, int typeLineVector = 0) {
    return CalcShovLength({contour_.get(), &runs_, kx, kx, 0, typeLineVector});
  }
  // Each seam is a two-point run named E and F, both flagged.
  void Seam(double x1, double y1, double x2, double y2) {
    auto run = std::make_unique<CFloatPointArray>();
    run->AddPoint(x1, y1, "E", true);
    run->AddPoint(x2, y2, "F", true);
    runs_.Add(std::move(run));
  }
  std::unique_ptr<CPointArray> contour_ = MakeContour({{0, 0}, {0, 300}, {500, 300}, {500, 0}});
  CFloatPointArrayArray runs_;
};

TEST_F(ShovLengthTest, SeamAcrossTheCeiling) {
  Seam(0, 150, 500, 150);
  EXPECT_EQ(Measure(), 500);
  // 500 / 1.07 = 467.289…, compared exactly with 467.29, so the length comes back rounded to two
  // places.
  EXPECT_EQ(Measure(0.07), 467.29);  // at film size
}

TEST_F(ShovLengthTest, CutOutOnTheSeamCounts) {
  contour_ = MakeContour({{0, 0}, {0, 300}, {500, 300}, {500, 0}}, {{{200, 100}, {200, 200}, {300, 200}, {300, 100}}});
  Seam(0, 150, 500, 150);
  // The cut-out lies 100 wide on the seam, and 500 − 100 = 400.
  EXPECT_EQ(Measure(), 400);
}

TEST_F(ShovLengthTest, SeamOnTheEdgeAddsNothing) {
  Seam(0, 0, 500, 0);
  // A seam lying along the outline's own edge is not counted.
  EXPECT_EQ(Measure(), 0);
}

TEST_F(ShovLengthTest, SeamsAlongYAndNoSeams) {
  EXPECT_EQ(Measure(), 0);
  Seam(250, 0, 250, 300);
  // Type 1 measures seams running along Y: 300 across the room's height.
  EXPECT_EQ(Measure(0, 1), 300);
}

// Measuring at film size must change neither the contour's corners nor the seam runs: the run's
// end is still at 500 afterwards.
TEST_F(ShovLengthTest, MeasuresOnCopies) {
  Seam(0, 150, 500, 150);
  const CPointArray before(contour_.get());
  Measure(0.07);
  for (int i = 0; i < before.GetCount(); ++i) {
    EXPECT_EQ(contour_->GetItem(i)->X, before[i]->X);
    EXPECT_EQ(contour_->GetItem(i)->Y, before[i]->Y);
  }
  EXPECT_EQ(runs_[0]->Last()->X, 500);
}

TEST(CurvePerimeterTest, Examples) {
  int count = -1;
  // A regular 36-corner polygon of 10 cm sides: all of it is curved.
  CPointArray circle;
  // This radius makes each chord 2r·sin(π/36) = 10, so 36 sides give 360.
  const double r = 5 / std::sin(M_PI / 36);
  for (int i = 0; i < 36; ++i)
    circle.AddPoint(CPointArray::NameOfIndex(i), r * std::cos(2 * M_PI * i / 36), r * std::sin(2 * M_PI * i / 36));
  EXPECT_NEAR(MeasureCurvePerimeter(circle, 60, 45, 3, count), 360, 1e-9);
  EXPECT_EQ(count, 36);

  const auto rectangle = MakeContour({{0, 0}, {0, 30}, {50, 30}, {50, 0}});
  // Right-angle corners count as no curve, and an empty contour still resets the count to 0.
  EXPECT_EQ(MeasureCurvePerimeter(*rectangle, 60, 45, 3, count), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(MeasureCurvePerimeter(CPointArray(), 60, 45, 3, count), 0);
  EXPECT_EQ(count, 0);
}

TEST(CurvePerimeterTest, ShortSidesBetweenLongOnes) {
  // P0 .. P3 turn by 20 degrees each over three sides of 10, between long sides.
  Ring ring = {{0, 0}};
  double heading = 0;
  for (int i = 0; i < 3; ++i) {
    heading += 20 * M_PI / 180;
    ring.push_back({ring.back().first + 10 * std::cos(heading), ring.back().second + 10 * std::sin(heading)});
  }
  ring.push_back(
      {ring.back().first + 300 * std::cos(heading + 0.35), ring.back().second + 300 * std::sin(heading + 0.35)});
  ring.push_back({-200, 300});
  ring.push_back({-300, -40});  // the long side back to P0 arrives turned by 20 degrees at P0
  const auto contour = MakeContour(ring);
  // The closing side must also arrive turned by about 20 degrees, so that P0 is a bend too.
  ASSERT_NEAR(std::fabs(180 - contour->CornerAngle(0, false)), 20, 15);
  int count = 0;
  const double sum = MeasureCurvePerimeter(*contour, 60, 45, 3, count);
  // The three short sides of 10 give 30.
  EXPECT_NEAR(sum, 30, 1e-9);
  EXPECT_EQ(count, 2);
  // Raising the last number from 3 to 4 drops this run of three short sides.
  EXPECT_EQ(MeasureCurvePerimeter(*contour, 60, 45, 4, count), 0);
}

TEST_F(CuttingTest, KnownCorners) {
  // Index −1 looks through all sheets; with no result contour the answer is false.
  EXPECT_FALSE(IsKnownCorner(doc_.ResultContour.get(), doc_.UserPolotna.get(), -1, 0, 0));  // no result contour
  SetRoom({{10.0, 0}, {0, 300}, {400, 10.04}}, {{{100, 100}, {100, 150}, {150, 100}}});
  EXPECT_TRUE(IsKnownCorner(doc_.ResultContour.get(), doc_.UserPolotna.get(), -1, 10.04, 0));
  EXPECT_FALSE(IsKnownCorner(doc_.ResultContour.get(), doc_.UserPolotna.get(), -1, 400, 10.06));
  EXPECT_TRUE(IsKnownCorner(doc_.ResultContour.get(), doc_.UserPolotna.get(), -1, 150, 100.01));  // a corner of a hole
  EXPECT_FALSE(IsKnownCorner(doc_.ResultContour.get(), doc_.UserPolotna.get(), -1, 50, 50));
  // Each sheet holds one piece with one point K, at x 50 and at x 60.
  doc_.UserPolotna = std::make_unique<CUserPolotnoArray>();
  for (double x : {50.0, 60.0}) {
    auto sheet = std::make_unique<CUserPolotno>();
    sheet->Pieces = std::make_unique<CFloatPointArrayArray>();
    auto piece = std::make_unique<CFloatPointArray>();
    piece->AddPoint(x, 50, "K", false);
    sheet->Pieces->Add(std::move(piece));
    doc_.UserPolotna->Add(std::move(sheet));
  }
  EXPECT_FALSE(IsKnownCorner(doc_.ResultContour.get(), doc_.UserPolotna.get(), 1, 60,
                             50));  // the second sheet is not among the first one
  // Index 2 takes in the second sheet, and 60.004 is accepted as its point at 60.
  EXPECT_TRUE(IsKnownCorner(doc_.ResultContour.get(), doc_.UserPolotna.get(), 2, 60.004, 50));
  EXPECT_TRUE(IsKnownCorner(doc_.ResultContour.get(), doc_.UserPolotna.get(), -1, 60, 50));
  EXPECT_FALSE(IsKnownCorner(doc_.ResultContour.get(), doc_.UserPolotna.get(), -1, 60.01, 50));
}

TEST(DashedLineTest, DashesAndGaps) {
  // 96 pixels per inch: dashes of 18 and gaps of 11 pixels.
  ASSERT_EQ(CmToPixels(0.5, 96), 18);
  ASSERT_EQ(CmToPixels(0.3, 96), 11);
  int count = -1;
  // Dashes start at multiples of 29 (18 + 11): 0, 28, 58, 87.
  std::vector<DashSegment> d = DashSegments(18, 11, 0, 0, 100, 0, &count);
  EXPECT_EQ(count, 6);
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].From, QPoint(0, 0));
  EXPECT_EQ(d[0].To, QPoint(18, 0));
  EXPECT_EQ(d[1].From, QPoint(28, 0));  // 100 × (29 / 100) comes out just below 29
  EXPECT_EQ(d[1].To, QPoint(47, 0));
  EXPECT_EQ(d[3].From, QPoint(87, 0));
  EXPECT_EQ(d[3].To, QPoint(100, 0));  // cut at the end point

  // A line of length 10 gets one dash, clipped at the end point.
  d = DashSegments(18, 11, 5, 5, 15, 5, &count);  // shorter than a dash
  EXPECT_EQ(count, 1);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].To, QPoint(15, 5));

  d = DashSegments(18, 11, 5, 5, 5, 5, &count);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(d.empty());

  d = DashSegments(18, 11, 0, 0, 0, -60, &count);  // truncated towards zero
  EXPECT_EQ(count, 4);
  EXPECT_EQ(d[1].From, QPoint(0, -29));
}

TEST(SeamLinesTest, RunsOfEqualHeight) {
  // A null array and an empty one both give no lines.
  EXPECT_EQ(GroupPointsByY(nullptr)->GetCount(), 0);
  CPointArray seams;
  EXPECT_EQ(GroupPointsByY(&seams)->GetCount(), 0);
  seams.AddPoint("E", 0, 100);
  seams.AddPoint("F", 50, 100);
  seams.AddPoint("G", 50.004, 100);  // the same place at 0.01
  // A Y that differs by 0.0001 already starts a second line.
  seams.AddPoint("H", 0, 100.0001);
  seams.AddPoint("", 400, 100.0001);
  const auto lines = GroupPointsByY(&seams);
  ASSERT_EQ(lines->GetCount(), 2);
  EXPECT_EQ((*lines)[0]->GetCount(), 2);
  EXPECT_EQ((*lines)[1]->GetCount(), 2);
  // The unnamed point is kept as the last of its line.
  EXPECT_EQ((*lines)[1]->Last()->Name, "");
}

}  // namespace
}  // namespace quodrel::test
