// The client sheet drawn on a recording canvas: what it prints where, how it
// decides its pages, and what it leaves alone.
#include <QPainter>
#include <gtest/gtest.h>

#include "client_sheet_fixture.h"
#include "print/sheet_canvas.h"
#include "print_fixture.h"

namespace quodrel::test {
namespace {

class ClientSheetTest : public ::testing::Test, public ClientSheetFixture {
 protected:
  // The texts of the canvas, in drawing order.
  static QStringList Texts(const RecordingCanvas& canvas) {
    QStringList texts;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text)) texts << op.Text;
    return texts;
  }
  // The one text op of that text.
  static CanvasOp TextOp(const RecordingCanvas& canvas, const QString& text) {
    const std::vector<CanvasOp> ops = canvas.TextsOf(text);
    EXPECT_EQ(ops.size(), 1u) << text.toStdString();
    return ops.empty() ? CanvasOp{} : ops.front();
  }
  static int LineHeight() {
    RecordingCanvas canvas;
    return canvas.Metrics().Height;
  }
  // The sheet drawn into a preview picture, saved for a look when asked.
  QImage Picture(int page, const QString& shot) {
    QImage image = PreviewSheetImage();
    QPainter painter(&image);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    SheetRenderArgs args;
    args.Page = page;
    DrawClientSheet(Context(), controls, canvas, args);
    painter.end();
    SaveShot(image, shot);
    return image;
  }

  const int V = CmToPixels(4.55, 96);
  const int L = CmToPixels(1, 96);
  const int R = CmToPixels(20, 96) - L;
  const int B = CmToPixels(29.7, 96) - L;
};

TEST_F(ClientSheetTest, SidesAndDiagonalsAtTheValueColumn) {
  RecordingCanvas canvas;
  const SheetPageState state = Render(canvas, 0);
  const CanvasOp sides = TextOp(canvas, "AB=350;  BC=400;  CD=350;  AD=400; ");
  const CanvasOp diagonals = TextOp(canvas, "AC=531.5; ");
  EXPECT_EQ(sides.Rect.Left, V);
  EXPECT_EQ(diagonals.Rect.Left, V);
  EXPECT_EQ(diagonals.Rect.Top - sides.Rect.Top, 2 * LineHeight());
  EXPECT_EQ(TextOp(canvas, "Стороны:").Rect.Left, L);
  EXPECT_EQ(TextOp(canvas, "Диагонали:").Rect.Top, diagonals.Rect.Top);
  // Everything fits: one page, no page number.
  EXPECT_EQ(state.PageCount, 1);
  EXPECT_FALSE(state.NextEnabled);
  EXPECT_EQ(state.Label, "Количество листов: 1/1");
  EXPECT_TRUE(canvas.TextsOf("1 из 1").empty());
  for (const char* text : {"Факс", "Заказ от:Потолки", "Nr заказа:", "N5", "Дата:", "12.12.2026", "3.1.25",
                           "Площадь:", "Периметр помещения:", "15 м", "Количество углов:", "4"})
    EXPECT_EQ(canvas.TextsOf(QString::fromUtf8(text)).size(), 1u) << text;
  Picture(0, "client-sheet-one-page");
}

TEST_F(ClientSheetTest, ManyShapesWithTheSchematicTakeTwoPages) {
  AddShapes(25);
  RecordingCanvas first;
  const SheetPageState page0 = Render(first, 0);
  EXPECT_EQ(page0.PageCount, 2);
  EXPECT_EQ(page0.PageIndex, 0);
  EXPECT_TRUE(page0.NextEnabled);
  EXPECT_EQ(page0.Label, "Количество листов: 1/2");
  // Page 0: header and details, no drawing, no footer.
  EXPECT_TRUE(first.OpsOf(CanvasOpKind::Polygon).empty());
  EXPECT_FALSE(first.TextsOf("Формы:").empty());
  EXPECT_TRUE(first.TextsOf("1 из 2").empty());

  RecordingCanvas second;
  const SheetPageState page1 = Render(second, 1);
  EXPECT_EQ(page1.PageCount, 2);
  EXPECT_EQ(page1.Label, "Количество листов: 2/2");
  const CanvasOp number = TextOp(second, "2 из 2");
  EXPECT_EQ(number.Rect.Right, R);
  EXPECT_EQ(number.Rect.Top, B - LineHeight());
  // The short header: title and order line, no details.
  EXPECT_FALSE(second.TextsOf("Nr заказа:").empty());
  EXPECT_TRUE(second.TextsOf("Стороны:").empty());
  EXPECT_FALSE(second.OpsOf(CanvasOpKind::Polygon).empty());
  Picture(0, "client-sheet-two-pages-1");
  Picture(1, "client-sheet-two-pages-2");

  // Drawn for an output, page 0 decides the count on its own canvas.
  RecordingCanvas device;
  EXPECT_EQ(Render(device, 0, false).PageCount, 2);
}

