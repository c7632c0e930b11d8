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

// What a record's side was as its piece lay.
struct SideMemory {
  SideWall Current;  // the side it had (with the vertices it named, -1 for none)
  int First = -1;
  int Second = -1;
  bool Remembers = false;  // it remembered another side
  SideWall Wanted;         // the side it is to have: that one, else the side it had
  std::string WantedText;  // the same as the record keeps it (PieceWalls::Remembered)
  SideWall Laid;           // the ends of the side it laid from before, when it noted them
  bool LaidThere = false;  // the piece had that side too, and laid from another
};

// A sheet's pieces and their records as they were before a recomputation, and what
// each record's side lay on.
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
  // it overlaps most, one piece per record, the largest overlaps first; a piece
  // still left that overlaps an earlier piece (a piece cut in two) takes a spare
  // record of the sheet that it lies on the side of, else a copy of that one's
  // record, and one that overlaps none such a spare record, else a copy of the
  // template with its first two vertices for its side.
  //
  // A record's side stays where it was when its two corners are still vertices of
  // the piece; otherwise it is the piece's stretch along the wall or sheet edge the
  // side lay on. A piece that has none there lays its strips from its longest
  // stretch along the outline or a sheet edge, and its record remembers the wall
  // (RememberedWall) to go back to it as soon as the piece lies on it again. The records no
  // piece took stay with the sheet as its spare records, remembering their walls.
  void PutRecordsInPieceOrder(CUserPolotno& sheet, double turn, const PieceWalls& walls) const;

 private:
  CFloatPointArrayArray pieces_;
  std::vector<CVectorShov> records_;  // of the pieces, in their order
  std::vector<SideMemory> sides_;     // and their sides
  std::vector<CVectorShov> spares_;   // the sheet's spare records, each remembering its wall
};

}  // namespace quodrel
