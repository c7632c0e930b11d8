#pragma once
// Sending a sheet to an output: every page drawn by the sheet's renderer on a
// page target (a printer job, a series of picture files), the page count decided
// on the target itself as the pages are drawn; and the names of picture files.

#include <QImage>
#include <QString>
#include <memory>

#include "platform/safe_save.h"
#include "print/sheet_renderer.h"

class QPainter;

namespace quodrel {

class PainterSheetCanvas;

// Where the pages go. The output draws page 0, 1, ... on the canvas each
// BeginPage gives, and ends each page with the count known after drawing it.
class PageTarget {
 public:
  virtual ~PageTarget() = default;
  // The scales and offsets of the renderer's arguments (the page is set by the
  // output).
  virtual SheetRenderArgs Args() const = 0;
  // The canvas of page p (a new page after the first).
  virtual SheetCanvas& BeginPage(int page) = 0;
  // Page p is drawn and the sheet has count pages; false when it cannot be kept
  // (the output stops there).
  virtual bool EndPage(int page, int count) = 0;
};

// Draws every page of the sheet on the target; returns the number of pages kept.
int OutputSheet(const SheetRenderer& renderer, const SheetContext& sheet, PageTarget& target);

// The resolution factor of picture files: three times the preview's for the
// client, installers' and art sheets, the preview's for the production sheets.
double FileResolutionOf(int printType);

// The name of page p's file: the chosen name for a one-page sheet; otherwise the
// chosen name without a ".jpg" ending (any case), the page number from 1, "_",
// the page count and ".jpg".
QString PageFileName(const QString& chosen, int page, int count);

// The name the save dialog proposes: the project's file name with ".jpg" for its
// extension; without a file, "QuodrelStudio" and a word for the sheet (printType
// -1: no sheet button is down) with ".jpg".
QString DefaultPictureName(bool hasFileName, const QString& fileName, int printType);

// JPEG page files: each page drawn on a white bitmap of the A4 size at the file's
// resolution and written with quality 70.
class JpegPageTarget : public PageTarget {
 public:
  JpegPageTarget(const QString& chosenName, double fileResolution);
  ~JpegPageTarget() override;

  SheetRenderArgs Args() const override { return {}; }
  SheetCanvas& BeginPage(int page) override;
  bool EndPage(int page, int count) override;

  const CanvasTarget& Target() const { return target_; }
  // The files written, in order; the file that could not be written and why.
  const QStringList& Written() const { return written_; }
  const QString& FailedName() const { return failedName_; }
  SaveFailure Failure() const { return failure_; }

 private:
  QString chosen_;
  CanvasTarget target_;
  QImage page_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<PainterSheetCanvas> canvas_;
  QStringList written_;
  QString failedName_;
  SaveFailure failure_ = SaveFailure::None;
};

}  // namespace quodrel
