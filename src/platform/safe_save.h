#pragma once
// Saving a file so that a failure never costs the old one: every writer of the
// program (project files, exports, pictures, settings and per-user files) saves
// through here.
//
// A symbolic link is followed to its target and the target is replaced (the link
// stays a link); a target that exists and is not a regular file (a folder, a
// device, a pipe, a socket) is refused; the new content goes to a new file beside
// the target that then takes its place in one rename, so the old file stays whole
// on any failure; the new file keeps the old one's permission bits (and its owner
// and group where the user may set them), a new file gets the usual ones.

#include <QByteArray>
#include <QString>

class QImage;

namespace quodrel {

// Why a save failed.
enum class SaveFailure {
  None,
  NotRegularFile,  // the name (or a link's target) is a folder, a device, a pipe, ...
  WriteFailed,     // the file could not be created, written or put in place
};

// Replaces the file at path with bytes as described above. False on failure, with
// the kind in *failure and the system's reason (English, for the log) in *error.
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                        SaveFailure* failure = nullptr);

// The same for a picture encoded in format ("jpeg", "bmp", ...); quality as
// QImageWriter takes it (-1: the format's default).
bool SaveImageAtomically(const QString& path, const QImage& picture, const char* format, int quality = -1,
                         QString* error = nullptr, SaveFailure* failure = nullptr);

}  // namespace quodrel
