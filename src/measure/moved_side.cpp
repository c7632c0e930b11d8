/*
 * Keeps the direction of side AB that the drawing had before single-corner drags. Each drag calls
 * NoteCornerMove, DirectionCorners picks the side that gives the direction, and a turn of the
 * drawing calls TurnSideBeforeMoves.
 */
#include "measure/moved_side.h"

#include "geometry/point_array.h"
#include "measure/measurements.h"

namespace quodrel {

namespace {

template <class A, class B>
bool SamePlace(const A& a, const B& b) {
  return a.X == b.X && a.Y == b.Y;
}

// Side AB before the moves holds for corners A and B lying at a and b: the last
// move left them there.
template <class P>
bool HoldsFor(const Measurements& m, const P& a, const P& b) {
  return m.SideBeforeMoves && SamePlace(m.MovedA, a) && SamePlace(m.MovedB, b);
}

}  // namespace

void NoteCornerMove(Measurements& m, const CFloatPoint& aBefore, const CFloatPoint& bBefore) {
  if (!m.Points || m.Points->GetCount() < 2) return;
  const CPoint& a = *(*m.Points)[0];
  const CPoint& b = *(*m.Points)[1];
  // A and B did not move, so the dragged corner was another one and the direction is unchanged.
  if (SamePlace(a, aBefore) && SamePlace(b, bBefore)) return;
  // Example: dragging B from (0,300) to (20,300) stores A(0,0) and B(0,300). A second drag of B to
  // (30,300) finds MovedB at (20,300), keeps that pair and only updates MovedB.
  if (!HoldsFor(m, aBefore, bBefore)) {
    auto side = std::make_unique<CPointArray>();
    side->AddPoint(a.Name, aBefore.X, aBefore.Y);
    side->AddPoint(b.Name, bBefore.X, bBefore.Y);
    m.SideBeforeMoves = std::move(side);
  }
  m.MovedA = CFloatPoint(a.X, a.Y);
  m.MovedB = CFloatPoint(b.X, b.Y);
}

const CPointArray* DirectionCorners(const Measurements& m) {
  if (m.Points && m.Points->GetCount() >= 2 && HoldsFor(m, *(*m.Points)[0], *(*m.Points)[1]))
    return m.SideBeforeMoves.get();
  return m.Points.get();
}

void TurnSideBeforeMoves(Measurements& m, double angle) {
  // Without a stored side there is nothing to turn. The moved positions turn as well, so HoldsFor
  // still matches the turned corners.
  if (!m.SideBeforeMoves) return;
  m.SideBeforeMoves->Rotate(angle, false);
  m.MovedA.Rotate(angle, false);
  m.MovedB.Rotate(angle, false);
}

}  // namespace quodrel
