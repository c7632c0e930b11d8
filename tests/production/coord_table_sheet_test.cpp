// The coordinate-table sheet: its header on every page, the corner table at film
// size over as many pages as its rows fill, the page label and buttons, a missing
// layout, and the tables of the laid-out rectangle read back from a PDF file.

#include <QPdfWriter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

#include "print/sheet_mapping.h"
#include "production/coord_table_film_points.h"
#include "production/coord_table_points.h"
#include "production/coord_table_sheet.h"
#include "production/coord_table_variants.h"
#include "production/strip_coord_table.h"
#include "production_fixture.h"

namespace quodrel::test {
namespace {

// A contour of n corners on a circle, named A, B, C, ...; the inner contour of m
// corners after them when asked.
std::unique_ptr<CPointArray> Polygon(int n, int m = 0) {
  // Outer corners lie on a circle of radius 250 around (300,300), with angles stepping by 360/n
  // degrees; the negated angle in the sine makes the outer contour run the opposite way round from
  // the inner one.
  auto contour = std::make_unique<CPointArray>();
  for (int i = 0; i < n; ++i)
    contour->AddPoint(CPointArray::NameOfIndex(i), 300 + 250 * std::cos(i * 2 * M_PI / n),
                      300 + 250 * std::sin(-i * 2 * M_PI / n));
  // Inner corners take the names after the outer ones, so Polygon(40, 10) names them from index 40
  // on, on a circle of radius 50.
  if (m > 0) {
    auto inner = std::make_unique<CPointArray>();
    for (int i = 0; i < m; ++i)
      inner->AddPoint(CPointArray::NameOfIndex(n + i), 300 + 50 * std::cos(i * 2 * M_PI / m),
                      300 + 50 * std::sin(i * 2 * M_PI / m));
    contour->InnerContours->Add(std::move(inner));
  }
  return contour;
}

struct TablePage {
  int Rows = 0;
  int HeaderRows = 0;  // the "X" texts
  // Stays -1 when the page draws no band.
  int FirstRowTop = -1;
};

// Measures with Draw left false to get the page count, then draws the same page and reads the
// rows, the header captions and the first row's top from the recorded ops.
TablePage PointTablePage(const CPointArray& contour, int page, int* pages = nullptr) {
  RecordingCanvas canvas;
  canvas.SetFont(kSheetFontPoints);
  PointTableArgs args;
  args.Top = 300;
  args.Left = 37;
  args.Bottom = 1000;
  args.RestartTop = 300;
  args.Page = page;
  if (pages) *pages = DrawPointCoordTable(canvas, contour, args, 0, SheetMirror{}).Pages;
  EXPECT_TRUE(canvas.Ops().empty());  // measuring draws nothing
  args.Draw = true;
  DrawPointCoordTable(canvas, contour, args, 0, SheetMirror{});
  TablePage t;
  const std::vector<CanvasOp> bands = canvas.OpsOf(CanvasOpKind::Rectangle);
  t.Rows = static_cast<int>(bands.size());
  if (!bands.empty()) t.FirstRowTop = bands.front().Rect.Top;
  // An "X" at the left column is a corner name, not the column caption.
  for (const CanvasOp& op : canvas.TextsOf("X")) t.HeaderRows += op.Rect.Left != args.Left;  // not a corner X
  for (size_t i = 0; i < bands.size(); ++i)  // white first, then grey and white
    EXPECT_EQ(bands[i].Brush.Colour, i % 2 ? QColor(214, 214, 214) : QColor(Qt::white)) << i;
  return t;
}

TEST(PointCoordTable, PagesAreThoseTheRowsFill) {
  RecordingCanvas probe;
  probe.SetFont(kSheetFontPoints);
  // The row counts below assume 16-pixel lines, so the test stops here if the font measures
  // otherwise.
  ASSERT_EQ(probe.Metrics().Height, 16);

  int pages = 0;
  const auto c45 = Polygon(45);
  // From top 300 to bottom 1000 the first page takes 43 of the 45 rows under a header, with rows
  // beginning at 316 (300 + 16); the remaining 2 go to the second page, which restarts at 300 with
  // the header again.
  const TablePage first = PointTablePage(*c45, 0, &pages);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(first.Rows, 43);
  EXPECT_EQ(first.HeaderRows, 1);
  EXPECT_EQ(first.FirstRowTop, 316);
  const TablePage second = PointTablePage(*c45, 1);
  EXPECT_EQ(second.Rows, 2);
  EXPECT_EQ(second.HeaderRows, 1);
  EXPECT_EQ(second.FirstRowTop, 316);

  // Ends above the bottom edge: one page, where a count from the page top gave two.
  const auto c30 = Polygon(30);
  // 30 rows end at 316 + 30 × 16 = 796, well above 1000.
  EXPECT_EQ(PointTablePage(*c30, 0, &pages).Rows, 30);
  EXPECT_EQ(pages, 1);

  // A page that starts among the inner contour's corners has no "X"/"Y" row.
  const auto holed = Polygon(40, 10);
  // 40 outer plus 10 inner corners make 50 rows: 43 on page one and the last 7 inner corners on
  // page two, starting at 300 because no header is drawn there.
  EXPECT_EQ(PointTablePage(*holed, 0, &pages).Rows, 43);
  EXPECT_EQ(pages, 2);
  const TablePage inner = PointTablePage(*holed, 1);
  EXPECT_EQ(inner.Rows, 7);
  EXPECT_EQ(inner.HeaderRows, 0);
  EXPECT_EQ(inner.FirstRowTop, 300);
}

TEST(PointCoordTable, APageTooShortForARowStillEnds) {
  const auto contour = Polygon(5);
  RecordingCanvas canvas;
  canvas.SetFont(kSheetFontPoints);
  PointTableArgs args;
  // Top below bottom leaves no room for any row, yet the count ends with one row per page: five
  // pages for five corners.
  args.Top = args.RestartTop = 900;
  args.Bottom = 800;
  EXPECT_EQ(DrawPointCoordTable(canvas, *contour, args, 0, SheetMirror{}).Pages, 5);
}

TEST(PointCoordTable, ValuesFromTheZeroCornerAndTheMirror) {
  CPointArray contour;
  contour.AddPoint("A", 10, 20);
  contour.AddPoint("B", 10, 120);
  contour.AddPoint("C", 260.04, 120);
  struct Case {
    int positionXY;
    SheetMirror mirror;
    bool plain;
    QStringList values;  // X and Y of A, B, C
  } cases[] = {
      {0, {1, false}, false, {"0", "0", "0", "100", "250", "100"}},
      {0, {0, false}, false, {"250", "0", "250", "100", "0", "100"}},  // mirrored by the cutting side
      {3, {1, false}, false, {"250", "100", "250", "0", "0", "0"}},
      {3, {0, false}, true, {"0", "0", "0", "100", "250", "100"}},  // plain: from the lower left
  };
  // The first case gives the offsets from (10,20); mirror {0, false} turns each X into 250 minus
  // it; positionXY 3 flips both X and Y; and Plain with positionXY 3 and mirror 0 gives the
  // unflipped values again.
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    canvas.SetFont(kSheetFontPoints);
    PointTableArgs args;
    args.Top = args.RestartTop = 100;
    args.Bottom = 1000;
    args.Draw = true;
    args.Plain = c.plain;
    DrawPointCoordTable(canvas, contour, args, c.positionXY, c.mirror);
    QStringList values;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text))
      if (op.Text != "X" && op.Text != "Y" && op.Text.size() > 0 && !op.Text[0].isLetter()) values << op.Text;
    EXPECT_EQ(values, c.values) << c.positionXY;
  }
}

