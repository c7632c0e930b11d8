#pragma once
// The seams of a design laid in the user's film sheets, checked against Clipper 1,
// which this program does not use: every seam drawn lies in the ceiling less its
// holes, no line the cutting view draws for a piece crosses a hole or leaves the
// ceiling, and the seam length is the measure of the seams: each piece's seams (its
// seam lines where they run inside it) by the band rule at the film size of its
// record in the piece's own turned frame, and the lines where the pieces of
// different sheets meet, each once (half of every piece's outline that runs within
// a centimetre of the pieces of the other sheets, away from the walls, at the film
// size of the piece).

#include <string>

namespace quodrel {
class CeilingDocument;
}

namespace quodrel::test {

// The failures found ("" when there are none); formula is the program's stretch
// formula.
std::string CheckUserSheetSeams(const CeilingDocument& d, int formula);

}  // namespace quodrel::test
