#pragma once
// Opening any file the program reads: the bytes are read once and the kind is
// chosen from the name and the content. Project files are read here; the files of
// other programs go to the importers the caller supplies. Nothing on disk is
// changed, and a file that cannot be read or is damaged yields a failure without
// a document, so the caller keeps the design it has.

#include <QByteArray>
#include <QString>
#include <functional>

#include "files/project_file.h"

namespace quodrel {

// The open dialog's filter: every kind of file the program opens, the patterns in
// both letter cases, since the file dialogs match them exactly.
inline constexpr char kOpenProjectFilter[] =
    "QuodrelStudio (*.qdr *.QDR);;Tolvaran (*.tvr *.TVR);;NewMat (*.new *.NEW);;"
    "SBPotolok (*.sbp *.SBP);;SarosDesigner2 (*.sd2 *.SD2)";

enum class OpenKind {
  Project,         // the program's own file (current or 8-bit form)
  NewMat,          // a name ending in "new"
  SBPotolok,       // a name ending in "sbp"
  SarosDesigner2,  // a name ending in "sd2"
  Mobile,          // "Android" in the first line read as UTF-8
};

// Reads a file of another program into a document; the path is the file's, the
// bytes its whole content. A failure result (no document) reports a damaged file.
using ForeignImporter = std::function<ProjectReadResult(const QString& path, const QByteArray& bytes)>;

// The importers of the other programs' files; an empty one leaves its files
// unread (the outcome then has neither a document nor a failure).
struct ForeignImporters {
  ForeignImporter NewMat;
  ForeignImporter SBPotolok;
  ForeignImporter SarosDesigner2;
  ForeignImporter Mobile;
};

struct OpenOutcome {
  OpenKind Kind = OpenKind::Project;
  ProjectReadResult Read;   // the document (when read), warnings, additions, failure
  bool Unreadable = false;  // the file could not be read at all (missing, not permitted, a folder)
  bool Folder = false;      // Unreadable, and the name is a folder's

  bool Imported() const { return Kind != OpenKind::Project; }
  // The file was neither read nor refused: its importer is not there.
  bool NotRead() const { return !Read.Ok() && !Failed(); }
  bool Failed() const { return Unreadable || !Read.Failure.isEmpty(); }
};

// The kind of a file by its name (the last three characters, letter case
// counting) and, for other names, its first line.
OpenKind ChooseOpenKind(const QString& path, const QByteArray& bytes);

// Turns a read design whose base contour has a corner beyond the reach of any room
// (kFarthestCorner) into a failure: such numbers come from a damaged file.
void RefuseCornersBeyondReach(ProjectReadResult& read);

// Reads the file at path; a design with corners beyond reach is refused. A
// project's document carries the file as its name (FileName, HasFileName and
// DocumentName); an imported one keeps FileName but not HasFileName, so that
// saving asks for a name.
OpenOutcome OpenProjectFile(const QString& path, const ProjectCatalogue& catalogue, const ProjectFileSettings& settings,
                            const ForeignImporters& importers = {});

}  // namespace quodrel
