#pragma once
// The outputs of the print page: the shown sheet on the printer or as JPEG
// pictures, the drawing sheet's pictures, and the drawing on the clipboard.

#include <QString>
#include <memory>

#include "ui/pages/print_page_printer.h"

namespace quodrel {

class PrintPage;
struct PageContext;

class PrintOutputs {
 public:
  PrintOutputs(PrintPage& page, PageContext& context);
  ~PrintOutputs();

  // The printer the printer command uses (the system's, through the print dialog,
  // unless replaced).
  void SetPrinterAccess(std::unique_ptr<PrinterAccess> access) { printer_ = std::move(access); }
  // Set only while the file command draws its pages: the pages are drawn for a
  // picture file at that resolution factor.
  bool PrintToFile() const { return printToFile_; }
  double FileResolution() const { return fileResolution_; }

  // Prints every page of the shown sheet ("На принтер", and the print button itself).
  void PrintSheet();
  // Saves every page of the shown sheet as a JPEG picture ("В файл").
  void SaveSheetAsPictures();
  // Saves the drawing sheet's pages as JPEG pictures, each in its own file.
  void SaveDrawingPictures();
  // Copies the ceiling drawing to the clipboard.
  void CopyDrawing();

 private:
  PrintPage& page_;
  PageContext& ctx_;
  std::unique_ptr<PrinterAccess> printer_;
  bool printToFile_ = false;
  double fileResolution_ = 1.0;
  QString pictureFileName_ = QStringLiteral("Image");  // the picture dialog's last name
};

}  // namespace quodrel
