#include "ui/pages/print_page_output.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"
#include "ui/pages/print_page.h"

namespace quodrel {

namespace {

constexpr int kMessageNoPrinter = 18;  // IDS_194
constexpr int kCaptionError = 4;       // IDS_171
constexpr int kTextDocument = 15;      // IDS_326 "Документ"

// The PDF file the print dialog proposes when no printer is installed: the name the
// pictures of the sheet would get, ending in ".pdf", in the home folder for a
// document without a file.
QString DefaultPdfName(const CeilingDocument& doc, int printType) {
  QString name = DefaultPictureName(doc.HasFileName, doc.FileName, printType);
  name.chop(4);  // ".jpg"
  name += QStringLiteral(".pdf");
  return QFileInfo(name).isRelative() ? QDir::home().filePath(name) : name;
}

}  // namespace

// ---------------------------------------------------------------- the printer

std::unique_ptr<QPrinter> SystemPrinterAccess::MakePrinter() {
  return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

bool SystemPrinterAccess::ShowPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool SystemPrinterAccess::PrinterInstalled() const { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

PrinterPageTarget::PrinterPageTarget(QPrinter& printer, QSize previewSize) : printer_(printer) {
  const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
  const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
  target_.PixelsPerInch = printer.resolution();
  args_.ScaleX = previewSize.width() > 0 ? static_cast<double>(paper.width()) / previewSize.width() : 1.0;
  args_.ScaleY = previewSize.height() > 0 ? static_cast<double>(paper.height()) / previewSize.height() : 1.0;
  args_.OffsetX = page.left() - paper.left();
  args_.OffsetY = page.top() - paper.top();
}

PrinterPageTarget::~PrinterPageTarget() {
  canvas_.reset();
  if (painter_.isActive()) painter_.end();
}

bool PrinterPageTarget::Begin() { return painter_.begin(&printer_); }

bool PrinterPageTarget::End() {
  canvas_.reset();
  return painter_.end() && !failed_;
}

SheetCanvas& PrinterPageTarget::BeginPage(int page) {
  canvas_.reset();
  if (page > 0 && !printer_.newPage()) failed_ = true;
  canvas_ = std::make_unique<PainterSheetCanvas>(painter_, target_);
  return *canvas_;
}

bool PrinterPageTarget::EndPage(int, int) {
  canvas_.reset();
  return !failed_;
}

// ---------------------------------------------------------------- the commands

void PrintPage::BBInPrinterClick() {
  printToFile_ = false;
  const int type = PressedSheet();
  const SheetRenderer* renderer = renderers_.Find(type);
  // Sheets without content print nothing, not blank pages.
  if (!renderer) return;
  ProgramSettings& program = ctx_.Settings.Program;
  const auto failed = [this] {
    ctx_.Host.Prompt().Error(ctx_.Tables.Messages.GetText(kMessageNoPrinter), ctx_.Tables.Captions.GetText(kCaptionError));
  };
  if (!printer_) printer_ = std::make_unique<SystemPrinterAccess>();
  std::unique_ptr<QPrinter> printer = printer_->MakePrinter();
  if (!printer) return failed();
  if (program.UsePrintDialog) {
    printer->setCopyCount(1);
    if (!printer_->ShowPrintDialog(*printer, &ctx_.Window)) return;
    program.CountPrintClient = program.CountPrintProizv = printer->copyCount();
  }
  printer->setCopyCount(type == kPrintClient ? program.CountPrintClient : program.CountPrintProizv);
  // With no printer installed the print dialog comes all the same: it offers to
  // print into a PDF file, named as the pictures of the sheet would be. The copies
  // chosen there are this job's alone.
  if (!program.UsePrintDialog && !printer_->PrinterInstalled()) {
    if (printer->outputFileName().isEmpty()) printer->setOutputFileName(DefaultPdfName(ctx_.Editor.Document(), type));
    if (!printer_->ShowPrintDialog(*printer, &ctx_.Window)) return;
  }
  printer->setDocName(ctx_.Tables.LangTexts[kTextDocument] + QStringLiteral(" Quodrel Studio"));

  BringLayoutUpToDate(type);
  if (!ctx_.Editor.Document().ResultContour) return;
  const QImage& preview = (IsProductionSheet(type) ? form_.Proizv : form_.Client).Picture;
  PrinterPageTarget target(*printer, preview.isNull() ? PreviewSheetImage().size() : preview.size());
  if (!target.Begin()) return failed();
  OutputSheet(*renderer, Context(), target);
  if (!target.End()) return failed();
  RenderPrintPreview(type);
}

void PrintPage::BBFileClick() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  const int type = PressedSheet();
  FileRequest request;
  request.mode = FileRequest::Mode::Save;
  request.fileName = DefaultPictureName(doc.HasFileName, doc.FileName, type);
  request.filter = QStringLiteral("JPEG (*.jpg)");
  request.defaultSuffix = QStringLiteral("jpg");
  request.confirmOverwrite = true;
  const std::optional<QString> chosen = ctx_.Host.Prompt().AskFile(request);
  if (!chosen) return;

  const SheetRenderer* renderer = renderers_.Find(type);
  if (!renderer) return;
  BringLayoutUpToDate(type);
  if (!ctx_.Editor.Document().ResultContour) return;
  // The file mode ends with the command, whatever happens while the pages are drawn.
  struct FileMode {
    PrintPage& page;
    ~FileMode() {
      page.printToFile_ = false;
      page.fileResolution_ = 1.0;
    }
  } mode{*this};
  printToFile_ = true;
  fileResolution_ = FileResolutionOf(type);
  JpegPageTarget target(*chosen, fileResolution_);
  OutputSheet(*renderer, Context(), target);
  if (!target.FailedName().isEmpty()) ctx_.Host.ReportSaveFailure(target.FailedName(), target.Failure());
}

}  // namespace quodrel
