#pragma once
// The rectangle 300 × 400 with its diagonal AC typed in through the editor and laid
// out on a roll 300 cm wide with a stretch of 7 %, and the manufacturer's sheets
// drawn from it on a recording canvas or on a picture at the preview's resolution.

#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "../model/measure_fixture.h"
#include "../print/print_fixture.h"
#include "model/layout_commands.h"
#include "print/recording_canvas.h"
#include "print/sheet_canvas.h"
#include "production/drawing_sheet.h"
#include "production/firm_logo.h"
#include "settings/materials.h"
#include "settings/startup_steps.h"

namespace quodrel::test {

class ProductionFixture : public MeasureFixture {
 public:
  ProductionFixture() {
    settings.ProgVersionText = "3.1.25";
    sources.Logo = FirmLogo();
    sources.WebAddress = FirmWebAddress();
  }

  void TypeRectangle() {
    StartRoom(4);
    for (const auto& [name, length] : {std::pair{"AB", 300}, {"BC", 400}, {"CD", 300}, {"AD", 400}, {"AC", 500}})
      Type(name, length);
  }
  void ChooseFilm() {
    doc.CurrentMaterial = std::make_unique<CMaterial>();
    doc.CurrentMaterial->Name = QStringLiteral("MSD Premium");
    doc.CurrentMaterial->Width = 300;
    doc.CurrentColor = std::make_unique<CColorFactura>();
    doc.CurrentColor->Name = QStringLiteral("Белый матовый");
    doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0.07");
    doc.KoefRasX = doc.KoefRasY = 0.07;
  }
  // The room typed in and laid out on the print page.
  void LaidOutRoom() {
    TypeRectangle();
    ChooseFilm();
    ASSERT_TRUE(MakeLayout(editor, 5).Layout.Done);
  }

  ProductionSheetInput Input() {
    settings.Program = program;
    return ProductionInputOf(SheetContext{doc, settings, texts, {}, {}}, sources);
  }

  SheetPageState Record(RecordingCanvas& canvas, int page, bool preview = true) {
    SheetRenderArgs args;
    args.Page = page;
    args.Preview = preview;
    return DrawProductionDrawingSheet(Input(), canvas, args);
  }
  // The page as a picture at the preview's resolution.
  QImage Picture(int page, SheetPageState* state = nullptr) {
    QImage picture = PreviewSheetImage();
    QPainter painter(&picture);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    SheetRenderArgs args;
    args.Page = page;
    const SheetPageState s = DrawProductionDrawingSheet(Input(), canvas, args);
    if (state) *state = s;
    return picture;
  }

  // The texts drawn, in order.
  static QStringList Texts(const RecordingCanvas& canvas) {
    QStringList texts;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text)) texts << op.Text;
    return texts;
  }

  SettingsSet settings;
  ProductionSources sources;
};

// A PDF file of A4 pages without margins at a resolution, and a sheet canvas on it.
struct PdfSheet {
  QPdfWriter Pdf;
  QPainter Painter;
  PainterSheetCanvas Canvas;

  PdfSheet(const QString& file, int dotsPerInch)
      : Pdf(file), Painter(Prepared(Pdf, dotsPerInch)), Canvas(Painter, CanvasTarget{dotsPerInch}) {}

 private:
  static QPdfWriter* Prepared(QPdfWriter& pdf, int dotsPerInch) {
    pdf.setResolution(dotsPerInch);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF());
    return &pdf;
  }
};

}  // namespace quodrel::test
