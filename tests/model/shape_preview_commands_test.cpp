// The preview of the shape being placed: the polygon's lists, the lengths typed
// into them, the polygons of listed shapes; none of it touches the design.

#include "model/shape_preview_commands.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "shapes/figure.h"

namespace quodrel {
namespace {

// Fixture with the corners A to D of a 400 by 300 rectangle as the base contour, never built or
// rebuilt, so the preview commands work on bare points.
class ShapePreviewCommands : public testing::Test, public test::EditorFixture {
 protected:
  ShapePreviewCommands() {
    doc.Points = std::make_unique<CPointArray>();
    doc.Points->AddPoint("A", 0, 0), doc.Points->AddPoint("B", 400, 0), doc.Points->AddPoint("C", 400, 300),
        doc.Points->AddPoint("D", 0, 300);
    // Cleared so each test's checks of Modified see only what the preview commands did.
    doc.Modified = false;
  }
};

TEST_F(ShapePreviewCommands, NewListsAndTheirClearingLeaveTheDesignUnmodified) {
  // Two corners are too few for a polygon: the call returns false and neither list is made, while
  // four gives four points and four lines.
  EXPECT_FALSE(StartPolygonLists(editor, 2));
  EXPECT_FALSE(doc.FigurePoints);
  EXPECT_FALSE(doc.FigureLines);
  ASSERT_TRUE(StartPolygonLists(editor, 4));
  ASSERT_TRUE(doc.FigurePoints && doc.FigureLines);
  EXPECT_EQ(doc.FigurePoints->Count(), 4);
  EXPECT_EQ(doc.FigureLines->Count(), 4);
  ClearShapePreview(editor);
  EXPECT_FALSE(doc.FigurePoints);
  EXPECT_FALSE(doc.FigureLines);
  EXPECT_FALSE(doc.Modified);
}

TEST_F(ShapePreviewCommands, TheLastSideOfATrianglePlacesItsPreview) {
  ASSERT_TRUE(StartPolygonLists(editor, 3));
  const PolygonPlacement placement{"A", "", 50, 50, 0, 0};
  for (const char* side : {"AB", "BC"})
    EXPECT_EQ(EnterPolygonLength(editor, 3, side, QStringLiteral("100"), placement, texts).Entry, PolygonEntry::Set);
  // The third side, AC, closes the triangle of three sides of 100, so only then can its points be
  // placed, and still without marking the design.
  const PolygonEntryOutcome last = EnterPolygonLength(editor, 3, "AC", QStringLiteral("100"), placement, texts);
  EXPECT_EQ(last.Entry, PolygonEntry::Set);
  ASSERT_TRUE(doc.FigurePoints);
  EXPECT_EQ(doc.FigurePoints->Count(), 3);
  EXPECT_EQ((*doc.FigureLines)[0]->Length, 100);
  EXPECT_FALSE(doc.Modified);
}

// The preview gets its own line list: the pointers differ and the shape keeps its one line
// afterwards.
TEST_F(ShapePreviewCommands, AListedPolygonLendsACopyOfItsSides) {
  CFigure polygon("A", tfPolygon, epNone, 0);
  polygon.CountPoint = 3;
  polygon.Lines = std::make_unique<CLineArray>();
  polygon.Lines->AddLine("AB", 120, true);
  PreviewListedPolygon(editor, polygon);
  ASSERT_TRUE(doc.FigureLines);
  EXPECT_EQ(doc.FigureLines->Count(), 1);
  EXPECT_NE(doc.FigureLines.get(), polygon.Lines.get());
  EXPECT_EQ(polygon.Lines->Count(), 1);

  // A polygon of a file that holds no corners shows nothing.
  CFigure file("A", tfPolygonFile, epNone, 0);
  // Cleared first so lists left by the polygon above cannot pass the null checks below.
  ClearShapePreview(editor);
  PreviewListedFilePolygon(editor, file);
  EXPECT_FALSE(doc.FigurePoints);
  EXPECT_FALSE(doc.FigureWorkContour);
  EXPECT_FALSE(doc.Modified);
}

}  // namespace
}  // namespace quodrel
