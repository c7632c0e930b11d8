// The moved wall: the walls of a chain of corners moved in parallel, the end
// corners sliding along their neighbouring walls.
#include <utility>

#include "platform/numbers.h"
#include "shapes/wall_builders.h"
#include "shapes/wall_offsets.h"

namespace quodrel {

namespace {

// Two points this close (cm) are one place.
constexpr double kSamePlace = 1e-4;

// Inserts a corner that marks an end of the moved course while the walls are
// walked; it is taken out again before the contour is adopted, so it is inserted
// even where a corner lies already.
CPoint* InsertMark(CPointArray& work, int index, const CFloatPoint& at) {
  std::string name = index == 0 ? std::string("A") : CPointArray::NextName(work.GetItem(index - 1)->Name);
  auto corner = std::make_unique<CPoint>(std::move(name), at.X, at.Y);
  CPoint* mark = corner.get();
  work.Insert(index, std::move(corner));
  return mark;
}

// The line an end corner slides to: from a mark to the moved corner beside it,
// which lie on the moved course of the end wall. Where the two coincide (the
// distance equals the end wall's length and the next wall stands square to it)
// that line has no length, and the moved course is taken along the end wall's
// offset instead.
std::pair<CFloatPoint, CFloatPoint> MovedCourse(const CFloatPoint& a, const CFloatPoint& b, const OffsetSegment& wall) {
  if (CPointArray::PointDistance(a, b) >= kSamePlace) return {a, b};
  return {wall.First, wall.Second};
}

}  // namespace

std::unique_ptr<CPointArray> MoveWall(CPointArray& contour, const std::string& name, const std::string& name2,
                                      double distance) {
  if (distance <= 0) return nullptr;
  const int i1 = contour.IndexOfName(name);
  const int i2 = contour.IndexOfName(name2);
  if (i1 < 0 || i2 < 0 || i1 == i2) return nullptr;
  const int steps = CornersBetween(i1, i2, contour.GetCount());

  CPointArray work = WorkingCopy(contour);
  CPoint* start = work.GetItem(i1);
  CPoint* second = work.NextCyclic(i1);
  OffsetSegment previous;
  if (!OffsetOfSide(At(start), At(second), distance, false, previous)) return nullptr;
  const OffsetSegment firstWall = previous;
  CPoint* startMark = InsertMark(work, i1 + 1, previous.First);

  auto strip = std::make_unique<CPointArray>();
  strip->AddAutoNamedXY(start->X, start->Y, false);
  CFloatPoint last = At(start);
  int at = work.IndexOf(second);
  const auto place = [](const OffsetSegment& before, const OffsetSegment& after) {
    return CPointArray::IntersectLines(before.First, before.Second, after.First, after.Second);
  };
  const auto moving = [&](const CPoint& corner) { strip->AddAutoNamedXY(corner.X, corner.Y, false); };
  if (!WalkCorners(work, at, steps, distance, false, previous, last, place, moving)) return nullptr;

  CPoint* end = work.GetItem(at);
  OffsetSegment closing;
  if (!OffsetOfSide(last, At(end), distance, false, closing)) return nullptr;
  strip->AddAutoNamedXY(end->X + 0.1, end->Y + 0.1, false);
  // The mark before the first corner is appended at the end, rounded as a new
  // corner there is.
  const int endIndex = work.IndexOf(end);
  const CFloatPoint endPoint =
      endIndex == 0 ? CFloatPoint(RoundTo(closing.Second.X, -4), RoundTo(closing.Second.Y, -4)) : closing.Second;
  CPoint* endMark = InsertMark(work, endIndex == 0 ? work.GetCount() : endIndex, endPoint);

  // The first corner slides along the wall before it to the moved course.
  const int startIndex = work.IndexOf(start);
  const auto [startFrom, startTo] = MovedCourse(At(startMark), At(work.NextOf(startMark)), firstWall);
  const auto slideStart = CPointArray::IntersectLines(startFrom, startTo, At(work.PrevCyclic(startIndex)), At(start));
  if (!slideStart) return nullptr;
  MoveTo(start, *slideStart);
  strip->InsertNewPoint(0, slideStart->X, slideStart->Y);
  // The last one along the wall after it.
  const auto [endFrom, endTo] = MovedCourse(At(work.PrevOf(endMark)), At(endMark), closing);
  const auto slideEnd = CPointArray::IntersectLines(endFrom, endTo, At(end), At(work.NextCyclic(work.IndexOf(end))));
  if (!slideEnd) return nullptr;
  MoveTo(end, *slideEnd);
  strip->AddAutoNamedXY(slideEnd->X, slideEnd->Y, false);

  work.Remove(startMark);
  work.Remove(endMark);
  AdoptCorners(contour, work);
  contour.RenameFrom(-1);
  return strip;
}

}  // namespace quodrel
