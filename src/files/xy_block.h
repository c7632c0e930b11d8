#pragma once
// The corner coordinates block: "<XY>", X and Y of every corner, "</XY>".

#include "files/project_lines.h"
#include "geometry/point_array.h"

namespace quodrel {

void WriteXYBlock(const CPointArray& points, LineSink& out);

// What reading the block found.
struct XYBlockRead {
  // n + 1 when all n corners received both coordinates, else the 1-based index of
  // the first that did not.
  int Next = 1;
  // The block is there: its "<XY>" line or a coordinate line was read.
  bool Begun = false;
  // The end of the file came before every corner had both coordinates.
  bool CutShort = false;
  // The block's closing line "</XY>" was read: the block is there to its end.
  // Only sought when asked for.
  bool Closed = false;
};

// Stores the coordinates read into the corners in order, then, when toClosingLine,
// reads on to the closing line. An empty line, a line that is no number, the
// closing line or the end of the file stop the corners; the end of the file also
// stops the search for the closing line. In the 8-bit form the "<XY>" line may be
// missing.
XYBlockRead ReadXYBlock(CPointArray& points, LineSource& in, bool toClosingLine);

}  // namespace quodrel
