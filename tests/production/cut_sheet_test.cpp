// The manufacturer's cutting sheet: the details of the laid-out rectangle, the
// film line without a film, the comment printed whole, the pages of each table
// layout with and without the one-page box, a missing layout, the document left as
// it was, and the first page as a picture.

#include <gtest/gtest.h>

#include <QDir>

#include "model/ceiling_document.h"
#include "model/shape_commands.h"
#include "production/coord_table_variants.h"
#include "production/cut_sheet.h"
#include "production/cut_sheet_texts.h"
#include "production/film_size.h"
#include "production_fixture.h"

namespace quodrel::test {
namespace {

class CutSheet : public ::testing::Test, public ProductionFixture {
 protected:
  SheetPageState Cut(RecordingCanvas& canvas, int page, int variant) {
    SheetRenderArgs args;
    args.Page = page;
    return DrawCutSheet(Input(), variant, canvas, args);
  }
  // The text drawn right after label (its value); empty when none.
  static QString ValueOf(const RecordingCanvas& canvas, const QString& label, int* valueX = nullptr) {
    const std::vector<CanvasOp> texts = canvas.OpsOf(CanvasOpKind::Text);
    for (size_t i = 0; i + 1 < texts.size(); ++i)
      if (texts[i].Text == label) {
        if (valueX) *valueX = texts[i + 1].Rect.Left;
        return texts[i + 1].Text;
      }
    return {};
  }
  // A film sheet of n points, so the table runs over more pages.
  void LongFilmSheet(int n) {
    auto sheet = std::make_unique<CFloatPointArray>();
    for (int i = 0; i < n; ++i) sheet->AddPoint(i * 10.0, (i % 2) * 50.0, "P" + std::to_string(i + 1), false);
    doc.Cutting.Polotna->Add(std::move(sheet));
  }
  static int LineHeight() {
    RecordingCanvas canvas;
    canvas.SetFont(kSheetFontPoints);
    return canvas.Metrics().Height;
  }
  void NoOnePage() {
    sources.OnePageChecked = [] { return false; };
  }
};

TEST_F(CutSheet, DetailsOfTheLaidOutRectangle) {
  LaidOutRoom();
  RecordingCanvas canvas;
  const SheetPageState state = Cut(canvas, 0, 3);
  ASSERT_FALSE(state.LayoutFailed);
  const int column = canvas.CmToPixels(7.3);
  struct Case {
    const char* Label;
    const char* Value;
  };
  for (const Case& c :
       {Case{"Расход пленки:", "16.82 кв. м;  5.61 п. м."}, Case{"Площадь полотна:", "12 кв. м"},
        Case{"Периметр помещения:", "14 м"}, Case{"Периметр гарпуна:", "14 м"}, Case{"Количество углов:", "4"}}) {
    int x = 0;
    EXPECT_EQ(ValueOf(canvas, QString::fromUtf8(c.Label), &x), QString::fromUtf8(c.Value)) << c.Label;
    EXPECT_EQ(x, column) << c.Label;
    ASSERT_FALSE(canvas.TextsOf(QString::fromUtf8(c.Label)).empty());
    EXPECT_EQ(canvas.TextsOf(QString::fromUtf8(c.Label)).front().Rect.Left, canvas.CmToPixels(1));
  }
  const QStringList texts = Texts(canvas);
  for (const char* absent : {"Площадь вырезов:", "Периметр вырезов:", "Периметр кривых:"})
    EXPECT_FALSE(texts.contains(QString::fromUtf8(absent))) << absent;
  EXPECT_TRUE(texts.contains(QStringLiteral("Примечание: ниже указаны величины с учетом усадки")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Раскрой с лицевой стороны полотна")));
  EXPECT_TRUE(ValueOf(canvas, QStringLiteral("Материал:")).startsWith(QStringLiteral("Белый матовый, MSD Premium")));
  EXPECT_TRUE(
      ValueOf(canvas, QStringLiteral("Материал:")).endsWith(QStringLiteral(", Коэф-т по X=0.07, Коэф-т по Y=0.07")));
  EXPECT_FALSE(canvas.OpsOf(CanvasOpKind::Polyline).empty());  // the drawing
}

TEST_F(CutSheet, WithoutAFilmTheMaterialLineHoldsTheCoefficientsOnly) {
  TypeRectangle();
  RecordingCanvas canvas;
  EXPECT_FALSE(Cut(canvas, 0, 1).LayoutFailed);
  EXPECT_TRUE(ValueOf(canvas, QStringLiteral("Материал:")).startsWith(QStringLiteral(", Коэф-т по X=")));
}

TEST_F(CutSheet, AFilmWithoutLayoutDrawsNothing) {
  TypeRectangle();
  ChooseFilm();
  RecordingCanvas canvas;
  EXPECT_TRUE(Cut(canvas, 0, 1).LayoutFailed);
  EXPECT_TRUE(canvas.Ops().empty());
}

// The same cut-out added three times, and one past the wall AB: the areas and
// perimeters are those of what is cut, each hole counted once and only within
// the room, whose perimeter loses the wall the second cut-out covers.
TEST_F(CutSheet, TheAreasAndPerimetersAreThoseOfWhatIsCut) {
  LaidOutRoom();
  ShapePanelValues rect;
  rect.Tool = ShapeTool::RectCut;
  rect.NamePoint = "A";
  rect.L1 = "100", rect.L2 = "50", rect.L3 = "50", rect.A = "40", rect.B = "30";  // 30 x 40 at (50, 100)
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(AddFigure(editor, rect).Done);
  CFigure* past = new CFigure("A", tfManualCut, epNone, 0);
  past->TypeOtstup = 2;
  past->Points = std::make_unique<CPointArray>();
  for (const auto& [x, y] : {std::pair{-20, 200}, {-20, 240}, {40, 240}, {40, 200}}) past->Points->AddPoint("?", x, y);
  doc.DopForms->Add(past);
  doc.FigureAnchors->AddPointCopy(CFloatPoint(10, 220), false);
  editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); });
  ASSERT_EQ(doc.ResultContour->InnerContours->GetCount(), 4);
  ASSERT_TRUE(MakeLayout(editor, 5).Layout.Done);
  RecordingCanvas canvas;
  ASSERT_FALSE(Cut(canvas, 0, 3).LayoutFailed);
  struct Case {
    const char* Label;
    const char* Value;
  };
  for (const Case& c :
       {Case{"Площадь полотна:", "11.72 кв. м"}, Case{"Площадь вырезов:", "0.28 кв. м"},
        Case{"Периметр помещения:", "13.6 м"}, Case{"Периметр вырезов:", "2.6 м"}, Case{"Периметр гарпуна:", "16.2 м"}})
    EXPECT_EQ(ValueOf(canvas, QString::fromUtf8(c.Label)), QString::fromUtf8(c.Value)) << c.Label;
}

TEST(CutSheetComment, EveryCharacterIsPrinted) {
  struct Case {
    int Length;
    int Width;  // pixels per line at 10 px a character
    int Lines;
  };
  for (const Case& c :
       {Case{0, 100, 0}, Case{5, 100, 1}, Case{10, 100, 1}, Case{11, 100, 2}, Case{23, 100, 3}, Case{7, 0, 1}}) {
    QString comment;
    for (int i = 0; i < c.Length; ++i) comment += QChar('a' + i % 26);
    const QStringList lines = CommentLines(comment, 10, c.Width);
    EXPECT_EQ(lines.size(), c.Lines) << c.Length;
    EXPECT_EQ(lines.join(QString()), comment) << c.Length;
    for (int i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), c.Length / c.Lines);
  }
}

