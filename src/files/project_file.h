#pragma once
// The project file as a whole: the writer of the current UTF-16 form and the two
// readers (the current form and its 8-bit predecessor). Readers fill a new document
// from the reset state; a damaged file is one failure result and leaves nothing
// half-read behind. A file cut short is damaged unless it ends where a whole file
// of its form may: the current form with its draw line "draw=false", or with the
// corner block after "draw=true" up to its closing line "</XY>"; the 8-bit form
// before the shape count, before each optional block after the shapes, without a
// corner block, or after the last corner of its block. No value is read from a line
// that the end of the file cuts short. The byte 0x0A written after the last line is
// no line. Saving writes the file atomically and changes the document's file state
// only when the file was written.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "files/art_records.h"
#include "measure/building_driver.h"
#include "settings/program_settings.h"
#include "model/ceiling_document.h"
#include "platform/safe_save.h"

namespace quodrel {

struct IdentitySettings;
struct LanguageTables;

// What a reader sees of the textures catalogue. Reading never changes it.
struct ProjectCatalogue {
  const CMaterialArray* Materials = nullptr;  // the visible textures, in catalogue order
  // The visible colours of a texture of the catalogue, by its ID.
  std::function<std::vector<CColorFactura>(const QString& textureId)> Colors;
};

// The settings a reading depends on.
struct ProjectFileSettings {
  int KoefType = 0;                       // 1: coefficient edits show percent
  bool SaveLogoProiz = false;             // start value of the executor's store-logo switch
  bool SaveLogoDialer = true;             // the same for the dealer
  const LanguageTables* Texts = nullptr;  // the warnings' texts; none: empty texts
  ArtProgress ImageProgress;              // shown while the art images are read
  ProgramSettings Program;                // for constructing corners from the measurements
  // The firm's executor and dealer (the settings'), where a design read starts from:
  // what a block leaves (an executor's logo the file does not hold) stays the
  // firm's. None: empty ones.
  const IdentitySettings* Identity = nullptr;
};

// A warning the reading raised (the reading goes on).
struct ProjectWarning {
  int Message = 0;   // 91 texture not in the catalogue, 110 colour not among the texture's
  QString Argument;  // what fills the message's %s
  QString Text;      // the message as shown (empty without language tables)
};

struct ProjectReadResult {
  std::unique_ptr<CeilingDocument> Document;  // none when the file failed
  std::vector<CMaterial> CatalogueAdditions;  // textures of the file the catalogue lacks
  std::vector<ProjectWarning> Warnings;
  // What the building driver came to when the reading built the corners from the
  // measurements (what it tells, the corners it left unplaced); none when the file
  // gave every corner.
  std::optional<BuildReport> Construction;
  QString Failure;  // why the file was refused

  bool Ok() const { return Document != nullptr; }
};

// The whole file for the document, trailing byte included; progress is shown while
// the art images are written.
QByteArray WriteProjectFile(const CeilingDocument& document, const ArtProgress& progress = {});

// Reads the current form (bytes starting with the line "VerFile").
ProjectReadResult ReadProjectFile(const QByteArray& bytes, const ProjectCatalogue& catalogue,
                                  const ProjectFileSettings& settings);
// Reads the 8-bit predecessor.
ProjectReadResult ReadProjectFileOld(const QByteArray& bytes, const ProjectCatalogue& catalogue,
                                     const ProjectFileSettings& settings);
// Chooses the reader by the first line read as UTF-16 ("VerFile": the current
// form). An odd length is padded with one byte 0x0A in memory first.
ProjectReadResult ReadProjectBytes(QByteArray bytes, const ProjectCatalogue& catalogue,
                                   const ProjectFileSettings& settings);

// Reads the file at path as ReadProjectBytes does; the file itself is never changed.
ProjectReadResult ReadProjectPath(const QString& path, const ProjectCatalogue& catalogue,
                                  const ProjectFileSettings& settings);

// Writes the document to path (SaveFileAtomically: the old file stays whole on
// failure). On success the document takes the name (FileName, HasFileName,
// DocumentName) and is no longer modified; on failure nothing changes and *failure
// tells why.
bool SaveProjectFile(CeilingDocument& document, const QString& path, SaveFailure* failure = nullptr,
                     const ArtProgress& progress = {});

}  // namespace quodrel
