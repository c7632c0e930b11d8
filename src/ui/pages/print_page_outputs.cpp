#include "ui/pages/print_page_outputs.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>

#include "art/art_renderer.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "print/clipboard_picture.h"
#include "print/print_inputs.h"
#include "production/sheet_pictures.h"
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

PrintOutputs::PrintOutputs(PrintPage& page, PageContext& context) : page_(page), ctx_(context) {}

PrintOutputs::~PrintOutputs() = default;

void PrintOutputs::PrintSheet() {
  printToFile_ = false;
  const int type = page_.sheets_.Pressed();
  const SheetRenderer* renderer = page_.renderers_.Find(type);
  // Sheets without content print nothing, not blank pages.
  if (!renderer) return;
  ProgramSettings& program = ctx_.Settings.Program;
  const auto failed = [this] {
    ctx_.Host.Prompt().Error(ctx_.Tables.Messages.GetText(kMessageNoPrinter),
                             ctx_.Tables.Captions.GetText(kCaptionError));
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

  page_.BringLayoutUpToDate(type);
  if (!ctx_.Editor.Document().ResultContour) return;
  const QImage& preview = (IsProductionSheet(type) ? page_.form_.Production : page_.form_.Client).Picture;
  PrinterPageTarget target(*printer, preview.isNull() ? PreviewSheetImage().size() : preview.size());
  if (!target.Begin()) return failed();
  OutputSheet(*renderer, page_.Context(), target);
  if (!target.End()) return failed();
  page_.RenderPrintPreview(type);
}

void PrintOutputs::SaveSheetAsPictures() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  const int type = page_.sheets_.Pressed();
  FileRequest request;
  request.mode = FileRequest::Mode::Save;
  request.fileName = DefaultPictureName(doc.HasFileName, doc.FileName, type);
  request.filter = QStringLiteral("JPEG (*.jpg)");
  request.defaultSuffix = QStringLiteral("jpg");
  request.confirmOverwrite = true;
  const std::optional<QString> chosen = ctx_.Host.Prompt().AskFile(request);
  if (!chosen) return;

  const SheetRenderer* renderer = page_.renderers_.Find(type);
  if (!renderer) return;
  page_.BringLayoutUpToDate(type);
  if (!ctx_.Editor.Document().ResultContour) return;
  // The file mode ends with the command, whatever happens while the pages are drawn.
  struct FileMode {
    PrintOutputs& outputs;
    ~FileMode() {
      outputs.printToFile_ = false;
      outputs.fileResolution_ = 1.0;
    }
  } mode{*this};
  printToFile_ = true;
  fileResolution_ = FileResolutionOf(type);
  JpegPageTarget target(*chosen, fileResolution_);
  OutputSheet(*renderer, page_.Context(), target);
  if (!target.FailedName().isEmpty()) ctx_.Host.ReportSaveFailure(target.FailedName(), target.Failure());
}

void PrintOutputs::SaveDrawingPictures() {
  FileRequest request;
  request.mode = FileRequest::Mode::Save;
  request.fileName = pictureFileName_;
  request.filter = QStringLiteral("JPEG (*.jpg)");
  request.defaultSuffix = QStringLiteral("jpg");
  request.confirmOverwrite = false;
  const std::optional<QString> path = ctx_.Host.Prompt().AskFile(request);
  if (!path) return;
  pictureFileName_ = *path;
  if (!ctx_.Editor.Document().ResultContour) return;
  const SheetRenderer* sheet = page_.renderers_.Find(kPrintDrawing);
  if (!sheet) return;
  page_.UpdateProductionLayout();
  // Every page the picture needs, each in its own file.
  const SheetPicturesOutcome out = SaveSheetPictures(*sheet, page_.Context(), *path);
  if (!out.FailedName.isEmpty()) ctx_.Host.ReportSaveFailure(out.FailedName, out.Failure);
}

void PrintOutputs::CopyDrawing() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  if (!doc.ResultContour) return;
  const SheetContext sheet = page_.Context();
  const QImage picture = DrawingClipboardImage(CeilingInputOf(doc, ctx_.Settings.Program, sheet.Switches, page_.art_));
  if (!picture.isNull()) QGuiApplication::clipboard()->setImage(picture);
}

}  // namespace quodrel
