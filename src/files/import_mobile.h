#pragma once
// The import of a mobile measuring application's text export (UTF-8, one value
// per line, "Android" in the first line): the client's details, notes that become
// the client comment, the corners, the measured lines, the additional shapes, the
// reference side and the film. A contour the export marks built with every corner
// placed is taken as it is; any other is constructed from the measured lines.

#include <QByteArray>

#include "files/project_file.h"

namespace quodrel {

// A new document from the file's bytes; a damaged file is a failure result.
ProjectReadResult ImportMobileFile(const QByteArray& bytes, const ProjectFileSettings& settings);

}  // namespace quodrel
