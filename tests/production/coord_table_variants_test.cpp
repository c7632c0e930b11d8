// The film sheets' coordinate tables of the cutting sheet in both layouts: what a
// page shows, how the pages break, and that the pages counted are the pages drawn.

#include <gtest/gtest.h>

#include "coord_table_fixture.h"
#include "production/coord_table_variants.h"

namespace quodrel::test {
namespace {

// Draws or counts the film-sheet tables at a fixed top, left and right, varying only the page
// bottom and the page number.
class CoordTableVariants : public CoordTableTest {
 protected:
  static constexpr int kTop = 200;
  static constexpr int kLeft = 37;
  static constexpr int kRight = 756;

  // Measured on a fresh canvas with the sheet font, the same kind of canvas every page is drawn
  // on.
  int Lh() const { return Canvas()->Metrics().Height; }
  int Descent() const { return Canvas()->Metrics().Descent; }
  // Where the rows start on every page of the table layout.
  int RowsStart() const { return kTop + 3 * Lh() + Descent(); }

  // Draws one page of the table layout and, when asked, hands back the y where drawing ended.
  std::unique_ptr<RecordingCanvas> Page1(int page, int bottom, int* y = nullptr) {
    auto canvas = Canvas();
    const int end = DrawCoordTableVariant1(in, *canvas, kTop, kLeft, kRight, bottom, page);
    if (y) *y = end;
    return canvas;
  }
  std::unique_ptr<RecordingCanvas> Page2(int page, int bottom, int right = kRight) {
    auto canvas = Canvas();
    DrawCoordTableVariant2(in, *canvas, kTop, kLeft, right, bottom, page);
    return canvas;
  }
  CoordTableExtent Count1(int bottom) {
    // The owner keeps the canvas alive while the count uses it.
    const auto canvasOwner = Canvas();
    RecordingCanvas& canvas = *canvasOwner;
    return CountCoordTablePagesVariant1(in, canvas, kTop, bottom);
  }
  CoordTableExtent Count2(int bottom, int right = kRight) {
    const auto canvasOwner = Canvas();
    RecordingCanvas& canvas = *canvasOwner;
    return CountCoordTablePagesVariant2(in, canvas, kTop, kLeft, right, bottom);
  }
  // The names of the rows a table-layout page shows (the texts at the name column
  // that are neither captions nor texture lines).
  static QStringList RowNames(const RecordingCanvas& canvas) {
    QStringList names;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text))
      if (op.Rect.Left == canvas.CmToPixels(6) && !op.Text.startsWith(QStringLiteral("Полотно")) && !op.Bold)
        names << op.Text;
    return names;
  }
};

TEST_F(CoordTableVariants, TableLayoutPage) {
  AddSheet({{"A", 0, 0}, {"B", 250, 0}, {"C", 250, 120.04}});
  // Because C repeats, the second sheet has only two rows; 120.04 and 73.84 appear rounded to 120
  // and 73.8.
  AddSheet({{"C", 0, 0}, {"D", 73.84, 0}, {"C", 0, 0}});  // repeats a point
  int y = 0;
  const auto page = Page1(1, 1000, &y);
  const RecordingCanvas& canvas = *page;
  const int lh = Lh();
  EXPECT_EQ(Texts(canvas), QStringList({"Полотно", "X",   "Y",   "Полотно 1", "A", "0", "0", "B", "250",  "0",
                                        "C",       "250", "120", "Полотно 2", "C", "0", "0", "D", "73.8", "0"}));
  const std::vector<CanvasOp> lines = canvas.OpsOf(CanvasOpKind::Polyline);
  ASSERT_EQ(lines.size(), 2u);
  // The first rule underlines the header line across the full width; the second starts at the 5 cm
  // column where the rows begin.
  EXPECT_EQ(lines[0].Points, QPolygon({QPoint(kLeft, kTop + lh), QPoint(kRight, kTop + lh)}));
  EXPECT_EQ(lines[1].Points.first(), QPoint(canvas.CmToPixels(5), RowsStart()));
  // Bands: grey first on every sheet, then alternately white.
  const std::vector<CanvasOp> bands = canvas.OpsOf(CanvasOpKind::Rectangle);
  ASSERT_EQ(bands.size(), 5u);
  const QColor grey(214, 214, 214);
  const QColor colours[] = {grey, Qt::white, grey, grey, Qt::white};
  for (size_t i = 0; i < bands.size(); ++i) {
    EXPECT_EQ(bands[i].Brush.Colour, colours[i]) << i;
    EXPECT_EQ(bands[i].Pen.Colour, colours[i]) << i;
    EXPECT_EQ(bands[i].Rect.Height(), lh);
  }
  // The first band spans one line from RowsStart + 2 lh and runs horizontally from 5 cm to 14 cm
  // plus 1 cm.
  EXPECT_EQ(bands[0].Rect, (SheetRect{canvas.CmToPixels(5), RowsStart() + 2 * lh,
                                      canvas.CmToPixels(14) + canvas.CmToPixels(1), RowsStart() + 3 * lh}));
  // After the last sheet: caption, rows, blank line.
  EXPECT_EQ(y, RowsStart() + (1 + 3 + 1) * lh + (1 + 2 + 1) * lh);
  EXPECT_EQ(Count1(1000).FinalY, y);
  EXPECT_EQ(Count1(1000).Pages, 1);
}

