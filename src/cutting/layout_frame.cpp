/*
 * Finds the reference side's corners and offset points, derives the angle that turns the drawing
 * into the layout frame, and makes the rounded, needle-free and deep copies that get turned.
 * FindReferenceSide yields S1 and S2, LayoutAngle turns them into the angle that TurnLayoutObjects
 * applies, and NeedsHalfTurn then tests the turned S1 against the contour for a further half turn.
 */
#include "cutting/layout_frame.h"

#include "cutting/outline_needles.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"
#include "geometry/lamp.h"

namespace quodrel {

namespace {

// Needles narrower than this are no part of the ceiling the strips are cut from.
constexpr double kNeedleWidth = 0.02;

// The corner of the name in the outer ring, else in the first inner contour that
// holds it, and the contour that holds it.
CPoint* FindCorner(CPointArray& contour, const std::string& name, const CPointArray*& holder) {
  // The outer ring is searched first, so a name that is in both resolves to the outer corner.
  if (CPoint* corner = contour.FindByName(name)) {
    holder = &contour;
    return corner;
  }
  int ring = -1;
  int index = -1;
  // Locate reports which inner contour holds the corner, and that ring becomes the holder, so the
  // offset later runs along that ring's own edge.
  CPoint* corner = contour.InnerContours->Locate(name, ring, index);
  if (corner) holder = contour.InnerContours->GetItem(ring);
  return corner;
}

// The corner moved towards its next corner in its contour by the offset.
CFloatPoint ReferencePoint(const CPoint& corner, const CPointArray& holder, double offset) {
  const CFloatPoint at(corner.X, corner.Y);
  // The negated test also returns the corner unmoved for a NaN offset.
  if (!(offset > 0)) return at;
  const CPoint* next = holder.NextOf(&corner);
  const double d = CPointArray::Distance(corner.X, corner.Y, next->X, next->Y);
  if (d == 0) return at;  // a corner on top of its next one gives no direction
  // Corner (0,0), next (10,0), offset 2: d = 10, so the point is (2,0).
  return CFloatPoint(corner.X + (next->X - corner.X) * offset / d, corner.Y + (next->Y - corner.Y) * offset / d);
}

}  // namespace

ReferenceSide FindReferenceSide(CPointArray& contour, const std::string& side, double offset1, double offset2) {
  std::string name1, name2;
  SplitLineName(side, name1, name2);
  ReferenceSide ref;
  const CPointArray* holder1 = nullptr;
  const CPointArray* holder2 = nullptr;
  ref.P1 = FindCorner(contour, name1, holder1);
  // The lookup stops at the first missing name, so P2 stays null and MissingName holds only that
  // name.
  if (!ref.P1) {
    ref.MissingName = name1;
    return ref;
  }
  ref.P2 = FindCorner(contour, name2, holder2);
  if (!ref.P2) {
    ref.MissingName = name2;
    return ref;
  }
  ref.S1 = ReferencePoint(*ref.P1, *holder1, offset1);
  ref.S2 = ReferencePoint(*ref.P2, *holder2, offset2);
  return ref;
}

double LayoutAngle(int placementType, const CFloatPoint& s1, const CFloatPoint& s2) {
  const bool alongStrips = placementType == 1;
  // The helper point shares S1's Y for type 1 and S1's X otherwise, so VectorAngle measures the
  // line against the X axis or the Y axis.
  const CFloatPoint t = alongStrips ? CFloatPoint(s2.X, s1.Y) : CFloatPoint(s1.X, s2.Y);
  double a = CPointArray::VectorAngle(s1, s2, t, false);
  const bool rightUp = s2.X > s1.X && s2.Y > s1.Y;
  const bool rightDown = s2.X > s1.X && s2.Y < s1.Y;
  const bool leftUp = s2.X < s1.X && s2.Y > s1.Y;
  const bool leftDown = s2.X < s1.X && s2.Y < s1.Y;
  // The sign flips by quadrant: for type 1 when S2 lies right-down or left-up of S1, otherwise
  // right-up or left-down; a line exactly level or plumb falls in no quadrant and keeps its sign.
  if (alongStrips ? (rightDown || leftUp) : (rightUp || leftDown)) a = -a;
  return a;
}

std::unique_ptr<CPointArray> LayoutInput(const CPointArray& contour) {
  auto copy = std::make_unique<CPointArray>(&contour);
  copy->RoundCoords(-6);
  return copy;
}

std::unique_ptr<CPointArray> LayoutCeiling(const CPointArray& input) {
  auto ceiling = std::make_unique<CPointArray>(&input);
  RemoveNeedles(*ceiling, kNeedleWidth);
  return ceiling;
}

std::unique_ptr<COptionPointArray> CopyInnerContours(const COptionPointArray* source) {
  auto copy = std::make_unique<COptionPointArray>();
  if (source)
    for (const CPointArray* inner : *source) copy->Add(std::make_unique<CPointArray>(inner));
  return copy;
}

std::unique_ptr<CLampArrayArray> CopyLampGroups(const CLampArrayArray* source) {
  return source ? std::make_unique<CLampArrayArray>(*source) : std::make_unique<CLampArrayArray>();
}

void TurnLayoutObjects(const LayoutObjects& objects, double angle) {
  if (angle == 0) return;
  if (objects.Contour) objects.Contour->Rotate(angle, false);
  if (objects.InnerContours)
    for (CPointArray* inner : *objects.InnerContours) inner->Rotate(angle, false);
  if (objects.Lamps) objects.Lamps->Rotate(angle, false);
  if (objects.UpVector) objects.UpVector->Rotate(angle, false);
}

bool NeedsHalfTurn(const CPointArray& contour, const CFloatPoint& s1) {
  CFloatPoint min, max;
  contour.BoundingBox(min, max);
  // A contour spanning Y 0..100 with S1 at Y 30: the middle, 50, lies above S1, so a half turn is
  // needed.
  return (max.Y - min.Y) * 0.5 + min.Y > s1.Y;
}

}  // namespace quodrel