TEST_F(ClientSheetTest, WithoutTheSchematicTheDrawingTakesWhatIsLeft) {
  settings.Program.PrintClientBaseGraph = false;
  struct Case {
    int shapes;
    bool drawn;  // 45 shapes fill the page down to the footer's room: no drawing
  };
  for (const Case& c : {Case{0, true}, Case{25, true}, Case{45, false}}) {
    doc.DopForms->Clear();
    AddShapes(c.shapes);
    RecordingCanvas canvas;
    const SheetPageState state = Render(canvas, 0);
    EXPECT_EQ(state.PageCount, 1) << c.shapes;
    EXPECT_EQ(state.Label, "Количество листов: 1/1") << c.shapes;
    EXPECT_EQ(!canvas.OpsOf(CanvasOpKind::Polygon).empty(), c.drawn) << c.shapes;
  }
  // The footer: the last template line directly above the bottom edge.
  doc.DopForms->Clear();
  for (int i = 0; i < 3; ++i) controls.Template << QStringLiteral("Строка %1").arg(i);
  RecordingCanvas canvas;
  Render(canvas, 0);
  EXPECT_EQ(TextOp(canvas, "Строка 2").Rect.Top, B - LineHeight());
  EXPECT_EQ(TextOp(canvas, "Строка 0").Rect.Top, B - 3 * LineHeight());
}

TEST_F(ClientSheetTest, ACircleAsBaseFigure) {
  doc.ExtraCurvePerimeter = 1885;
  controls.R1Text = controls.R2Text = "300";
  RecordingCanvas canvas;
  Render(canvas, 0);
  const CanvasOp circle = TextOp(canvas, "Окружность (R=300)");
  EXPECT_EQ(circle.Rect.Left, V);
  EXPECT_TRUE(circle.Bold);
  controls.R2Text = "200";
  RecordingCanvas ellipse;
  Render(ellipse, 0);
  EXPECT_EQ(ellipse.TextsOf("Эллипс (R1=300; R2=200)").size(), 1u);
}

TEST_F(ClientSheetTest, SeamDirectionOnTwoLines) {
  controls.Seams.P1Text = "10";
  controls.Seams.P2Text = "20";
  controls.Seams.UpText = "5";
  RecordingCanvas canvas;
  Render(canvas, 0);
  const CanvasOp first = TextOp(canvas, "Отрезок AB, Отступ от точки A=10 см, Отступ от точки B=20 см");
  const CanvasOp second = TextOp(canvas, "Отступ от отрезка 5 см Вверх, Полотна параллельны отрезку");
  EXPECT_EQ(first.Rect.Left, V);
  EXPECT_EQ(second.Rect.Left, V);
  EXPECT_EQ(second.Rect.Top - first.Rect.Top, LineHeight());
  EXPECT_TRUE(TextOp(canvas, "Выполнена центровка шва").Bold);

  // Zero written as "0.0" is no offset.
  controls.Seams.P1Text = controls.Seams.P2Text = "0";
  controls.Seams.UpText = "0.0";
  controls.Seams.DownText = "0";
  RecordingCanvas plain;
  Render(plain, 0);
  EXPECT_EQ(plain.TextsOf("Отрезок AB, Полотна параллельны отрезку").size(), 1u);
  for (const QString& text : Texts(plain)) EXPECT_FALSE(text.contains("Отступ от отрезка")) << text.toStdString();
}

TEST_F(ClientSheetTest, PhotoPrintAndPerimetersAreTheSheetsOwn) {
  doc.Images->Add(std::make_unique<CImageEdit>());
  doc.Perimeter = 123;
  doc.CutoutPerimeter = 45;
  doc.Cutting.IsRaskroyDone = true;  // a layout that gave 14.12 to pay
  doc.Cutting.PayArea = 14.12;
  RecordingCanvas canvas;
  Render(canvas, 0);
  const CanvasOp art = TextOp(canvas, "Площадь фотопечати: ");
  EXPECT_EQ(art.Rect.Left, L);
  EXPECT_EQ(TextOp(canvas, "0 кв. м").Rect.Top, art.Rect.Top);
  EXPECT_TRUE(TextOp(canvas, "14.12 кв. м").Bold);
  EXPECT_EQ(TextOp(canvas, "15 м").Rect.Left, CmToPixels(7.3, 96));
  EXPECT_EQ(doc.Perimeter, 123);
  EXPECT_EQ(doc.CutoutPerimeter, 45);
}

TEST_F(ClientSheetTest, WithoutAResultContourNothingIsDrawn) {
  doc.ResultContour.reset();
  RecordingCanvas canvas;
  Render(canvas, 0);
  EXPECT_TRUE(canvas.Ops().empty());
}

TEST_F(ClientSheetTest, APictureFileHasThreeTimesThePreviewsLayout) {
  AddShapes(3);
  RecordingCanvas preview;
  Render(preview, 0);
  RecordingCanvas file(CanvasTarget{96, true, 3.0});
  Render(file, 0, false);
  // The logo grows with the page.
  ASSERT_EQ(file.OpsOf(CanvasOpKind::Image).size(), 1u);
  EXPECT_EQ(file.OpsOf(CanvasOpKind::Image)[0].Rect, (SheetRect{113, 113, 113 + 975, 113 + 360}));
  const std::vector<CanvasOp> small = preview.OpsOf(CanvasOpKind::Text);
  const std::vector<CanvasOp> large = file.OpsOf(CanvasOpKind::Text);
  ASSERT_EQ(small.size(), large.size());
  // The sheet's own texts, down to the corner count (the drawings below place
  // their labels by pixels of their own).
  const int last = TextOp(preview, "Количество углов:").Rect.Top;
  for (size_t i = 0; i < small.size() && small[i].Rect.Top <= last; ++i) {
    EXPECT_EQ(small[i].Text, large[i].Text);
    EXPECT_NEAR(large[i].Rect.Left, 3 * small[i].Rect.Left, 20) << small[i].Text.toStdString();
    EXPECT_NEAR(large[i].Rect.Top, 3 * small[i].Rect.Top, 20) << small[i].Text.toStdString();
  }
}

}  // namespace
}  // namespace quodrel::test