TEST_F(CoordTableVariants, EmptyLayoutIsOnePage) {
  // With no sheets, the table layout draws only its header and ends at RowsStart, and the line
  // layout draws one rule and ends one line below the top; each is still one page.
  int y = 0;
  EXPECT_EQ(Texts(*Page1(1, 1000, &y)), QStringList({"Полотно", "X", "Y"}));
  EXPECT_EQ(y, RowsStart());
  EXPECT_EQ(Count1(1000).FinalY, RowsStart());
  EXPECT_EQ(Count1(1000).Pages, 1);
  const auto canvasOwner = Canvas();
  RecordingCanvas& canvas = *canvasOwner;
  EXPECT_EQ(DrawCoordTableVariant2(in, canvas, kTop, kLeft, kRight, 1000, 1), kTop + Lh());
  EXPECT_EQ(canvas.OpsOf(CanvasOpKind::Polyline).size(), 1u);
  EXPECT_EQ(Count2(1000).FinalY, kTop + Lh());
  EXPECT_EQ(Count2(1000).Pages, 1);
}

TEST_F(CoordTableVariants, ASheetGoesOnUnderItsCaptionAndTexture) {
  AddLongSheet(40);
  GiveTexture(0, 0);
  const int lh = Lh();
  // Room for the caption, the texture line and 10 rows.
  const int bottom = RowsStart() + 12 * lh;
  // 40 rows at 10 per page make 4 pages, and each page repeats the sheet's caption and texture
  // line above its rows.
  const CoordTableExtent count = Count1(bottom);
  EXPECT_EQ(count.Pages, 4);
  QStringList all;
  for (int page = 1; page <= count.Pages; ++page) {
    const auto owner = Page1(page, bottom);
    const RecordingCanvas& canvas = *owner;
    const QStringList texts = Texts(canvas);
    EXPECT_EQ(texts[3], "Полотно 1") << page;
    EXPECT_TRUE(texts[4].startsWith(QStringLiteral("Фактура: "))) << page;
    const std::vector<CanvasOp> bands = canvas.OpsOf(CanvasOpKind::Rectangle);
    ASSERT_FALSE(bands.empty());
    EXPECT_EQ(bands[0].Brush.Colour, QColor(214, 214, 214));  // grey again on every page
    EXPECT_LE(bands.back().Rect.Top, bottom);
    all << RowNames(canvas);
  }
  QStringList expected;
  for (int i = 1; i <= 40; ++i) expected << QStringLiteral("P%1").arg(i);
  // Across the pages every row appears once and in order, P1 to P40.
  EXPECT_EQ(all, expected);
  EXPECT_TRUE(RowNames(*Page1(count.Pages + 1, bottom)).isEmpty());
}

