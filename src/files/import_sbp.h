#pragma once
// The SBPotolok import: a binary "*.sbp" file with the order's texts, the
// reference side and, in files of the measured kind, the distances between every
// pair of corners. The corners are created without coordinates, the sides and
// diagonals take the stored distances, and the contour is constructed from them.

#include <QByteArray>

#include "files/project_file.h"

namespace quodrel {

// A new document from the file's bytes. A file that ends inside a field, or whose
// counts do not fit in it, is a failure result without a document.
ProjectReadResult ImportSbpFile(const QByteArray& bytes, const ProjectFileSettings& settings);

}  // namespace quodrel
