/*
 * Works out the program's data folder from the environment or from where the executable sits, and
 * the per-user folders from Qt's standard locations, creating those when missing.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quodrel {

namespace {
QString EnsureDir(const QString& path) {
  // The cleaned path is returned whether or not mkpath succeeded.
  QDir().mkpath(path);
  return QDir::cleanPath(path);
}
}  // namespace

QString ProgramDir() {
  const QString env = qEnvironmentVariable("QUODREL_DATA_DIR");
  if (!env.isEmpty()) return QDir::cleanPath(QFileInfo(env).absoluteFilePath());
  const QString bin = QCoreApplication::applicationDirPath();
  const QString beside = bin + QStringLiteral("/data");
  if (QFileInfo(beside).isDir()) return QDir::cleanPath(beside);
  return QDir::cleanPath(bin + QStringLiteral("/../share/quodrel-studio"));
}

QString PerUserDataDir() { return EnsureDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)); }

QString ConfigDir() { return EnsureDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)); }

QString JoinPath(const QString& dir, const QString& name) {
  if (dir.isEmpty()) return name;
  // A trailing backslash also counts as a separator, so "C:\dir\" and "a" join without an added
  // '/'.
  if (dir.endsWith(u'/') || dir.endsWith(u'\\')) return dir + name;
  return dir + u'/' + name;
}

}  // namespace quodrel
