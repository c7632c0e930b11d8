/*
 * Reaches the system printer through Qt's printer and print dialog, and prints a sheet as a page
 * target. The constructor works out the scale from layout pixels to printer pixels and the corner
 * of the printable area. Begin opens the painter on the printer. Each BeginPage moves to a new
 * printer page after the first and sets the painter's transform to that corner and scale. End
 * closes the painter, and it fails if any page change failed.
 */
#include "ui/pages/print_page_printer.h"

#include <QPageLayout>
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
  // The painter's origin is the paper's corner; the unprintable margins (none on a
  // PDF file) move it to the printable area's.
  printer_.setFullPage(true);
  target_.ScaledToPrinter = true;
  const int resolution = printer_.resolution();
  // A printer resolution of 0 or less falls back to 1; otherwise, for example, 600 printer dpi
  // over a 100 ppi layout gives a scale of 6.
  scale_ = resolution > 0 ? static_cast<double>(resolution) / target_.PixelsPerInch : 1.0;
  target_.DeviceScale = scale_;
  QPageLayout printable = printer_.pageLayout();
  // With the margins set to the printer's minimum, the paint rectangle's top-left is the printable
  // corner in printer pixels, and it is 0,0 when there are no margins.
  printable.setMargins(printable.minimumMargins());
  origin_ = printable.paintRectPixels(resolution).topLeft();
  // The paper is taken back into layout pixels, so the preview ratios and offsets share the
  // layout's units.
  const QSizeF paper = printer_.paperRect(QPrinter::DevicePixel).size() / scale_;
  args_.ScaleX = previewSize.width() > 0 ? paper.width() / previewSize.width() : 1.0;
  args_.ScaleY = previewSize.height() > 0 ? paper.height() / previewSize.height() : 1.0;
  args_.OffsetX = qRound(origin_.x() / scale_);
  args_.OffsetY = qRound(origin_.y() / scale_);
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
  // Page 0 is the one the painter opened; a failed page change is only recorded, and it comes back
  // from EndPage and End.
  if (page > 0 && !printer_.newPage()) failed_ = true;
  // The transform is reset before each page so the translation and scale do not build up from page
  // to page.
  painter_.resetTransform();
  painter_.translate(origin_);
  painter_.scale(scale_, scale_);
  canvas_ = std::make_unique<PainterSheetCanvas>(painter_, target_);
  return *canvas_;
}

bool PrinterPageTarget::EndPage(int, int) {
  canvas_.reset();
  return !failed_;
}

}  // namespace quodrel
