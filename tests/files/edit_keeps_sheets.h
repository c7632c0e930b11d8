#pragma once
// What a shape added to a ceiling laid in user film sheets must leave as it was:
// the polygons of the user's sheets, and every piece the shape does not reach,
// with the strips its record lays. The part of the ceiling the shape changed and
// the pieces are measured by Clipper 1, which this program does not use.

#include <polyclipping/clipper.hpp>

#include <string>
#include <vector>

#include "geometry/float_point_array.h"

namespace quodrel {
class CeilingDocument;
}

namespace quodrel::test {

struct SheetsBeforeEdit {
  // The polygon of every sheet, the remainder's as none (it is made anew around the
  // ceiling), corner by corner.
  std::vector<std::vector<CFloatPoint>> Polygons;
  ClipperLib::Paths Ceiling;   // the ceiling less its holes
  ClipperLib::Paths CutLines;  // its inner contours of one or two corners (slits)
  ClipperLib::Path Corners;    // the corners of its outline and of its inner contours
  struct Piece {
    int Sheet = 0;
    CFloatPointArray Outline;
    CFloatPointArrayArray Strips;  // the strips its record lays, room frame
  };
  std::vector<Piece> Pieces;
};

// The layout the editor made last, as an edit that does not reach it must keep it.
SheetsBeforeEdit SheetsBeforeEditOf(const CeilingDocument& d, int typeCalcUsadca);

// How the layout made after an edit differs from the one before where it must not
// ("" when it does not): a sheet's polygon that moved, a piece the edit does not
// reach (nothing of it within 0.5 cm of the part of the ceiling that changed, of a
// slit that came or went, or of a corner that came or went: a corner deleted from a
// straight wall changes no part of the ceiling, but the pieces no longer have it
// for a side) that
// is gone, or whose strips moved by more than 0.05 cm. `untouched` counts those
// pieces.
std::string EditChanges(const SheetsBeforeEdit& before, const CeilingDocument& after, int typeCalcUsadca,
                        int& untouched);

// What the side of every piece lies on before a corner of the drawing is dragged a
// little, and the direction of its strips.
struct SidesBeforeDrag {
  // An edge of a ring of the ceiling (Sheet -1) or of a sheet's polygon.
  struct Wall {
    int Sheet = -1;
    int Ring = -1;  // the outline 0, its inner contours 1, 2, ...
    int Edge = -1;  // -1: none
    bool operator==(const Wall&) const = default;
  };
  struct Piece {
    int Sheet = 0;
    CFloatPointArray Outline;
    Wall On;
    Wall OwnEdge;       // the edge of its own sheet that holds the side too (Edge -1: none)
    double Strips = 0;  // the direction the strips run in (degrees)
    double Along = 0;   // the direction of the wall
    // Its strips are laid from the side itself: no offset moves a reference point
    // off the side's line.
    bool FromTheSide = true;
    CFloatPoint Ends[2];  // where the side's ends lay
    // The sheet edges a hair off the wall the side lay on, or the walls a hair off
    // its sheet edge: within 1 cm of both its ends and 3 degrees of its way.
    std::vector<Wall> Near;
    // On no one wall or sheet edge, the side lay along a straight line that several
    // of them make up from end to end.
    bool InLine = false;
  };
  std::vector<int> Rings;            // the corners of each ring of the ceiling
  std::vector<CFloatPoint> Corners;  // and the corners themselves
  std::vector<Piece> Pieces;
};

SidesBeforeDrag SidesBeforeDragOf(const CeilingDocument& d, int typeCalcUsadca);

// How the layout made after the drag differs from the one before where it must
// not ("" when it does not): a piece (the one of its sheet that covers most of it
// and most of which it covers, unless it covers a tenth of another piece too: the
// drag joined the two) that still runs along the wall or sheet edge its side lay on,
// along its own sheet's edge that held the side too, or along a line a hair off
// (Near), but whose side lies on none of them now, or on one along which the piece
// runs less than half as far where the side lay as along another (a stub), or whose
// strips turned by more than the line did (0.5 degrees); a piece whose side lay
// along a line several edges make up that still runs along that line where the side
// lay, but whose side lies elsewhere now, or whose strips turned.
// Nothing is compared when the drag changed the number of corners of the ceiling's
// rings or moved one of them by more than 25 cm (a shape the drag let take effect,
// or took the effect of). `checked` counts the pieces compared.
std::string DragChanges(const SidesBeforeDrag& before, const CeilingDocument& after, int typeCalcUsadca, int& checked);

}  // namespace quodrel::test
