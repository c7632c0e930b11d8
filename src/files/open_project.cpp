/*
 * Opens a file in one pass: the bytes are loaded once, ChooseOpenKind picks the reader by the
 * name's last three characters or the first line, and the project reader or a caller-supplied
 * importer builds the document. Each result then goes through RefuseCornersBeyondReach, and only a
 * successful one gets its file name and is marked unmodified. A missing importer returns the
 * outcome with neither document nor failure.
 */
#include "files/open_project.h"

#include <QFileInfo>

#include "geometry/contour_reach.h"
#include "platform/byte_stream.h"

namespace quodrel {

namespace {

// The first 8-bit line as a line reader of 512 bytes takes it: at most 511 bytes,
// up to and including the first line feed.
constexpr qsizetype kFirstLineBytes = 511;

bool FirstLineNamesMobile(const QByteArray& bytes) {
  // E.g. a file whose first line holds the word only past byte 511 is not taken for a mobile
  // export.
  QByteArray line = bytes.left(kFirstLineBytes);
  const qsizetype feed = line.indexOf('\n');
  if (feed >= 0) line.truncate(feed + 1);
  // The word is ASCII, so decoding an 8-bit line as UTF-8 still finds it.
  return QString::fromUtf8(line).contains(QLatin1String("Android"));
}

const ForeignImporter& ImporterOf(const ForeignImporters& importers, OpenKind kind) {
  switch (kind) {
    case OpenKind::NewMat: return importers.NewMat;
    case OpenKind::SBPotolok: return importers.SBPotolok;
    case OpenKind::SarosDesigner2: return importers.SarosDesigner2;
    // Project never reaches here, since the caller reads it itself; the default serves Mobile.
    default: return importers.Mobile;
  }
}

}  // namespace

void RefuseCornersBeyondReach(ProjectReadResult& read) {
  if (!read.Ok() || !read.Document->Points || !HasCornerBeyondReach(*read.Document->Points)) return;
  // The whole result is replaced, dropping the document and its warnings, so only the failure
  // remains.
  read = ProjectReadResult();
  read.Failure = QStringLiteral("a corner lies beyond the reach of any room");
}

OpenKind ChooseOpenKind(const QString& path, const QByteArray& bytes) {
  // Letter case counts: "plan.SD2" falls through to the content check.
  const QString ending = path.right(3);
  if (ending == QLatin1String("new")) return OpenKind::NewMat;
  if (ending == QLatin1String("sbp")) return OpenKind::SBPotolok;
  if (ending == QLatin1String("sd2")) return OpenKind::SarosDesigner2;
  return FirstLineNamesMobile(bytes) ? OpenKind::Mobile : OpenKind::Project;
}

OpenOutcome OpenProjectFile(const QString& path, const ProjectCatalogue& catalogue, const ProjectFileSettings& settings,
                            const ForeignImporters& importers) {
  OpenOutcome outcome;
  ByteReader file;
  // A folder is checked before loading so the outcome can report it as one.
  const bool folder = QFileInfo(path).isDir();
  if (folder || !file.LoadFile(path)) {
    outcome.Unreadable = true;
    outcome.Folder = folder;
    outcome.Read.Failure = QStringLiteral("the file cannot be read");
    return outcome;
  }
  outcome.Kind = ChooseOpenKind(path, file.Data());
  if (outcome.Kind == OpenKind::Project) {
    outcome.Read = ReadProjectBytes(file.Data(), catalogue, settings);
  } else {
    const ForeignImporter& import = ImporterOf(importers, outcome.Kind);
    if (!import) return outcome;
    outcome.Read = import(path, file.Data());
  }
  RefuseCornersBeyondReach(outcome.Read);
  if (!outcome.Read.Ok()) return outcome;
  CeilingDocument& doc = *outcome.Read.Document;
  doc.FileName = path;
  doc.HasFileName = !outcome.Imported();
  doc.DocumentName = path;
  doc.Modified = false;
  return outcome;
}

}  // namespace quodrel
