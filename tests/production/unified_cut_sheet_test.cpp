// The unified cutting sheet: the laid-out rectangle at film size with its strip
// chain, the diagonals chosen and drawn, the mirror and fill rules, the sheet
// leaving the document as it was, and the drawings moving to a second page.
#include <QElapsedTimer>
#include <cmath>
#include <gtest/gtest.h>

#include "art/image_edit.h"
#include "geometry/line_array.h"
#include "production/diagonal_list.h"
#include "production/diagonals_view.h"
#include "production/unified_cut_ceiling.h"
#include "production/unified_cut_sheet.h"
#include "production_fixture.h"
#include "time_limit.h"

namespace quodrel::test {
namespace {

// Draw renders from the fixture's current Input(), so changes made to doc or sources before a call
// are seen by it. preview defaults to true.
class UnifiedCutSheet : public ::testing::Test, public ProductionFixture {
 protected:
  SheetPageState Draw(SheetCanvas& canvas, int page, bool preview = true) {
    SheetRenderArgs args;
    args.Page = page;
    args.Preview = preview;
    return DrawUnifiedCutSheet(Input(), canvas, args);
  }
  // Page paints one page through a real painter onto a preview image. The page state is handed
  // back only when a pointer is given.
  QImage Page(int page, SheetPageState* state = nullptr) {
    QImage picture = PreviewSheetImage();
    QPainter painter(&picture);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    const SheetPageState s = Draw(canvas, page);
    if (state) *state = s;
    return picture;
  }
  static std::vector<CanvasOp> TextOps(const RecordingCanvas& canvas, const QString& text) {
    return canvas.TextsOf(text);
  }
  // Turned counts the copies of a text drawn at 90 degrees, that is, written upwards.
  static int Turned(const RecordingCanvas& canvas, const QString& text) {
    int n = 0;
    for (const CanvasOp& op : canvas.TextsOf(text)) n += op.Angle == 90;
    return n;
  }
};

TEST_F(UnifiedCutSheet, TheLaidOutRectangleAtFilmSize) {
  LaidOutRoom();
  // Turning the diagonals option on brings in the diagonals heading and the AC=467.3 line among
  // the expected texts.
  sources.UnifiedOptions = [] {
    UnifiedSheetOptions o;
    o.Diagonals = true;
    return o;
  };
  RecordingCanvas canvas;
  const SheetPageState state = Draw(canvas, 0);
  EXPECT_EQ(state.PageCount, 1);
  EXPECT_EQ(state.Label, "Количество листов: 1/1");
  const QStringList texts = Texts(canvas);
  // Each side is written as name=length followed by a semicolon and two spaces, with the sides
  // joined on one line.
  for (const char* text : {"Рабочий чертеж", "AB=280.4;  BC=373.8;  CD=280.4;  DA=373.8; ", "AC=467.3; ", "10.48 кв. м",
                           "13.08 м", "Диагонали:"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
  // The overall dimensions, the height written upwards.
  EXPECT_EQ(Turned(canvas, "373.8"), 1);
  EXPECT_FALSE(TextOps(canvas, "280.4").empty());
  // Two strips: the first labelled from its left end, the last up to its right end;
  // their lengths upwards, and the offset of the upper strip only.
  const std::vector<CanvasOp> ll = TextOps(canvas, "LL=280.4");
  const std::vector<CanvasOp> rr = TextOps(canvas, "RR=280.4");
  ASSERT_EQ(ll.size(), 1u);
  ASSERT_EQ(rr.size(), 1u);
  // The two strip widths, 300 and 73.8, add up to the room height of 373.8. Only the 73.8 strip
  // also shows an offset, so that text appears upwards twice.
  EXPECT_EQ(Turned(canvas, "300"), 1);
  EXPECT_EQ(Turned(canvas, "73.8"), 2);  // the upper strip's width and its offset
  SaveShot(Page(0), "unified-sheet-rectangle");
}

TEST_F(UnifiedCutSheet, TheSheetLeavesTheDocumentAsItWas) {
  LaidOutRoom();
  ASSERT_TRUE(doc.Cutting.PolotnoSheets);
  const CFloatPoint before = *(*doc.Cutting.PolotnoSheets)[0]->GetItem(0);
  // The perimeter is compared as hundredths truncated to an int, so a change smaller than 0.01
  // would not be caught.
  const int perimeterBefore = static_cast<int>(doc.Perimeter * 100);
  for (int i = 0; i < 3; ++i) {
    RecordingCanvas canvas;
    Draw(canvas, 0);
  }
  const CFloatPoint after = *(*doc.Cutting.PolotnoSheets)[0]->GetItem(0);
  EXPECT_DOUBLE_EQ(after.X, before.X);
  EXPECT_DOUBLE_EQ(after.Y, before.Y);
  EXPECT_EQ(static_cast<int>(doc.Perimeter * 100), perimeterBefore);
  // Without a layout the strips have no frames and no chain.
  doc.Cutting.IsRaskroyDone = false;
  RecordingCanvas canvas;
  Draw(canvas, 0);
  EXPECT_TRUE(TextOps(canvas, "LL=280.4").empty());
}

TEST_F(UnifiedCutSheet, LongDetailsMoveTheDrawingsToASecondPage) {
  LaidOutRoom();
  // Forty picture rows make the details long enough that the drawings move to page 2. Page 1 then
  // has no ceiling polygon and no strip labels.
  for (int i = 0; i < 40; ++i) {
    auto image = std::make_unique<CImageEdit>();
    image->FileName = QStringLiteral("picture%1").arg(i + 1);
    image->Width = 50;
    image->Height = 40;
    doc.Images->Add(std::move(image));
  }
  RecordingCanvas first;
  const SheetPageState one = Draw(first, 0);
  EXPECT_EQ(one.PageCount, 2);
  EXPECT_TRUE(one.NextEnabled);
  EXPECT_EQ(one.Label, "Количество листов: 1/2");
  EXPECT_TRUE(first.OpsOf(CanvasOpKind::Polygon).empty());
  EXPECT_TRUE(TextOps(first, "LL=280.4").empty());

  RecordingCanvas second;
  const SheetPageState two = Draw(second, 1);
  EXPECT_EQ(two.PageCount, 2);
  EXPECT_EQ(two.Label, "Количество листов: 2/2");
  EXPECT_FALSE(second.OpsOf(CanvasOpKind::Polygon).empty());
  EXPECT_EQ(TextOps(second, "2 из 2").size(), 1u);
  // The details stay on page 1, so the material heading does not appear on page 2, which carries
  // the "2 из 2" footer.
  EXPECT_TRUE(TextOps(second, "Материал:").empty());
  SaveShot(Page(0), "unified-sheet-long-1");
  SaveShot(Page(1), "unified-sheet-long-2");
}

TEST(CutLengthText, RoundsHalvesToEven) {
  // 350.25 is exact in binary, so it is a true tie and rounds to the even 350.2, while 350.75
  // rounds to 350.8. A whole number is printed with no decimals.
  const std::pair<double, const char*> cases[] = {{350.25, "350.2"}, {350.75, "350.8"}, {350.0, "350"}};
  for (const auto& [cm, text] : cases) EXPECT_EQ(CutLengthText(cm), text) << cm;
}

// Five corners A..E with the sides AB, BC, CD, DE, AE and the diagonals AC, BD.
class FiveCorners : public ::testing::Test {
 protected:
  // The five points are auto-named A to E in order. The lines give the five sides and two measured
  // diagonals, AC and BD, each 100 long.
  FiveCorners() {
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {400.0, 0.0}, {500.0, 300.0}, {200.0, 500.0}, {-100.0, 300.0}})
      contour.AddAutoNamedXY(x, y, false);
    for (const char* name : {"AB", "BC", "CD", "DE", "AE", "AC", "BD"}) lines.AddLine(name, 100, false);
  }
  QStringList Names(const DiagonalChoice& choice) const {
    QStringList names;
    for (const DiagonalPair& d : ChosenDiagonals(contour, &lines, 5, choice)) names << d.Name;
    return names;
  }
  CPointArray contour;
  CLineArray lines;
};

// With base on, the measured diagonals are listed whatever is ticked. With base off, ticking A
// gives AC and AD, because B and E are its neighbours along a side.
TEST_F(FiveCorners, TheDiagonalsChosen) {
  struct Case {
    bool base;
    QStringList ticked;
    QStringList expected;
  } cases[] = {
      {true, {"C"}, {"AC", "BD"}},        // the measured ones, whatever is ticked
      {false, {"A"}, {"AC", "AD"}},       // not to its neighbours along a side
      {false, {"Z", "A"}, {"AC", "AD"}},  // a name that is no corner is skipped
      {false, {}, {}},
  };
  for (const Case& c : cases) {
    DiagonalChoice choice;
    choice.Base = c.base;
    choice.TickedCorners = c.ticked;
    EXPECT_EQ(Names(choice), c.expected) << c.base << c.ticked.join(',').toStdString();
  }
  // A measured diagonal whose corner is not in the contour gives nothing.
  lines.AddLine("AX", 100, false);
  // AX is ignored because X is no corner, and the default choice gives the measured pair.
  EXPECT_EQ(Names(DiagonalChoice{}), QStringList({"AC", "BD"}));
}

TEST_F(FiveCorners, TheListWrapsByAverageWidthsAndRunsOn) {
  RecordingCanvas canvas;
  canvas.SetFont(kSheetFontPoints);
  const SheetTextMetrics m = canvas.Metrics();
  DiagonalChoice choice;
  choice.Base = false;
  choice.TickedCorners = {"A", "B", "C"};
  const std::vector<DiagonalPair> diagonals = ChosenDiagonals(contour, &lines, 5, choice);
  // Ticking A, B and C gives each corner its two non-neighbours, so CA is listed as well as AC.
  ASSERT_EQ(diagonals.size(), 6u);  // AC AD BD BE CA CE
  const QString entry = DiagonalEntry(diagonals[0]);
  const int n = static_cast<int>(entry.size());
  // Room for two entries per line.
  const int right = 100 + static_cast<int>((n + 1.5) * m.AveCharWidth) + n * m.AveCharWidth;
  // Six entries at two per line make three lines. The returned y is the top of the last line, 50 +
  // 2h, and the measuring pass must match it.
  EXPECT_EQ(DrawDiagonalList(canvas, diagonals, 50, 100, right, false), 50 + 2 * m.Height);
  EXPECT_TRUE(canvas.Ops().empty());
  EXPECT_EQ(DrawDiagonalList(canvas, diagonals, 50, 100, right, true), 50 + 2 * m.Height);
  const std::vector<CanvasOp> texts = canvas.OpsOf(CanvasOpKind::Text);
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0].Rect.Left, 100);
  // The third text starts at the left edge, which shows the list wrapped after two entries.
  EXPECT_EQ(texts[2].Rect.Left, 100);
  EXPECT_EQ(texts[5].Rect.Top, 50 + 2 * m.Height);
}

