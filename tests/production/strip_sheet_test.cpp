// The strip sheet: the film sheets of the laid-out rectangle at the left edge of
// their area with their lengths and widths, a ticked film sheet laid out turned,
// the pages of many film sheets, a film sheet too tall for a page, the fonts of a
// file at three times the resolution, the document left as it was, and the pages
// as pictures.

#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "model/ceiling_document.h"
#include "production/strip_sheet.h"
#include "production_fixture.h"

namespace quodrel::test {
namespace {

class StripSheet : public ::testing::Test, public ProductionFixture {
 protected:
  SheetPageState Strips(RecordingCanvas& canvas, int page) {
    SheetRenderArgs args;
    args.Page = page;
    return DrawStripSheetDealer(Input(), canvas, args);
  }
  // Film sheets of the height given, added to the layout's.
  void AddFilmSheets(int count, double height, int points = 4) {
    for (int k = 0; k < count; ++k) {
      auto sheet = std::make_unique<CFloatPointArray>();
      sheet->AddPoint(0, 0, "A", false);
      for (int i = 1; i + 2 < points; ++i) sheet->AddPoint(i * 1.0, 0, "Q" + std::to_string(i), false);
      sheet->AddPoint(200, 0, "B", false);
      sheet->AddPoint(200, height, "C", false);
      sheet->AddPoint(0, height, "D", false);
      doc.Cutting.Polotna->Add(std::move(sheet));
    }
  }
  void LaidOutForStrips() {
    LaidOutRoom();
    doc.SheetByStrips = true;
    ASSERT_TRUE(MakeLayout(editor, 5).Layout.Done);
  }
};

TEST_F(StripSheet, FilmSheetsOfTheRectangle) {
  LaidOutForStrips();
  // The film sheets over the pages the sheet has.
  RecordingCanvas first;
  const SheetPageState state = Strips(first, 0);
  ASSERT_FALSE(state.LayoutFailed);
  RecordingCanvas canvas;
  for (int page = 0; page < state.PageCount; ++page) Strips(canvas, page);
  const int l2 = 2 * canvas.CmToPixels(1);
  std::vector<CanvasOp> grey;
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Rectangle))
    if (op.Pen.Colour == QColor(128, 128, 128)) grey.push_back(op);
  ASSERT_EQ(grey.size(), 2u);
  for (const CanvasOp& op : grey) EXPECT_EQ(op.Rect.Left, l2);
  // The common scale fits the ceiling's film height (373.8) into the whole area
  // below the header, so the two drawings alone fill a page and the second film
  // sheet with its table goes to page 2.
  EXPECT_EQ(state.PageCount, 2);
  const double scale = (grey[0].Rect.Right - grey[0].Rect.Left) / 280.37;
  const int drawn = grey[0].Rect.Bottom - grey[0].Rect.Top + grey[1].Rect.Bottom - grey[1].Rect.Top;
  EXPECT_NEAR(drawn, 373.83 * scale, 3);
  EXPECT_LT(scale, (canvas.CmToPixels(21) - 5 * canvas.CmToPixels(1)) / 280.37);
  // Each length once as the dimension, twice as the sides along it.
  EXPECT_EQ(canvas.TextsOf(QStringLiteral("280.4")).size(), 6u);
  EXPECT_EQ(canvas.TextsOf(QStringLiteral("300")).size(), 3u);
  EXPECT_EQ(canvas.TextsOf(QStringLiteral("73.8")).size(), 3u);
  const QStringList texts = Texts(canvas);
  EXPECT_TRUE(texts.contains(QStringLiteral("Раскрой по полотнам")));
  EXPECT_FALSE(texts.contains(QStringLiteral("Полотно перевернуто на 180 градусов")));
  // Dark-red outlines, every part closed.
  int outline = 0;
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Polyline)) outline += op.Pen.Colour == QColor(128, 0, 0);
  EXPECT_GE(outline, 8);

  // Ticking the first film sheet lays it out turned and says so.
  const CFloatPoint before = *doc.Cutting.Polotna->GetItem(0)->GetItem(0);
  doc.RotateStrips = {true};
  ASSERT_TRUE(MakeLayout(editor, 5).Layout.Done);
  const CFloatPoint after = *doc.Cutting.Polotna->GetItem(0)->GetItem(0);
  EXPECT_TRUE(before.X != after.X || before.Y != after.Y);
  RecordingCanvas turned;
  Strips(turned, 0);
  EXPECT_EQ(turned.TextsOf(QStringLiteral("Полотно перевернуто на 180 градусов")).size(), 1u);
}