// Record draws into a recording canvas and returns the page state; Picture draws the same page
// onto a preview image for the saved screenshots.
class CoordTableSheet : public ::testing::Test, public ProductionFixture {
 protected:
  SheetPageState Record(RecordingCanvas& canvas, int page) {
    SheetRenderArgs args;
    args.Page = page;
    return DrawCoordTableSheetDealer(Input(), canvas, args);
  }
  QImage Picture(int page) {
    QImage picture = PreviewSheetImage();
    QPainter painter(&picture);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    SheetRenderArgs args;
    args.Page = page;
    DrawCoordTableSheetDealer(Input(), canvas, args);
    return picture;
  }
};

TEST_F(CoordTableSheet, HeaderOnEveryPageAndThePageButtons) {
  // 80 corners give enough rows for two pages, which the page state and the buttons are checked
  // against.
  doc.ResultContour = Polygon(80);
  doc.Cutting.ShrinkKoefX = doc.Cutting.ShrinkKoefY = 0.07;
  doc.Order.Company = QStringLiteral("Потолки Севера");
  doc.Order.Ribbon.NumZakaz = QStringLiteral("1024");
  for (int page = 0; page < 2; ++page) {
    RecordingCanvas canvas;
    const SheetPageState state = Record(canvas, page);
    EXPECT_EQ(state.PageCount, 2);
    EXPECT_EQ(state.Label, page ? "Количество листов: 2/2" : "Количество листов: 1/2");
    EXPECT_EQ(state.NextEnabled, page == 0);
    EXPECT_EQ(state.PrevEnabled, std::optional<bool>(page == 1));
    const QStringList texts = Texts(canvas);
    ASSERT_GE(texts.size(), 6);
    // Company, order number, date and shrink lines head each page, then come the X and Y captions.
    EXPECT_EQ(texts.mid(0, 2), QStringList({"Компания: Потолки Севера", "Nr заказа:1024"}));
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Дата:")));
    EXPECT_EQ(texts[3], "Усадка X=0.07, Y=0.07");
    EXPECT_EQ(texts.mid(4, 2), QStringList({"X", "Y"}));
    const std::vector<CanvasOp> rules = canvas.OpsOf(CanvasOpKind::Polyline);
    ASSERT_EQ(rules.size(), 2u);
    // The first rule ends at x equal to a third of the pixel span between 1 cm and 21 cm.
    EXPECT_EQ(rules[0].Points.last().x(), (canvas.CmToPixels(21) - canvas.CmToPixels(1)) / 3);
  }
  // Both pages are also painted to preview images and saved.
  SaveShot(Picture(0), "coord_table_sheet_1");
  SaveShot(Picture(1), "coord_table_sheet_2");
}

