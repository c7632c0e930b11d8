#pragma once
// What a turn of the drawing by 90 degrees must leave as it was in a design without
// cut-outs: the area to pay, the film, and in user film sheets every piece with the
// strips laid along its record (turned with the drawing); and in any design, that
// no piece of a user film sheet lies over a hole. Pieces and strips are
// compared by Clipper 1, which this program does not use; pieces are measured
// against the holes by Boost.Geometry too.

#include <string>
#include <vector>

#include "cutting/vector_shov.h"
#include "geometry/float_point_array.h"

namespace quodrel {
class CeilingDocument;
}

namespace quodrel::test {

struct LayoutBeforeTurn {
  double PayArea = 0;
  double PolotnaArea = 0;
  // In user film sheets, per sheet: its pieces and the strips each one's record lays
  // (room frame).
  struct Piece {
    CFloatPointArray Outline;
    CFloatPointArrayArray Strips;
  };
  std::vector<std::vector<Piece>> Sheets;
};

// The design has no cut-out among its shapes.
bool HasNoCutouts(const CeilingDocument& d);

// The layout the editor made last, as the turn must keep it.
LayoutBeforeTurn LayoutBeforeTurnOf(const CeilingDocument& d, int typeCalcUsadca);

// How the layout made after a turn by `turn` degrees differs from the one before
// ("" when it is the same up to the rounding of coordinates).
std::string TurnChanges(const LayoutBeforeTurn& before, const CeilingDocument& after, int typeCalcUsadca, double turn);

// The pieces of the user film sheets that lie over a hole of the ceiling by `least`
// cm² or more ("" when none does): a piece is its outer run less its inner runs,
// the hole is drawn in by 0.001 cm (a piece runs along its edge up to the rounding
// of its corners), both are resolved into simple rings by Clipper 1 and what they
// share is measured by Boost.Geometry, neither of which this program uses.
std::string PiecesOverHoles(const CeilingDocument& d, double least = 1);

// Every piece of the user film sheets as the user sees it, by sheet and area (cm²,
// rounded), from the frame `turn` degrees back: the places of its side's corners,
// its placement type and roll, and its strips as they are cut (at 0.1 cm). Two
// layouts alike give the same text, whatever the order of the pieces and the names
// of their corners.
std::string SheetsAsShown(const CeilingDocument& d, int typeCalcUsadca, double turn);

}  // namespace quodrel::test
