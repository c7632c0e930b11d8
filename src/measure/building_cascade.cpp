// The constructions the building driver tries, in their order, and how each
// candidate is judged.

#include <cmath>

#include "geometry/algo_build.h"
#include "geometry/circle_build.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "geometry/room_outline.h"
#include "geometry/room_search.h"
#include "measure/building_driver.h"

namespace quodrel {

namespace {

bool AllPlaced(const CPointArray& contour) {
  for (const CPoint* corner : contour)
    if (corner->IsUnknown()) return false;
  return true;
}

std::unique_ptr<CPointArray> NewCandidate(int n) { return std::make_unique<CPointArray>(n, 0); }

double MisfitOf(CLineArray& lines, const CPointArray& contour, int errorType) {
  return std::fabs(lines.CalcErrors(contour, errorType));
}

BuildCandidate Judged(std::unique_ptr<CPointArray> contour, bool good, CLineArray& lines, int errorType) {
  BuildCandidate c;
  c.Bad = !good;
  c.Misfit = good ? MisfitOf(lines, *contour, errorType) : kUnset;
  c.Contour = std::move(contour);
  return c;
}

// The trilateration solver; valid when every corner is placed, no side crosses the
// contour and the area is above 0.
BuildCandidate SolverCandidate(CLineArray& lines, int n, int errorType, ProgressSink& progress) {
  auto contour = NewCandidate(n);
  {
    CAlgoBuild solver(progress);
    solver.BuildCoordinates(lines, *contour);
  }
  const bool valid = AllPlaced(*contour) && !ContourSelfIntersects(*contour) && contour->Area() > 0;
  return Judged(std::move(contour), valid, lines, errorType);
}

// Side i of the list seeds a builder with corner i at (0, 0) and the next corner at
// (0, the side's measured length).
double SeedLength(const CLineArray& lines, int i) { return lines.GetItem(i)->Length; }

// The sequential builder from start sides 0, 1, ... until a contour has every
// corner placed and does not cross itself.
BuildCandidate SequentialCandidate(CLineArray& lines, int n, int errorType, ProgressSink& progress) {
  std::unique_ptr<CPointArray> contour;
  bool good = false;
  for (int i = 0; i < n && i < lines.GetCount() && !good; ++i) {
    contour = NewCandidate(n);
    BuildFromLinesSequential(*contour, i, 0, 0, 0, SeedLength(lines, i), n, lines, progress);
    good = AllPlaced(*contour) && !ContourSelfIntersects(*contour);
  }
  if (!contour) contour = NewCandidate(n);
  return Judged(std::move(contour), good, lines, errorType);
}

BuildCandidate ABCandidate(CLineArray& lines, int n, int errorType, ProgressSink& progress) {
  auto contour = NewCandidate(n);
  BuildFromLinesAB(*contour, 0, 0, 0, SeedLength(lines, 0), n, lines, progress);
  const bool good = AllPlaced(*contour) && !ContourSelfIntersects(*contour);
  return Judged(std::move(contour), good, lines, errorType);
}

// The last resort: the first contour of the builder from start sides 0, 1, ...
// that places every corner, else its last attempt; not tested further.
BuildCandidate LastResortCandidate(const CLineArray& lines, int n, ProgressSink& progress) {
  BuildCandidate c;
  c.Bad = true;
  c.Misfit = kUnset;
  c.LastResort = true;
  for (int k = 0; k < n && k < lines.GetCount(); ++k) {
    c.Contour = NewCandidate(n);
    BuildFromLines(*c.Contour, k, 0, 0, 0, SeedLength(lines, k), n, lines, progress);
    if (AllPlaced(*c.Contour)) break;
  }
  if (!c.Contour) c.Contour = NewCandidate(n);
  return c;
}

// The outline as the driver leaves it (corner A at the origin, AB upright) is one
// a room can have.
bool LiesAsARoom(const CPointArray& contour) {
  CPointArray placed(&contour);
  NormaliseContour(placed);
  return IsRoomOutline(placed);
}

// When the cascade ends with an outline no room can have: the search for a room
// that fits every length, taken at once when it fits them exactly; otherwise, of
// the constructions of the cascade whose outline a room can have (the AB
// builder's, the solver's, the first of the sequential builder's and of the last
// resort's from successive start sides) and the search's, the one of the smallest
// misfit, the first in that order on equal misfits. No contour when there is none.
BuildCandidate RoomCandidate(CLineArray& lines, int n, int errorType, std::unique_ptr<CPointArray> solved,
                             ProgressSink& progress) {
  BuildCandidate searched;
  searched.Contour = NewCandidate(n);
  if (SearchRoomOutline(*searched.Contour, n, lines) && LiesAsARoom(*searched.Contour)) {
    searched.Misfit = MisfitOf(lines, *searched.Contour, errorType);
    if (searched.Misfit == 0) return searched;
  } else {
    searched.Contour.reset();
  }
  BuildCandidate best;
  const auto consider = [&](std::unique_ptr<CPointArray> contour) {
    if (!AllPlaced(*contour) || !LiesAsARoom(*contour)) return;
    const double misfit = MisfitOf(lines, *contour, errorType);
    if (best.Contour && !(misfit < best.Misfit)) return;
    best.Contour = std::move(contour);
    best.Misfit = misfit;
  };
  auto ab = NewCandidate(n);
  BuildFromLinesAB(*ab, 0, 0, 0, SeedLength(lines, 0), n, lines, progress);
  consider(std::move(ab));
  consider(std::move(solved));
  // The first outline of a builder, from successive start sides, that a room can have.
  const auto firstRoomOf = [&](auto build) {
    for (int k = 0; k < n && k < lines.GetCount(); ++k) {
      auto contour = NewCandidate(n);
      build(*contour, k, 0, 0, 0, SeedLength(lines, k), n, lines, progress);
      if (AllPlaced(*contour) && LiesAsARoom(*contour)) {
        consider(std::move(contour));
        return;
      }
    }
  };
  firstRoomOf(BuildFromLinesSequential);
  firstRoomOf(BuildFromLines);
  if (searched.Contour && (!best.Contour || searched.Misfit < best.Misfit)) best = std::move(searched);
  if (best.Contour) MisfitOf(lines, *best.Contour, errorType);  // the lines show the outline taken
  return best;
}

}  // namespace

bool SequentialReplaces(const BuildCandidate& solver, const BuildCandidate& sequential) {
  return solver.Bad || (!sequential.Bad && sequential.Misfit < solver.Misfit);
}

bool ABReplaces(const BuildCandidate& current, const BuildCandidate& ab) {
  return current.Misfit == kUnset || (!ab.Bad && ab.Misfit <= current.Misfit);
}

bool ContourSelfIntersects(const CPointArray& contour) {
  const int n = contour.GetCount();
  for (int i = 0; i < n; ++i) {
    const CFloatPoint from(contour.GetItem(i));
    const CFloatPoint to(contour.NextCyclic(i));
    if (!contour.SegmentIntersections(from, to, true, true, true, true).IsEmpty()) return true;
  }
  return false;
}

BuildCandidate ConstructContour(CLineArray& lines, int n, int errorType, ProgressSink& progress, const QString& caption,
                                const QString& comment) {
  BuildCandidate current = SolverCandidate(lines, n, errorType, progress);
  if (!current.Bad && current.Misfit == 0 && LiesAsARoom(*current.Contour)) return current;
  // The solver's contour, for the search of a room when the cascade ends with an
  // outline no room can have.
  auto solved = std::make_unique<CPointArray>(current.Contour.get());

  const int m = lines.GetCount();
  progress.Start(double(m - n) * n, caption, comment);

  if (current.Bad || current.Misfit != 0) {
    BuildCandidate b = SequentialCandidate(lines, n, errorType, progress);
    if (SequentialReplaces(current, b)) current = std::move(b);

    if (current.Misfit > 0 || current.Bad) {
      BuildCandidate c = ABCandidate(lines, n, errorType, progress);
      if (ABReplaces(current, c))
        current = std::move(c);
      else
        current.Bad = false;  // the candidate that stays counts as good
    }
    if (current.Bad) current = LastResortCandidate(lines, n, progress);
  }
  if (!AllPlaced(*current.Contour) || LiesAsARoom(*current.Contour)) return current;
  BuildCandidate room = RoomCandidate(lines, n, errorType, std::move(solved), progress);
  if (room.Contour) return room;
  MisfitOf(lines, *current.Contour, errorType);  // the lines show the outline that stays
  current.NoRoom = true;
  return current;
}

}  // namespace quodrel
