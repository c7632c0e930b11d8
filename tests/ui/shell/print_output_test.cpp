// The print page's outputs in the main window: the client sheet printed through
// a printer (a PDF file here) and saved as JPEG pages.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "../../drawing/drawing_test_rooms.h"
#include "../../print/print_fixture.h"
#include "main_window_fixture.h"
#include "ui/pages/print_page.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel::test {
namespace {

// A printer that writes a PDF file; its print dialog chooses a number of copies
// or is cancelled. What the job was given is kept when the printer goes.
struct PdfPrinter : PrinterAccess {
  // A QPrinter that writes back to its PdfPrinter when it is destroyed: the copy count and
  // document name it was given land in CopiesPrinted and DocName. Tests can then read them after
  // the print code has dropped the printer, so the owner must outlive every Job.
  struct Job : QPrinter {
    explicit Job(PdfPrinter& owner) : QPrinter(QPrinter::HighResolution), owner(owner) {}
    ~Job() override {
      owner.CopiesPrinted = copyCount();
      owner.DocName = docName();
    }
    PdfPrinter& owner;
  };

  explicit PdfPrinter(QString file) : File(std::move(file)) {}
  // Each call builds a fresh high-resolution A4 PDF job. File is read at this moment, so changing
  // File before a print sends the output elsewhere; the failure test relies on this.
  std::unique_ptr<QPrinter> MakePrinter() override {
    auto printer = std::make_unique<Job>(*this);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(File);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
  }
  // Counts each opening and records the copy count the print code set before the dialog. Copies of
  // zero or less acts as Cancel and leaves the printer's copy count untouched.
  bool ShowPrintDialog(QPrinter& printer, QWidget*) override {
    ++Dialogs;
    CopiesBefore = printer.copyCount();
    if (Copies <= 0) return false;
    printer.setCopyCount(Copies);
    return true;
  }
  QString File;
  int Copies = 1;  // 0: the dialog is cancelled
  int Dialogs = 0;
  // CopiesPrinted and DocName stay 0 and empty until a Job is destroyed; only the Job destructor
  // sets them.
  int CopiesBefore = 0;
  int CopiesPrinted = 0;
  QString DocName;
};

// What a poppler tool prints for the file.
QString Poppler(const char* tool, const QStringList& arguments) {
  // Waits at most 30 s. A tool that fails or times out yields whatever it wrote, possibly nothing,
  // so checks fail on the text rather than here.
  QProcess process;
  process.start(QString::fromLatin1(tool), arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

class PrintOutputTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // The page-count and text checks depend on poppler's tools being installed.
    ASSERT_FALSE(QStandardPaths::findExecutable("pdfinfo").isEmpty()) << "poppler-utils: run scripts/setup.sh";
    w_ = Start();
    CeilingDocument& doc = Doc(*w_);
    // A 400 by 350 room with the line AC. Its contour becomes the result contour so the client
    // sheet has something to draw.
    PlaceRoom(doc, {{"A", 0, 0}, {"B", 0, 350}, {"C", 400, 350}, {"D", 400, 0}}, {"AC"});
    doc.ResultContour = std::make_unique<CPointArray>(doc.Points.get());
    doc.Order.Ribbon.NumZakaz = "N5";
    // Ownership of the printer passes to the print page. printer_ stays valid only while w_ lives.
    auto printer = std::make_unique<PdfPrinter>(dir_.filePath("sheet.pdf"));
    printer_ = printer.get();
    Print().SetPrinterAccess(std::move(printer));
  }

  PrintPage& Print() { return w_->PageOf<PrintPage>(); }
  QAction& Action(const char* name) { return w_->Ribbon()->RequireAction(QString::fromLatin1(name)); }
  // Each shape is a 50 cut rectangle at A. Twenty-five of them push the client sheet onto a second
  // page, as the "1/2" label in the tests shows.
  void AddShapes(int n) {
    for (int i = 0; i < n; ++i) Doc(*w_).DopForms->Add(std::make_unique<CFigure>("A", tfRect, epCut, 50));
  }
  QString PdfPage(int page) {
    return Poppler("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout",
                                 printer_->File, "-"});
  }
  // mid(6) skips the six-character "Pages:" label. The result is -1 when the line is absent, for
  // example when no PDF was written.
  int PdfPages() {
    const QString info = Poppler("pdfinfo", {printer_->File});
    for (const QString& line : info.split('\n'))
      if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
  }
  QStringList Files() { return QDir(dir_.path()).entryList({"*.jpg"}, QDir::Files, QDir::Name); }

