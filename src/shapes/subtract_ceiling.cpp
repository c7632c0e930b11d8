#include "shapes/subtract_ceiling.h"

#include <algorithm>
#include <vector>

#include "geometry/clip_polygon.h"
#include "geometry/clipper.h"
#include "geometry/float_point_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "shapes/side_points.h"
#include "shapes/wall_builders.h"

namespace quodrel {

namespace {

constexpr double kNoName1 = -1;
constexpr double kNoName2 = -2;
constexpr double kDistancePastSide = -3;
constexpr double kEmptyDifference = -4;
constexpr double kNoLargePiece = -5;

// Pieces of this area or less (m²) are slivers, not ceilings.
constexpr double kSmallestPiece = 0.5;
// The other ceiling's side at name2 is pushed this far out before the clip, so
// that it overlaps the wall it stands on.
constexpr double kOverlapLevel = 10;

// Files of the legacy format carry "old" for their version.
bool IsLegacy(const DesignVersion& version) { return version.Major == "old" || version.Minor == "old"; }

// The direction from one point to another in degrees, clockwise from north (+y),
// 0 to 360; a direction of no length counts as 90.
double Bearing(const CFloatPoint& from, const CFloatPoint& to) {
  const CFloatPoint north(from.X, std::max(from.Y, to.Y) + 50);
  const double angle = CPointArray::VectorAngle(from, to, north, false);
  return to.X < from.X ? 360 - angle : angle;
}

// Turns the other ceiling about the origin so that its side after the corner at
// index runs with the given bearing, then moves it, holes and all, so that the
// corner lands on the anchor.
void PlaceOther(CPointArray& other, int index, const CFloatPoint& anchor, double bearing) {
  const double turn = bearing - Bearing(CFloatPoint(other.GetItem(index)), CFloatPoint(other.NextCyclic(index)));
  if (turn != 0) other.Rotate(turn, false);
  const CPoint& corner = *other.GetItem(index);
  other.Shift(corner.X - anchor.X, corner.Y - anchor.Y);
}

// The contour (a working copy) and the other ceiling as they are prepared for the
// clip; the roundings are remembered, so that the contour takes them too once the
// subtraction succeeds.
struct Operands {
  CPointArray& Work;
  CPointArray& Other;
  int Corner;  // name2's index in the other ceiling
  std::vector<int> Roundings;