TEST_F(StripSheet, OnePageHasNoFooter) {
  LaidOutForStrips();
  auto one = std::make_unique<CFloatPointArrayArray>();
  auto sheet = std::make_unique<CFloatPointArray>();
  for (const auto& [x, y, name] : {std::tuple{0.0, 0.0, "A"}, {200.0, 0.0, "B"}, {200.0, 50.0, "C"}, {0.0, 50.0, "D"}})
    sheet->AddPoint(x, y, name, false);
  one->Add(std::move(sheet));
  doc.Cutting.Polotna = std::move(one);
  RecordingCanvas canvas;
  const SheetPageState state = Strips(canvas, 0);
  EXPECT_EQ(state.PageCount, 1);
  EXPECT_EQ(state.Label, QStringLiteral("Количество листов: 1/1"));
  EXPECT_FALSE(state.NextEnabled);
  EXPECT_EQ(state.PrevEnabled, false);
  for (const QString& text : Texts(canvas)) EXPECT_FALSE(text.contains(QStringLiteral(" из "))) << text.toStdString();
  EXPECT_EQ(canvas.TextsOf(QStringLiteral("200")).size(), 3u);  // the length, the sides AB and CD
}

TEST_F(StripSheet, PagesOfManyFilmSheets) {
  LaidOutForStrips();
  AddFilmSheets(6, 250);
  RecordingCanvas probe;
  const int pages = Strips(probe, 0).PageCount;
  ASSERT_GE(pages, 3);
  int drawn = 0;
  for (int page = 0; page < pages; ++page) {
    RecordingCanvas canvas;
    const SheetPageState s = Strips(canvas, page);
    EXPECT_EQ(s.PageCount, pages);
    EXPECT_EQ(s.NextEnabled, page != pages - 1) << page;
    EXPECT_EQ(s.PrevEnabled, page > 0) << page;
    EXPECT_EQ(canvas.TextsOf(QStringLiteral("%1 из %2").arg(page + 1).arg(pages)).size(), 1u) << page;
    EXPECT_EQ(canvas.TextsOf(QStringLiteral("Раскрой по полотнам")).size(), 1u) << page;  // header on every page
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Rectangle))
      if (op.Pen.Colour == QColor(128, 128, 128)) {
        ++drawn;
        EXPECT_LE(op.Rect.Bottom, canvas.CmToPixels(28.7));
      }
  }
  EXPECT_EQ(drawn, 8);  // every film sheet once
  RecordingCanvas beyond;
  EXPECT_EQ(Strips(beyond, pages).PageCount, pages);
  for (const CanvasOp& op : beyond.OpsOf(CanvasOpKind::Rectangle)) EXPECT_NE(op.Pen.Colour, QColor(128, 128, 128));
}

TEST_F(StripSheet, AFilmSheetTooTallStandsAloneOnItsPage) {
  LaidOutForStrips();
  AddFilmSheets(2, 100, 400);  // tables longer than a page
  RecordingCanvas canvas;
  const SheetPageState s = Strips(canvas, 0);
  EXPECT_GE(s.PageCount, 3);
  EXPECT_LE(s.PageCount, 4);
  for (int page = 1; page < s.PageCount; ++page) {
    RecordingCanvas other;
    Strips(other, page);
    int sheets = 0;
    for (const CanvasOp& op : other.OpsOf(CanvasOpKind::Rectangle)) sheets += op.Pen.Colour == QColor(128, 128, 128);
    EXPECT_EQ(sheets, 1) << page;
  }
}

