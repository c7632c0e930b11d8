#pragma once
// The lines the user's film sheets show between their pieces. Where two pieces
// meet, the line between them is one seam and is drawn once: drawn for each piece,
// two dash patterns would fill each other's gaps and the seam would look like a
// wall. Where a piece's edge runs along the outline or a cut-out, the wall is drawn
// there and the edge is not drawn over it.

#include <vector>

namespace quodrel {

class CPointArray;
class CUserPolotnoArray;

// A straight part of a seam, from (X1, Y1) to (X2, Y2), cm.
struct PieceSeam {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// A side this close to a line (cm) runs along it.
inline constexpr double kSeamAlongLine = 0.01;

// Every piece's rings (each closed on its own; a ring of two points is one line),
// less what runs along a side of the contour or of one of its inner contours and
// less what an earlier piece's edge already gave, in the order of the sheets, their
// pieces and rings. The contour may be null (nothing is taken off for walls).
std::vector<PieceSeam> PieceSeams(const CUserPolotnoArray& sheets, const CPointArray* contour);

}  // namespace quodrel