  void Round(int digit) {
    Work.RoundCoords(digit);
    Other.RoundCoords(digit);
    Roundings.push_back(digit);
  }
  // Rounds to 0.0001.
  void Legacy() { Round(-4); }
  // Outside a check the other ceiling's side at name2 gets the overlap level; then
  // both are rounded to whole centimetres.
  void WholeCentimetres(bool checkOnly) {
    if (!checkOnly) {
      const std::string from = Other.GetItem(Corner)->Name;
      const std::string to = Other.NextCyclic(Corner)->Name;
      ApplyUroven(Other, from, to, kOverlapLevel, false);
    }
    Round(0);
  }
  // The contour with its inner contours less the other ceiling with its own.
  ClipPolygon Difference() const {
    ClipPolygon subject, clip, result;
    Work.ToClipPolygon(subject, true, true);
    Other.ToClipPolygon(clip, true, true);
    if (!ClipPolygons(ClipDifference, subject, clip, result)) FreeClipPolygon(result);
    return result;
  }
};

// Every contour of the difference is a piece, outer boundary or hole alike, and
// the stored choices count them so; slivers are dropped. outer tells the pieces
// that are outer boundaries.
CFloatPointArrayArray LargePieces(const ClipPolygon& difference, bool& none, std::vector<bool>& outer) {
  CFloatPointArrayArray pieces;
  pieces.AddFromClipResult(difference.ContourCount, difference.Contours);
  none = pieces.IsEmpty();
  outer.clear();
  for (int k = 0; k < pieces.GetCount(); ++k)
    outer.push_back(static_cast<size_t>(k) >= difference.HoleFlags.size() || difference.HoleFlags[k] == 0);
  for (int k = pieces.GetCount() - 1; k >= 0; --k) {
    const CFloatPointArray& piece = *pieces[k];
    if (piece.GetCount() < 3 || piece.Area(false) * 0.0001 <= kSmallestPiece) {
      pieces.Delete(k);
      outer.erase(outer.begin() + k);
    }
  }
  return pieces;
}

// The pieces offered as ceilings, numbered from 1 in the order of the pieces.
PieceChoiceRequest ChoiceOf(const CFloatPointArrayArray& pieces, const std::vector<int>& offered) {
  PieceChoiceRequest request;
  for (size_t k = 0; k < offered.size(); ++k) {
    request.items << QString::fromUtf8("Потолок ") + QString::number(static_cast<int>(k) + 1);
    QList<QPointF> outline;
    for (const CFloatPoint* p : *pieces[offered[k]]) outline << QPointF(p->X, p->Y);
    request.pieces << outline;
  }
  return request;
}

// The piece kept, by its index among all pieces: the stored one while it names an
// outer piece; else the only outer one, or the one the chooser picks among the
// outer ones, which is stored. A hole of the difference is never a ceiling. Without
// an answer the first outer piece is kept for now and nothing is stored, so that
// the next rebuild asks again.
int KeptPiece(const CFloatPointArrayArray& pieces, const std::vector<bool>& outer, int& variantIndex,
              Prompter* chooser) {
  std::vector<int> offered;
  for (int k = 0; k < pieces.GetCount(); ++k)
    if (outer[static_cast<size_t>(k)]) offered.push_back(k);
  if (variantIndex >= 0 && variantIndex < pieces.GetCount() && outer[static_cast<size_t>(variantIndex)])
    return variantIndex;
  variantIndex = -1;
  if (offered.size() == 1) {
    variantIndex = offered.front();
    return variantIndex;
  }
  const int answer = chooser ? chooser->ChoosePiece(ChoiceOf(pieces, offered)) : -1;
  if (answer < 0 || answer >= static_cast<int>(offered.size())) return offered.front();
  variantIndex = offered[static_cast<size_t>(answer)];
  return variantIndex;
}

// The outline becomes the piece, started at its lower left corner; every corner is
// named again from A, the inner contours after the outline.
void ReplaceOutline(CPointArray& contour, const CFloatPointArray& piece) {
  contour.Clear();
  for (const CFloatPoint* p : piece) contour.AddAutoNamedXY(p->X, p->Y, false);
  CFloatPoint min, max;
  contour.BoundingBox(min, max);
  const auto at = [](double a, double b) { return RoundTo(a, -2) == RoundTo(b, -2); };
  auto& corners = contour.Entries();
  auto start =
      std::find_if(corners.begin(), corners.end(), [&](const CPoint* c) { return at(c->X, min.X) && at(c->Y, min.Y); });
  if (start == corners.end())
    start = std::find_if(corners.begin(), corners.end(), [&](const CPoint* c) { return at(c->X, min.X); });
  if (start != corners.end()) std::rotate(corners.begin(), start, corners.end());
  contour.RenameFrom(-1);
}

}  // namespace

double SubtractCeiling(CPointArray& contour, const std::string& name1, const std::string& name2, double distance,
                       CPointArray& other, int& variantIndex, bool checkOnly, Prompter* chooser,
                       const DesignVersion& version) {
  const int index = contour.IndexOfName(name1);
  if (index < 0) return kNoName1;
  const int otherIndex = other.IndexOfName(name2);
  if (otherIndex < 0) return kNoName2;

  const CPoint& corner = *contour.GetItem(index);
  const CPoint& next = *contour.NextCyclic(index);
  const double side = CornerDistance(corner, next);
  if (RoundTo(side, -2) < distance) return kDistancePastSide;
  const CFloatPoint anchor =
      side == 0 ? CFloatPoint(next.X, next.Y) : PointAlong(next, corner, (side - distance) / side);
  PlaceOther(other, otherIndex, anchor, Bearing(anchor, CFloatPoint(&next)));

  // The contour itself changes only when the subtraction succeeds.
  CPointArray work(&contour);
  Operands operands{work, other, otherIndex, {}};
  const bool legacy = IsLegacy(version);
  if (legacy)
    operands.Legacy();
  else
    operands.WholeCentimetres(checkOnly);
  ClipPolygon difference = operands.Difference();
  if (legacy && difference.ContourCount >= 2) {
    operands.WholeCentimetres(checkOnly);
    difference = operands.Difference();
  }

  bool none = false;
  std::vector<bool> outer;
  const CFloatPointArrayArray pieces = LargePieces(difference, none, outer);
  if (none) return kEmptyDifference;
  if (std::find(outer.begin(), outer.end(), true) == outer.end()) return kNoLargePiece;
  if (checkOnly) return 0;

  const int kept = KeptPiece(pieces, outer, variantIndex, chooser);
  for (int digit : operands.Roundings) contour.RoundCoords(digit);
  ReplaceOutline(contour, *pieces[kept]);
  return 0;
}

}  // namespace quodrel
