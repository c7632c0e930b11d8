// "Повернуть" turns everything placed on the drawing a quarter turn clockwise about
// the origin, (x, y) to (y, -x): the corners with their second positions and inner
// contours, the lamps with their feet, the hand-placed cut-outs and their anchors, a
// sheet being drawn and the up direction. Four turns give every coordinate back to
// the last bit, zeros included (a turn by a cosine and a sine left B's x at
// -9.8e-14 where it was 0).

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "editor_fixture.h"
#include "geometry/float_point_array.h"
#include "geometry/lamp.h"
#include "shapes/figure.h"
#include "shapes/manual_cut_hit_test.h"

namespace quodrel {
namespace {

using Places = std::vector<std::pair<double, double>>;

class TurnContourTest : public testing::Test, public test::EditorFixture {
 protected:
  void SetUp() override {
    doc.Points = std::make_unique<CPointArray>();
    doc.Points->AddPoint("A", 0, 0);
    doc.Points->AddPoint("B", 0, 300.125);
    CPoint* c = doc.Points->AddPoint("C", 1600.3, 300.125);
    c->HasAlt = true;
    c->X2 = 1590.7;
    c->Y2 = 310.2;
    doc.Points->AddPoint("D", 1600.3, 0);
    doc.IsBuilt = true;
    editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); });

    auto* inner = new CPointArray();
    inner->AddPoint("E", 100.1, 100.2);
    inner->AddPoint("F", 100.1, 150.3);
    inner->AddPoint("G", 150.4, 150.3);
    doc.Points->InnerContours->Add(inner);

    auto* lamps = new CFigure("", tfLamp, epNone, 0);
    lamps->CountPoint = 2;
    doc.LampGroups->AddGroup(2, CFloatPoint(200.3, 50.7), CFloatPoint(900.1, 250.9), doc.DopForms->Add(lamps));
    CLamp& lamp = *doc.LampGroups->GetItem(0)->GetItem(0);
    lamp.Foot1 = CFloatPoint(0, lamp.Y);
    lamp.Foot2 = CFloatPoint(lamp.X, 0);

    auto* cut = new CFigure("A", tfManualCut, epNone, 0);
    cut->TypeOtstup = kManualCutOffset;
    cut->Points = std::make_unique<CPointArray>();
    cut->Points->AddPoint("A", 500.5, 100);
    cut->Points->AddPoint("B", 500.5, 120.25);
    cut->Points->AddPoint("C", 520.75, 120.25);
    doc.DopForms->Add(cut);
    doc.FigureAnchors->AddPointCopy(CFloatPoint(510.6, 110.1), false);

    doc.UserPolotnoPoints = std::make_unique<CPointArray>();
    doc.UserPolotnoPoints->AddPoint("A", -20.1544, -39.0793);
    doc.UserPolotnoPoints->AddPoint("B", -20.1544, 350);
    doc.UserPolotnoPoints->AddPoint("C", 0, 350);
  }

  // Every coordinate the turn moves, in a fixed order.
  Places Placed() const {
    Places places;
    const auto ring = [&](const CPointArray& corners) {
      for (const CPoint* p : corners) {
        places.emplace_back(p->X, p->Y);
        if (p->HasAlt) places.emplace_back(p->X2, p->Y2);
      }
    };
    ring(*doc.Points);
    for (const CPointArray* inner : *doc.Points->InnerContours) ring(*inner);
    for (const CLampArray* group : *doc.LampGroups)
      for (const CLamp* lamp : *group)
        for (const CFloatPoint* p : {static_cast<const CFloatPoint*>(lamp), &lamp->Foot1, &lamp->Foot2})
          places.emplace_back(p->X, p->Y);
    ring(*doc.DopForms->Last()->Points);
    for (const CFloatPoint* p : *doc.FigureAnchors) places.emplace_back(p->X, p->Y);
    ring(*doc.UserPolotnoPoints);
    places.emplace_back(doc.UpVector.X, doc.UpVector.Y);
    return places;
  }
};

TEST_F(TurnContourTest, EveryPlaceTurnsAQuarterAndFourTurnsGiveItBackExactly) {
  const Places before = Placed();
  ASSERT_EQ(before.size(), 22u);
  TurnContour(editor, false);
  const Places once = Placed();
  ASSERT_EQ(once.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(once[i].first, before[i].second + 0.0);
    EXPECT_EQ(once[i].second, 0.0 - before[i].first);
    EXPECT_FALSE(std::signbit(once[i].first) && once[i].first == 0);
    EXPECT_FALSE(std::signbit(once[i].second) && once[i].second == 0);
  }
  for (int k = 1; k < 4; ++k) TurnContour(editor, false);
  EXPECT_EQ(Placed(), before);
  EXPECT_TRUE(doc.Modified);
}

}  // namespace
}  // namespace quodrel
