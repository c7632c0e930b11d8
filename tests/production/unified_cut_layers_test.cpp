// The unified cutting sheet's drawings over the layers a layout may carry: the art
// painted no finer than the largest picture, the user's film regions dashed at film
// size, and the printed sheet read back from a PDF file.
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "art/image_edit.h"
#include "cutting/user_polotno.h"
#include "production/unified_art_layer.h"
#include "production/unified_cut_sheet.h"
#include "production_fixture.h"

namespace quodrel::test {
namespace {

TEST(CappedArtBitmap, TheLongerSideBecomesTheLargestPicturesSide) {
  const struct {
    QSize box;
    int m;
    QSize expected;
  } cases[] = {
      {{800, 400}, 600, {600, 300}},                               // wide: the width is capped
      {{300, 900}, 600, {200, 600}},                               // tall: the height is capped, not the width raised
      {{601, 200}, 600, {600, 199}},                               // the shorter side truncated
      {{600, 600}, 600, {600, 600}},                               // not larger: kept
      {{400, 500}, 600, {400, 500}}, {{800, 400}, 0, {800, 400}},  // no picture: no cap
      {{5000, 1}, 600, {600, 1}},                                  // never below one pixel
  };
  for (const auto& c : cases)
    EXPECT_EQ(CappedArtBitmap(c.box, c.m), c.expected) << c.box.width() << "x" << c.box.height() << " m=" << c.m;
}

class UnifiedCutLayers : public ::testing::Test, public ProductionFixture {
 protected:
  SheetPageState Draw(const ProductionSheetInput& in, SheetCanvas& canvas, bool preview = true) {
    SheetRenderArgs args;
    args.Preview = preview;
    return DrawUnifiedCutSheet(in, canvas, args);
  }
  void AddPicture(int width, int height) {
    auto image = std::make_unique<CImageEdit>();
    image->FileName = QStringLiteral("sky");
    image->Width = 100;
    image->Height = 50;
    image->Image = QImage(width, height, QImage::Format_RGB888);
    doc.Images->Add(std::move(image));
  }
  // The black two-point lines of the line width: the dashes and the outline's
  // closing side.
  static std::vector<CanvasOp> Dashes(const RecordingCanvas& canvas) {
    std::vector<CanvasOp> dashes;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Polyline))
      if (op.Points.size() == 2 && op.Pen.Colour == QColor(Qt::black) && op.Pen.Width == 2) dashes.push_back(op);
    return dashes;
  }
};

TEST_F(UnifiedCutLayers, TheArtIsPaintedNoFinerThanTheLargestPicture) {
  LaidOutRoom();
  AddPicture(60, 20);
  AddPicture(30, 50);  // the largest side is 60
  std::vector<QSize> painted;
  ProductionSheetInput in = Input();
  in.Sheet.Art = [&painted](QImage& bitmap, const CFloatPoint&, const CFloatPoint&) {
    painted.push_back(bitmap.size());
    bitmap.fill(QColor(255, 0, 0));
  };
  RecordingCanvas canvas;
  Draw(in, canvas);
  const std::vector<CanvasOp> images = canvas.OpsOf(CanvasOpKind::Image);
  ASSERT_EQ(images.size(), 2u);  // the logo and the art
  ASSERT_EQ(painted.size(), 1u);
  const SheetRect box = images[1].Rect;
  const int bw = box.Right - box.Left, bh = box.Bottom - box.Top;
  ASSERT_GT(bw, 60);
  EXPECT_EQ(painted[0], CappedArtBitmap(QSize(bw, bh), 60));
  EXPECT_EQ(std::max(painted[0].width(), painted[0].height()), 60);

  QImage page = PreviewSheetImage();
  {
    QPainter painter(&page);
    PainterSheetCanvas onPage(painter, CanvasTarget{});
    Draw(in, onPage);
  }
  // The small painting is stretched over the whole box: most of it is red (lines
  // and labels lie over the art), in every quarter.
  for (int q = 0; q < 4; ++q) {
    const int x0 = box.Left + (q % 2) * bw / 2, y0 = box.Top + (q / 2) * bh / 2;
    int red = 0;
    for (int y = y0; y < y0 + bh / 2; ++y)
      for (int x = x0; x < x0 + bw / 2; ++x) red += page.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, bw * bh / 4 * 6 / 10) << "quarter " << q;
  }
  SaveShot(page, "unified-sheet-art");
}