TEST_F(CutSheet, PagesOfEachTableLayout) {
  LaidOutRoom();
  // Variant 3: no table, one page, the box off.
  {
    RecordingCanvas canvas;
    const SheetPageState s = Cut(canvas, 0, 3);
    EXPECT_EQ(s.PageCount, 1);
    EXPECT_EQ(s.OnePageEnabled, false);
    EXPECT_EQ(s.Label, QStringLiteral("Количество листов: 1/1"));
    EXPECT_FALSE(s.NextEnabled);
    EXPECT_TRUE(canvas.TextsOf(QStringLiteral("1 из 1")).empty());
  }
  for (int variant : {1, 2}) {
    // The user does not want the one page: the table has its own page.
    NoOnePage();
    RecordingCanvas first;
    const SheetPageState s = Cut(first, 0, variant);
    ASSERT_EQ(s.PageCount, 2) << variant;
    EXPECT_EQ(s.OnePageEnabled, true) << variant;
    EXPECT_TRUE(s.NextEnabled);
    EXPECT_EQ(first.TextsOf(QStringLiteral("1 из 2")).size(), 1u) << variant;
    EXPECT_TRUE(first.TextsOf(QStringLiteral("Полотно N1: ")).empty());
    RecordingCanvas second;
    const SheetPageState t = Cut(second, 1, variant);
    EXPECT_EQ(t.PageCount, 2);
    EXPECT_FALSE(t.NextEnabled);
    EXPECT_EQ(t.PrevEnabled, true);
    EXPECT_EQ(second.TextsOf(QStringLiteral("2 из 2")).size(), 1u) << variant;
    EXPECT_TRUE(Texts(second).contains(QStringLiteral("Заказчик:")));
    EXPECT_FALSE(Texts(second).contains(QStringLiteral("Расход пленки:")));

    // Checked: drawing and table on one page, the table below the drawing.
    sources.OnePageChecked = [] { return true; };
    RecordingCanvas one;
    const SheetPageState o = Cut(one, 0, variant);
    EXPECT_EQ(o.PageCount, 1);
    EXPECT_EQ(o.Label, QStringLiteral("Количество листов: 1/1"));
    EXPECT_FALSE(o.NextEnabled);
    EXPECT_TRUE(one.TextsOf(QStringLiteral("1 из 1")).empty());
    EXPECT_TRUE(one.TextsOf(QStringLiteral("1 из 2")).empty());
    // The table of the second page follows the drawing on the first.
    QStringList table = Texts(second);
    table = table.mid(table.indexOf(QStringLiteral("Заказчик:")) + 2);
    table.removeAll(QStringLiteral("2 из 2"));
    ASSERT_FALSE(table.isEmpty()) << variant;
    const QStringList texts = Texts(one);
    for (const QString& text : table) EXPECT_TRUE(texts.contains(text)) << variant << text.toStdString();
    const std::vector<CanvasOp> lastDetail = one.TextsOf(QStringLiteral("Количество углов:"));
    ASSERT_EQ(lastDetail.size(), 1u);
    EXPECT_GT(one.TextsOf(table.front()).back().Rect.Top, lastDetail.front().Rect.Top + 5 * LineHeight());
  }
}

