// The level: the walls of a chain of corners, or of the whole contour, offset by
// a distance.
#include <optional>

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
  if (!closed) work.InsertNewPoint(i1 + 1, previous.First.X, previous.First.Y);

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
    work.InsertNewPoint(work.IndexOf(end), closing.Second.X, closing.Second.Y);
  }
  AdoptCorners(contour, work);
  contour.RenameFrom(0);
  return course;
}

}  // namespace quodrel
