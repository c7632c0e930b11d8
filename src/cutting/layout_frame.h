#pragma once
// The reference side of a layout and the turn from the room frame into the layout
// frame, where the strips run along X and the seams are lines y = const.

#include <memory>
#include <string>

#include "geometry/float_point.h"

namespace quodrel {

class CLampArrayArray;
class COptionPointArray;
class CPoint;
class CPointArray;

struct ReferenceSide {
  // The side's corners, in the contour (outer ring first, then the inner contours).
  CPoint* P1 = nullptr;
  CPoint* P2 = nullptr;
  // The reference points: each corner moved along the edge to its next corner by
  // its offset (offsets of 0 or less leave the corner itself).
  CFloatPoint S1;
  CFloatPoint S2;
  // The name of the first corner not found; empty when both were found.
  std::string MissingName;

  bool Found() const { return P1 && P2; }
};

// Looks the side's two corners up (the name split as corner names are) and places
// the reference points.
ReferenceSide FindReferenceSide(CPointArray& contour, const std::string& side, double offset1, double offset2);

// The angle (degrees) that turns the reference line S1-S2 parallel to the strips
// (placement type 1) or across them (types 2 to 6).
double LayoutAngle(int placementType, const CFloatPoint& s1, const CFloatPoint& s2);

// What turns with the drawing into the layout frame.
struct LayoutObjects {
  CPointArray* Contour = nullptr;  // with its inner contours
  COptionPointArray* InnerContours = nullptr;
  CLampArrayArray* Lamps = nullptr;
  CFloatPoint* UpVector = nullptr;
};

// The contour a layout is laid from: a deep copy with every corner at a millionth
// of a centimetre, so that the last digits of a drawing turned or read back from
// its file (which keeps fifteen of them) no longer change the layout.
std::unique_ptr<CPointArray> LayoutInput(const CPointArray& contour);

// The ceiling the strips are cut from: a copy of the layout input without its
// needles (corners whose sides run back along each other; see RemoveNeedles)
// narrower than twice the 0.01 cm the layout rounds its corners to. The corners
// left keep their names.
std::unique_ptr<CPointArray> LayoutCeiling(const CPointArray& input);

// Deep copies of the document's extra contours and lamp groups, for the layout frame.
std::unique_ptr<COptionPointArray> CopyInnerContours(const COptionPointArray* source);
std::unique_ptr<CLampArrayArray> CopyLampGroups(const CLampArrayArray* source);

// Turns everything about the origin (an angle of exactly 0 changes nothing).
void TurnLayoutObjects(const LayoutObjects& objects, double angle);

// The reference side on top: true when the middle of the contour's height lies
// above the turned S1, in which case everything is turned by a further -180 degrees.
bool NeedsHalfTurn(const CPointArray& contour, const CFloatPoint& s1);

}  // namespace quodrel
