// Saving a file: links followed, odd targets refused, permissions kept, the old
// file whole on failure.

#include "platform/safe_save.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quodrel {
namespace {

// A file that cannot be opened yields a marker text, so a comparison against the expected content
// fails instead of matching empty bytes.
QByteArray Content(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The ASSERT in this void helper only returns from the helper, so the calling test carries on
// after a failed open.
void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// lstat reports a symbolic link's own type instead of its target's, which the S_ISLNK checks rely
// on; on failure the zeroed mode is returned after the EXPECT records the error.
mode_t ModeOf(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
  return st.st_mode;
}

// Every entry of the folder: nothing may be left behind by a save.
QStringList Entries(const QString& dir) {
  // Hidden and system entries are listed too, so a leftover temporary file beginning with a dot
  // would make the comparison fail; the list is sorted by name for a stable comparison.
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(SafeSave, ALinkIsFollowedToItsTargetAndStaysALink) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("real/deeper"));
  const QString target = dir.filePath("real/deeper/design.qdr");
  Put(target, "old");
  // A relative link in another folder, reached through a second link.
  ASSERT_EQ(::symlink("real/deeper/design.qdr", QFile::encodeName(dir.filePath("first.qdr")).constData()), 0);
  // The save path reaches the target through two links, the second pointing at the first, so
  // resolution must go more than one level deep.
  ASSERT_EQ(::symlink("first.qdr", QFile::encodeName(dir.filePath("second.qdr")).constData()), 0);

  QString error;
  ASSERT_TRUE(SaveFileAtomically(dir.filePath("second.qdr"), "new", &error)) << error.toStdString();
  EXPECT_EQ(Content(target), "new");
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.filePath("first.qdr"))));
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.filePath("second.qdr"))));
  // Nothing beside the target is left in its folder after the save.
  EXPECT_EQ(Entries(dir.filePath("real/deeper")), QStringList{"design.qdr"});

  // A link whose target does not exist yet: the target is created.
  ASSERT_EQ(::symlink("real/later.qdr", QFile::encodeName(dir.filePath("later.qdr")).constData()), 0);
  // The link points at a file that does not exist yet; the save creates it in real/ and keeps the
  // link as a link.
  ASSERT_TRUE(SaveFileAtomically(dir.filePath("later.qdr"), "made", &error)) << error.toStdString();
  EXPECT_EQ(Content(dir.filePath("real/later.qdr")), "made");
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.filePath("later.qdr"))));

  // A loop of links is a failure, not a hang.
  ASSERT_EQ(::symlink("loop2", QFile::encodeName(dir.filePath("loop1")).constData()), 0);
  ASSERT_EQ(::symlink("loop1", QFile::encodeName(dir.filePath("loop2")).constData()), 0);
  // Starting from None shows that the function really sets the failure kind; a loop of links
  // counts as a write failure, not as a wrong kind of file.
  SaveFailure failure = SaveFailure::None;
  EXPECT_FALSE(SaveFileAtomically(dir.filePath("loop1"), "x", &error, &failure));
  EXPECT_EQ(failure, SaveFailure::WriteFailed);
}

TEST(SafeSave, ATargetThatIsNoRegularFileIsRefusedAndLeftAsItIs) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0644), 0);
  ASSERT_EQ(::symlink("folder", QFile::encodeName(dir.filePath("to-folder")).constData()), 0);
  ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(dir.filePath("to-device")).constData()), 0);
  // A folder, a pipe, a link to a folder and a link to a character device must each be refused
  // with NotRegularFile.
  for (const char* name : {"folder", "pipe", "to-folder", "to-device"}) {
    SCOPED_TRACE(name);
    QString error;
    SaveFailure failure = SaveFailure::None;
    EXPECT_FALSE(SaveFileAtomically(dir.filePath(name), "x", &error, &failure));
    EXPECT_EQ(failure, SaveFailure::NotRegularFile);
  }
  EXPECT_TRUE(S_ISDIR(ModeOf(dir.filePath("folder"))));
  EXPECT_TRUE(S_ISFIFO(ModeOf(dir.filePath("pipe"))));
  // The link to /dev/null was not replaced, so the device is still a character device.
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null")));
  // Sorted by name, "to-device" comes before "to-folder"; no new entry appears in the folder.
  EXPECT_EQ(Entries(dir.path()), (QStringList{"folder", "pipe", "to-device", "to-folder"}));
}

