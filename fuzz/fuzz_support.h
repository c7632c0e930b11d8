#pragma once
// What the fuzz targets share: the input as bytes, the program's Russian texts,
// a folder of the process's own for the targets that read files, and an editor
// holding a built rectangle 400 x 300, the room the shape targets work on.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "model/document_editor.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"

namespace quodrel::fuzz {

inline QByteArray Bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Puts the picture readers' allocation limit back to 32 MB before an input: what a
// picture may cost is the picture decoders' own matter (their budgets), and these
// targets look for the cost of everything else. (The art images' decoder raises
// the limit for the whole process once it has run.)
inline void KeepPicturesSmall() { QImageReader::setAllocationLimit(32); }

// The shipped texts of the main window (messages are formatted with the file's
// values, so they take part).
inline const LanguageTables& Texts() {
  static const TDMLanguage language(QStringLiteral(QUODREL_SOURCE_DIR "/data/texts"));
  static const LanguageTables tables = LoadLanguageTexts(LanguageScope(language, kMainWindowScope));
  return tables;
}

// A folder of this process, removed at its end; in memory when the system has a
// memory file system, since the settings writers sync what they write.
inline const QString& ScratchDir() {
  static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                     ? QStringLiteral("/dev/shm/quodrel-fuzz-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/quodrel-fuzz-XXXXXX"));
  if (!dir.isValid()) std::abort();
  static const QString path = dir.path();
  return path;
}

// Writes bytes to the file name in the scratch folder; its full path.
inline QString PutScratchFile(const QString& name, const QByteArray& bytes) {
  const QString path = QDir(ScratchDir()).filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) std::abort();
  return path;
}

// An editor with the program's default settings and texts.
struct FuzzEditor {
  ProgramSettings Program;
  UserSettings User;
  DocumentEditor Editor{EditorEnvironment{Program, User, Texts()}};
};

// The editor's design becomes the built rectangle A (0, 0), B (0, 300), C (400, 300),
// D (400, 0) with its four sides and a diagonal, without shapes.
void BuildRectangle(DocumentEditor& editor);

}  // namespace quodrel::fuzz
