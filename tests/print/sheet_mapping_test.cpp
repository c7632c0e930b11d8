// Model points on a sheet, the coordinates of the printed tables, the schematic.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "print/recording_canvas.h"
#include "print/schematic.h"
#include "print/sheet_mapping.h"
#include "print_fixture.h"

namespace quodrel {
namespace {

SheetFit Fit() {
  SheetFit fit;
  fit.Scale = 0.5;
  fit.OffsetX = 10;
  fit.Min = CFloatPoint(100, 50);
  fit.Max = CFloatPoint(500, 250);
  fit.Rect = {20, 30, 420, 430};
  return fit;
}

TEST(SheetMapping, MirrorAndFlipFollowTheButtonAndTheCuttingSide) {
  struct Case {
    bool allow, side, force, flip;
    int type;
    bool inverted;
    double x, y;
  };
  // The point (100, 250): the box's left top corner.
  const Case cases[] = {
      {false, true, true, false, 0, false, 30, 30},   // without mirroring allowed x grows with X
      {true, false, false, false, 0, false, 30, 30},  // button up
      {true, false, false, false, 0, true, 230, 30},  // button down
      {true, true, false, false, 0, false, 230, 30},  // face side, button up: mirrored
      {true, true, false, false, 0, true, 30, 30},    // face side, button down
      {true, true, false, false, 1, true, 230, 30},   // back side, button down
      {true, true, false, false, 2, true, 30, 30},    // any other side: never
      {true, false, true, false, 0, false, 230, 30},  // forced
      {true, false, false, true, 0, false, 30, 130},  // flipped: maxY at the bottom
  };
  for (const Case& c : cases) {
    double x = 0, y = 0;
    MapFlags flags{c.side, c.allow, c.force, c.flip};
    MapPointToCanvas(100, 250, x, y, Fit(), SheetMirror{c.type, c.inverted}, flags);
    EXPECT_DOUBLE_EQ(x, c.x) << c.allow << c.side << c.force << c.flip << c.type << c.inverted;
    EXPECT_DOUBLE_EQ(y, c.y);
  }
}

// A point that maps to no number lands on 0; one far off the page stops 2^24
// pixels out, so that its pixels fit an int.
TEST(SheetMapping, PixelsFarOffThePageOrOfNoNumberStayWithinAnInt) {
  const struct {
    double X, Y, PixelX, PixelY;
  } cases[] = {
      {std::nan(""), 250, 0, 30},
      {100, -std::numeric_limits<double>::infinity(), 30, 1 << 24},
      {-1e300, 1e20, -(1 << 24), -(1 << 24)},
  };
  for (const auto& c : cases) {
    double x = 1, y = 1;
    MapPointToCanvas(c.X, c.Y, x, y, Fit(), SheetMirror{}, MapFlags{});
    EXPECT_EQ(x, c.PixelX) << c.X;
    EXPECT_EQ(y, c.PixelY) << c.Y;
  }
}

TEST(SheetMapping, TableCoordinatesCountFromTheZeroCorner) {
  const CFloatPoint min(100, 50), max(500, 250);
  const SheetMirror faceUp{0, false};   // mirrored by the cutting side
  const SheetMirror faceDown{0, true};  // not mirrored
  struct Case {
    int position;
    SheetMirror mirror;
    bool fromMin;
    double x, y, outX, outY;
  };
  const Case cases[] = {
      {3, faceUp, false, 100, 250, 0, 0},     // upper right, mirrored: (minX, maxY) is the origin
      {3, faceUp, false, 500, 50, 400, 200},  // and (maxX, minY) is (dx, dy)
      {0, faceDown, false, 150, 60, 50, 10},   {0, faceUp, false, 150, 60, 350, 10},
      {1, faceDown, false, 150, 60, 50, 190},  {2, faceDown, false, 150, 60, 350, 10},
      {3, faceDown, false, 150, 60, 350, 190}, {2, faceUp, false, 150, 60, 50, 10},
      {3, faceUp, true, 150, 60, 50, 10},  // from the minimum: corner and mirror do not count
  };
  for (const Case& c : cases) {
    double x = -1, y = -1;
    CalcTableCoords(c.x, c.y, min, max, x, y, c.fromMin, c.position, c.mirror);
    EXPECT_DOUBLE_EQ(x, c.outX) << c.position << " " << c.x;
    EXPECT_DOUBLE_EQ(y, c.outY) << c.position << " " << c.y;
  }
  double x = -1, y = -1;
  CalcTableCoords(150, 60, min, max, x, y, false, 4, faceUp);
  EXPECT_EQ(x, -1);  // an unknown zero corner leaves them
  EXPECT_EQ(y, -1);
}

struct Span {
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

Span PolygonSpan(const RecordingCanvas& canvas) {
  Span s;
  const auto polygons = canvas.OpsOf(CanvasOpKind::Polygon);
  if (polygons.empty()) return s;
  for (const QPoint& p : polygons.front().Points) {
    s.minX = std::min(s.minX, p.x());
    s.maxX = std::max(s.maxX, p.x());
    s.minY = std::min(s.minY, p.y());
    s.maxY = std::max(s.maxY, p.y());
  }
  return s;
}

TEST(Schematic, TheSmallerExtentGrowsAtItsLowEnd) {
  struct Case {
    double w, h;
    bool inverted;
    int minX, maxX, minY, maxY, result;
  };
  const Case cases[] = {
      {400, 200, false, 15, 285, 15, 150, 150},   // against the top edge
      {200, 400, false, 150, 285, 15, 285, 285},  // against the right edge
      {200, 400, true, 15, 150, 15, 285, 285},    // mirrored: the left half
      {300, 300, false, 15, 285, 15, 285, 285},   // a square fills the box
  };
  for (const Case& c : cases) {
    test::PrintRoom room(c.w, c.h);
    RecordingCanvas canvas;
    SchematicOptions options;
    options.Inverted = c.inverted;
    EXPECT_EQ(DrawSchematic(canvas, room.Contour, room.Lines, 0, 0, 300, 300, false, options), c.result);
    const Span s = PolygonSpan(canvas);
    EXPECT_EQ(s.minX, c.minX) << c.w << "x" << c.h << " " << c.inverted;
    EXPECT_EQ(s.maxX, c.maxX);
    EXPECT_EQ(s.minY, c.minY);
    EXPECT_EQ(s.maxY, c.maxY);
    // The white box first: the given box shrunk by 15 px.
    EXPECT_EQ(canvas.Ops().front().Rect, (SheetRect{15, 15, 285, 285}));
  }
}

TEST(Schematic, LabelsAreTheMeasuredLengthsUnroundedAndTheSwitchesCount) {
  test::PrintRoom room(400, 200);
  room.Lines[1]->Length = 350.25;
  room.Lines.AddLine("AC", 447.21, false);
  room.Lines.AddLine("XZ", 10, false);  // a diagonal of unknown corners is skipped
  RecordingCanvas canvas;
  DrawSchematic(canvas, room.Contour, room.Lines, 0, 0, 300, 300, false, SchematicOptions{});
  EXPECT_EQ(canvas.TextsOf(QStringLiteral("350.25")).size(), 1u);
  ASSERT_EQ(canvas.TextsOf(QStringLiteral("400")).size(), 1u);  // the closing side takes line n - 1
  EXPECT_EQ(canvas.TextsOf(QStringLiteral("200")).size(), 2u);
  const CanvasOp name = canvas.TextsOf(QStringLiteral("A")).front();
  EXPECT_EQ(name.Rect.Left, 15 + 3);  // A at (15, 150): name down and right by r = 3
  EXPECT_EQ(name.Rect.Top, 150 + 3);
  int dotted = 0;
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Polyline)) dotted += op.Pen.Style == Qt::DotLine;
  EXPECT_EQ(dotted, 1);  // AC only
  EXPECT_EQ(canvas.FontPoints(), 10);