// Corner A is at x 0 and B at x 400, so A drawn to the right of B means the view is mirrored. Type
// 0 mirrors unless inverted, type 1 mirrors only when inverted, and type 2 never mirrors.
TEST_F(FiveCorners, TheViewMirrorsByTheCuttingSide) {
  CeilingPrintInput in;
  in.HasMeasurements = true;
  in.Contour = &contour;
  struct Case {
    int type;
    bool inverted;
    bool mirrored;
  } cases[] = {{0, false, true},  {0, true, false},  {1, true, true},
               {1, false, false}, {2, false, false}, {2, true, false}};
  for (const Case& c : cases) {
    in.Mirror = {c.type, c.inverted};
    RecordingCanvas canvas;
    DrawDiagonalsView(canvas, in, {}, 0, 0, 400, false);
    const std::vector<CanvasOp> a = canvas.TextsOf("A");
    const std::vector<CanvasOp> b = canvas.TextsOf("B");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].Rect.Left > b[0].Rect.Left, c.mirrored) << c.type << c.inverted;
  }
}

TEST_F(FiveCorners, TheDiagonalsDrawnInTheView) {
  CeilingPrintInput in;
  in.HasMeasurements = true;
  in.Contour = &contour;
  DiagonalChoice choice;
  choice.Base = false;
  choice.TickedCorners = {"A"};
  RecordingCanvas with;
  DrawDiagonalsView(with, in, ChosenDiagonals(contour, &lines, 5, choice), 0, 0, 400, false);
  RecordingCanvas without;
  DrawDiagonalsView(without, in, {}, 0, 0, 400, false);
  // Two more lines, each with its length at the middle.
  EXPECT_EQ(with.OpsOf(CanvasOpKind::Polyline).size(), without.OpsOf(CanvasOpKind::Polyline).size() + 2);
  // Ticking A adds AC and AD. The AC label is the distance from (0,0) to (500,300), the square
  // root of 340000, which is about 583.1.
  EXPECT_EQ(with.TextsOf(CutLengthText(CPointArray::Distance(0, 0, 500, 300))).size(), 1u);
  // No extent: nothing drawn.
  CPointArray dot;
  // A contour with a single point has no extent, so the view draws nothing.
  dot.AddAutoNamedXY(10, 10, false);
  in.Contour = &dot;
  RecordingCanvas none;
  DrawDiagonalsView(none, in, {}, 0, 0, 400, false);
  EXPECT_TRUE(none.Ops().empty());
}

