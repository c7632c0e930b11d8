#pragma once
// The layout of a ceiling whose film sheets the user lays: the sheets are bound to
// the ceiling, turned with it and recomputed, a remainder sheet takes what they
// leave free, and every piece gets its strips along its own strip-laying record.

#include <memory>
#include <vector>

#include "cutting/user_polotno.h"

namespace quodrel {

class CColorFactura;
class CLampArrayArray;
class CMaterial;
class COptionPointArray;
struct CuttingResults;

// What the user-sheet layout is laid from.
struct UserSheetSource {
  const CPointArray* ShapesContour = nullptr;  // the contour with shapes (DopFormsContour)
  // The drawing's corners (Points): the sheets turn with its side AB, which no
  // shape changes. Without them, with the first side of the contour with shapes.
  const CPointArray* Drawing = nullptr;
  const COptionPointArray* InnerContours = nullptr;
  const CLampArrayArray* LampGroups = nullptr;
  const CMaterial* Material = nullptr;  // the document's texture and colour: the remainder's
  const CColorFactura* Color = nullptr;
  int TypeCalcUsadca = 0;  // 0: room = film × (1 + k); 1: room = film ÷ (1 − k)
  int TypeRaskroy = 0;     // 0 face side, 1 back side of the film
  bool Inverted = false;   // the drawing is mirrored
};

// Where it goes: every slot is replaced.
struct UserSheetTarget {
  std::unique_ptr<CUserPolotnoArray>& UserPolotna;
  std::unique_ptr<CPointArray>& ResultContour;
  std::unique_ptr<CPointArray>& RaskroyContour;                 // the seam points of the last piece laid
  std::unique_ptr<CFloatPointArrayArray>& UserPolotnoOutlines;  // the seams inside the pieces, room frame
  // RaskroyInnerContours, LampsLayout, Polotna, the film totals and StripFactura with
  // StripTextures, the seam length.
  CuttingResults& Cutting;
};

// The source and target of a design that keeps these parts under these names.
template <class Design>
UserSheetSource UserSheetSourceOf(const Design& d, int typeCalcUsadca, int typeRaskroy) {
  return {d.DopFormsContour.get(), d.Points.get(), d.InnerContours.get(), d.LampGroups.get(), d.CurrentMaterial.get(),
          d.CurrentColor.get(),    typeCalcUsadca, typeRaskroy,           d.Inverted};
}
template <class Design>
UserSheetTarget UserSheetTargetOf(Design& d) {
  return {d.UserPolotna, d.ResultContour, d.RaskroyContour, d.UserPolotnoOutlines, d.Cutting};
}

// Binds the sheets to the ceiling (creating them when missing) and lays the strips.
// With recompute, and whenever the ceiling is not the one the pieces were last
// computed for, the sheets are first turned with the ceiling, recomputed and given
// a new remainder sheet (which keeps the old one's records piece by piece).
// Nothing happens without a contour with shapes. Returns true when strips were laid.
bool CalcRaskroyUserSheets(const UserSheetSource& source, UserSheetTarget& target, bool recompute);

// The remainder sheet is laid in the design's film (texture and colour; none: an
// empty one), whenever that was chosen: its pieces' records, its spare ones and
// the record new pieces copy take the film, its roll and coefficients, as the
// remainder made anew (a design read back) has them; what was chosen for its pieces
// (sides, offsets) stays. Nothing without a remainder sheet.
void GiveRemainderTheFilm(const CMaterial* texture, const CColorFactura* colour, CUserPolotnoArray& sheets);

// Binds the sheets to the ceiling (the contour with shapes) and, when their pieces
// were computed for another ceiling or never, turns them with it, recomputes them
// and remakes the remainder sheet, as a layout does, without laying strips: the
// sheets then lie on the ceiling as it is now. Nothing without a contour with shapes.
void FitUserSheetsToCeiling(const UserSheetSource& source, CUserPolotnoArray& sheets);

// Adds the remainder sheet: the rectangle 10 cm around the result contour's box, of
// the document's texture and colour; its records take the reference sides, types
// and offsets of previous (by position) when given. False when nothing was left
// for it to cover.
bool AddRemainderSheet(const UserSheetSource& source, CUserPolotnoArray& sheets, const CPointArray& resultContour,
                       const CVectorShovArray* previous);

// The strips of every piece of every sheet, with the film they take (the totals and
// one strip-to-texture entry per strip), the seams inside the pieces and the seam
// length. False when there are no sheets.
bool LayStripsInUserSheets(const UserSheetSource& source, UserSheetTarget& target);

// One piece laid along its record.
struct LaidPiece {
  bool SideFound = false;
  // The direction (degrees) the strips run in: turned by -Theta they run along X.
  double Theta = 0;
  std::unique_ptr<CPointArray> SeamPoints;  // in the piece's turned frame
  // The piece the strips were cut from: rounded to 0.01 in the turned frame, room frame.
  std::unique_ptr<CPointArray> Contour;
  CFloatPointArrayArray SeamLines;  // room frame
  CFloatPointArrayArray Strips;     // room frame, before their strip frames
  // The same strips in the turned frame, running along X as they are cut from the
  // roll: their strip frames are made from these.
  CFloatPointArrayArray TurnedStrips;
};

// Lays the strips of one piece; next is the number of the next seam point name and
// moves on past the names given. An empty reference side or one naming a vertex the
// piece lacks gives SideFound false and no strips.
LaidPiece LayPiece(const CFloatPointArray& piece, const CVectorShov& record, int typeCalcUsadca, int& next);

// The piece as a contour: its outer ring, each inner part as an inner contour.
CPointArray PieceContour(const CFloatPointArray& piece);

}  // namespace quodrel
