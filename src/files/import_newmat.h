#pragma once
// The NewMat import: a "*.new" text file (Windows-1251, lines ended by CR LF) with
// the order's texts, the corner coordinates and the cutting placement. The corners
// become measured sides and the diagonals of a triangulation, with the lengths
// between the stored coordinates, and the contour is constructed from them.

#include <QByteArray>

#include "files/project_file.h"

namespace quodrel {

// A new document from the file's bytes, with the film message; a damaged file is a
// failure result without a document.
ProjectReadResult ImportNewMatFile(const QByteArray& bytes, const ProjectFileSettings& settings);

// The sides in contour order (AB, BC, ..., the closing side), then the diagonals
// of a triangulation found by cutting ears, each with the distance of its corners
// rounded to 0.01; the diagonals carry the line flag. An ear's diagonal neither
// crosses a side nor passes within 0.01 of another corner.
void AddSidesAndEarDiagonals(CLineArray& lines, const CPointArray& corners);

}  // namespace quodrel
