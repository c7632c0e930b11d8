// The coordinate table of one film sheet on the strip sheet, and the point list
// every film-sheet table prints: each point once, from the chosen zero corner, in
// the chosen order.

#include <gtest/gtest.h>

#include "coord_table_fixture.h"
#include "platform/text_codec.h"
#include "production/strip_coord_table.h"

namespace quodrel::test {
namespace {

using FilmSheetTable = CoordTableTest;

// Every film-sheet test passes kLeft and kRight as the left and right edges of the table's line,
// and the first text of a line is expected to start exactly at kLeft.
constexpr int kLeft = 37;
constexpr int kRight = 756;

// Three points fit on one line, so the returned y is the start y plus one height for that line
// plus a two-height gap: 100 + h + 2h.
TEST_F(FilmSheetTable, ThreePointsStandOnTheTitleLineNamesBold) {
  AddSheet({{"A", 0, 0}, {"B", 250, 0}, {"C", 250, 120}});
  const auto canvasOwner = Canvas();
  RecordingCanvas& canvas = *canvasOwner;
  const int h = canvas.Metrics().Height;
  // The last argument chooses drawing (true) or measuring only (false). The first 0 is the index
  // of the film sheet in the fixture's sheet list.
  const int y = DrawStripCoordTable(in, canvas, 0, 100, kLeft, kRight, true);
  EXPECT_EQ(y, 100 + h + 2 * h);

  const std::vector<CanvasOp> texts = canvas.OpsOf(CanvasOpKind::Text);
  // The title comes first. After it, each point gives two texts: its name, then its coordinates in
  // parentheses followed by three spaces.
  ASSERT_EQ(Texts(canvas), QStringList({"Полотно N1: ", "A", "(0;0)   ", "B", "(250;0)   ", "C", "(250;120)   "}));
  EXPECT_EQ(Texts(canvas).join(QString()), "Полотно N1: A(0;0)   B(250;0)   C(250;120)   ");
  int x = kLeft;
  for (size_t i = 0; i < texts.size(); ++i) {
    const CanvasOp& op = texts[i];
    EXPECT_EQ(op.Rect.Top, 100 + h) << i;
    EXPECT_EQ(op.Rect.Left, x) << i;  // each text starts where the one before ends
    x = op.Rect.Right;
    // The title is at index 0 and the names sit at odd indexes, so these are bold. The coordinate
    // texts at even indexes from 2 on, such as "(0;0)   " at i = 2, stay regular.
    const bool boldExpected = i == 0 || i % 2 == 1;  // the title and the names
    EXPECT_EQ(op.Bold, boldExpected) << op.Text.toStdString();
  }
  EXPECT_FALSE(canvas.FontBold());  // the style is left regular

  // Measuring draws nothing and ends at the same y.
  const auto measureOwner = Canvas();
  RecordingCanvas& measure = *measureOwner;
  // A measuring pass has to report the same end y without drawing, so a caller can size a page
  // before it draws on it.
  EXPECT_EQ(DrawStripCoordTable(in, measure, 0, 100, kLeft, kRight, false), y);
  EXPECT_TRUE(measure.Ops().empty());
}

// The zero corner changes the printed values. Corner 1 prints A (0,0) as (0;120), measuring Y from
// the 120 top. Corner 2 prints it as (250;0), measuring X from the 250 edge. Corner 0 keeps the
// values, prints 12.34 as 12.3 and prints 3 with no decimals.
TEST_F(FilmSheetTable, ValuesFollowTheZeroCornerAndOneDecimal) {
  struct Case {
    int positionXY;
    std::vector<NamedPoint> points;
    QStringList items;
  } cases[] = {
      {1, {{"A", 0, 0}, {"B", 250, 0}, {"C", 250, 120}}, {"(0;120)   ", "(250;120)   ", "(250;0)   "}},
      {2, {{"A", 0, 0}, {"B", 250, 0}, {"C", 250, 120}}, {"(250;0)   ", "(0;0)   ", "(0;120)   "}},
      {0, {{"A", 12.34, 3}, {"B", 0, 0}}, {"(12.3;3)   ", "(0;0)   "}},
      // the point repeating the first one (to 0.01) is listed once
      {0,
       {{"A", 0, 0}, {"B", 250, 0}, {"C", 250, 120}, {"D", 0.004, -0.003}},
       {"(0;0)   ", "(250;0)   ", "(250;120)   "}},
  };
  for (const Case& c : cases) {
    // Clearing the sheets lets each case's points become film sheet 0, the index the draw call
    // uses.
    sheets.FreeItems();
    AddSheet(c.points);
    in.PositionXY = c.positionXY;
    const auto canvasOwner = Canvas();
    RecordingCanvas& canvas = *canvasOwner;
    DrawStripCoordTable(in, canvas, 0, 0, kLeft, kRight, true);
    QStringList items;
    // Only the texts that start with '(' are coordinates; this drops the title and the point
    // names.
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text))
      if (op.Text.startsWith('(')) items << op.Text;
    EXPECT_EQ(items, c.items) << "zero corner " << c.positionXY;
  }
}

