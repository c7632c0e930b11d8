#include "model/regeneration.h"

#include <gtest/gtest.h>

#include "geometry/point_array.h"
#include "measure_fixture.h"
#include "shapes/figure.h"

namespace quodrel {
namespace {

CPointArray Ring(std::initializer_list<std::pair<double, double>> points) {
  CPointArray ring;
  for (const auto& [x, y] : points) ring.AddPoint(CPointArray::NameOfIndex(ring.GetCount()), x, y);
  return ring;
}

TEST(NearDuplicatePoints, AreRemovedAfterTheirNeighbour) {
  CPointArray c = Ring({{10, 0}, {10, 0.5}, {11.5, 0}, {11.5, 100}, {5, 99}, {9.2, 0.9}});
  RemoveNearDuplicatePoints(c, 1.0);
  ASSERT_EQ(c.GetCount(), 4);  // B near A goes, C stays; the last corner is near the first
  EXPECT_EQ(c[1]->X, 11.5);
  EXPECT_EQ(c[1]->Y, 0);
  EXPECT_EQ(c[2]->Y, 100);
  EXPECT_EQ(c[3]->Y, 99);
  // The corners are named in sequence again.
  EXPECT_EQ(c[1]->Name, "B");
  EXPECT_EQ(c[3]->Name, "D");

  // Bounds included; a run of close corners goes one after another; the first stays.
  CPointArray run = Ring({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {50, 0}});
  RemoveNearDuplicatePoints(run, 1.0);
  ASSERT_EQ(run.GetCount(), 3);
  EXPECT_EQ(run[0]->X, 0);
  EXPECT_EQ(run[1]->X, 2);

  CPointArray inner = Ring({{0, 0}, {100, 0}, {100, 100}});
  inner.InnerContours->Add(new CPointArray(Ring({{10, 10}, {10.2, 10.2}, {20, 10}, {20, 20}})));
  RemoveNearDuplicatePoints(inner, 1.0);
  EXPECT_EQ(inner.InnerContours->GetItem(0)->GetCount(), 3);
  EXPECT_EQ(inner.InnerContours->GetItem(0)->GetItem(0)->Name, "D");
}

// Corners the tolerance apart go whatever a turn of the drawing left in the last
// digits; a corner whose removal would make the ring cross itself stays: here the
// side from D to A that would take the place of D's close neighbours E, F, G runs
// across BC (C lies above it), so G stays once E and F went.
TEST(NearDuplicatePoints, GoAlikeInEveryTurnAndNeverLeaveTheRingCrossingItself) {
  CPointArray noisy = Ring({{0, 0}, {1.0000000000002, -0.9999999999998}, {1, 300}, {400, 300}, {400, 0}});
  RemoveNearDuplicatePoints(noisy, 1.0);
  EXPECT_EQ(noisy.GetCount(), 4);
  EXPECT_EQ(noisy[1]->Y, 300);

  CPointArray c = Ring(
      {{0, 0}, {0, -297.502}, {-397.103, -0.469}, {-399.562, -0.75}, {-399.25, -0.6}, {-399.062, -0.35}, {-399, 0}});
  RemoveNearDuplicatePoints(c, 1.0);
  ASSERT_EQ(c.GetCount(), 5);
  EXPECT_EQ(c[4]->X, -399);
  EXPECT_EQ(c[4]->Y, 0);
  EXPECT_EQ(c[4]->Name, "E");
}

class ResultContour : public testing::Test, public test::MeasureFixture {};

TEST_F(ResultContour, IsACleanedCopyOfTheBaseContour) {
  StartRoom(5);
  doc.Points = std::make_unique<CPointArray>(Ring({{0, 0}, {0, 300}, {0.4, 300.5}, {400, 300}, {400, 0}}));
  doc.IsBuilt = true;
  const auto rebuild = [this] { editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); }); };
  rebuild();
  EXPECT_EQ(doc.Points->GetCount(), 5);
  ASSERT_EQ(doc.DopFormsContour->GetCount(), 4);
  ASSERT_EQ(doc.ResultContour->GetCount(), 4);
  EXPECT_NE(doc.ResultContour.get(), doc.DopFormsContour.get());
  EXPECT_NEAR(doc.TotalArea, 120000, 100);
  EXPECT_EQ(View().StatusPanels[1], "Периметр: 14 м");

  program.ErrorQDelPoint = false;
  rebuild();
  EXPECT_EQ(doc.ResultContour->GetCount(), 5);
}

// The rebuild applies the shapes with the document's own version, the legacy
// "old" included, and takes the outline less the contour's own holes as the area.
TEST_F(ResultContour, TheShapesAreAppliedWithTheDocumentsVersion) {
  StartRoom(4);
  doc.Points = std::make_unique<CPointArray>(Ring({{0, 0}, {0, 300}, {400, 300}, {400, 0}}));
  doc.IsBuilt = true;
  auto* cut = new CFigure("C", tfCutPoint, epNone, 30);
  cut->Params[1] = 40;
  doc.DopForms->Add(cut);
  doc.InnerContours->Add(new CPointArray(Ring({{0, 0}, {1, 1}, {2, 0}})));  // left from before
  const auto rebuild = [this] { editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); }); };
  const auto corner = [this](int i) {
    return std::pair(doc.ResultContour->GetItem(i)->X, doc.ResultContour->GetItem(i)->Y);
  };

  rebuild();
  ASSERT_EQ(doc.ResultContour->GetCount(), 5);
  EXPECT_EQ(corner(2), std::pair(360.0, 300.0));
  EXPECT_EQ(corner(3), std::pair(400.0, 270.0));
  EXPECT_DOUBLE_EQ(doc.TotalArea, 120000 - 600);
  EXPECT_TRUE(doc.InnerContours->IsEmpty());
  EXPECT_EQ(doc.Points->GetCount(), 4);

  doc.DocVersionMajor = "old";
  doc.DocVersionBuild = "old";
  rebuild();
  EXPECT_EQ(corner(2), std::pair(370.0, 300.0));
  EXPECT_EQ(corner(3), std::pair(400.0, 260.0));

  doc.DopForms->Clear();
  doc.Points->InnerContours->Add(new CPointArray(Ring({{100, 100}, {100, 200}, {200, 200}, {200, 100}})));
  rebuild();
  EXPECT_DOUBLE_EQ(doc.TotalArea, 120000 - 10000);
}

}  // namespace
}  // namespace quodrel