TEST_F(CutSheet, ATableGrownToThreePagesTurnsTheBoxOff) {
  LaidOutRoom();
  LongFilmSheet(120);
  RecordingCanvas canvas;
  const SheetPageState s = Cut(canvas, 0, 1);
  EXPECT_GE(s.PageCount, 3);
  EXPECT_EQ(s.OnePageEnabled, false);
  EXPECT_EQ(canvas.TextsOf(QStringLiteral("1 из %1").arg(s.PageCount)).size(), 1u);
}

TEST_F(CutSheet, TheDocumentStaysAtRoomSize) {
  LaidOutRoom();
  const CPointArray before(doc.ResultContour.get());
  const double shov = doc.Cutting.ShovLength;
  for (int page : {0, 1}) {
    RecordingCanvas canvas;
    Cut(canvas, page, 1);
  }
  ASSERT_EQ(doc.ResultContour->GetCount(), before.GetCount());
  for (int i = 0; i < before.GetCount(); ++i) {
    EXPECT_EQ(doc.ResultContour->GetItem(i)->X, before.GetItem(i)->X);
    EXPECT_EQ(doc.ResultContour->GetItem(i)->Y, before.GetItem(i)->Y);
  }
  EXPECT_EQ(doc.Cutting.ShovLength, shov);
}

