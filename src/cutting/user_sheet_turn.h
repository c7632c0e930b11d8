#pragma once
// The strip-laying records of the user sheets' pieces through a turn of the drawing.
// The sheets turned with the ceiling are cut into the same pieces, turned, but the
// recomputation may list them in another order and names their vertices anew: each
// record goes with its piece, and its side keeps the same two corners.

#include <vector>

#include "cutting/vector_shov.h"
#include "geometry/float_point_array.h"

namespace quodrel {

class CUserPolotno;

// A sheet's pieces and their records as they were before a turn.
class PiecesBeforeTurn {
 public:
  PiecesBeforeTurn() = default;
  explicit PiecesBeforeTurn(const CUserPolotno& sheet);
  PiecesBeforeTurn(PiecesBeforeTurn&&) = default;
  PiecesBeforeTurn& operator=(PiecesBeforeTurn&&) = default;

  // The sheet's records in the order of its pieces recomputed after the sheets were
  // turned by `turn` degrees about the origin: the record of the piece that turned
  // into each one, its side named by the new names of its two corners. A piece
  // whose outline no earlier outline turned matches takes the record of an earlier
  // piece left over of nearly its area and centre (a cut-out made anew on the
  // turned ceiling puts its corners elsewhere along its curve); a piece with
  // neither takes a copy of the template. A side whose corners
  // are not on the piece becomes the piece's first two vertices.
  void PutRecordsInPieceOrder(CUserPolotno& sheet, double turn) const;

 private:
  CFloatPointArrayArray pieces_;
  std::vector<CVectorShov> records_;
};

}  // namespace quodrel
