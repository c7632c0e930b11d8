// The commands on single lamps: moving, binding to a wall, deleting with the
// renumbering, each marking the document modified.

#include <gtest/gtest.h>

#include <vector>

#include "editor_fixture.h"
#include "geometry/lamp.h"
#include "model/lamp_commands.h"
#include "shapes/figure.h"

namespace quodrel {
namespace {

class LampCommands : public testing::Test, public test::EditorFixture {
 protected:
  // A 400 × 300 rectangle A(0,0) B(400,0) C(400,300) D(0,300). Rebuilding the result gives the
  // contour that lamps bind to.
  void SetUp() override {
    doc.Points = std::make_unique<CPointArray>();
    doc.Points->AddPoint("A", 0, 0);
    doc.Points->AddPoint("B", 400, 0);
    doc.Points->AddPoint("C", 400, 300);
    doc.Points->AddPoint("D", 0, 300);
    doc.IsBuilt = true;
    editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); });
  }

  // Lamp shapes with these lamp counts, their groups made as the lamp tool makes them.
  void AddLampShapes(const std::vector<int>& counts) {
    // Each group records its shape's index in DopForms, which deleting the shape's last lamp must
    // later correct.
    for (int n : counts) {
      auto* shape = new CFigure("", tfLamp, epNone, 0);
      shape->CountPoint = n;
      const int index = doc.DopForms->Add(shape);
      doc.LampGroups->AddGroup(n, CFloatPoint(0, 0), CFloatPoint(400, 300), index);
    }
    // Cleared so that each test sees only the marking done by the command under test.
    doc.Modified = false;
  }

  // Lamp numbers in group order, then lamp order within each group.
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    for (const CLampArray* group : *doc.LampGroups)
      for (const CLamp* lamp : *group) numbers.push_back(lamp->Number);
    return numbers;
  }
};

TEST_F(LampCommands, DeletingALampNumbersTheRestWithoutGapsAndMarksTheDocument) {
  // Shapes with 2 and 3 lamps are numbered 1 to 5. Deleting number 2 takes a lamp from the first
  // shape.
  AddLampShapes({2, 3});
  const CLamp* second = doc.LampGroups->FindByNumber("2");
  ASSERT_TRUE(DeleteLamp(editor, second));
  EXPECT_EQ(Numbers(), std::vector<int>({1, 2, 3, 4}));
  EXPECT_EQ(doc.LampGroups->GetItem(0)->NumberOffset, 2);
  EXPECT_EQ(doc.LampGroups->GetItem(1)->NumberOffset, 5);
  EXPECT_EQ(doc.DopForms->GetItem(0)->CountPoint, 1);
  EXPECT_TRUE(doc.Modified);

  // This lamp belongs to no group, so DeleteLamp returns false and the document stays unmodified.
  CLamp stray(9, 1, 1);  // in no group: nothing happens
  doc.Modified = false;
  EXPECT_FALSE(DeleteLamp(editor, &stray));
  EXPECT_FALSE(DeleteLamp(editor, nullptr));
  EXPECT_EQ(Numbers().size(), 4u);
  EXPECT_FALSE(doc.Modified);
}

TEST_F(LampCommands, TheLastLampOfAShapeTakesTheShapeAndItsGroupAlong) {
  // Deleting the only lamp of shape 0 removes that shape and its group. The remaining group's
  // FigureIndex drops from 1 to 0, and its lamps become 1 and 2.
  AddLampShapes({1, 2});
  ASSERT_TRUE(DeleteLamp(editor, doc.LampGroups->FindByNumber("1")));
  ASSERT_EQ(doc.DopForms->GetCount(), 1);
  ASSERT_EQ(doc.LampGroups->GetCount(), 1);
  EXPECT_EQ(doc.LampGroups->GetItem(0)->FigureIndex, 0);
  EXPECT_EQ(Numbers(), std::vector<int>({1, 2}));
  EXPECT_TRUE(doc.Modified);

  // A later delete works on the shape at its new index.
  doc.Modified = false;
  ASSERT_TRUE(DeleteLamp(editor, doc.LampGroups->FindByNumber("2")));
  EXPECT_EQ(doc.DopForms->GetItem(0)->CountPoint, 1);
  EXPECT_EQ(Numbers(), std::vector<int>({1}));
  EXPECT_TRUE(doc.Modified);
}

TEST_F(LampCommands, AShapeCountsTheLampsLeftWhateverCountItHad) {
  // Counts as an older file may store them: none for two lamps, five for two.
  for (const int stored : {0, 5}) {
    // After each delete the survivor is renumbered to 1, so "1" is looked up twice. The stored
    // count is ignored: one lamp left gives CountPoint 1.
    SCOPED_TRACE(stored);
    doc.DopForms->Clear();
    doc.LampGroups->FreeAll();
    AddLampShapes({2});
    doc.DopForms->GetItem(0)->CountPoint = stored;
    ASSERT_TRUE(DeleteLamp(editor, doc.LampGroups->FindByNumber("1")));
    ASSERT_EQ(doc.DopForms->GetCount(), 1);
    EXPECT_EQ(doc.DopForms->GetItem(0)->CountPoint, 1);
    ASSERT_TRUE(DeleteLamp(editor, doc.LampGroups->FindByNumber("1")));
    EXPECT_EQ(doc.DopForms->GetCount(), 0);
    EXPECT_EQ(doc.LampGroups->GetCount(), 0);
  }
}

TEST_F(LampCommands, MovingAndBindingALampKeepItsWallDistancesAndMarkTheDocument) {
  AddLampShapes({1});
  CLamp* lamp = doc.LampGroups->GetItem(0)->GetItem(0);  // (200, 150)
  // (200, 150) is the rectangle's centre, with no wall nearby, so binding fails and the document
  // stays unmodified.
  EXPECT_FALSE(BindLampToWall(editor, lamp, 200, 150));  // no wall near
  EXPECT_FALSE(doc.Modified);
  // (3, 100) is next to wall DA (x = 0). The distance of 200 is the lamp's own X.
  ASSERT_TRUE(BindLampToWall(editor, lamp, 3, 100));
  EXPECT_EQ(lamp->Side1, "DA");
  EXPECT_DOUBLE_EQ(lamp->Dist1, 200);
  EXPECT_TRUE(doc.Modified);

  doc.Modified = false;
  // After the move to (50, 60) the lamp stays bound to DA: Dist1 becomes X = 50, and the foot on
  // DA is at Y = 60.
  MoveLamp(editor, lamp, 50, 60);
  EXPECT_DOUBLE_EQ(lamp->X, 50);
  EXPECT_DOUBLE_EQ(lamp->Dist1, 50);
  EXPECT_DOUBLE_EQ(lamp->Foot1.Y, 60);
  EXPECT_TRUE(doc.Modified);
}

TEST_F(LampCommands, RegeneratingTheResultRebindsTheLamps) {
  AddLampShapes({1});
  CLamp* lamp = doc.LampGroups->GetItem(0)->GetItem(0);
  // The lamp is bound to AB (y = 0) and its distance is then spoiled. Rebuilding the result
  // recomputes it as the lamp's Y of 150.
  ASSERT_TRUE(lamp->BindNextSide(200, 2, *doc.DopFormsContour));  // AB
  lamp->Dist1 = 0;
  editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); });
  EXPECT_EQ(lamp->Side1, "AB");
  EXPECT_DOUBLE_EQ(lamp->Dist1, 150);
}

}  // namespace
}  // namespace quodrel