TEST_F(CutSheet, UserSheetsStripsAndRulersAreDrawnAtFilmSize) {
  ASSERT_NO_FATAL_FAILURE(UserSheetRoom(false));
  ASSERT_TRUE(doc.UserPolotna && !doc.UserPolotna->IsEmpty());
  ASSERT_TRUE(doc.UserPolotnoOutlines && !doc.UserPolotnoOutlines->IsEmpty());
  // The copies the sheet draws: every vertex at film size, the document's at room size.
  const CFloatPointArray& piece = *(*doc.UserPolotna->First()->Pieces)[0];
  const CFloatPointArray& strip = *(*doc.UserPolotnoOutlines)[0];
  const double pieceX = piece.GetItem(1)->X;
  const double stripY = strip.GetItem(0)->Y;
  const FilmSizeCopies film = FilmSizeCopiesOf(doc, 0);
  ASSERT_TRUE(film.UserPolotna && film.UserPolotnoOutlines);
  ASSERT_EQ(film.UserPolotna->GetCount(), doc.UserPolotna->GetCount());
  ASSERT_EQ(film.UserPolotnoOutlines->GetCount(), doc.UserPolotnoOutlines->GetCount());
  EXPECT_DOUBLE_EQ((*film.UserPolotna->First()->Pieces)[0]->GetItem(1)->X, pieceX / 1.07);
  EXPECT_DOUBLE_EQ((*film.UserPolotnoOutlines)[0]->GetItem(0)->Y, stripY / 1.07);

  RecordingCanvas canvas;
  ASSERT_FALSE(Cut(canvas, 0, 3).LayoutFailed);
  EXPECT_EQ(piece.GetItem(1)->X, pieceX);
  EXPECT_EQ(strip.GetItem(0)->Y, stripY);
  // The film under the outline: the first polygon, drawn at film size.
  const std::vector<CanvasOp> polygons = canvas.OpsOf(CanvasOpKind::Polygon);
  ASSERT_FALSE(polygons.empty());
  const QPolygon outline = polygons.front().Points;
  const QRect box = outline.boundingRect();
  // The dashes of the sheet's pieces and of the strips laid in them stay on the
  // outline or inside it; at room size they would reach 7 % beyond it.
  int dashes = 0;
  int outside = 0;
  int inside = 0;
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Polyline)) {
    if (op.Pen.Colour != QColor(Qt::black) || op.Pen.Style != Qt::SolidLine || op.Points.size() != 2) continue;
    if (op.Pen.Width != 2) continue;
    ++dashes;
    for (const QPoint& p : op.Points) {
      outside += !box.adjusted(-2, -2, 2, 2).contains(p);
      inside += box.adjusted(5, 5, -5, -5).contains(p);
    }
  }
  EXPECT_GT(dashes, 0);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 0);  // the seam between the strips of the remainder sheet
  // The ruler from A to C ends at the drawn corners A and C.
  std::vector<QPoint> ends;
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Polyline))
    if (op.Pen.Style == Qt::DotLine && op.Points.size() == 2) ends.assign(op.Points.begin(), op.Points.end());
  ASSERT_EQ(ends.size(), 2u);
  for (const QPoint& end : ends) {
    int nearest = 1 << 20;
    for (const QPoint& corner : outline) nearest = std::min(nearest, (corner - end).manhattanLength());
    EXPECT_LE(nearest, 2) << end.x() << "," << end.y();
  }
}

TEST_F(CutSheet, UserSheetsAsAPicture) {
  ASSERT_NO_FATAL_FAILURE(UserSheetRoom(true));
  ASSERT_EQ(doc.UserPolotna->GetCount(), 2);
  const auto variant3 = [](const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args) {
    return DrawCutSheet(in, 3, canvas, args);
  };
  SheetPageState state;
  SavePicture(PictureOf(variant3, 0, &state), QStringLiteral("cut_sheet_user_sheets.png"));
  EXPECT_FALSE(state.LayoutFailed);
  EXPECT_EQ(state.PageCount, 1);
}

TEST_F(CutSheet, FirstPageAsAPicture) {
  LaidOutRoom();
  doc.Order.Ribbon.Comment = QStringLiteral("Кромку усилить по стороне AB, гарпун проверить перед отправкой заказа");
  QImage picture = PreviewSheetImage();
  {
    QPainter painter(&picture);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    SheetRenderArgs args;
    EXPECT_EQ(DrawCutSheet(Input(), 1, canvas, args).PageCount, 1);
  }
  // The outline crosses the middle row of the page.
  int dark = 0;
  for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, picture.height() / 2)) < 128;
  EXPECT_GE(dark, 2);
  const QString dir = qEnvironmentVariable("QUODREL_SHEET_PNG");
  if (!dir.isEmpty()) picture.save(QDir(dir).filePath(QStringLiteral("cut_sheet_page1.png")));
}

}  // namespace
}  // namespace quodrel::test
