#pragma once
// The pages of a sheet saved as JPEG pictures at the preview's resolution: as many
// pages as the sheet has on that picture, each on a white A4 bitmap.

#include <QString>
#include <QStringList>

#include "platform/safe_save.h"
#include "print/sheet_renderer.h"

namespace quodrel {

// The quality of the saved drawing pictures.
inline constexpr int kDrawingPictureQuality = 90;

// The file of page (from 0) of count: the path itself for a single page; else the
// path without its extension (only a real one: a dot after the last slash), the
// page number from 1, "_", the count and ".jpg".
QString PagePictureName(const QString& path, int page, int count);

struct SheetPicturesOutcome {
  QStringList Saved;                        // the files written, in page order
  QString FailedName;                       // the page's file that could not be written (the rest is not tried)
  SaveFailure Failure = SaveFailure::None;  // and why
};

// Draws every page of the sheet on a white A4 bitmap of the target and saves it.
// Nothing is written when the sheet reports no page.
SheetPicturesOutcome SaveSheetPictures(const SheetRenderer& renderer, const SheetContext& context, const QString& path,
                                       int quality = kDrawingPictureQuality, const CanvasTarget& target = {});

}  // namespace quodrel
