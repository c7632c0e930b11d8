// The print page as a user goes through it: the three sheets of the bar ("Факс",
// "ART", "Рисунок") pressed in any order, with and without an art image, the label
// options toggled between them and every print mode entered, each sheet drawn by
// its real renderer on a typed 400 x 300 room with a film and an image. After every
// step exactly one sheet button is down, the preview shown is that sheet, and the
// printer command prints that sheet with the preview's pages.
#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "art_fixture.h"
#include "print_fixture.h"
#include "built_room_fixture.h"
#include "pdf_printer.h"
#include "print/recording_canvas.h"
#include "ui/pages/print_page.h"

namespace quodrel::test {
namespace {

constexpr const char* kSheetButtons[] = {
    "dxBPrinterClient",        "dxBPrinterArt",        "dxBBPrintZakazProizv",       "dxBPrinterIspoln",
    "dxBPrinterIspolnPolotna", "dxBPrinterIspolnKord", "dxBPrinterIspolnTableKoord", "dxBPrintImageMontage"};
constexpr const char* kOptions[] = {"dxBWritePoint", "dxBViewDiagon", "dxBDrawLengthLinePrint"};

// The sheets a user can reach, and the print modes their buttons store.
const std::map<QString, int> kButtonTypes = {{"dxBPrinterClient", kPrintClient},
                                             {"dxBPrinterArt", kPrintArt},
                                             {"dxBBPrintZakazProizv", kPrintDrawing},
                                             {"dxBPrintImageMontage", kPrintMontage}};

// What a sheet last drew into its preview.
struct Shown {
  int Type = -1;
  QStringList Texts;
  std::vector<CanvasOp> Images;
};

class PrintSheetsFlow : public BuiltRoomFixture {
 protected:
  void SetUp() override {
    BuiltRoomFixture::SetUp();
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "poppler-utils: run scripts/setup.sh";
    w_ = StartRoom("D");
    MeasureLinesPanel* p = LinesPanel(*w_);
    for (const char* length : {"400", "300", "400", "300"}) TypeEnter(*w_, p->ELenLine, length);
    TypeEnter(*w_, p->ENameLine, "AC");
    TypeEnter(*w_, p->ELenLine, "500");
    ASSERT_TRUE(Doc(*w_).IsBuilt);
    GiveFilm(*w_, 320);
    CeilingDocument& doc = Doc(*w_);
    doc.CurrentColor = std::make_unique<CColorFactura>();
    doc.CurrentColor->Name = "Серый";
    doc.CurrentColor->Color = 0xD0D0D0;
    doc.CurrentColor->Art = true;
    doc.Order.Ribbon.NumZakaz = "N5";
    RecordPreviews();
    auto printer = std::make_unique<PdfPrinter>(dir_.filePath("sheet.pdf"));
    printer->Resolution = 150;  // the art layer's picture stays small
    printer_ = printer.get();
    Print().Outputs().SetPrinterAccess(std::move(printer));
  }

  PrintPage& Print() { return w_->PageOf<PrintPage>(); }
  QAction& Action(const char* name) { return w_->Ribbon()->RequireAction(QString::fromLatin1(name)); }

  // Every sheet also draws its preview on a recording canvas, so that what the
  // preview shows can be read.
  void RecordPreviews() {
    for (int type : {kPrintClient, kPrintDrawing, kPrintMontage, kPrintArt}) {
      const SheetRenderer* sheet = Print().Renderers().Find(type);
      ASSERT_NE(sheet, nullptr) << type;
      Print().Renderers().Register(type, [this, type, real = *sheet](const SheetContext& context, SheetCanvas& canvas,
                                                                     const SheetRenderArgs& args) {
        if (args.Preview) {
          RecordingCanvas recording(canvas.Target());
          real(context, recording, args);
          Shown& shown = shown_[IsProductionSheet(type)];
          shown = Shown{type, {}, recording.OpsOf(CanvasOpKind::Image)};
          for (const CanvasOp& op : recording.OpsOf(CanvasOpKind::Text)) shown.Texts << op.Text;
        }
        return real(context, canvas, args);
      });
    }
  }

  // A 100 x 50 picture in the middle of the room, anchored to no side, with the
  // layout's reference direction (none before the first layout).
  void PlaceImage() {
    CeilingDocument& doc = Doc(*w_);
    CFloatPoint min, max;
    doc.ResultContour->BoundingBox(min, max);
    auto image = PlacedImage((min.X + max.X) / 2, (min.Y + max.Y) / 2, 100, 50, Picture(40, 20));
    image->Points[0] = doc.Cutting.RaskroyUpVector;
    image->FileName = QStringLiteral("sky");
    doc.Images->Add(std::move(image));
  }

