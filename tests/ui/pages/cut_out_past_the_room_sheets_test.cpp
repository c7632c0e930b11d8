// A cut-out reaching far past the room, on the sheets the print page shows: the
// ceiling is fitted by its outline, and the hatching of the cut-out (and its
// labels) stays within the drawing's frame, off the sheet's texts and margins.

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "sheet_texts.h"
#include "shapes_page_fixture.h"
#include "print/ceiling_print.h"
#include "ui/pages/print_page_form.h"

namespace quodrel::test {
namespace {

class CutOutPastTheRoomSheets : public ShapesPageFixture {
 protected:
  // The drawing's frame on the sheet shown by the button: the rectangle the ceiling
  // drawing whitens first (the last such of the sheet, after the schematic's), with
  // its inset.
  static std::optional<SheetRect> DrawingFrame(TfmMain& w, int printType) {
    PrintPage& print = w.PageOf<PrintPage>();
    RecordingCanvas canvas;
    (*print.Renderers().Find(printType))(print.Context(), canvas, SheetRenderArgs{});
    std::optional<SheetRect> frame;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Rectangle))
      if (op.Pen.Colour == Qt::white && op.Brush.Colour == Qt::white && op.Brush.Style == SheetBrushStyle::Solid)
        frame = SheetRect{op.Rect.Left - kPrintInset, op.Rect.Top - kPrintInset, op.Rect.Right + kPrintInset,
                          op.Rect.Bottom + kPrintInset};
    return frame;
  }
};

// The rectangle 300 x 400 with a film, and a circle of radius 1000 cut at A (8
// corners, 100 and 50 cm from A): the client, installers' and drawing sheets hatch
// the cut-out in silver, only within the frame.
TEST_F(CutOutPastTheRoomSheets, TheCutOutIsDrawnOnlyWithinTheDrawingsFrame) {
  auto w = StartShapes();
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageOrder));  // a film: the workshop's drawing sheet needs one
  auto* films = OrderPageHost(*w)->findChild<QComboBox*>("CBFactura");
  films->setCurrentIndex(0);
  emit films->activated(0);
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  Press(*w, "dxBBCircle");
  qobject_cast<QComboBox*>(Panel(*w).Part("dxENamePoint"))->setEditText("A");
  Panel(*w).CountPoint()->setValue(8);
  for (const auto& [name, text] : {std::pair("dxEL1", "100"), {"dxEL2", "50"}, {"dxEL3", "1000"}})
    qobject_cast<QLineEdit*>(Panel(*w).Part(name))->setText(text);
  Panel(*w).AddButton()->click();
  ASSERT_EQ(w->Document().DopForms->GetCount(), 1);
  ASSERT_EQ(w->Document().ResultContour->InnerContours->GetCount(), 1);

  const QColor silver(192, 192, 192);  // the hatching of a cut-out
  const struct {
    const char* button;
    int printType;
    bool production;  // shown in the production preview
  } sheets[] = {
      {"dxBPrinterClient", kPrintClient, false},
      {"dxBPrintImageMontage", kPrintMontage, false},
      {"dxBBPrintZakazProizv", kPrintDrawing, true},
  };
  for (const auto& c : sheets) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(w->Ribbon()->SelectTab(kPagePrint));
    w->Ribbon()->RequireAction(QString::fromLatin1(c.button)).trigger();
    const PrintPageForm& form = w->PageOf<PrintPage>().Form();
    const QImage sheet = (c.production ? form.Production : form.Client).Picture;
    ASSERT_FALSE(sheet.isNull());
    const std::optional<SheetRect> frame = DrawingFrame(*w, c.printType);
    ASSERT_TRUE(frame);
    // A pixel of the hatching: silver, on a silver diagonal three pixels long (the
    // sheet's texts and logo have none).
    const auto silverAt = [&sheet, silver](int x, int y) {
      return x >= 0 && y >= 0 && x < sheet.width() && y < sheet.height() && sheet.pixelColor(x, y) == silver;
    };
    const auto hatched = [&silverAt](int x, int y) {
      return silverAt(x, y) &&
             ((silverAt(x + 1, y + 1) && silverAt(x + 2, y + 2)) || (silverAt(x + 1, y - 1) && silverAt(x + 2, y - 2)));
    };
    int inside = 0, outside = 0;
    for (int y = 0; y < sheet.height(); ++y)
      for (int x = 0; x < sheet.width(); ++x) {
        if (!hatched(x, y)) continue;
        const bool within = x >= frame->Left && x < frame->Right && y >= frame->Top && y < frame->Bottom;
        ++(within ? inside : outside);
      }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
  }
}

}  // namespace
}  // namespace quodrel::test