TEST_F(CoordTableSheet, NoLayoutForTheChosenFilm) {
  TypeRectangle();
  ChooseFilm();
  // With no finished layout the sheet reports failure and draws nothing at all.
  doc.Cutting.IsRaskroyDone = false;
  RecordingCanvas canvas;
  EXPECT_TRUE(Record(canvas, 0).LayoutFailed);
  EXPECT_TRUE(canvas.Ops().empty());
}

TEST_F(CoordTableSheet, ValuesAreAtFilmSize) {
  StartRoom(4);
  // Four sides and the diagonal AC fix a 300 × 500 rectangle.
  for (const auto& [name, length] : {std::pair{"AB", 300.0},
                                     {"BC", 500.0},
                                     {"CD", 300.0},
                                     {"AD", 500.0},
                                     {"AC", std::sqrt(300.0 * 300 + 500 * 500)}})
    Type(name, length);
  ChooseFilm();
  ASSERT_TRUE(MakeLayout(editor, 5).Layout.Done);
  program.TypeCalcUsadca = 0;
  RecordingCanvas canvas;
  Record(canvas, 0);
  double largest = 0;
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text)) {
    bool ok = false;
    const double v = op.Text.toDouble(&ok);
    if (ok) largest = std::max(largest, v);
  }
  // Texts that parse as numbers are the table values; the largest must be 467.3, while the
  // document's contour below still spans 500.
  EXPECT_EQ(largest, 467.3);
  CFloatPoint min, max;
  doc.ResultContour->BoundingBox(min, max);
  EXPECT_NEAR(std::max(max.X - min.X, max.Y - min.Y), 500, 0.01);  // the document keeps its room size
}