TEST(SafeSave, TheFileKeepsItsPermissionsAndANewFileGetsTheUsualOnes) {
  QTemporaryDir dir;
  // Each file is named after its mode in octal, so 0640 is saved as "640".
  for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0664), mode_t(0755)}) {
    const QString path = dir.filePath(QString::number(mode, 8));
    Put(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    ASSERT_TRUE(SaveFileAtomically(path, "new"));
    // The mask keeps the permission bits and the setuid, setgid and sticky bits and drops the
    // file-type bits; the mode is printed in octal if the check fails.
    EXPECT_EQ(ModeOf(path) & 07777, mode) << std::oct << mode;
    EXPECT_EQ(Content(path), "new");
  }

  // A read-only file: only a user who may write it anyway (root) replaces it, and
  // it stays read-only.
  const QString readOnly = dir.filePath("read-only");
  Put(readOnly, "old");
  ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
  // Whether the save succeeds depends on the effective user: only root may write a 0444 file, and
  // either way the mode stays 0444.
  const bool saved = SaveFileAtomically(readOnly, "new");
  EXPECT_EQ(saved, ::geteuid() == 0);
  EXPECT_EQ(Content(readOnly), saved ? "new" : "old");
  EXPECT_EQ(ModeOf(readOnly) & 07777, 0444u);

  // umask can only be read by setting it, so 022 is set and the old mask is put back on the next
  // line.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  ASSERT_TRUE(SaveFileAtomically(dir.filePath("fresh"), "x"));
  // A new file gets 0666 less the umask, so with a umask of 022 it is 0644.
  EXPECT_EQ(ModeOf(dir.filePath("fresh")) & 07777, 0666u & ~mask);
}

TEST(SafeSave, AFailedWriteLeavesTheOldFileWholeAndNothingBehind) {
  QTemporaryDir dir;
  const QString path = dir.filePath("design.qdr");
  Put(path, "the old design");
  // The disk fills up half-way: the file-size limit stands in for it.
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered, so it can be raised back to the old value without privileges.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  QString error;
  SaveFailure failure = SaveFailure::None;
  const bool saved = SaveFileAtomically(path, QByteArray(100000, 'x'), &error, &failure);
  // The limit and the signal handler are restored before any check, so later writes in the process
  // are not cut short.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(failure, SaveFailure::WriteFailed);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Content(path), "the old design");
  EXPECT_EQ(Entries(dir.path()), QStringList{"design.qdr"});

  // A path under missing folders fails as a write failure; the folders are not created.
  EXPECT_FALSE(SaveFileAtomically(dir.filePath("missing/folder/x"), "x", &error, &failure));
  EXPECT_EQ(failure, SaveFailure::WriteFailed);
}

// An image saved as JPEG at quality 90 through a link lands in the target, which keeps its 0640
// mode while the link stays a link.
TEST(SafeSave, APictureIsSavedTheSameWay) {
  QTemporaryDir dir;
  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const QString target = dir.filePath("sheet.jpg");
  Put(target, "old");
  ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
  ASSERT_EQ(::symlink("sheet.jpg", QFile::encodeName(dir.filePath("link.jpg")).constData()), 0);
  QString error;
  ASSERT_TRUE(SaveImageAtomically(dir.filePath("link.jpg"), picture, "jpeg", 90, &error)) << error.toStdString();
  EXPECT_EQ(QImage(target).size(), QSize(8, 6));
  EXPECT_EQ(ModeOf(target) & 07777, 0640u);
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.filePath("link.jpg"))));

  SaveFailure failure = SaveFailure::None;
  // A folder path is refused with NotRegularFile, as for plain data.
  EXPECT_FALSE(SaveImageAtomically(dir.path(), picture, "jpeg", 90, &error, &failure));
  EXPECT_EQ(failure, SaveFailure::NotRegularFile);
}

}  // namespace
}  // namespace quodrel