  QStringList Pressed() {
    QStringList down;
    for (const char* name : kSheetButtons)
      if (Action(name).isChecked()) down << QString::fromLatin1(name);
    return down;
  }
  // The preview the print page shows.
  const Shown& Visible() { return shown_[Print().Form().Previews->currentIndex() == 1]; }
  // The title of a sheet; the installers' sheet, whose title is its template's
  // (none here), is known by its profile line.
  static QString Title(int type) {
    switch (type) {
      case kPrintClient: return QStringLiteral("Факс");
      case kPrintArt: return QStringLiteral("ART");
      case kPrintDrawing: return QStringLiteral("Рисунок");
      default: return QStringLiteral("Профиль для монтажа:");
    }
  }

  // Exactly one sheet button down; the preview shown is its sheet, drawn with the
  // corner labels as their option stands.
  void ExpectOneSheetShown(const std::string& step) {
    const QStringList down = Pressed();
    ASSERT_EQ(down.size(), 1) << step << ": " << down.join(' ').toStdString();
    const int type = kButtonTypes.at(down[0]);
    EXPECT_EQ(Print().PrintPreviewType(), type) << step;
    const Shown& shown = Visible();
    ASSERT_EQ(shown.Type, type) << step;
    EXPECT_TRUE(shown.Texts.contains(Title(type))) << step << ": " << shown.Texts.join('|').toStdString();
    // The installers' sheet names its corners in its own way.
    if (type != kPrintMontage) {
      EXPECT_EQ(shown.Texts.contains("C"), Action("dxBWritePoint").isChecked()) << step;
    }
  }

  // The printer command prints the sheet shown with the pages of its preview: its
  // title and its figures are read back from the file.
  void ExpectPrintedAsShown(const std::string& step) {
    QFile::remove(printer_->File);
    const Shown before = Visible();
    const int pages = IsProductionSheet(before.Type) ? Print().PageCountProizv() : Print().PageCount();
    Action("BBInPrinter").trigger();
    ASSERT_TRUE(prompter_.Messages().empty()) << step << ": " << prompter_.Messages()[0].text.toStdString();
    EXPECT_EQ(PdfPageCount(printer_->File), pages) << step;
    const QString text = PdfPageText(printer_->File, 1).simplified();
    EXPECT_TRUE(text.contains(Title(before.Type))) << step << ": " << text.toStdString();
    // The figures the preview shows (areas, lengths, sides) are printed as well.
    static const QRegularExpression figure(QStringLiteral("^[0-9][0-9.]* (кв\\. м|м|п\\. м\\.)$|^[A-D]{2}=[0-9.]+; $"));
    int checked = 0;
    for (const QString& shownText : before.Texts) {
      if (figure.match(shownText).hasMatch() && checked++ < 6) {
        EXPECT_TRUE(text.contains(shownText.trimmed())) << step << ": " << shownText.toStdString();
      }
    }
    EXPECT_GT(checked, 0) << step << ": " << before.Texts.join('|').toStdString();
    // Printing draws the sheet shown again.
    EXPECT_EQ(Visible().Type, before.Type);
  }

