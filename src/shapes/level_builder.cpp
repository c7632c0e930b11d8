// The level: the walls of a chain of corners, or of the whole contour, offset by
// a distance.
#include <cmath>
#include <optional>

#include "geometry/ring_relations.h"
#include "platform/numbers.h"
#include "shapes/wall_builders.h"
#include "shapes/wall_offsets.h"

namespace quodrel {

namespace {

// Where the corner between two offset sides goes: the crossing of their lines or,
// for sides in line, their shared end.
std::optional<CFloatPoint> OffsetCorner(const OffsetSegment& before, const OffsetSegment& after) {
  if (auto crossing = CPointArray::IntersectLines(before.First, before.Second, after.First, after.Second))
    return crossing;
  if (SameValue(after.First.X, before.Second.X, 0.001) && SameValue(after.First.Y, before.Second.Y, 0.001))
    return before.Second;
  return std::nullopt;
}

// A wall that leaves an end corner of the chain less than 10 degrees off the step
// there (the cosine of that angle), or within 0.1 cm of the step's end, runs back
// along the step.
constexpr double kAlongStep = 0.98480775301220806;
constexpr double kNearStepEnd = 0.1;

// Where the step from an end corner of the chain out to the offset course ends:
// straight off the corner, as a rule. In a room drawn square the wall beyond the
// corner may run back along the step, the outline going out to the course and back
// on one line. A corner of the room dragged a few centimetres turns that wall off
// the step by a degree or so; where it turns towards the rest of the course, it
// would cross the course short of the step's end and the outline would cross
// itself. Such a step ends on the wall, where it meets the course, so that the
// outline still runs out along the wall and back.
// corner: the end corner; end: straight off it on the course; wallEnd: the far end
// of the wall beyond the corner; course: the other end of the offset side at end.
CFloatPoint StepEnd(const CFloatPoint& corner, const CFloatPoint& end, const CFloatPoint& wallEnd,
                    const CFloatPoint& course) {
  const double sx = end.X - corner.X, sy = end.Y - corner.Y;
  const double wx = wallEnd.X - corner.X, wy = wallEnd.Y - corner.Y;
  const double step = std::hypot(sx, sy), wall = std::hypot(wx, wy);
  const double along = sx * wx + sy * wy;
  if (!(step > 0 && wall > 0) || along <= 0) return end;
  // How far the step's end lies off the wall, signed by the side of the step the
  // wall turns to; that of the rest of the course.
  const double off = (sx * wy - sy * wx) / wall;
  const double rest = sx * (course.Y - corner.Y) - sy * (course.X - corner.X);
  if (std::fabs(off) <= rings::kAlongWall || (off > 0) != (rest > 0)) return end;
  if (along < kAlongStep * step * wall && std::fabs(off) > kNearStepEnd) return end;
  const std::optional<CFloatPoint> meets = CPointArray::IntersectLines(course, end, corner, wallEnd);
  if (!meets || CPointArray::PointDistance(corner, *meets) > wall ||
      CPointArray::PointDistance(end, *meets) > CPointArray::PointDistance(end, course))
    return end;
  return *meets;
}

}  // namespace

std::unique_ptr<CPointArray> ApplyUroven(CPointArray& contour, const std::string& name, const std::string& name2,
                                         double distance, bool onInnerContour) {
  if (distance <= 0) return nullptr;
  int i1 = contour.IndexOfName(name);
  const int i2 = contour.IndexOfName(name2);
  if (i1 < 0 && i2 < 0) {
    for (CPointArray* inner : *contour.InnerContours)
      if (auto course = ApplyUroven(*inner, name, name2, distance, true)) return course;
    return nullptr;
  }
  if (i1 < 0 || i2 < 0) return nullptr;

  const bool left = !onInnerContour;
  const bool closed = i1 == i2;
  if (closed) i1 = 0;
  const int steps = closed ? contour.GetCount() : CornersBetween(i1, i2, contour.GetCount());
  CPointArray work = WorkingCopy(contour);
  CPoint* start = work.GetItem(i1);
  CPoint* second = work.NextCyclic(i1);
  OffsetSegment previous;
  if (!OffsetOfSide(At(start), At(second), distance, left, previous)) return nullptr;
  const OffsetSegment firstOffset = previous;
  // An open chain keeps its end corners and steps out to the offset course.
  if (!closed) {
    const CFloatPoint step = StepEnd(At(start), previous.First, At(work.PrevCyclic(i1)), previous.Second);
    work.InsertNewPoint(i1 + 1, step.X, step.Y);
  }

  auto course = std::make_unique<CPointArray>();
  course->AddPoint(start->Name, start->X, start->Y);
  CFloatPoint last = At(start);
  int at = closed ? 0 : work.IndexOf(second);
  // A closed chain's first corner waits for the last side.
  bool waiting = closed;
  const auto place = [&](const OffsetSegment& before, const OffsetSegment& after) -> std::optional<CFloatPoint> {
    if (waiting) {
      waiting = false;
      return std::nullopt;
    }
    return OffsetCorner(before, after);
  };
  const auto moving = [&](const CPoint& corner) { course->AddPoint(corner.Name, corner.X, corner.Y); };
  if (!WalkCorners(work, at, steps, distance, left, previous, last, place, moving)) return nullptr;

  CPoint* end = work.GetItem(at);
  OffsetSegment closing;
  if (!OffsetOfSide(last, At(end), distance, left, closing)) return nullptr;
  course->AddPoint(end->Name, end->X + 0.1, end->Y + 0.1);
  if (closed) {
    if (auto crossing =
            CPointArray::IntersectLines(firstOffset.First, firstOffset.Second, previous.First, closing.Second))
      MoveTo(end, *crossing);
  } else {
    const int index = work.IndexOf(end);
    const CFloatPoint step = StepEnd(At(end), closing.Second, At(work.NextCyclic(index)), closing.First);
    work.InsertNewPoint(index, step.X, step.Y);
  }
  AdoptCorners(contour, work);
  contour.RenameFrom(0);
  return course;
}

}  // namespace quodrel