TEST_F(StripSheet, AFileAtThreeTimesTheResolutionTriplesEveryFont) {
  LaidOutForStrips();
  CanvasTarget file;
  file.PrintToFile = true;
  file.FileResolution = 3;
  RecordingCanvas plain;
  RecordingCanvas tripled(file);
  Strips(plain, 0);
  SheetRenderArgs args;
  DrawStripSheet(Input(), tripled, args);
  struct Case {
    const char* Text;
    int Points;
  };
  for (const Case& c : {Case{"3.1.25", 8}, Case{"Раскрой по полотнам", 22}, Case{"Nr заказа:", 10},
                        Case{"Раскрой с лицевой стороны полотна", 12}, Case{"280.4", 10}}) {
    const std::vector<CanvasOp> a = plain.TextsOf(QString::fromUtf8(c.Text));
    const std::vector<CanvasOp> b = tripled.TextsOf(QString::fromUtf8(c.Text));
    ASSERT_FALSE(a.empty()) << c.Text;
    ASSERT_FALSE(b.empty()) << c.Text;
    RecordingCanvas probe;
    probe.SetFont(c.Points);
    RecordingCanvas fileProbe(file);
    fileProbe.SetFont(c.Points);
    EXPECT_EQ(a.front().FontPixels, probe.FontPixels()) << c.Text;
    EXPECT_EQ(b.front().FontPixels, fileProbe.FontPixels()) << c.Text;
    EXPECT_NEAR(double(b.front().FontPixels) / a.front().FontPixels, 3.0, 0.3) << c.Text;
  }
}

TEST_F(StripSheet, TheDocumentIsLeftAsItWas) {
  LaidOutForStrips();
  const CPointArray contour(doc.ResultContour.get());
  const int sheets = doc.Cutting.Polotna->GetCount();
  const double x = doc.Cutting.Polotna->GetItem(0)->GetItem(1)->X;
  QImage picture = PreviewSheetImage();
  {
    QPainter painter(&picture);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    DrawStripSheetDealer(Input(), canvas, SheetRenderArgs{});
  }
  for (int i = 0; i < contour.GetCount(); ++i) {
    EXPECT_EQ(doc.ResultContour->GetItem(i)->X, contour.GetItem(i)->X);
    EXPECT_EQ(doc.ResultContour->GetItem(i)->Y, contour.GetItem(i)->Y);
  }
  EXPECT_EQ(doc.Cutting.Polotna->GetCount(), sheets);
  EXPECT_EQ(doc.Cutting.Polotna->GetItem(0)->GetItem(1)->X, x);
  const QString dir = qEnvironmentVariable("QUODREL_SHEET_PNG");
  if (!dir.isEmpty()) picture.save(QDir(dir).filePath(QStringLiteral("strip_sheet_page1.png")));
}

TEST_F(StripSheet, FilmSheetsOfUserSheetsAsPictures) {
  ASSERT_NO_FATAL_FAILURE(UserSheetRoom(true));
  doc.SheetByStrips = true;
  MakeLayout(editor, 5);
  ASSERT_TRUE(doc.Cutting.Polotna);
  // Every film sheet of the sheets' strips on one of the pages, once.
  RecordingCanvas canvas;
  const int pages = Strips(canvas, 0).PageCount;
  for (int page = 1; page < pages; ++page) Strips(canvas, page);
  int drawn = 0;
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Rectangle)) drawn += op.Pen.Colour == QColor(128, 128, 128);
  EXPECT_EQ(drawn, doc.Cutting.Polotna->GetCount());
  for (int page = 0; page < pages; ++page)
    SavePicture(PictureOf(DrawStripSheetDealer, page), QStringLiteral("strip_sheet_user_sheets_%1.png").arg(page + 1));

  // A tick turns no film sheet of the user's sheets, and the sheet does not say it did.
  const CFloatPoint before = *doc.Cutting.Polotna->GetItem(0)->GetItem(0);
  doc.RotateStrips = {true};
  MakeLayout(editor, 5);
  const CFloatPoint after = *doc.Cutting.Polotna->GetItem(0)->GetItem(0);
  EXPECT_EQ(after.X, before.X);
  EXPECT_EQ(after.Y, before.Y);
  RecordingCanvas ticked;
  Strips(ticked, 0);
  EXPECT_TRUE(ticked.TextsOf(QStringLiteral("Полотно перевернуто на 180 градусов")).empty());
}

TEST_F(StripSheet, AFilmWithoutLayoutDrawsNothing) {
  TypeRectangle();
  ChooseFilm();
  RecordingCanvas canvas;
  EXPECT_TRUE(Strips(canvas, 0).LayoutFailed);
  EXPECT_TRUE(canvas.Ops().empty());
}

}  // namespace
}  // namespace quodrel::test
