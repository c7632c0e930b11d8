#include <gtest/gtest.h>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/ellipse_contour.h"
#include "measure_fixture.h"
#include "model/measure_commands.h"

namespace quodrel {
namespace {

class ManualDrawingAdoptTest : public ::testing::Test, public test::MeasureFixture {};

TEST_F(ManualDrawingAdoptTest, FiveDrawnPointsReplaceTheCeilingAndItsUndoSteps) {
  TypeRoom(test::ConvexRoom(4));
  ASSERT_TRUE(editor.CanUndo());
  doc.Modified = false;
  // The editor's lines of a drawn pentagon.
  Show(AdoptManualDrawing(editor, EllipseLines(*EllipseCorners(5, 300, 200)), 5));
  EXPECT_EQ(doc.PointCount, 5);
  EXPECT_EQ(doc.CountPoints, 5);
  EXPECT_EQ(doc.Lines->Count(), 7);
  EXPECT_TRUE(doc.IsBuilt);  // constructed from the lengths, not the drawn positions
  EXPECT_EQ((*doc.Points)[0]->X, 0);
  EXPECT_EQ((*doc.Points)[0]->Y, 0);
  EXPECT_TRUE(doc.Modified);
  EXPECT_FALSE(editor.CanUndo());
  EXPECT_FALSE(editor.CanRedo());
}

}  // namespace
}  // namespace quodrel