  RecordingCanvas bare;
  SchematicOptions none;
  none.LengthLine = none.ViewDiagon = none.NamePoint = false;
  DrawSchematic(bare, room.Contour, room.Lines, 0, 0, 300, 300, false, none);
  EXPECT_TRUE(bare.OpsOf(CanvasOpKind::Text).empty());
  EXPECT_TRUE(bare.OpsOf(CanvasOpKind::Polyline).empty());
}

TEST(Schematic, NothingWithoutLinesCornersOrExtent) {
  test::PrintRoom room(400, 200);
  RecordingCanvas canvas;
  CLineArray noLines;
  EXPECT_EQ(DrawSchematic(canvas, room.Contour, noLines, 0, 0, 300, 300, false, {}), 0);
  CPointArray point;
  point.AddPoint("A", 5, 5);
  point.AddPoint("B", 5, 5);
  EXPECT_EQ(DrawSchematic(canvas, point, room.Lines, 0, 0, 300, 300, false, {}), 0);
  EXPECT_TRUE(canvas.Ops().empty());
  // A flat contour takes the other axis: no division by zero.
  test::PrintRoom flat(400, 0);
  EXPECT_EQ(DrawSchematic(canvas, flat.Contour, flat.Lines, 0, 0, 300, 300, false, {}), 15);
}

}  // namespace
}  // namespace quodrel