  QTemporaryDir dir_;
  std::unique_ptr<TfmMain> w_;
  PdfPrinter* printer_ = nullptr;
  Shown shown_[2];  // the client preview's, the production preview's
};

// The image placed without anchors is printed where it lies, and its area counts,
// on the three sheets of the bar: placed before any layout (the layout then turns
// the room and the image with it) and placed in the layout's frame.
TEST_F(PrintSheetsFlow, AnImageWithoutAnchorsOnTheThreeSheets) {
  PlaceImage();
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  for (const char* button : {"dxBPrinterClient", "dxBPrinterArt", "dxBBPrintZakazProizv", "", "dxBPrinterClient",
                             "dxBPrinterArt", "dxBBPrintZakazProizv"}) {
    if (!*button) {
      Doc(*w_).Images = std::make_unique<CImageArray>();
      PlaceImage();
      continue;
    }
    Action(button).trigger();
    ExpectOneSheetShown(button);
    const Shown& shown = Visible();
    const QString texts = shown.Texts.join('|');
    EXPECT_TRUE(texts.contains(QStringLiteral("Площадь фотопечати: |0.5 кв. м")))
        << button << ": " << texts.toStdString();
    // The art layer (the largest picture of the sheet, the logo being the other)
    // covers the ceiling's box; the picture's red lies inside it, as large as
    // 100 x 50 of the 400 x 300 room.
    ASSERT_FALSE(shown.Images.empty()) << button;
    const SheetRect& box =
        std::max_element(shown.Images.begin(), shown.Images.end(), [](const CanvasOp& a, const CanvasOp& b) {
          return a.Rect.Width() * a.Rect.Height() < b.Rect.Width() * b.Rect.Height();
        })->Rect;
    const QImage& page =
        IsProductionSheet(shown.Type) ? Print().Form().Production.Picture : Print().Form().Client.Picture;
    int red = 0;
    for (int y = box.Top; y < box.Bottom; ++y)
      for (int x = box.Left; x < box.Right; ++x) {
        const QColor c = page.pixelColor(x, y);
        red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
      }
    const double share = static_cast<double>(red) / (box.Width() * box.Height());
    EXPECT_NEAR(share, 100.0 * 50 / (400 * 300), 0.01) << button;
  }
}

// A production sheet that changes the layout was pressed, then "Факс": the layouts
// made for the client sheet press no other button, and the corner labels toggled
// redraw the client sheet shown.
TEST_F(PrintSheetsFlow, AfterALayoutSheetTheClientPreviewFollowsTheLabels) {
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  for (const char* sheet : {"dxBPrinterIspolnKord", "dxBPrinterIspolnTableKoord", "dxBPrinterIspolnPolotna"}) {
    Action(sheet).trigger();
    EXPECT_EQ(Pressed(), QStringList{sheet});
    Action("dxBPrinterClient").trigger();
    EXPECT_FALSE(w_->Document().SheetUnified || w_->Document().SheetCoordTable || w_->Document().SheetByStrips);
    for (int toggle = 0; toggle < 2; ++toggle) {
      Action("dxBWritePoint").trigger();
      ExpectOneSheetShown(std::string(sheet) + ", Факс, corner labels " + std::to_string(toggle));
    }
  }
}

// The sheets pressed in a seeded random order, over several rounds (more with
// QUODREL_PRINT_ROUNDS), and their pictures at the end for a look.
TEST_F(PrintSheetsFlow, SheetsInAnyOrder) {
  const int rounds = std::max(3, qEnvironmentVariableIntValue("QUODREL_PRINT_ROUNDS"));
  std::mt19937 random(4242);
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  PlaceImage();
  for (int round = 0; round < rounds; ++round) {
    for (int n = 0; n < 10; ++n) {
      const int kind = static_cast<int>(random() % 7);
      std::string step = "round " + std::to_string(round) + " step " + std::to_string(n) + ": ";
      switch (kind) {
        case 0:
          step += "Факс";
          Action("dxBPrinterClient").trigger();
          break;
        case 1:
          step += "ART";
          Action("dxBPrinterArt").trigger();
          break;
        case 2: {
          step += "ART without an image";
          Doc(*w_).Images = std::make_unique<CImageArray>();
          Action("dxBPrinterArt").trigger();
          PlaceImage();
          break;
        }
        case 3:
          step += "Рисунок";
          Action("dxBBPrintZakazProizv").trigger();
          break;
        case 4: {
          const char* option = kOptions[random() % 3];
          step += option;
          Action(option).trigger();
          break;
        }
        case 5: {
          const int type = static_cast<int>(random() % kPrintTypeCount);
          step += "print mode " + std::to_string(type);
          Print().RenderPrintPreview(type);
          break;
        }
        default: step += "printed"; break;
      }
      ExpectOneSheetShown(step);
      if (kind == 6 || (round == 0 && kind <= 3)) ExpectPrintedAsShown(step);
      if (HasFailure()) return;
    }
  }
  // The three sheets with every label on, as the user last left them.
  for (const char* option : kOptions)
    if (!Action(option).isChecked()) Action(option).trigger();
  const struct {
    const char* button;
    const char* shot;
  } sheets[] = {
      {"dxBPrinterClient", "flow-client"}, {"dxBPrinterArt", "flow-art"}, {"dxBBPrintZakazProizv", "flow-drawing"}};
  for (const auto& sheet : sheets) {
    Action(sheet.button).trigger();
    ExpectOneSheetShown(sheet.button);
    const bool production = Print().Form().Previews->currentIndex() == 1;
    test::SaveShot(production ? Print().Form().Production.Picture : Print().Form().Client.Picture, sheet.shot);
  }
}

}  // namespace
}  // namespace quodrel::test