TEST_F(FiveCorners, ThePrinterFillIsWhite) {
  CeilingPrintInput in;
  in.HasMeasurements = true;
  in.Contour = &contour;
  in.FilmColour = QColor(10, 100, 200);
  struct Case {
    bool output;
    bool file;
    bool coloured;
  } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
  for (const Case& c : cases) {
    CanvasTarget target;
    target.PrintToFile = c.file;
    RecordingCanvas canvas(target);
    DrawUnifiedCutCeiling(canvas, in, {}, 0, 0, 400, c.output);
    const std::vector<CanvasOp> fills = canvas.OpsOf(CanvasOpKind::Polygon);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].Brush.Colour == QColor(10, 100, 200), c.coloured) << c.output << c.file;
  }
}

// How long the page takes is measured by BM_UnifiedCutSheetPreview in bench/.
TEST_F(UnifiedCutSheet, APreviewOfALargeRoomIsDrawn) {
  LaidOutRoom();
  // The room is a 100-point circle of radius 480 around (500,500) with ten 20-unit square holes
  // along y = 500. Twenty strips, each 1000 by 50, are stacked over it.
  auto room = std::make_unique<CPointArray>();
  for (int i = 0; i < 100; ++i) {
    const double a = 2 * M_PI * i / 100;
    room->AddAutoNamedXY(500 + 480 * std::cos(a), 500 + 480 * std::sin(a), false);
  }
  for (int h = 0; h < 10; ++h) {
    auto hole = std::make_unique<CPointArray>();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {20.0, 0.0}, {20.0, 20.0}, {0.0, 20.0}})
      hole->AddAutoNamedXY(300 + 40 * h + x, 500 + y, false);
    room->InnerContours->Add(std::move(hole));
  }
  doc.ResultContour = std::move(room);
  doc.Cutting.PolotnoSheets = std::make_unique<CFloatPointArrayArray>();
  for (int s = 0; s < 20; ++s) {
    auto strip = std::make_unique<CFloatPointArray>();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 50.0}, {0.0, 50.0}})
      strip->AddPointCopy(CFloatPoint(x, 50.0 * s + y), false);
    doc.Cutting.PolotnoSheets->Add(std::move(strip));
  }
  QElapsedTimer timer;
  timer.start();
  SheetPageState state;
  const QImage page = Page(0, &state);
  // HangBudget only catches a hang. The actual timing is measured by the benchmark.
  EXPECT_LT(timer.elapsed(), HangBudget().count());
  EXPECT_GE(state.PageCount, 1);
  int drawn = 0;  // the ceiling, its cut-outs and the strips
  // Every fourth pixel in each direction is sampled, and more than 1000 non-white samples show the
  // room was painted.
  for (int y = 0; y < page.height(); y += 4)
    for (int x = 0; x < page.width(); x += 4) drawn += page.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(drawn, 1000);
  SaveShot(page, "unified-sheet-large-room");
}

}  // namespace
}  // namespace quodrel::test
