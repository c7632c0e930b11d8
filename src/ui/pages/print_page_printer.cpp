#include "ui/pages/print_page_printer.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace quodrel {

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

}  // namespace quodrel
