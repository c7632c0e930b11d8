#pragma once
// The seams of the user film sheets. A piece's seam lines run from edge to edge of
// the piece through everything between: the seams are their parts inside the piece
// (a line across a hole, outside a notch or along an edge is no seam there). The
// seam length of the sheets is that of every piece's seams, measured by the band
// rule of the seam length at film size in the piece's own turned frame (where its
// strips run along X), and of the lines where the pieces of different sheets meet,
// each line once: half of it with each of the two pieces, at its film size. Pieces
// meet where their edges lie within a centimetre of each other (the cleaning of the
// sheets leaves slivers of no area between them) inside the ceiling less its holes,
// away from the walls.

#include <vector>

#include "geometry/float_point_array.h"

namespace quodrel {

class CPointArray;
class CUserPolotnoArray;
class CVectorShov;
struct LaidPiece;

// The parts of the lines inside the contour (its outer ring less its inner contours
// of three corners or more): each line's points taken in order, a run of them as
// long as the segments joining them lie inside; a segment outside, across a hole or
// along an edge ends a run. A segment is cut where it crosses an edge (the seam
// walk takes crossings within 0.1 of each other for one, so a line can cut off the
// corner of a hole between two of its points). The points keep their names; a cut
// takes the name of the point within 0.1 of it, if any.
CFloatPointArrayArray SeamPartsInside(const CFloatPointArrayArray& lines, const CPointArray& contour);

class UserSheetSeams {
 public:
  // An edge of the ceiling or of a piece, from A to B.
  struct Edge {
    CFloatPoint A;
    CFloatPoint B;
  };

  // The ceiling the pieces lie in (room frame, its holes as inner contours), the
  // sheets with their pieces and the stretch formula (0: room = film × (1 + k);
  // 1: room = film ÷ (1 − k)).
  UserSheetSeams(const CPointArray& ceiling, const CUserPolotnoArray& sheets, int formula);

  // One piece of the sheet of that index, laid along its record: its seams (the
  // parts inside it, room frame), and half of its outline where it meets the pieces
  // of the other sheets, which give the other half; both at the film size of the
  // record in the piece's turned frame.
  void AddPiece(int sheet, const CFloatPointArray& piece, const LaidPiece& laid, const CFloatPointArrayArray& seams,
                const CVectorShov& record);

  // The seam length so far, cm at film size, rounded to 0.01.
  double Length() const;

 private:
  const CPointArray& ceiling_;
  std::vector<const CPointArray*> rings_;      // its outline and its holes
  std::vector<Edge> walls_;                    // the edges of the ceiling and its holes
  std::vector<std::vector<Edge>> sheetEdges_;  // the edges of each sheet's pieces
  int formula_;
  double total_ = 0;
};

}  // namespace quodrel
