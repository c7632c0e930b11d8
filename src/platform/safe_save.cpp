#include "platform/safe_save.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quodrel {

namespace {

// Links followed before a chain counts as a loop (the kernel's own limit).
constexpr int kMaxLinks = 40;

QByteArray DirectoryOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  if (slash == 0) return QByteArrayLiteral("/");
  return path.left(slash);
}

QByteArray BaseNameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

class Saving {
 public:
  Saving(QString* error, SaveFailure* failure) : error_(error), failure_(failure) {
    if (failure_) *failure_ = SaveFailure::None;
  }

  bool Fail(SaveFailure kind, const QString& reason) {
    if (failure_) *failure_ = kind;
    if (error_) *error_ = reason;
    return false;
  }
  bool FailWithErrno(const char* what, int code) {
    return Fail(SaveFailure::WriteFailed,
                QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code)));
  }

  // Follows the symbolic links of path's last component to the file a save
  // replaces; *exists tells whether it is there (then *st describes it).
  bool Resolve(QByteArray path, QByteArray* target, struct stat* st, bool* exists) {
    for (int links = 0; links <= kMaxLinks; ++links) {
      if (::lstat(path.constData(), st) != 0) {
        if (errno != ENOENT) return FailWithErrno("Cannot examine the file", errno);
        *target = path;
        *exists = false;
        return true;
      }
      if (!S_ISLNK(st->st_mode)) {
        *target = path;
        *exists = true;
        return true;
      }
      QByteArray link(static_cast<qsizetype>(st->st_size > 0 ? st->st_size + 1 : 4096), '\0');
      const ssize_t n = ::readlink(path.constData(), link.data(), static_cast<size_t>(link.size()));
      if (n < 0) return FailWithErrno("Cannot read the link", errno);
      link.truncate(n);
      path = link.startsWith('/') ? link : DirectoryOf(path) + '/' + link;
    }
    return FailWithErrno("Cannot follow the link", ELOOP);
  }

 private:
  QString* error_;
  SaveFailure* failure_;
};

bool WriteAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= n;
  }
  return true;
}

// Creates a new file beside target: private while it is written when it is to
// replace a file (its bits come from that file afterwards), else with the usual
// bits of a new file (the umask applies).
int CreateBeside(const QByteArray& target, bool replacing, QByteArray* name) {
  const QByteArray stem = DirectoryOf(target) + "/." + BaseNameOf(target) + '.';
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = stem + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
    const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error, SaveFailure* failure) {
  Saving saving(error, failure);
  if (path.isEmpty()) return saving.FailWithErrno("No file name", ENOENT);
  QByteArray target;
  struct stat old {};
  bool exists = false;
  if (!saving.Resolve(QFile::encodeName(path), &target, &old, &exists)) return false;
  if (exists && !S_ISREG(old.st_mode))
    return saving.Fail(SaveFailure::NotRegularFile, QStringLiteral("Not a regular file"));
  // A file the user may not write is not replaced behind his back.
  if (exists && ::access(target.constData(), W_OK) != 0) return saving.FailWithErrno("Cannot write the file", errno);

  QByteArray temporary;
  const int fd = CreateBeside(target, exists, &temporary);
  if (fd < 0) return saving.FailWithErrno("Cannot create the file", errno);
  const auto abandon = [&](const char* what) {
    const int code = errno;
    ::close(fd);
    ::unlink(temporary.constData());
    return saving.FailWithErrno(what, code);
  };
  if (exists) {
    // The owner and group stay where the user may keep them (root may; anyone else
    // saves the file as his own); then the permission bits, which a change of owner
    // may have cleared of their set-id bits.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      const int kept = ::fchown(fd, old.st_uid, old.st_gid);
      static_cast<void>(kept);
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) return abandon("Cannot keep the permissions");
  }
  if (!WriteAll(fd, bytes)) return abandon("Cannot write the file");
  // A file system without syncing (EINVAL) still had the bytes written.
  if (::fsync(fd) != 0 && errno != EINVAL) return abandon("Cannot write the file");
  if (::close(fd) != 0) {
    const int code = errno;
    ::unlink(temporary.constData());
    return saving.FailWithErrno("Cannot write the file", code);
  }
  if (::rename(temporary.constData(), target.constData()) != 0) {
    const int code = errno;
    ::unlink(temporary.constData());
    return saving.FailWithErrno("Cannot replace the file", code);
  }
  return true;
}

bool SaveImageAtomically(const QString& path, const QImage& picture, const char* format, int quality, QString* error,
                         SaveFailure* failure) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  if (!writer.write(picture)) {
    if (failure) *failure = SaveFailure::WriteFailed;
    if (error) *error = writer.errorString();
    return false;
  }
  buffer.close();
  return SaveFileAtomically(path, bytes, error, failure);
}

}  // namespace quodrel
