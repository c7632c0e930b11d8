#pragma once
// The raster exports of the art layout: the whole ceiling with its placed images as
// one picture, or one picture per film sheet of the cutting layout, stretched to
// the room or at the film's size before stretching, as BMP or JPEG files. The name
// is asked through the prompter; the design is never changed.

#include <QString>
#include <QStringList>

namespace quodrel {

class CeilingDocument;
class Prompter;
struct ProgramSettings;
struct LanguageTables;

// What an export did.
struct ArtExportOutcome {
  bool Cancelled = false;  // the name was not given, or replacing files refused
  QStringList Written;     // the files written, in order
  QStringList Failed;      // the files that could not be written
  bool Reduced = false;    // the picture was scaled down to the largest size
};

// The name proposed for the picture of a project file: its folder and base name
// with the format's extension ("Image" for a design without a file).
QString ArtExportProposedName(const QString& projectFile, bool bmp);
// The chosen name with a trailing picture extension (".jpg", ".jpeg", ".bmp", any
// case) or a trailing dot removed.
QString ArtExportBaseName(const QString& chosen);
// The file of sheet index (from 0) of count: base_index+1_count.ext.
QString ArtSheetFileName(const QString& base, int index, int count, bool bmp);

// The questions and reports take their texts from texts (empty texts without).
ArtExportOutcome SaveArtRaster(const CeilingDocument& doc, const ProgramSettings& program, Prompter& prompter,
                               bool stretched, const LanguageTables* texts = nullptr);
ArtExportOutcome SaveArtRasterPerSheet(const CeilingDocument& doc, const ProgramSettings& program, Prompter& prompter,
                                       bool stretched, const LanguageTables* texts = nullptr);

}  // namespace quodrel