TEST_F(UnifiedCutLayers, UserRegionsAreDashedAtFilmSize) {
  LaidOutRoom();

  // Two regions over the room's halves, whose seam runs down its middle, and a strip
  // across its middle, at room size.
  doc.UserSeams = true;
  doc.UserPolotna = std::make_unique<CUserPolotnoArray>();
  CFloatPoint min, max;
  doc.ResultContour->BoundingBox(min, max);
  const double middle = (min.X + max.X) / 2;
  for (const auto& [left, right] : {std::pair{min.X, middle}, {middle, max.X}}) {
    auto region = std::make_unique<CUserPolotno>();
    auto piece = std::make_unique<CFloatPointArray>();
    for (const auto& [x, y] : {std::pair{left, min.Y}, {left, max.Y}, {right, max.Y}, {right, min.Y}})
      piece->AddPointCopy(CFloatPoint(x, y), false);
    region->Pieces->Add(std::move(piece));
    doc.UserPolotna->Add(std::move(region));
  }
  doc.UserPolotnoOutlines = std::make_unique<CFloatPointArrayArray>();
  auto strip = std::make_unique<CFloatPointArray>();
  strip->AddPointCopy(CFloatPoint(min.X, (min.Y + max.Y) / 2), false);
  strip->AddPointCopy(CFloatPoint(max.X, (min.Y + max.Y) / 2), false);
  doc.UserPolotnoOutlines->Add(std::move(strip));

  RecordingCanvas canvas;
  Draw(Input(), canvas);
  const std::vector<CanvasOp> dashes = Dashes(canvas);
  EXPECT_GT(dashes.size(), 20u);  // the seam and the strip, in both drawings
  // Every dash lies on the film's outline or inside it, in either drawing.
  std::vector<QRect> outlines;
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Polygon))
    if (op.Points.size() == 4) outlines.push_back(op.Points.boundingRect().adjusted(-1, -1, 1, 1));
  ASSERT_EQ(outlines.size(), 2u);
  int left = 0, right = 0;
  for (const CanvasOp& dash : dashes)
    for (const QPoint& p : dash.Points) {
      const bool inLeft = outlines[0].contains(p), inRight = outlines[1].contains(p);
      EXPECT_TRUE(inLeft || inRight) << p.x() << "," << p.y();
      left += inLeft;
      right += inRight;
    }
  EXPECT_GT(left, 20);
  EXPECT_GT(right, 20);
  QImage page = PreviewSheetImage();
  {
    QPainter painter(&page);
    PainterSheetCanvas onPage(painter, CanvasTarget{});
    Draw(Input(), onPage);
  }
  SaveShot(page, "unified-sheet-user-regions");
  // Drawn from copies: the document keeps its regions at room size.
  EXPECT_DOUBLE_EQ((*doc.UserPolotnoOutlines)[0]->GetItem(1)->X, max.X);
}

// The workshop reads the film sizes off a printed sheet.
TEST_F(UnifiedCutLayers, APrintedSheetCarriesTheFilmSizes) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  LaidOutRoom();
  QTemporaryDir dir;
  const QString file = dir.filePath("unified.pdf");
  {
    PdfSheet sheet(file, 600);
    Draw(Input(), sheet.Canvas, false);
  }
  QProcess text;
  text.start("pdftotext", {"-layout", file, "-"});
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString out = QString::fromUtf8(text.readAllStandardOutput());
  for (const char* piece :
       {"Рабочий чертеж", "AB=280.4;", "BC=373.8;", "CD=280.4;", "DA=373.8;", "Стороны:", "10.48 кв. м", "13.08 м",
        "Количество углов:", "LL=280.4", "RR=280.4", "373.8", "73.8", "300"})
    EXPECT_TRUE(out.contains(QString::fromUtf8(piece))) << piece << "\n" << out.toStdString();
}

}  // namespace
}  // namespace quodrel::test
