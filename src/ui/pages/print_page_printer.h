#pragma once
// The printer side of the print page's output: how a printer is reached (the
// system's through its print dialog, or one a test gives), and a printer job as
// a page target of the sheets.

#include <QPainter>
#include <memory>

#include "print/sheet_canvas.h"
#include "print/sheet_output.h"

class QPrinter;
class QWidget;

namespace quodrel {

class PrinterAccess {
 public:
  virtual ~PrinterAccess() = default;
  // A printer for a new job.
  virtual std::unique_ptr<QPrinter> MakePrinter() = 0;
  // Shows the print dialog for the printer; false when it is cancelled.
  virtual bool ShowPrintDialog(QPrinter& printer, QWidget* parent) = 0;
  // Whether any printer is installed; without one the print dialog offers a PDF file.
  virtual bool PrinterInstalled() const = 0;
};

// The system's default printer and its print dialog.
class SystemPrinterAccess : public PrinterAccess {
 public:
  std::unique_ptr<QPrinter> MakePrinter() override;
  bool ShowPrintDialog(QPrinter& printer, QWidget* parent) override;
  bool PrinterInstalled() const override;
};

// One printer job. The sheet is laid out as the preview lays it out, at the
// preview's pixels per inch, and the painter scales that layout to the printer's
// resolution: the printed page has the preview's text widths, line breaks and
// pens. The drawing starts at the corner of the printable area; the offsets of
// that corner and the ratio of the paper to the preview picture are given in the
// layout's pixels.
class PrinterPageTarget : public PageTarget {
 public:
  // previewSize: the size of the preview picture the scales are taken from.
  PrinterPageTarget(QPrinter& printer, QSize previewSize);
  ~PrinterPageTarget() override;

  // Starts the job; false when the printer cannot be used.
  bool Begin();
  // Ends the job; false when it failed.
  bool End();

  SheetRenderArgs Args() const override { return args_; }
  SheetCanvas& BeginPage(int page) override;
  bool EndPage(int page, int count) override;

 private:
  QPrinter& printer_;
  QPainter painter_;
  CanvasTarget target_;
  double scale_ = 1.0;  // printer pixels per layout pixel
  QPoint origin_;       // the printable area's corner, printer pixels
  SheetRenderArgs args_;
  std::unique_ptr<PainterSheetCanvas> canvas_;
  bool failed_ = false;
};

}  // namespace quodrel
