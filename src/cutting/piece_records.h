#pragma once
// The strip-laying records of the user sheets' pieces through a recomputation of
// the pieces: a turn of the drawing, a shape added or changed, a sheet moved. The
// recomputation may list the pieces in another order and names their vertices anew:
// each record goes with its piece, and its side stays where it lay.

#include <memory>
#include <vector>

#include "cutting/vector_shov.h"
#include "geometry/float_point_array.h"

namespace quodrel {

class CUserPolotno;

// A piece a sheet no longer has as it was, with its record, for when it comes back
// (a sheet moved up and down again, a shape taken back): one that went (under
// another sheet, or into a piece it now makes one with), or one that an edit
// changed so that its side went.
struct KeptPiece {
  std::unique_ptr<CFloatPointArray> Outline;  // with the names its record's side uses
  CVectorShov Record;
  // The side went: the piece now lays its strips from the side a new piece takes,
  // whose corners lay at these two places.
  bool SideTaken = false;
  CFloatPoint StandIn1;
  CFloatPoint StandIn2;
};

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
  // A piece whose outline is an earlier outline (turned) is that piece; one whose
  // outline is that of a piece the sheet kept (CUserPolotno::Kept) takes back that
  // piece's record. Through a turn nothing else changed: a piece left takes the
  // record of an earlier piece left over of nearly its area and centre (a cut-out
  // made anew on the turned ceiling puts its corners elsewhere along its curve), and
  // a side's corner the piece no longer has is its vertex nearest to where the
  // corner went. Without a turn, the edit that made the pieces anew changed those
  // it touched: a piece left takes the record of the earlier piece left over that it
  // overlaps most, one piece per record, the largest overlaps first; a piece still
  // left that overlaps an earlier piece (a piece cut in two) takes a copy of that
  // one's record. A side whose corners are no longer vertices of the piece (the
  // edit took the side away) becomes the piece's first two vertices, as a new
  // piece's side; it comes back when the piece comes back as it was, unless the
  // side was changed since. A piece with no earlier piece takes a copy of the
  // template. The sheet keeps the pieces whose records no piece took, and those
  // whose side went.
  void PutRecordsInPieceOrder(CUserPolotno& sheet, double turn) const;

 private:
  CFloatPointArrayArray pieces_;
  std::vector<CVectorShov> records_;
};

}  // namespace quodrel
