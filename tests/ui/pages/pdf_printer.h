#pragma once
// A printer for the print page's tests that writes a PDF file, and poppler's tools
// to read the file back.

#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

#include "ui/pages/print_page_printer.h"

namespace quodrel::test {

// A printer that writes a PDF file; its print dialog chooses a number of copies
// or is cancelled. Installed false: the system knows no printer. What the job was
// given is kept when the printer goes.
struct PdfPrinter : PrinterAccess {
  struct Job : QPrinter {
    explicit Job(PdfPrinter& owner) : QPrinter(QPrinter::HighResolution), owner(owner) {}
    ~Job() override {
      owner.CopiesPrinted = copyCount();
      owner.DocName = docName();
    }
    PdfPrinter& owner;
  };

  explicit PdfPrinter(QString file) : File(std::move(file)) {}
  std::unique_ptr<QPrinter> MakePrinter() override {
    auto printer = std::make_unique<Job>(*this);
    // Without a printer the dialog chooses the file (ShowPrintDialog).
    if (Installed) {
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(File);
    }
    printer->setPageSize(QPageSize(QPageSize::A4));
    if (Resolution > 0) printer->setResolution(Resolution);
    return printer;
  }
  bool ShowPrintDialog(QPrinter& printer, QWidget*) override {
    ++Dialogs;
    CopiesBefore = printer.copyCount();
    ProposedFile = printer.outputFileName();
    if (Copies <= 0) return false;
    printer.setCopyCount(Copies);
    if (!Installed) printer.setOutputFileName(File);
    return true;
  }
  bool PrinterInstalled() const override { return Installed; }
  QString File;
  int Resolution = 0;  // dots per inch; 0: the printer's high resolution
  bool Installed = true;
  int Copies = 1;  // 0: the dialog is cancelled
  int Dialogs = 0;
  int CopiesBefore = 0;
  int CopiesPrinted = 0;
  QString DocName;
  QString ProposedFile;  // the output file the dialog was given
};

// What a poppler tool prints for the file.
inline QString Poppler(const char* tool, const QStringList& arguments) {
  QProcess process;
  process.start(QString::fromLatin1(tool), arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a page (from 1) of a PDF file, laid out as printed.
inline QString PdfPageText(const QString& file, int page) {
  return Poppler("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", file, "-"});
}

// The number of pages of a PDF file; -1 when it cannot be read.
inline int PdfPageCount(const QString& file) {
  const QString info = Poppler("pdfinfo", {file});
  for (const QString& line : info.split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

}  // namespace quodrel::test
