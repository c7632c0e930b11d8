// The print page's outputs in the main window: the client sheet printed through
// a printer (a PDF file here) and saved as JPEG pages.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "drawing_test_rooms.h"
#include "print_fixture.h"
#include "art/image_edit.h"
#include "main_window_fixture.h"
#include "pdf_printer.h"
#include "ui/pages/print_page.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel::test {
namespace {

class PrintOutputTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_FALSE(QStandardPaths::findExecutable("pdfinfo").isEmpty()) << "poppler-utils: run scripts/setup.sh";
    w_ = Start();
    CeilingDocument& doc = Doc(*w_);
    PlaceRoom(doc, {{"A", 0, 0}, {"B", 0, 350}, {"C", 400, 350}, {"D", 400, 0}}, {"AC"});
    doc.ResultContour = std::make_unique<CPointArray>(doc.Points.get());
    doc.Order.Ribbon.NumZakaz = "N5";
    auto printer = std::make_unique<PdfPrinter>(dir_.filePath("sheet.pdf"));
    printer_ = printer.get();
    Print().Outputs().SetPrinterAccess(std::move(printer));
  }

  PrintPage& Print() { return w_->PageOf<PrintPage>(); }
  QAction& Action(const char* name) { return w_->Ribbon()->RequireAction(QString::fromLatin1(name)); }
  void AddShapes(int n) {
    for (int i = 0; i < n; ++i) Doc(*w_).DopForms->Add(std::make_unique<CFigure>("A", tfRect, epCut, 50));
  }
  QString PdfPage(int page) { return PdfPageText(printer_->File, page); }
  int PdfPages() { return PdfPageCount(printer_->File); }
  QStringList Files() { return QDir(dir_.path()).entryList({"*.jpg"}, QDir::Files, QDir::Name); }

  QTemporaryDir dir_;
  std::unique_ptr<TfmMain> w_;
  PdfPrinter* printer_ = nullptr;
};

TEST_F(PrintOutputTest, TheOutputsAreCommands) {
  for (const char* name : {"dxBPrint", "BBInPrinter", "BBFile"}) EXPECT_FALSE(Action(name).isCheckable()) << name;
}

TEST_F(PrintOutputTest, BothPagesArePrintedAndThePreviewGoesBackToTheFirst) {
  AddShapes(25);
  Action("dxBPrinterClient").trigger();
  EXPECT_EQ(Print().Form().PageLabel->text(), "Количество листов: 1/2");
  ASSERT_TRUE(Print().Form().NextPage->isEnabled());
  Print().Form().NextPage->click();
  ASSERT_EQ(Print().PageIndex(), 1);

  Action("BBInPrinter").trigger();
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(PdfPages(), 2);
  const QString first = PdfPage(1);
  const QString second = PdfPage(2);
  EXPECT_TRUE(first.contains("Nr заказа")) << first.toStdString();
  EXPECT_FALSE(first.contains("2 из 2"));
  EXPECT_TRUE(second.contains("2 из 2")) << second.toStdString();
  EXPECT_TRUE(second.contains("Nr заказа"));
  EXPECT_FALSE(second.contains("Стороны"));
  EXPECT_EQ(printer_->Dialogs, 0);
  EXPECT_EQ(printer_->CopiesPrinted, 1);
  EXPECT_EQ(printer_->DocName, "Документ Quodrel Studio");
  // The preview shows the first page again.
  EXPECT_EQ(Print().PageIndex(), 0);
  EXPECT_EQ(Print().Form().PageLabel->text(), "Количество листов: 1/2");
  EXPECT_TRUE(Print().Form().NextPage->isEnabled());
}

TEST_F(PrintOutputTest, ThePrintButtonItselfPrintsOnePage) {
  Action("dxBPrinterClient").trigger();
  Action("dxBPrint").trigger();
  EXPECT_EQ(PdfPages(), 1);
  EXPECT_FALSE(PdfPage(1).contains(" из "));
}

TEST_F(PrintOutputTest, APrinterThatFailsIsReported) {
  printer_->File = dir_.filePath("missing/sheet.pdf");
  Action("dxBPrinterClient").trigger();
  Action("BBInPrinter").trigger();
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Принтер не подключен или не доступен для приложения!");
  EXPECT_EQ(prompter_.Messages()[0].caption, "Ошибка");
  EXPECT_EQ(prompter_.Messages()[0].icon, PromptIcon::Error);
}