// The laid-out rectangle 300 × 400 on a 300 cm roll at 7 %: the strips' tables and
// the coordinate sheet, printed into a PDF file and read back.
TEST_F(CoordTableSheet, LaidOutRectangleReadBackFromAPdf) {
  LaidOutRoom();
  // The two strips of the laid-out room feed all three strip tables below.
  FilmSheetTableInput strips = FilmSheetTableInputOf(doc, program, texts);
  ASSERT_EQ(strips.SheetCount(), 2);

  // The values the strip tables print, in both layouts.
  QSet<QString> stripValues;
  {
    RecordingCanvas canvas;
    canvas.SetFont(kSheetFontPoints);
    DrawCoordTableVariant1(strips, canvas, 100, 37, 756, 1085, 1);
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text))
      if (op.Text[0].isDigit()) stripValues << op.Text;
  }
  // The strip tables print 300 and 73.8, while the coordinate sheet prints 373.8 (300 + 73.8) and
  // neither of those two.
  EXPECT_EQ(stripValues, QSet<QString>({"0", "280.4", "300", "73.8"}));
  QSet<QString> sheetValues;
  {
    RecordingCanvas canvas;
    Record(canvas, 0);
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text))
      if (op.Text[0].isDigit()) sheetValues << op.Text;
  }
  EXPECT_EQ(sheetValues, QSet<QString>({"0", "280.4", "373.8"}));

  // The three tables on preview pages, for a look.
  for (int kind = 0; kind < 3; ++kind) {
    QImage picture = PreviewSheetImage();
    QPainter painter(&picture);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    canvas.SetFont(kSheetFontPoints);
    canvas.OpaqueText = false;
    if (kind == 0) DrawCoordTableVariant1(strips, canvas, 37, 37, 756, 1085, 1);
    if (kind == 1) DrawCoordTableVariant2(strips, canvas, 37, 37, 756, 1085, 1);
    for (int i = 0, y = 37; kind == 2 && i < strips.SheetCount(); ++i)
      y = DrawStripCoordTable(strips, canvas, i, y, 37, 756, true);
    SaveShot(picture, QStringLiteral("film_sheet_table_%1").arg(kind + 1));
  }

  // Everything up to here runs without pdftotext; only the PDF check is skipped.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir dir;
  const QString file = dir.filePath("tables.pdf");
  {
    // The enclosing block ends the PdfSheet before pdftotext reads the file.
    PdfSheet sheet(file, 600);
    QPdfWriter& pdf = sheet.Pdf;
    PainterSheetCanvas& canvas = sheet.Canvas;
    canvas.SetFont(kSheetFontPoints);
    canvas.OpaqueText = false;
    const int left = canvas.CmToPixels(1);
    const int right = canvas.CmToPixels(20);
    const int bottom = canvas.CmToPixels(28.7);
    DrawCoordTableVariant1(strips, canvas, left, left, right, bottom, 1);
    // Each newPage shows up as a form feed in pdftotext's output, which splits the text into the
    // three pages checked below.
    pdf.newPage();
    DrawCoordTableVariant2(strips, canvas, left, left, right, bottom, 1);
    int y = left;
    for (int i = 0; i < strips.SheetCount(); ++i) y = DrawStripCoordTable(strips, canvas, i, y, left, right, true);
    pdf.newPage();
    SheetRenderArgs args;
    args.Preview = false;
    DrawCoordTableSheetDealer(Input(), canvas, args);
  }
  QProcess text;
  // -layout keeps the text on each line in its printed order, so an item such as "(280.4;73.8)"
  // reads as one string.
  text.start("pdftotext", {"-layout", file, "-"});
  ASSERT_TRUE(text.waitForFinished(30000));
  const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QChar('\f'));
  ASSERT_GE(pages.size(), 3);
  for (const char* value : {"280.4", "300", "73.8"}) {
    EXPECT_TRUE(pages[0].contains(QString::fromLatin1(value))) << value << "\n" << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(QString::fromLatin1(value))) << value << "\n" << pages[1].toStdString();
  }
  // Only the line layout on the second page prints X and Y together as one item.
  EXPECT_TRUE(pages[1].contains(QStringLiteral("(280.4;73.8)"))) << pages[1].toStdString();
  for (const char* value : {"Усадка X=0.07, Y=0.07", "280.4", "373.8"})
    EXPECT_TRUE(pages[2].contains(QString::fromUtf8(value))) << value << "\n" << pages[2].toStdString();
}

}  // namespace
}  // namespace quodrel::test
