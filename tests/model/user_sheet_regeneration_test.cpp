// In the user-seam mode of several textures the layout of a design is that of its
// film sheets: the whole-ceiling layout is not made, and a turned drawing brings
// the sheets with it.

#include <gtest/gtest.h>

#include "cutting_fixture.h"
#include "cutting/user_polotno.h"
#include "editor_fixture.h"
#include "model/layout_commands.h"
#include "settings/materials.h"

namespace quodrel::test {
namespace {

std::unique_ptr<CPointArray> Room() { return MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}}); }

class UserSheetRegeneration : public ::testing::Test, public EditorFixture {
 protected:
  UserSheetRegeneration() {
    doc.Points = Room();
    doc.DopFormsContour = Room();
    doc.ResultContour = Room();
    doc.IsBuilt = true;
    doc.CurrentMaterial = std::make_unique<CMaterial>();
    doc.CurrentMaterial->Name = QStringLiteral("MSD");
    doc.CurrentMaterial->Width = 150;
    doc.MultiFacturaMode = true;
    doc.UserSeams = true;
  }
};

TEST_F(UserSheetRegeneration, TheLayoutIsThatOfTheSheets) {
  MakeLayout(editor, 3);
  ASSERT_TRUE(doc.UserPolotna);
  ASSERT_EQ(doc.UserPolotna->GetCount(), 1);
  EXPECT_TRUE(doc.UserPolotna->HasRemainderSheet());
  ASSERT_TRUE(doc.Cutting.Polotna);
  // Along a side of the piece, a roll of 150 (160.5 in the room): two or three strips.
  EXPECT_GE(doc.Cutting.Polotna->GetCount(), 2);
  ASSERT_TRUE(doc.UserPolotnoOutlines);
  EXPECT_FALSE(doc.UserPolotnoOutlines->IsEmpty());
  EXPECT_TRUE(doc.ShovLines == nullptr || doc.ShovLines->IsEmpty());

  // The drawing turned: the remainder is made again around the turned room.
  doc.DopFormsContour->Rotate(90, false);
  MakeLayout(editor, 3);
  ASSERT_EQ(doc.UserPolotna->GetCount(), 1);
  CFloatPoint min, max;
  (*doc.UserPolotna->First()->Pieces)[0]->BoundingBox(min, max);
  EXPECT_NEAR(max.X - min.X, 300, 1e-9);
  EXPECT_NEAR(max.Y - min.Y, 400, 1e-9);
}

}  // namespace
}  // namespace quodrel::test