// No printer installed: the printer command opens the print dialog (which offers a
// PDF file) instead of saying that no printer is there.
TEST_F(PrintOutputTest, WithoutAPrinterThePrintDialogComesFirst) {
  printer_->Installed = false;
  ProgramSettings& program = w_->Settings().Program;
  program.CountPrintClient = 2;
  Action("dxBPrinterClient").trigger();
  const qint64 shown = Print().Form().Client.Picture.cacheKey();

  printer_->Copies = 0;  // cancelled: nothing printed, nothing said, nothing redrawn
  Action("BBInPrinter").trigger();
  EXPECT_EQ(printer_->Dialogs, 1);
  EXPECT_FALSE(QFile::exists(printer_->File));
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(Print().Form().Client.Picture.cacheKey(), shown);
  EXPECT_EQ(program.CountPrintClient, 2);

  // The dialog offers the sheet's copies; the copies chosen are the job's alone.
  printer_->Copies = 1;
  Action("dxBPrint").trigger();
  EXPECT_EQ(printer_->Dialogs, 2);
  EXPECT_EQ(printer_->ProposedFile, QDir::home().filePath("QuodrelStudioClient.pdf"));
  EXPECT_EQ(printer_->CopiesBefore, 2);
  EXPECT_EQ(program.CountPrintClient, 2);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(PdfPages(), 1);
  EXPECT_TRUE(PdfPage(1).contains("Факс"));

  // A destination that fails after the dialog is still reported. A document with a
  // file proposes its name.
  Doc(*w_).FileName = dir_.filePath("order.qdr");
  Doc(*w_).HasFileName = true;
  printer_->File = dir_.filePath("missing/sheet.pdf");
  Action("BBInPrinter").trigger();
  EXPECT_EQ(printer_->Dialogs, 3);
  EXPECT_EQ(printer_->ProposedFile, dir_.filePath("order.pdf"));
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Принтер не подключен или не доступен для приложения!");
}

TEST_F(PrintOutputTest, CopiesChosenInThePrintDialog) {
  ProgramSettings& program = w_->Settings().Program;
  program.UsePrintDialog = true;
  program.CountPrintProizv = 2;
  Action("dxBPrinterClient").trigger();

  printer_->Copies = 0;  // cancelled: nothing is printed
  Action("BBInPrinter").trigger();
  EXPECT_FALSE(QFile::exists(printer_->File));
  EXPECT_EQ(program.CountPrintClient, 1);

  printer_->Copies = 3;
  Action("BBInPrinter").trigger();
  EXPECT_EQ(printer_->CopiesBefore, 1);
  EXPECT_EQ(program.CountPrintClient, 3);
  EXPECT_EQ(program.CountPrintProizv, 3);
  EXPECT_EQ(printer_->CopiesPrinted, 3);
  EXPECT_TRUE(QFile::exists(printer_->File));
}

TEST_F(PrintOutputTest, PagesSavedAsPictures) {
  Action("dxBPrinterClient").trigger();
  prompter_.QueueFile(dir_.filePath("N5.jpg"));
  Action("BBFile").trigger();
  ASSERT_EQ(prompter_.Asked().size(), 1u);
  const FileRequest& asked = prompter_.Asked()[0].file;
  EXPECT_EQ(asked.fileName, "QuodrelStudioClient.jpg");
  EXPECT_EQ(asked.defaultSuffix, "jpg");
  EXPECT_TRUE(asked.confirmOverwrite);
  EXPECT_EQ(Files(), QStringList{"N5.jpg"});
  EXPECT_FALSE(Print().Outputs().PrintToFile());

  QFile::remove(dir_.filePath("N5.jpg"));
  AddShapes(25);
  Action("dxBPrinterClient").trigger();
  const QImage preview = Print().Form().Client.Picture;
  prompter_.QueueFile(dir_.filePath("N5.jpg"));
  Action("BBFile").trigger();
  EXPECT_EQ(Files(), (QStringList{"N51_2.jpg", "N52_2.jpg"}));
  EXPECT_EQ(QImage(dir_.filePath("N51_2.jpg")).size(), QSize(2381, 3367));
  // The preview is left as it was.
  EXPECT_EQ(Print().Form().Client.Picture, preview);

  // A cancelled dialog writes nothing.
  Action("BBFile").trigger();
  EXPECT_EQ(Files().size(), 2);
}

// The resolution a JPEG file's JFIF header gives: its unit (1 dots per inch) and
// its horizontal and vertical densities; all 0 without the header.
struct JfifDensity {
  int Unit = 0, X = 0, Y = 0;
  bool operator==(const JfifDensity&) const = default;
};
JfifDensity JfifDensityOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.read(64);
  const qsizetype at = bytes.indexOf(QByteArray("JFIF\0", 5));
  if (at < 0 || bytes.size() < at + 12) return {};
  const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  return {byte(at + 7), byte(at + 8) * 256 + byte(at + 9), byte(at + 10) * 256 + byte(at + 11)};
}

