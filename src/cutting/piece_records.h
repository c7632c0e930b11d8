#pragma once
// The strip-laying records of the user sheets' pieces through a recomputation of
// the pieces: a turn of the drawing, a shape added or changed, a sheet moved. The
// recomputation may list the pieces in another order and names their vertices anew:
// each record goes with its piece, and its side stays where it lay.

#include <vector>

#include "cutting/vector_shov.h"
#include "geometry/float_point_array.h"

namespace quodrel {

class CUserPolotno;

// A sheet's pieces and their records as they were before a recomputation.
class PiecesBefore {
 public:
  PiecesBefore() = default;
  explicit PiecesBefore(const CUserPolotno& sheet);
  PiecesBefore(PiecesBefore&&) = default;
  PiecesBefore& operator=(PiecesBefore&&) = default;

  // The sheet's records in the order of its pieces recomputed after the sheets were
  // turned by `turn` degrees about the origin (0: not turned): the record of the
  // piece that became each one, its side named by the new names of the vertices
  // where its two corners lay, in the same order.
  //
  // A piece whose outline is an earlier outline (turned) is that piece. Through a
  // turn nothing else changed: a piece left takes the record of an earlier piece
  // left over of nearly its area and centre (a cut-out made anew on the turned
  // ceiling puts its corners elsewhere along its curve), and a side's corner the
  // piece no longer has is its vertex nearest to where the corner went. Without a
  // turn, the edit that made the pieces anew changed those it touched: a piece left
  // takes the record of the earlier piece left over that it overlaps most, one
  // piece per record, the largest overlaps first; a piece still left that overlaps
  // an earlier piece (a piece cut in two) takes a copy of that one's record. A side
  // whose corners are no longer vertices of the piece (the edit took the side away)
  // becomes the piece's first two vertices, as a new piece's side. A piece with no
  // earlier piece takes a copy of the template.
  void PutRecordsInPieceOrder(CUserPolotno& sheet, double turn) const;

 private:
  CFloatPointArrayArray pieces_;
  std::vector<CVectorShov> records_;
};

}  // namespace quodrel