// Thirty points with a right edge of 400 force the line to wrap. Each new line must sit two
// heights below the one before and start at the title's right edge, not at kLeft.
TEST_F(FilmSheetTable, AFullLineGoesOnTwoHeightsLowerUnderTheFirstItem) {
  AddLongSheet(30);
  // A point whose name is cleared gets no name text, so only 29 bold texts are counted. The title
  // is skipped because the loop starts at index 1.
  sheets.GetItem(0)->GetItem(4)->Name.clear();  // a point without a name
  const auto canvasOwner = Canvas();
  RecordingCanvas& canvas = *canvasOwner;
  const int h = canvas.Metrics().Height;
  const int right = 400;
  const int y = DrawStripCoordTable(in, canvas, 0, 50, kLeft, right, true);
  const std::vector<CanvasOp> texts = canvas.OpsOf(CanvasOpKind::Text);
  const int x0 = texts[0].Rect.Right;
  int lines = 1;
  int names = 0;
  for (size_t i = 1; i < texts.size(); ++i) {
    const CanvasOp& op = texts[i];
    // A change in the top of the text marks where a wrapped line begins.
    if (op.Rect.Top != texts[i - 1].Rect.Top) {
      EXPECT_EQ(op.Rect.Top, texts[i - 1].Rect.Top + 2 * h);
      EXPECT_EQ(op.Rect.Left, x0);  // never under the title
      ++lines;
    }
    names += op.Bold ? 1 : 0;
  }
  EXPECT_GT(lines, 2);
  EXPECT_EQ(names, 29);  // the nameless point shows its coordinates only
  // With three lines, for example, y = 50 + h + 2·2h + 2h = 50 + 7h. That is the first line, two
  // steps of two heights, and the closing gap.
  EXPECT_EQ(y, 50 + h + (lines - 1) * 2 * h + 2 * h);
  const auto measureOwner = Canvas();
  RecordingCanvas& measure = *measureOwner;
  EXPECT_EQ(DrawStripCoordTable(in, measure, 0, 50, kLeft, right, false), y);
}

