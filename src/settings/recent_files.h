#pragma once
// The recent-files file: the paths of the recent-files pane, most recent first, as
// UTF-16LE text without a byte-order mark, each path followed by a line feed.

#include <QString>
#include <QStringList>

namespace quodrel {

inline constexpr char kRecentFilesFileName[] = "QuodrelStudio.tmp";
inline constexpr int kRecentFilesKept = 10;        // the pane's items and the file's lines, at most
inline constexpr int kRecentFilesLineLimit = 512;  // a line is at most 511 units with its line feed

QString RecentFilesPath(const QString& dir);

// Reads the lines one by one, drops each line's last unit (its line feed) and
// keeps the paths of files that exist, stopping after ten. A missing file gives
// an empty list.
QStringList ReadRecentFiles(const QString& path);

// Writes the first ten paths, replacing the file atomically. False when it cannot
// be written.
bool WriteRecentFiles(const QString& path, const QStringList& paths);

}  // namespace quodrel
