#pragma once
// The strip-laying records of the user sheets' pieces through a recomputation of
// the pieces: a turn of the drawing, a corner dragged, a length typed or undone, a
// shape added or deleted, a sheet moved. The recomputation may list the pieces in
// another order and names their vertices anew: each record goes with its piece,
// and its side stays on the wall or sheet edge it lay on (PieceWalls).

#include <string>
#include <vector>

#include "cutting/piece_walls.h"
#include "cutting/vector_shov.h"
#include "geometry/float_point_array.h"

namespace quodrel {

class CUserPolotno;

// Where a record's side lay as its piece lay.
struct SideMemory {
  std::vector<SideLine> Lines;  // the walls and sheet edges that held it, located
  SideLine Ends;                // where its ends lay (SideLine::Points)
  bool HasEnds = false;         // its ends were vertices of the piece, here:
  CFloatPoint First;
  CFloatPoint Second;
  bool Default = false;  // it is the side a piece of no side of its own takes
};

// A sheet's pieces and their records as they were before a recomputation, and where
// each record's side lay.
class PiecesBefore {
 public:
  PiecesBefore() = default;
  // walls: the ceiling and the sheets as the pieces were cut.
  PiecesBefore(const CUserPolotno& sheet, const PieceWalls& walls);
  PiecesBefore(PiecesBefore&&) = default;
  PiecesBefore& operator=(PiecesBefore&&) = default;

  // The sheet's records in the order of its pieces recomputed after the sheets were
  // turned by `turn` degrees about the origin (0: not turned); walls: the ceiling
  // and the sheets as the pieces are cut now.
  //
  // A piece whose outline is an earlier outline (turned) is that piece. Through a
  // turn, a piece left takes the record of an earlier piece left over of nearly its
  // area and centre (a cut-out made anew on the turned ceiling puts its corners
  // elsewhere along its curve). The edit that made the pieces anew changed those
  // it touched: a piece left takes the record of the earlier piece left over that
  // it overlaps most, one piece per record, the largest overlaps first. A piece still
  // left takes the spare record that remembers a side where the piece has one, else
  // (a part of a piece cut in two) a copy of the record of the earlier piece it
  // overlaps most, else a copy of the template with the stand-in side.
  //
  // A record's side (PlaceSide): back on the side it remembers as soon as the piece
  // has that again; else where it was, its ends still vertices on its line; else the
  // piece's stretch along the wall or sheet edge it lay on (the ceiling's wall, else
  // its own sheet's edge, else another's) where it lay; else the stretch of the line
  // it remembers, or of the one it lay on, nearest the place; else the stand-in. A
  // record whose side leaves its place remembers it (RememberedWall), unless it
  // remembers an earlier one; and forgets it when it is back there. The records no
  // piece took stay with the sheet as its spare records, remembering their sides,
  // but for those that tell nothing: a copy of the template on the stand-in side,
  // and the copy a piece cut in two took, when the parts join again.
  void PutRecordsInPieceOrder(CUserPolotno& sheet, double turn, const PieceWalls& walls) const;

 private:
  // Where the record of a recomputed piece comes from.
  struct Match {
    enum Kind { None, Piece, Spare };
    Kind From = None;
    int Index = -1;
    bool Copy = false;  // a copy of a record another piece took (a piece cut in two)
  };
  // The record of each recomputed piece (moved: the earlier pieces turned with the
  // sheets), as PutRecordsInPieceOrder tells.
  std::vector<Match> MatchRecords(const CFloatPointArrayArray& now, const CFloatPointArrayArray& moved, bool turned,
                                  const PieceWalls& walls) const;

  CFloatPointArrayArray pieces_;
  std::vector<CVectorShov> records_;  // of the pieces, in their order
  std::vector<SideMemory> sides_;     // and their sides
  std::vector<CVectorShov> spares_;   // the sheet's spare records, each remembering its side
};

// The record says in the project file all that the other does, but for its side
// and the side it remembers: roll, coefficients, placement, texture, offsets.
bool SameSettings(const CVectorShov& a, const CVectorShov& b);

}  // namespace quodrel
