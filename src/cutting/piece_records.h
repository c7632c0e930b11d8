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
  // A piece whose outline is an earlier outline (turned) is that piece; through a
  // turn, so is one of nearly its area and centre (a cut-out made anew on the
  // turned ceiling puts its corners elsewhere along its curve). The others take the
  // record of an earlier piece they overlap whose side lies on them where the
  // record would have it; then one whose side laid from instead (or a copy's side)
  // lies there; then the record of the earlier piece they overlap most; then a
  // spare record that remembers a side they have; of two alike, one that was no
  // copy, then the larger overlap. A piece still left that overlaps an earlier
  // piece (a part of a piece cut in two) takes a copy of that piece's record on its
  // stand-in side, marked as a copy; any other a copy of the template with the
  // stand-in side.
  //
  // Each record's side: PlaceSide. The records no piece took stay with the sheet as
  // its spare records, remembering their sides, but for those that tell nothing: a
  // copy on its stand-in side (made again when the parts come apart again) and a
  // copy of the template on the stand-in side of a piece that is gone.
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
