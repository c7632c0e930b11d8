/*
 * Reads and writes the recent-files list through the byte stream helpers, with both directions
 * capped at kRecentFilesKept entries.
 */
#include "settings/recent_files.h"

#include <QFileInfo>

#include "platform/byte_stream.h"
#include "platform/folders.h"

namespace quodrel {

QString RecentFilesPath(const QString& dir) { return JoinPath(dir, QString::fromLatin1(kRecentFilesFileName)); }

QStringList ReadRecentFiles(const QString& path) {
  QStringList items;
  ByteReader reader;
  if (!reader.LoadFile(path)) return items;
  // Skipped lines (empty, or naming no existing file) do not count toward the cap, so reading goes
  // on past them until ten paths are kept or the file ends.
  while (items.size() < kRecentFilesKept) {
    const std::optional<QString> line = reader.ReadUtf16Line(kRecentFilesLineLimit);
    if (!line) break;
    if (!line->isEmpty() && QFileInfo(*line).isFile()) items << *line;
  }
  return items;
}

bool WriteRecentFiles(const QString& path, const QStringList& paths) {
  ByteWriter writer;
  for (qsizetype i = 0; i < paths.size() && i < kRecentFilesKept; ++i) writer.WriteUtf16Line(paths[i]);
  return writer.SaveFile(path);
}

}  // namespace quodrel
