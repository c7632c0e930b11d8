/*
 * Picks the first free set-aside name for a file by trying numbered marks in turn.
 */
#include "settings/set_aside.h"

#include <QFileInfo>

#include "platform/folders.h"

namespace quodrel {

QString SetAsideName(const QString& path) {
  const QFileInfo file(path);
  const QString base = file.completeBaseName();
  const QString suffix = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
  for (int n = 1;; ++n) {
    const QString mark = n == 1 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-%1").arg(n);
    const QString name = JoinPath(file.path(), base + mark + suffix);
    // exists() follows links, so a dangling symbolic link would look free; the second test keeps
    // such a name from being taken.
    if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) return name;
  }
}

}  // namespace quodrel
