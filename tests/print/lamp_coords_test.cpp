// The installers' coordinate rows: the table and list forms of the corners, the
// lamps and the level transitions, their pages, and the page count.
#include <gtest/gtest.h>

#include <algorithm>

#include "geometry/lamp.h"
#include "geometry/point_array.h"
#include "print/lamp_coords.h"
#include "print/recording_canvas.h"
#include "shapes/figure.h"

namespace quodrel::test {
namespace {

// n corners named A, B, ... along a zigzag from (0, 0).
std::unique_ptr<CPointArray> Corners(int n) {
  auto contour = std::make_unique<CPointArray>(n, 0);
  for (int i = 0; i < n; ++i) contour->SetCoords(i, i * 10.0, (i % 2) * 100.0);
  return contour;
}

struct CoordsFixture : ::testing::Test {
  RecordingCanvas canvas;
  int h = 0;
  std::unique_ptr<CPointArray> contour = Corners(4);
  CLampArrayArray lamps;
  COptionPointArray levels;
  CFigureArray shapes;
  CoordinateRows rows;
  CoordinateArea area{40, 700, 1000, 100};

  CoordsFixture() {
    canvas.SetFont(kSheetFontPoints, false);
    h = canvas.Metrics().Height;
    rows.NameHeader = QStringLiteral("Полотно");
    rows.LampWord = QStringLiteral("Светильник");
    rows.LevelWord = QStringLiteral("Переход уровня №");
    Use(contour.get());
  }
  void Use(const CPointArray* c) {
    rows.Contour = c;
    rows.Lamps = &lamps;
    rows.LevelContours = &levels;
    rows.Shapes = &shapes;
  }
  void AddLamp(int number, double x, double y) {
    if (lamps.IsEmpty()) lamps.Add(std::make_unique<CLampArray>());
    auto lamp = std::make_unique<CLamp>();
    lamp->X = x;
    lamp->Y = y;
    lamp->Number = number;
    lamps[0]->Add(std::move(lamp));
  }
  // The texts drawn on a coordinate page.
  QStringList TextsOn(int top, int page) {
    canvas.Clear();
    DrawPointLampCoords(canvas, rows, top, area, page);
    QStringList texts;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text)) texts << op.Text;
    return texts;
  }
};

TEST_F(CoordsFixture, TableBreaksWithANewHeaderOnEveryPage) {
  contour = Corners(60);
  Use(contour.get());
  // Room for the header and 40 rows on the first page from top.
  const int top = 100;
  area.TableTop = top;
  area.Bottom = top + 2 * h + h + h / 4 + 39 * h;
  const QStringList first = TextsOn(top, 0);
  EXPECT_EQ(first.count(QStringLiteral("Полотно")), 1);
  EXPECT_EQ(first.at(3), QStringLiteral("A"));  // header, then the first row
  EXPECT_TRUE(first.contains(QString::fromStdString(CPointArray::NameOfIndex(39))));
  EXPECT_FALSE(first.contains(QString::fromStdString(CPointArray::NameOfIndex(40))));
  const QStringList second = TextsOn(top, 1);
  ASSERT_GE(second.size(), 4);
  EXPECT_EQ(second.at(0), QStringLiteral("Полотно"));
  EXPECT_EQ(second.at(3), QString::fromStdString(CPointArray::NameOfIndex(40)));
  // The header stands at the table top of the new page; the first row drawn is white.
  const auto rects = canvas.OpsOf(CanvasOpKind::Rectangle);
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects.front().Rect.Top, area.TableTop + h + h / 4);
  EXPECT_EQ(rects.front().Brush.Colour, QColor(Qt::white));
  EXPECT_EQ(rects.at(1).Brush.Colour, QColor(214, 214, 214));
}

TEST_F(CoordsFixture, InnerCornersContinueWithoutHeader) {
  auto inner = std::make_unique<CPointArray>();
  inner->AddPoint("E", 20, 20);
  inner->AddPoint("F", 20, 40);
  contour->InnerContours->Add(std::move(inner));
  const QStringList texts = TextsOn(100, 0);
  EXPECT_EQ(texts.count(QStringLiteral("Полотно")), 1);
  const qsizetype e = texts.indexOf(QStringLiteral("E"));
  ASSERT_GE(e, 0);
  EXPECT_EQ(texts.at(e + 1), QStringLiteral("20"));
  EXPECT_EQ(texts.at(e + 2), QStringLiteral("20"));
}

TEST_F(CoordsFixture, ListFormGivesTenthsFromTheBoxCorner) {
  CPointArray c;
  c.AddPoint("A", 0, 0);
  c.AddPoint("B", 120.25, 40);
  Use(&c);
  rows.TableForm = false;
  const QStringList texts = TextsOn(100, 0);
  ASSERT_EQ(texts.size(), 4);
  EXPECT_EQ(texts.at(0), QStringLiteral("A"));
  EXPECT_EQ(texts.at(1), QStringLiteral("(0;0)   "));
  EXPECT_EQ(texts.at(3), QStringLiteral("(120.2;40)   "));
  const auto ops = canvas.OpsOf(CanvasOpKind::Text);
  EXPECT_TRUE(ops.at(0).Bold);
  EXPECT_FALSE(ops.at(1).Bold);
}

