#pragma once
// The labels of a layout's pieces: a dimension line per piece and the length of
// every piece side, in the room and at film size.

namespace quodrel {

class CFloatPointArray;
class CFloatPointArrayArray;

struct StripLabelLists {
  CFloatPointArray* RaskroyPoints = nullptr;       // side midpoints named with the length in the room
  CFloatPointArray* PolotnoPoints = nullptr;       // the same named with the length at film size
  CFloatPointArrayArray* PolotnoPieces = nullptr;  // one dimension line per piece
};

// Appends the labels of every piece, in piece order. A piece's sides join its
// consecutive points; a point that starts an inner run closes the run before it back
// to that run's first point, and a last side closes the last run. Lengths are
// rounded to 0.1; the film length of a piece is its width brought to film size.
void MakeStripLabels(const CFloatPointArrayArray& pieces, double kx, double ky, int formula,
                     const StripLabelLists& out);

}  // namespace quodrel
