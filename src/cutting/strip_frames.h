#pragma once
// The strips into their own frames at film size, and the film totals.

#include <vector>

namespace quodrel {

class CFloatPointArrayArray;
class CIndexMultiFactureArray;

struct StripFrameInput {
  double Kx = 0;
  double Ky = 0;
  int Formula = 0;
  // The strip's X is measured from its right edge (the film is cut from the other
  // side): TypeRaskroy 0 with the drawing not mirrored, or 1 with it mirrored.
  bool FromRight = false;
};

// Moves every strip so that its box starts at (0, 0) (X measured from the right
// when asked), brings every coordinate above 0 to film size, and restarts every
// strip's outer run at its lowest leftmost point running the other way round.
void PutStripsIntoFrames(CFloatPointArrayArray& strips, const StripFrameInput& in);

// Turns the strips at the checked positions by 180 degrees about the origin
// (position i turns strip i, or strip n - 1 - i when the strips are listed bottom up;
// n is the number of positions).
void TurnCheckedStrips(CFloatPointArrayArray& strips, const std::vector<bool>& checked, bool bottomUp);

struct FilmTotals {
  double PolotnaArea = 0;  // strip lengths times their own heights
  double FilmArea = 0;     // strip lengths times the roll width
  double FilmLength = 0;   // strip lengths
};

// The totals over the strips at film size (single texture).
FilmTotals ComputeFilmTotals(const CFloatPointArrayArray& strips, double rollWidth);

}  // namespace quodrel