// The picture files say the resolution they are drawn at: 288 dots per inch for the
// client, art and installers' sheets (three times the preview's), 96 for the
// production sheets, so that a viewer shows an A4 page.
TEST_F(PrintOutputTest, PictureFilesCarryTheirResolution) {
  CeilingDocument& doc = Doc(*w_);
  doc.CurrentMaterial = std::make_unique<CMaterial>();
  doc.CurrentMaterial->Name = "Satin";
  doc.CurrentMaterial->Width = 320;
  doc.DopFormsContour = std::make_unique<CPointArray>(doc.Points.get());
  doc.Images->Add(std::make_unique<CImageEdit>());
  const struct {
    const char* button;
    const char* file;
    QSize size;
    int dotsPerInch;
  } cases[] = {
      {"dxBPrinterClient", "client.jpg", {2381, 3367}, 288},
      {"dxBPrinterArt", "art.jpg", {2381, 3367}, 288},
      {"dxBBPrintZakazProizv", "drawing.jpg", {793, 1122}, 96},
  };
  for (const auto& c : cases) {
    Action(c.button).trigger();
    ASSERT_TRUE(Action(c.button).isChecked()) << c.button;
    prompter_.QueueFile(dir_.filePath(c.file));
    Action("BBFile").trigger();
    const QImage page(dir_.filePath(c.file));
    EXPECT_EQ(page.size(), c.size) << c.file;
    EXPECT_EQ(JfifDensityOf(dir_.filePath(c.file)), (JfifDensity{1, c.dotsPerInch, c.dotsPerInch})) << c.file;
    // The pictures are drawn at 11339 and 3780 dots per metre; Qt's reader turns
    // the whole dots per inch back truncating: 11338 and 3779.
    const int dotsPerMeter = static_cast<int>(c.dotsPerInch * 100 / 2.54);
    EXPECT_EQ(page.dotsPerMeterX(), dotsPerMeter) << c.file;
    EXPECT_EQ(page.dotsPerMeterY(), dotsPerMeter) << c.file;
  }
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(PreviewSheetImage(CanvasTarget{96, true, 3.0}).dotsPerMeterX(), 11339);
  EXPECT_EQ(PreviewSheetImage().dotsPerMeterY(), 3780);
}

TEST_F(PrintOutputTest, APageThatCannotBeSavedIsReportedByName) {
  Action("dxBPrinterClient").trigger();
  const QImage preview = Print().Form().Client.Picture;
  Doc(*w_).FileName = dir_.filePath("order.tvr");
  Doc(*w_).HasFileName = true;
  prompter_.QueueFile(dir_.filePath("missing/N5.jpg"));
  Action("BBFile").trigger();
  EXPECT_EQ(prompter_.Asked()[0].file.fileName, dir_.filePath("order.jpg"));
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  // The file is named; the system's own reason is not shown.
  EXPECT_EQ(prompter_.Messages()[0].text, "Не удалось сохранить файл " + dir_.filePath("missing/N5.jpg") + "!");
  EXPECT_EQ(prompter_.Messages()[0].caption, "Ошибка");
  EXPECT_FALSE(Print().Outputs().PrintToFile());
  EXPECT_EQ(Print().Outputs().FileResolution(), 1.0);
  // The sheet draws as before: its fonts are back at the preview's sizes.
  Print().RedrawPrintPreview();
  EXPECT_EQ(Print().Form().Client.Picture, preview);
}

TEST_F(PrintOutputTest, WithAFilmTheLayoutIsMadeBeforeTheSheetIsDrawn) {
  CeilingDocument& doc = Doc(*w_);
  doc.CurrentMaterial = std::make_unique<CMaterial>();
  doc.CurrentMaterial->Name = "Satin";
  doc.CurrentMaterial->Width = 320;
  doc.CurrentColor = std::make_unique<CColorFactura>();
  doc.CurrentColor->Name = "Белый";
  doc.DopFormsContour = std::make_unique<CPointArray>(doc.Points.get());
  ASSERT_FALSE(doc.Cutting.IsRaskroyDone);
  const double perimeter = doc.Perimeter = 7;
  Action("dxBPrinterClient").trigger();
  EXPECT_TRUE(doc.Cutting.IsRaskroyDone);
  EXPECT_EQ(doc.Perimeter, perimeter);
  SaveShot(Print().Form().Client.Picture, "client-sheet-window-film");
}

TEST_F(PrintOutputTest, TheClientSheetInTheWindow) {
  AddShapes(25);
  w_->resize(1280, 900);
  w_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  EXPECT_EQ(Print().Form().PageLabel->text(), "Количество листов: 1/2");
  QTest::qWait(20);
  SaveShot(w_->grab().toImage(), "client-sheet-window");
  Print().Form().NextPage->click();
  SaveShot(Print().Form().Client.Picture, "client-sheet-window-page-2");
}

}  // namespace
}  // namespace quodrel::test