TEST_F(CoordTableVariants, ABlankLineThatBreaksThePageAddsNoPage) {
  AddLongSheet(5);
  const int lh = Lh();
  // The last row starts right on the bottom edge; only the blank line after it passes.
  const int bottom = RowsStart() + 6 * lh;
  // The caption plus 5 rows fill 6 lines exactly; the blank line after them would cross the
  // bottom, but it does not make a second page, whose drawing shows only the header.
  const CoordTableExtent count = Count1(bottom);
  EXPECT_EQ(count.Pages, 1);
  EXPECT_EQ(RowNames(*Page1(1, bottom)).size(), 5);
  EXPECT_TRUE(Texts(*Page1(2, bottom)) == QStringList({"Полотно", "X", "Y"}));
}

TEST_F(CoordTableVariants, APageTooShortForALineStillEnds) {
  AddLongSheet(3);
  AddLongSheet(2);
  // Bottoms 50 px above where rows start, right at it, and one line below it: too short for a
  // caption together with its first row.
  for (const int bottom : {RowsStart() - 50, RowsStart(), RowsStart() + Lh()}) {
    const CoordTableExtent one = Count1(bottom);
    const CoordTableExtent two = Count2(bottom);
    QStringList rows;
    // All five rows still come out, in sheet order, within the counted pages, and the line layout
    // prints all five items.
    for (int page = 1; page <= one.Pages; ++page) rows << RowNames(*Page1(page, bottom));
    EXPECT_EQ(rows, QStringList({"P1", "P2", "P3", "P1", "P2"})) << bottom;
    int items = 0;
    for (int page = 1; page <= two.Pages; ++page)
      for (const CanvasOp& op : Page2(page, bottom)->OpsOf(CanvasOpKind::Text)) items += op.Text.startsWith('(');
    EXPECT_EQ(items, 5) << bottom;
  }
}

TEST_F(CoordTableVariants, LineLayoutWrapsItemsUnderTheFirstOne) {
  AddLongSheet(30);
  AddSheet({{"A", 0, 0}, {"B", 250, 0}});
  const int lh = Lh();
  const int avg = Canvas()->Metrics().AveCharWidth;
  // A right edge of 500 forces the 30 items of the first sheet to wrap.
  const int right = 500;
  const auto owner = Page2(1, 1000, right);
  const RecordingCanvas& canvas = *owner;
  const std::vector<CanvasOp> texts = canvas.OpsOf(CanvasOpKind::Text);
  ASSERT_EQ(texts[0].Text, "Полотно N1: ");
  EXPECT_TRUE(texts[0].Bold);
  EXPECT_EQ(texts[0].Rect.Top, kTop + 2 * lh);
  const int lineStart = texts[0].Rect.Right;
  EXPECT_EQ(texts[1].Text, "P1");
  EXPECT_TRUE(texts[1].Bold);
  // Items begin at the caption's right edge, and each coordinate follows its bold name.
  EXPECT_EQ(texts[1].Rect.Left, lineStart);
  EXPECT_EQ(texts[2].Text, "(0;0)   ");
  EXPECT_FALSE(texts[2].Bold);
  EXPECT_EQ(texts[2].Rect.Left, lineStart + 3 * avg);  // (length of name + 1) average widths
  int lineTop = texts[1].Rect.Top;
  int lines = 1;
  size_t second = 0;
  // For the texts up to the second caption, each new line must start 2 lines lower and back at the
  // item column.
  for (size_t i = 3; i < texts.size(); ++i) {
    if (texts[i].Text == "Полотно N2: ") {
      second = i;
      break;
    }
    if (texts[i].Rect.Top != lineTop) {
      EXPECT_EQ(texts[i].Rect.Top, lineTop + 2 * lh);
      EXPECT_EQ(texts[i].Rect.Left, lineStart);
      lineTop = texts[i].Rect.Top;
      ++lines;
    }
  }
  EXPECT_GT(lines, 2);
  ASSERT_GT(second, 0u);
  EXPECT_EQ(texts[second].Rect.Top, lineTop + 3 * lh);  // two heights after the sheet, one for the caption
}

}  // namespace
}  // namespace quodrel::test