  // Members are destroyed in reverse order, so the window goes before the temporary folder is
  // removed.
  QTemporaryDir dir_;
  std::unique_ptr<TfmMain> w_;
  PdfPrinter* printer_ = nullptr;
};

TEST_F(PrintOutputTest, TheOutputsAreCommands) {
  // These three outputs must not be toggles: each trigger performs one output.
  for (const char* name : {"dxBPrint", "BBInPrinter", "BBFile"}) EXPECT_FALSE(Action(name).isCheckable()) << name;
}

// The preview is moved to the second page before printing. This checks that printing still outputs
// every page from the first and then resets the preview to page 0. Only the second page carries
// the "2 из 2" marker, and the sides table appears on the first page only.
TEST_F(PrintOutputTest, BothPagesArePrintedAndThePreviewGoesBackToTheFirst) {
  AddShapes(25);
  Action("dxBPrinterClient").trigger();
  EXPECT_EQ(Print().Form().LNumPage->text(), "Количество листов: 1/2");
  ASSERT_TRUE(Print().Form().cxBNext->isEnabled());
  Print().Form().cxBNext->click();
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
  EXPECT_EQ(Print().Form().LNumPage->text(), "Количество листов: 1/2");
  EXPECT_TRUE(Print().Form().cxBNext->isEnabled());
}

// The plain print command outputs only the sheet's first page, without a page-of marker.
TEST_F(PrintOutputTest, ThePrintButtonItselfPrintsOnePage) {
  Action("dxBPrinterClient").trigger();
  Action("dxBPrint").trigger();
  EXPECT_EQ(PdfPages(), 1);
  EXPECT_FALSE(PdfPage(1).contains(" из "));
}

// The PDF goes into a subfolder that does not exist, so the job cannot open its file. That must
// produce exactly one error prompt.
TEST_F(PrintOutputTest, APrinterThatFailsIsReported) {
  printer_->File = dir_.filePath("missing/sheet.pdf");
  Action("dxBPrinterClient").trigger();
  Action("BBInPrinter").trigger();
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Принтер не подключен или не доступен для приложения!");
  EXPECT_EQ(prompter_.Messages()[0].caption, "Ошибка");
  EXPECT_EQ(prompter_.Messages()[0].icon, PromptIcon::Error);
}

// The cancelled dialog writes no file and leaves the client count at 1. Choosing 3 copies then
// stores 3 in both the client count and the production count, replacing its 2.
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

// A one-page sheet is saved under the chosen name as it is. A two-page sheet inserts page number,
// underscore and page count before the suffix: N5 becomes N51_2 and N52_2.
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
  EXPECT_FALSE(Print().PrintToFile());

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

// Because the design has a file name, the proposed picture name is the design's path with its
// suffix replaced: order.tvr becomes order.jpg. After the failure, saving to file is switched off
// and the resolution factor returns to 1.0.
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
  EXPECT_FALSE(Print().PrintToFile());
  EXPECT_EQ(Print().FileResolution(), 1.0);
  // The sheet draws as before: its fonts are back at the preview's sizes.
  Print().RedrawPrintPreview();
  EXPECT_EQ(Print().Form().Client.Picture, preview);
}

// A film 320 wide is chosen while no cutting layout exists. Opening the client sheet must run the
// layout first, yet leave the perimeter of 7 set here unchanged.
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

// Here no client-sheet command is triggered: choosing the print tab alone builds the sheet. The
// short wait lets pending paints finish before the window is grabbed.
TEST_F(PrintOutputTest, TheClientSheetInTheWindow) {
  AddShapes(25);
  w_->resize(1280, 900);
  w_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  EXPECT_EQ(Print().Form().LNumPage->text(), "Количество листов: 1/2");
  QTest::qWait(20);
  SaveShot(w_->grab().toImage(), "client-sheet-window");
  Print().Form().cxBNext->click();
  SaveShot(Print().Form().Client.Picture, "client-sheet-window-page-2");
}

}  // namespace
}  // namespace quodrel::test