TEST_F(CoordsFixture, ListItemThatFitsNoLineOfThePageStartsTheNextAtLeft) {
  contour = Corners(40);
  Use(contour.get());
  rows.TableForm = false;
  area.Right = 300;
  area.Bottom = 100 + 2 * h + 2 * h;  // two lines on the first page
  const int top = 100;
  area.TableTop = 60;
  canvas.Clear();
  DrawPointLampCoords(canvas, rows, top, area, 1);
  const auto ops = canvas.OpsOf(CanvasOpKind::Text);
  ASSERT_FALSE(ops.empty());
  // Bottom-aligned items: the first one of the next page stands on TableTop + 2h.
  EXPECT_EQ(ops.front().Rect.Left, area.Left);
  EXPECT_EQ(ops.front().Rect.Top + ops.front().Rect.Height(), area.TableTop + 2 * h);
  // A table top below the bottom still ends the layout.
  area.TableTop = area.Bottom + 100;
  EXPECT_GT(DrawPointLampCoords(canvas, rows, top, area, 0), area.Bottom);
  EXPECT_GT(CountInstallerPages(canvas, rows, top, area), 2);
}

TEST_F(CoordsFixture, LampRowsAndLevelBlocks) {
  rows.Corners = false;
  AddLamp(3, 100, 50);
  for (const char* first : {"K", "M"}) {
    auto level = std::make_unique<CPointArray>();
    level->AddPoint(first, 10, 10);
    level->AddPoint(std::string(first) + "1", 30, 10);
    levels.Add(std::move(level));
  }
  // An unmatched contour is skipped and uses no number.
  auto other = std::make_unique<CPointArray>();
  other->AddPoint("X", 1, 1);
  levels.Insert(1, std::move(other));
  auto k = std::make_unique<CFigure>("K", tfUroven, 0, 10);
  k->Name2 = "K1";
  shapes.Add(std::move(k));
  auto m = std::make_unique<CFigure>("M1", tfUroven, 0, 10);  // named the other way round
  m->Name2 = "M";
  shapes.Add(std::move(m));

  const QStringList texts = TextsOn(100, 0);
  // The lamp is measured from the corners' box at (0, 0).
  EXPECT_EQ(texts.at(0), QStringLiteral("Светильник N3 (100; 50)"));
  EXPECT_EQ(texts.at(1), QStringLiteral("Переход уровня №1: "));
  EXPECT_EQ(texts.at(2), QStringLiteral("K"));
  EXPECT_EQ(texts.at(3), QStringLiteral("(10;10)   "));
  EXPECT_TRUE(texts.contains(QStringLiteral("Переход уровня №2: ")));
  EXPECT_FALSE(texts.contains(QStringLiteral("X")));
  // Without corner rows the lamps start 4h below the top.
  EXPECT_EQ(canvas.OpsOf(CanvasOpKind::Text).front().Rect.Top, 100 + 4 * h);
}

TEST_F(CoordsFixture, PageCount) {
  rows.Corners = false;
  // Nothing to list: one page, or two when the drawing already ends below the bottom.
  EXPECT_EQ(CountInstallerPages(canvas, rows, 500, area), 1);
  EXPECT_EQ(CountInstallerPages(canvas, rows, area.Bottom, area), 1);
  EXPECT_EQ(CountInstallerPages(canvas, rows, area.Bottom + 1, area), 2);
  // One lamp under a drawing that ends at the bottom goes to page 2.
  AddLamp(1, 0, 0);
  EXPECT_EQ(CountInstallerPages(canvas, rows, area.Bottom, area), 2);
  EXPECT_EQ(CountInstallerPages(canvas, rows, 100, area), 1);
}

TEST_F(CoordsFixture, CountHoldsEveryRowWhereUnderTheDrawingWouldCountOneShort) {
  rows.Corners = false;
  // A page from the table top holds 10 lamp rows; one more row fits under the drawing.
  area.TableTop = 100;
  area.Bottom = area.TableTop + 4 * h + 9 * h;
  const int drawingBottom = area.Bottom - 4 * h;
  for (int i = 1; i <= 11; ++i) AddLamp(i, i, i);
  const int pages = CountInstallerPages(canvas, rows, drawingBottom, area);
  EXPECT_EQ(pages, 3);
  // Every lamp is on exactly one of the coordinate pages the sheet shows.
  QStringList shown;
  for (int p = 1; p < pages; ++p) shown << TextsOn(area.TableTop, p - 1);
  EXPECT_EQ(shown.size(), 11);
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(shown.filter(QStringLiteral("N%1 ").arg(i)).size(), 1) << i;
}

}  // namespace
}  // namespace quodrel::test
