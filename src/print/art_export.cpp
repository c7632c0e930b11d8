/*
 * Exports the art as raster files: either one picture of the whole ceiling, or one picture per
 * sheet cut from a single rendering. Both paths first ask for a name and build the drawing and its
 * box. They then ask once before replacing any existing file. Next they render, add the caption
 * when the setting asks for it, and save each file atomically. Last, they report a reduced size
 * and every file that was not written. The outcome records a cancellation, the written and failed
 * files, and whether the picture was reduced.
 */
#include "print/art_export.h"

#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

#include "art/art_renderer.h"
#include "model/ceiling_document.h"
#include "platform/prompter.h"
#include "platform/safe_save.h"
#include "print/art_export_render.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"

namespace quodrel {

namespace {

// The 2 cm of film kept off the sheet's edges or taken from its neighbours.
constexpr double kGripCm = 2;
// The caption size of the whole picture.
constexpr int kCaptionPoints = 10;

// The caption of every question, information and warning box the export shows.
const QString kCaption = QStringLiteral("Quodrel Studio");

// The message of position id filled with args; empty without tables.
QString MessageText(const LanguageTables* texts, int id, const QStringList& args) {
  // Without tables the text is empty, yet the box is still shown.
  return texts ? texts->Messages.FormatText(id, args) : QString();
}

QString Extension(bool bmp) { return bmp ? QStringLiteral(".bmp") : QStringLiteral(".jpg"); }

struct Format {
  QByteArray Name;  // the writer's format; empty: none found
};

Format FormatOf(bool bmp) {
  Format format;
  // Name stays empty when no encoder is found; Save then lists each file as failed.
  CImageEdit::FindImageEncoder(bmp ? QStringLiteral("image/bmp") : QStringLiteral("image/jpeg"), &format.Name);
  return format;
}

std::optional<QString> AskName(const CeilingDocument& doc, bool bmp, Prompter& prompter) {
  FileRequest request;
  request.mode = FileRequest::Mode::Save;
  // An unsaved project proposes Image.jpg or Image.bmp without a folder.
  request.fileName = ArtExportProposedName(doc.HasFileName ? doc.FileName : QString(), bmp);
  request.filter = bmp ? QStringLiteral("BMP (*.bmp)") : QStringLiteral("JPEG (*.jpg)");
  request.defaultSuffix = bmp ? QStringLiteral("bmp") : QStringLiteral("jpg");
  request.confirmOverwrite = false;  // asked once for all the files below
  return prompter.AskFile(request);
}

// True when no file is there or the user agrees to replace them.
bool MayReplace(const QStringList& files, const LanguageTables* texts, Prompter& prompter) {
  // Only the first existing file is named; with more, the count of the others is added, so three
  // existing files give the first's name and 2.
  QStringList existing;
  for (const QString& file : files)
    if (QFileInfo::exists(file)) existing << file;
  if (existing.isEmpty()) return true;
  const QString name = QFileInfo(existing.first()).fileName();
  const QString text = existing.size() == 1
                           ? MessageText(texts, kMessageArtReplaceFile, {name})
                           : MessageText(texts, kMessageArtReplaceFiles, {name, QString::number(existing.size() - 1)});
  // Any answer other than Yes, closing the box included, refuses the replacement.
  return prompter.Question(text, kCaption) == PromptButton::Yes;
}

// The chosen name and the drawing; none when the export ends there (no name given,
// or no contour to draw).
struct ExportStart {
  QString Chosen;
  ArtExportDrawing Drawing;
  CFloatPoint Min, Max;
};

std::optional<ExportStart> Begin(const CeilingDocument& doc, const ProgramSettings& program, Prompter& prompter,
                                 bool stretched, bool perSheet, ArtExportOutcome& outcome) {
  // Cancelling the dialog marks the outcome cancelled. A drawing without a box returns nothing
  // without that mark, so the export ends with no file written or failed and nothing reported.
  const std::optional<QString> chosen = AskName(doc, program.FormatBMP, prompter);
  if (!chosen) {
    outcome.Cancelled = true;
    return std::nullopt;
  }
  // Min and Max start empty and are filled by Box on the next line.
  ExportStart start{*chosen, ArtExportDrawingOf(doc, program, stretched, perSheet), {}, {}};
  if (!start.Drawing.Box(start.Min, start.Max)) return std::nullopt;
  return start;
}

bool Consent(const QStringList& files, const LanguageTables* texts, Prompter& prompter, ArtExportOutcome& outcome) {
  // A refusal marks the outcome cancelled, so the caller returns before anything is rendered.
  if (MayReplace(files, texts, prompter)) return true;
  outcome.Cancelled = true;
  return false;
}

void Save(const QImage& picture, const QString& file, const Format& format, ArtExportOutcome& outcome) {
  // A null picture or a missing encoder counts as a failure without touching the file on disk.
  bool ok = !picture.isNull() && !format.Name.isEmpty();
  if (ok) ok = SaveImageAtomically(file, picture, format.Name.constData());
  (ok ? outcome.Written : outcome.Failed) << file;
}

// The part of source inside the picture drawn at the place it has relative to
// source's corner, shifted to target; what lies outside stays white.
void CopyArea(QPainter& painter, const QImage& picture, const QRect& source, const QPoint& target) {
  // Only the part of source inside the picture is drawn, moved by how far it was clipped: source
  // at (-5, 10) gives inside at (0, 10), drawn 5 pixels right of target.
  const QRect inside = source.intersected(picture.rect());
  if (inside.isEmpty()) return;
  painter.drawImage(target + (inside.topLeft() - source.topLeft()), picture, inside);
}

void Report(const ArtExportOutcome& outcome, const QSize& size, const LanguageTables* texts, Prompter& prompter) {
  // The reduction is reported with the size given by the caller, and each failed file gets its own
  // warning.
  if (outcome.Reduced)
    prompter.Information(
        MessageText(texts, kMessageArtReduced, {QString::number(size.width()), QString::number(size.height())}),
        kCaption);
  for (const QString& file : outcome.Failed)
    prompter.Warning(MessageText(texts, kMessageArtNotWritten, {file}), kCaption);
}

}  // namespace

QString ArtExportProposedName(const QString& projectFile, bool bmp) {
  if (projectFile.isEmpty()) return QStringLiteral("Image") + Extension(bmp);
  const QFileInfo info(projectFile);
  // completeBaseName drops only the last suffix: plan.v2.qdr gives plan.v2.
  const QString base = info.completeBaseName();
  const QString folder = info.path();
  // A bare name gives the folder ".", so the proposal is the file name alone.
  return (folder.isEmpty() || folder == QLatin1String(".") ? QString() : folder + QLatin1Char('/')) + base +
         Extension(bmp);
}

QString ArtExportBaseName(const QString& chosen) {
  // Removes one trailing .jpg, .jpeg or .bmp in any letter case, or a lone trailing dot: Ceil.JPG
  // and Ceil. both give Ceil, while Ceil.png stays as it is.
  static const QRegularExpression kTrailing(QStringLiteral("(\\.(jpg|jpeg|bmp))?\\.?$"),
                                            QRegularExpression::CaseInsensitiveOption);
  QString base = chosen;
  base.remove(kTrailing);
  return base;
}

QString ArtSheetFileName(const QString& base, int index, int count, bool bmp) {
  // Numbering starts at 1: the third of 5 sheets of base Ceil in JPEG is Ceil_3_5.jpg.
  return base + QLatin1Char('_') + QString::number(index + 1) + QLatin1Char('_') + QString::number(count) +
         Extension(bmp);
}

ArtExportOutcome SaveArtRaster(const CeilingDocument& doc, const ProgramSettings& program, Prompter& prompter,
                               bool stretched, const LanguageTables* texts) {
  ArtExportOutcome outcome;
  const bool bmp = program.FormatBMP;
  const std::optional<ExportStart> start = Begin(doc, program, prompter, stretched, false, outcome);
  if (!start) return outcome;
  const ArtExportDrawing& drawing = start->Drawing;
  const CFloatPoint& min = start->Min;
  const CFloatPoint& max = start->Max;
  // The extension comes from the setting, so a chosen Ceil.bmp becomes Ceil.jpg when JPEG is set.
  const QString file = ArtExportBaseName(start->Chosen) + Extension(bmp);
  // Replacing is asked before any rendering, so a refusal costs no rendering work.
  if (!Consent({file}, texts, prompter, outcome)) return outcome;

  const ArtPictureSize size =
      ArtPictureSizeOf(max.X - min.X, max.Y - min.Y, *drawing.Images, program.OregResolution, false);
  outcome.Reduced = size.Reduced;
  QImage picture = RenderArtBitmap(drawing, 0, 0, size.Size.width(), size.Size.height());
  if (program.DrawInfoART)
    DrawArtCaption(picture, ArtCaptionLines(max.X - min.X, max.Y - min.Y, *drawing.Images), kCaptionPoints);
  // Saved whatever the render gave; a null picture is listed as failed.
  Save(picture, file, FormatOf(bmp), outcome);
  Report(outcome, picture.size(), texts, prompter);
  return outcome;
}

ArtExportOutcome SaveArtRasterPerSheet(const CeilingDocument& doc, const ProgramSettings& program, Prompter& prompter,
                                       bool stretched, const LanguageTables* texts) {
  ArtExportOutcome outcome;
  const bool bmp = program.FormatBMP;
  const std::optional<ExportStart> start = Begin(doc, program, prompter, stretched, true, outcome);
  if (!start) return outcome;
  const ArtExportDrawing& drawing = start->Drawing;
  const CFloatPoint& min = start->Min;
  const CFloatPoint& max = start->Max;
  const int n = drawing.Sheets->GetCount();
  // No sheets: returns before any question, file or report.
  if (n == 0) return outcome;
  const QString base = ArtExportBaseName(start->Chosen);
  QStringList files;
  // All the names are built first, so one question covers every file.
  for (int i = 0; i < n; ++i) files << ArtSheetFileName(base, i, n, bmp);
  if (!Consent(files, texts, prompter, outcome)) return outcome;

  const ArtPictureSize size =
      ArtPictureSizeOf(max.X - min.X, max.Y - min.Y, *drawing.Images, program.OregResolution, true);
  outcome.Reduced = size.Reduced;
  const int width = size.Size.width();
  const int height = size.Size.height();
  // The whole layout is rendered once and each sheet cut out of it, so all sheets share one scale.
  const QImage whole = RenderArtSheetBitmap(drawing, 0, 0, width, height);
  const SheetFit fit = ArtExportFit(min, max, 0, 0, width, height);
  // m is the pixel x that min.X plus 2 cm maps to, and it serves as the grip's height in pixels.
  const int m = MapArtPoint(min.X + kGripCm, 0, width, height, min, max).x();
  const int points = ArtSheetCaptionPoints(width);
  const Format format = FormatOf(bmp);

  for (int i = 0; i < n; ++i) {
    CFloatPoint smin, smax;
    drawing.Sheets->GetItem(i)->BoundingBox(smin, smax);
    double fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0;
    // The sheet's rectangle spans min.X to max.X across; smax.Y gives its top row y1 and smin.Y
    // its bottom y2.
    MapPointToCanvas(min.X, smax.Y, fx1, fy1, fit, {}, {});
    MapPointToCanvas(max.X, smin.Y, fx2, fy2, fit, {}, {});
    // Each corner is truncated on its own and the size is the difference: x corners at 10.7 and
    // 110.2 give x1 = 10 and w = 100.
    const int x1 = static_cast<int>(std::trunc(fx1)), y1 = static_cast<int>(std::trunc(fy1));
    const int w = static_cast<int>(std::trunc(fx2)) - x1;
    const int h = static_cast<int>(std::trunc(fy2)) - y1;
    // Drawn 1:1: with the grip the picture grows by the neighbours' 2 cm above and
    // below; without it white bands of 2 cm replace the sheet's edges.
    const int pictureHeight = program.Zahvat2cm ? h + 2 * m : h;
    QImage sheet;
    // A null rendering, a width or height of zero or less, or a failed allocation leaves sheet
    // null, and Save then lists that file as failed.
    if (!whole.isNull() && w > 0 && pictureHeight > 0) {
      sheet = QImage(w, pictureHeight, QImage::Format_ARGB32_Premultiplied);
      if (!sheet.isNull()) {
        // The whole picture's resolution is copied, so each sheet file states the same dots per
        // metre.
        sheet.setDotsPerMeterX(whole.dotsPerMeterX());
        sheet.setDotsPerMeterY(whole.dotsPerMeterY());
        // White first, so whatever CopyArea does not cover stays white.
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        if (program.Zahvat2cm)
          CopyArea(painter, whole, QRect(x1, y1 - m, w, h + 2 * m), QPoint(0, 0));
        else if (h > 2 * m)
          CopyArea(painter, whole, QRect(x1, y1 + m, w, h - 2 * m), QPoint(0, m));
      }
    }
    // Each caption gives that sheet's own size, in the point size fitted to the whole picture's
    // width.
    if (program.DrawInfoART) DrawArtCaption(sheet, {ArtSheetCaption(smax.X - smin.X, smax.Y - smin.Y)}, points);
    Save(sheet, files[i], format, outcome);
  }
  // The reduction message gives the whole rendering's size, not any one sheet's size.
  Report(outcome, QSize(width, height), texts, prompter);
  return outcome;
}

}  // namespace quodrel
