/*
 * Draws a sheet's pages onto a page target and names the JPEG files. OutputSheet learns the page
 * count from the renderer after each page, and it keeps going until that count is reached or the
 * target refuses a page. JpegPageTarget reuses one white page image for every page. It gives each
 * page a new painter and canvas in BeginPage and saves the image in EndPage after releasing them.
 */
#include "print/sheet_output.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "print/sheet_canvas.h"

namespace quodrel {

namespace {

constexpr int kJpegQuality = 70;
constexpr char kJpegSuffix[] = ".jpg";

}  // namespace

int OutputSheet(const SheetRenderer& renderer, const SheetContext& sheet, PageTarget& target) {
  int count = 1;
  int kept = 0;
  // count starts at 1, so page 0 is always drawn; a renderer that reports 3 pages drives pages 0
  // to 2. EndPage gets at least page + 1, so a count below the pages drawn still covers the
  // current page.
  for (int page = 0; page < count; ++page) {
    SheetRenderArgs args = target.Args();
    args.Page = page;
    args.Preview = false;
    const SheetPageState state = renderer(sheet, target.BeginPage(page), args);
    count = state.PageCount;
    if (!target.EndPage(page, std::max(count, page + 1))) break;
    ++kept;
  }
  return kept;
}

double FileResolutionOf(int printType) { return IsProductionSheet(printType) ? 1.0 : 3.0; }

QString PageFileName(const QString& chosen, int page, int count) {
  if (count <= 1) return chosen;
  QString base = chosen;
  // Example: "plan.JPG" as page 1 of 3 gives "plan2_3.jpg".
  if (base.endsWith(QLatin1String(kJpegSuffix), Qt::CaseInsensitive)) base.chop(4);
  return base + QString::number(page + 1) + QLatin1Char('_') + QString::number(count) + QLatin1String(kJpegSuffix);
}

QString DefaultPictureName(bool hasFileName, const QString& fileName, int printType) {
  if (hasFileName) {
    const QFileInfo file(fileName);
    // completeBaseName drops only the last extension, so "a.b.qdr" becomes "a.b.jpg" in the same
    // folder; a name without an extension is kept whole.
    const QString base = file.suffix().isEmpty() ? file.fileName() : file.completeBaseName();
    return file.dir().filePath(base + QLatin1String(kJpegSuffix));
  }
  const char* word = "TableXY";
  switch (printType) {
    case kPrintClient: word = "Client"; break;
    case kPrintArt: word = "Art"; break;
    case kPrintMontage: word = "Montage"; break;
    case kPrintCut:
    case kPrintStrips:
    case kPrintUnified:
    case kPrintDrawing: word = "Proizv"; break;
    default: break;
  }
  return QStringLiteral("QuodrelStudio") + QLatin1String(word) + QLatin1String(kJpegSuffix);
}

// ---------------------------------------------------------------- JPEG files

JpegPageTarget::JpegPageTarget(const QString& chosenName, double fileResolution)
    : chosen_(chosenName), target_{kPreviewPixelsPerInch, true, fileResolution} {
  page_ = PreviewSheetImage(target_);
}

JpegPageTarget::~JpegPageTarget() {
  // The canvas holds a reference to the painter, so it is released first.
  canvas_.reset();
  painter_.reset();
}

SheetCanvas& JpegPageTarget::BeginPage(int) {
  // The previous page's canvas and painter are released before the image is whitened and given a
  // new painter.
  canvas_.reset();
  painter_.reset();
  page_.fill(Qt::white);
  painter_ = std::make_unique<QPainter>(&page_);
  canvas_ = std::make_unique<PainterSheetCanvas>(*painter_, target_);
  return *canvas_;
}

bool JpegPageTarget::EndPage(int page, int count) {
  // Releasing the painter ends painting on the image before it is converted and saved. RGB32 drops
  // the alpha channel, which JPEG cannot keep.
  canvas_.reset();
  painter_.reset();
  const QString name = PageFileName(chosen_, page, count);
  if (!SaveImageAtomically(name, page_.convertToFormat(QImage::Format_RGB32), "jpeg", kJpegQuality, nullptr,
                           &failure_)) {
    // failure_ has been filled by the save; returning false stops OutputSheet at this page.
    failedName_ = name;
    return false;
  }
  written_ << name;
  return true;
}

}  // namespace quodrel