// Sheet 0 has a texture. Sheet 1 has texture value -1, so it has none, but Turned marks it as
// turned. Sheet 2 has a value past the texture list and no Turned entry, so it gets neither extra
// line.
TEST_F(FilmSheetTable, TextureLineAndTurnedNote) {
  AddSheet({{"A", 0, 0}, {"B", 250, 0}});
  AddSheet({{"A", 0, 0}, {"B", 250, 0}});
  AddSheet({{"A", 0, 0}, {"B", 250, 0}});
  GiveTexture(0, 0, 61234, 205.555);
  GiveTexture(1, 1);
  stripFactura.GetItem(1)->Value = -1;  // no texture
  GiveTexture(2, 1);
  stripFactura.GetItem(2)->Value = 7;  // beyond the list
  in.Turned = {false, true};

  // Only bold texts other than the title and the one-letter point names are collected, which
  // leaves the texture line or the turned note.
  const auto tableOf = [&](int index, QStringList* bold) {
    const auto canvasOwner = Canvas();
    RecordingCanvas& canvas = *canvasOwner;
    const int y = DrawStripCoordTable(in, canvas, index, 0, kLeft, kRight, true);
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text))
      if (op.Bold && !op.Text.startsWith(QStringLiteral("Полотно N")) && op.Text.size() > 1) *bold << op.Text;
    return y;
  };
  const auto probeOwner = Canvas();
  RecordingCanvas& probe = *probeOwner;
  const int h = probe.Metrics().Height;
  QStringList bold;
  // Each extra line below the title adds one height: h + h + 2h. A table with no extra line
  // returns h + 2h.
  EXPECT_EQ(tableOf(0, &bold), h + h + 2 * h);
  EXPECT_EQ(bold, QStringList({"Фактура: Белый, MSD, Ширина полотна=320, Расход: 6.12 кв. м;  2.06 п. м."}));
  bold.clear();
  EXPECT_EQ(tableOf(1, &bold), h + h + 2 * h);
  EXPECT_EQ(bold, QStringList({"Полотно перевернуто на 180 градусов"}));
  bold.clear();
  EXPECT_EQ(tableOf(2, &bold), h + 2 * h);  // nor texture nor note
  EXPECT_TRUE(bold.isEmpty());

  // With MultiFactura off, sheet 0 loses its texture line. Its Turned entry is false, so no note
  // appears either.
  in.MultiFactura = false;  // the texture line only in multi-texture mode
  bold.clear();
  EXPECT_EQ(tableOf(0, &bold), h + 2 * h);
}

// With zero corner 3, the list keeps the raw values but starts from (250,140) and follows the
// original cycle. Sort 1 gives (3,8), (0,5), (10,5); sort 2 puts the points in ascending X.
// Unknown corner and sort values keep the input order.
TEST(FilmSheetPointList, ZeroCornerAndSortOrder) {
  struct Case {
    int positionXY;
    int sort;
    std::vector<std::pair<double, double>> points;
    std::vector<std::pair<double, double>> listed;
  } cases[] = {
      {3, 0, {{0, 0}, {250, 0}, {250, 140}, {0, 140}}, {{250, 140}, {0, 140}, {0, 0}, {250, 0}}},
      {0, 1, {{10, 5}, {0, 5}, {3, 8}}, {{3, 8}, {0, 5}, {10, 5}}},
      {0, 2, {{10, 5}, {0, 5}, {3, 8}}, {{0, 5}, {3, 8}, {10, 5}}},
      {7, 9, {{10, 5}, {0, 5}, {3, 8}}, {{10, 5}, {0, 5}, {3, 8}}},  // other values: as they are
      {0, 0, {{1, 1}, {2, 2}, {1.004, 0.996}}, {{1, 1}, {2, 2}}},
  };
  for (const Case& c : cases) {
    CFloatPointArray sheet;
    for (const auto& [x, y] : c.points) sheet.AddPoint(x, y, "", false);
    // The last case has (1.004, 0.996), which lies within 0.01 of (1,1), so the list leaves it
    // out.
    const auto list = FilmSheetPointList(sheet, c.positionXY, c.sort);
    std::vector<std::pair<double, double>> listed;
    for (const CFloatPoint* p : *list) listed.push_back({p->X, p->Y});
    EXPECT_EQ(listed, c.listed) << c.positionXY << "/" << c.sort;
    // The count is checked to show that the duplicate is only left out of the list and never
    // removed from the sheet.
    EXPECT_EQ(sheet.GetCount(), static_cast<int>(c.points.size()));  // the sheet stays as it was
  }
}

}  // namespace
}  // namespace quodrel::test
