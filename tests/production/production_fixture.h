#pragma once
// The rectangle 300 × 400 with its diagonal AC typed in through the editor and laid
// out on a roll 300 cm wide with a stretch of 7 %, and the manufacturer's sheets
// drawn from it on a recording canvas or on a picture at the preview's resolution.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "measure_fixture.h"
#include "print_fixture.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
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

  // The rectangle laid in the user's film sheets of a roll 150 cm wide: a sheet
  // over its left part (when asked) and the remainder sheet over the rest, with a
  // ruler along the diagonal AC.
  void UserSheetRoom(bool userSheet) {
    LaidOutRoom();
    doc.CurrentMaterial->Width = 150;  // two strips across the room
    doc.CurrentMaterial->KoefX = doc.CurrentMaterial->KoefY = 0.07;
    doc.MultiFacturaMode = true;
    doc.UserSeams = true;
    MakeLayout(editor, 5);  // the user sheets' layout reports no whole-ceiling layout
    if (userSheet) {
      CFloatPoint min, max;
      doc.ResultContour->BoundingBox(min, max);
      const double middle = (min.X + max.X) / 2;
      CUserPolotnoArray& sheets = *doc.UserPolotna;
      if (sheets.HasRemainderSheet()) sheets.DeleteSheet(sheets.GetCount() - 1);
      auto drawn = std::make_unique<CPointArray>();
      for (const auto& [name, x, y] : {std::tuple{"A", min.X - 10, min.Y - 10},
                                       {"B", min.X - 10, max.Y + 10},
                                       {"C", middle, max.Y + 10},
                                       {"D", middle, min.Y - 10}})
        drawn->AddPoint(name, x, y);
      auto sheet = std::make_unique<CUserPolotno>(*drawn);
      sheet->Outline = sheets.OutlineOf(*drawn);
      sheet->Shovs->Template->MultiFactura = std::make_unique<CMultiFactura>(*doc.CurrentMaterial, *doc.CurrentColor);
      sheet->Shovs->Template->Width = doc.CurrentMaterial->Width;
      sheet->Shovs->Template->KoefX = sheet->Shovs->Template->KoefY = 0.07;
      sheets.AddSheet(std::move(sheet));
      AddRemainderSheet(UserSheetSourceOf(doc, 0, 0), sheets, *doc.ResultContour, nullptr);
      MakeLayout(editor, 5);
    }
    const CPoint* a = doc.ResultContour->FindByName("A");
    const CPoint* c = doc.ResultContour->FindByName("C");
    ASSERT_TRUE(a && c);
    doc.Rulers->Add(std::make_unique<CRuler>(a->X, a->Y, c->X, c->Y));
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
    return PictureOf(DrawProductionDrawingSheet, page, state);
  }
  // A page of any of the sheets as a picture at the preview's resolution.
  template <class Sheet>
  QImage PictureOf(Sheet draw, int page, SheetPageState* state = nullptr) {
    QImage picture = PreviewSheetImage();
    QPainter painter(&picture);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    SheetRenderArgs args;
    args.Page = page;
    const SheetPageState s = draw(Input(), canvas, args);
    if (state) *state = s;
    return picture;
  }
  // Saves the picture under the name in the folder QUODREL_SHEET_PNG names, if any.
  static void SavePicture(const QImage& picture, const QString& name) {
    const QString dir = qEnvironmentVariable("QUODREL_SHEET_PNG");
    if (!dir.isEmpty()) picture.save(QDir(dir).filePath(name));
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
