/*
 * Renders each page of a sheet onto a fresh preview-sized bitmap and saves it as a JPEG. The page
 * count is known only after the first page is rendered, so the loop starts with one page and then
 * adopts the count that page reports.
 */
#include "production/sheet_pictures.h"

#include <QPainter>

#include "print/sheet_canvas.h"

namespace quodrel {

// Example: "out/plan.jpg" with page 1 of 3 gives "out/plan2_3.jpg". In "out.d/plan" the dot comes
// before the last slash, so the whole path is kept: "out.d/plan2_3.jpg".
QString PagePictureName(const QString& path, int page, int count) {
  if (count <= 1) return path;
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  const QString base = dot > slash + 1 ? path.left(dot) : path;
  return base + QString::number(page + 1) + QLatin1Char('_') + QString::number(count) + QStringLiteral(".jpg");
}

SheetPicturesOutcome SaveSheetPictures(const SheetRenderer& renderer, const SheetContext& context, const QString& path,
                                       int quality, const CanvasTarget& target) {
  SheetPicturesOutcome out;
  SheetRenderArgs args;
  args.Preview = false;
  int count = 1;
  for (int page = 0; page < count; ++page) {
    QImage picture = PreviewSheetImage(target);
    {
      QPainter painter(&picture);
      PainterSheetCanvas canvas(painter, target);
      args.Page = page;
      const SheetPageState state = renderer(context, canvas, args);
      // Only the first page's reported count is used; later pages cannot change it.
      if (page == 0) count = state.PageCount;
    }
    // A count of 0 stops the loop before anything is saved.
    if (count <= 0) break;
    const QString name = PagePictureName(path, page, count);
    // Saving stops at the first failure, and the failing name and reason are recorded in the
    // outcome.
    if (!SaveImageAtomically(name, picture.convertToFormat(QImage::Format_RGB32), "jpg", quality, nullptr,
                             &out.Failure)) {
      out.FailedName = name;
      break;
    }
    out.Saved << name;
  }
  return out;
}

}  // namespace quodrel
