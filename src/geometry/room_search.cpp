#include "geometry/room_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/circle_build.h"
#include "geometry/measured_spans.h"
#include "geometry/point_array.h"
#include "geometry/ring_relations.h"
#include "geometry/room_outline.h"
#include "geometry/star_room.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

// Placements tried before the walk gives up.
constexpr long kPlacementBudget = 30000;
// A corner's points come from the pairs of its first few usable lines; the exact
// spot of a room lies where any two of them meet.
constexpr size_t kLinesForPoints = 4;

// A measured line seen from one of its corners.
struct Reach {
  int other;
  double length;
};

// A spot where a corner may go, with the area of the placed corners with it there.
struct Spot {
  CFloatPoint at;
  double area = 0;
};

class RoomSearch {
 public:
  RoomSearch(int n, const std::vector<MeasuredSpan>& spans) : n_(n), reach_(static_cast<size_t>(n)) {
    for (const MeasuredSpan& span : spans) {
      reach_[static_cast<size_t>(span.From)].push_back({span.To, span.Length});
      reach_[static_cast<size_t>(span.To)].push_back({span.From, span.Length});
    }
    at_.resize(static_cast<size_t>(n_));
    placed_.assign(static_cast<size_t>(n_), false);
  }

  // The seed side: AB when it is measured, else the first measured side.
  bool Seed(int& start, double& length) const {
    for (int k = 0; k < n_; ++k)
      for (const Reach& r : reach_[static_cast<size_t>(k)])
        if (r.other == Next(k)) {
          start = k;
          length = r.length;
          return true;
        }
    return false;
  }

  bool Run(int start, double length) {
    PlaceAt(start, 0, 0);
    PlaceAt(Next(start), 0, length);
    Step();
    return found_;
  }

  const std::vector<CFloatPoint>& Found() const { return room_; }

 private:
  int Next(int k) const { return k + 1 == n_ ? 0 : k + 1; }
  int Prev(int k) const { return k == 0 ? n_ - 1 : k - 1; }
  bool Placed(int k) const { return placed_[static_cast<size_t>(k)]; }
  const CFloatPoint& At(int k) const { return at_[static_cast<size_t>(k)]; }

  static double Distance(const CFloatPoint& a, const CFloatPoint& b) {
    return CPointArray::Distance(a.X, a.Y, b.X, b.Y);
  }

  void PlaceAt(int k, double x, double y) {
    at_[static_cast<size_t>(k)] = CFloatPoint(x, y);
    placed_[static_cast<size_t>(k)] = true;
    ++placedCount_;
  }
  void Unplace(int k) {
    placed_[static_cast<size_t>(k)] = false;
    --placedCount_;
  }

  // The unplaced corner with the most measured lines to placed corners (at least
  // two), the first in corner order on a tie; -1 when none has two.
  int NextCorner() const {
    int chosen = -1;
    size_t most = 1;
    for (int k = 0; k < n_; ++k) {
      if (Placed(k)) continue;
      size_t usable = 0;
      for (const Reach& r : reach_[static_cast<size_t>(k)])
        if (Placed(r.other)) ++usable;
      if (usable > most) {
        most = usable;
        chosen = k;
      }
    }
    return chosen;
  }

  // The area of the placed corners in corner order, corner k at p.
  double PlacedArea(int k, const CFloatPoint& p) const {
    double sum = 0;
    const CFloatPoint* first = nullptr;
    const CFloatPoint* last = nullptr;
    for (int i = 0; i < n_; ++i) {
      if (i != k && !Placed(i)) continue;
      const CFloatPoint* q = i == k ? &p : &At(i);
      if (last) sum += last->X * q->Y - q->X * last->Y;
      if (!first) first = q;
      last = q;
    }
    if (first && last) sum += last->X * first->Y - first->X * last->Y;
    return std::fabs(sum) / 2;
  }

  // Where corner k may go: the points where the circles of two of its usable
  // lines meet and every usable line fits, the one giving the larger area of the
  // placed corners first. The first corner placed after the seed side goes to its
  // +X side only: the other side gives the same outlines mirrored.
  std::vector<Spot> Spots(int k) const {
    std::vector<const Reach*> usable;
    for (const Reach& r : reach_[static_cast<size_t>(k)])
      if (Placed(r.other)) usable.push_back(&r);
    std::vector<Spot> spots;
    const size_t pairs = std::min(usable.size(), kLinesForPoints);
    const auto add = [&](double x, double y) {
      if (!std::isfinite(x) || !std::isfinite(y)) return;
      if (placedCount_ == 2 && x < 0) return;
      for (const Spot& s : spots)
        if (std::fabs(s.at.X - x) < 0.01 && std::fabs(s.at.Y - y) < 0.01) return;
      spots.push_back({CFloatPoint(x, y), 0});
    };
    for (size_t a = 0; a < pairs; ++a)
      for (size_t b = a + 1; b < pairs; ++b) {
        if (usable[a]->other == usable[b]->other) continue;
        const CFloatPoint& ca = At(usable[a]->other);
        const CFloatPoint& cb = At(usable[b]->other);
        double x = 0, y = 0, x2 = 0, y2 = 0;
        const int meet = IntersectCircles(ca.X, ca.Y, usable[a]->length, cb.X, cb.Y, usable[b]->length, x, y, x2, y2);
        if (meet >= 1) add(x, y);
        if (meet == 2) add(x2, y2);
      }
    const auto misfits = [&](const Spot& s) {
      for (const Reach* r : usable)
        if (!SpanFits(Distance(s.at, At(r->other)), r->length)) return true;
      return false;
    };
    spots.erase(std::remove_if(spots.begin(), spots.end(), misfits), spots.end());
    for (Spot& s : spots) s.area = PlacedArea(k, s.at);
    std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.area > b.area; });
    return spots;
  }

  // Whether the sides placed with corner k show no fault: no corner at the place of
  // another, no angle of 0 at it or its neighbours, no side of it meeting a side
  // that shares no corner with it.
  bool Sound(int k) const {
    const CFloatPoint& p = At(k);
    for (int i = 0; i < n_; ++i)
      if (i != k && Placed(i) && RoundTo(Distance(p, At(i)), -2) == 0) return false;
    for (int c : {Prev(k), k, Next(k)}) {
      if (!Placed(c) || !Placed(Prev(c)) || !Placed(Next(c))) continue;
      if (RoundTo(CPointArray::VectorAngle(At(c), At(Prev(c)), At(Next(c)), false), -2) == 0) return false;
    }
    for (int a : {Prev(k), k}) {
      const int b = Next(a);
      if (!Placed(a) || !Placed(b)) continue;
      const rings::Segment side{At(a), At(b), Distance(At(a), At(b))};
      const rings::Box box = rings::Box::Of(At(a), At(b));
      for (int i = 0; i < n_; ++i) {
        const int j = Next(i);
        if (!Placed(i) || !Placed(j) || i == a || i == b || j == a || j == b) continue;
        if (!box.Overlaps(rings::Box::Of(At(i), At(j)))) continue;
        if (rings::SegmentsMeet(side, {At(i), At(j), Distance(At(i), At(j))})) return false;
      }
    }
    return true;
  }

  // A complete placement ends the search when it is a room.
  void Complete() {
    CPointArray outline(n_, 0);
    for (int k = 0; k < n_; ++k) outline.SetCoords(k, At(k).X, At(k).Y);
    if (!IsRoomOutline(outline)) return;
    found_ = true;
    room_ = at_;
  }

  // Places the next corner at each of its spots in turn and goes on from there.
  void Step() {
    if (placedCount_ == n_) {
      Complete();
      return;
    }
    const int k = NextCorner();
    if (k < 0) return;
    for (const Spot& s : Spots(k)) {
      if (found_ || placements_ >= kPlacementBudget) return;
      ++placements_;
      PlaceAt(k, s.at.X, s.at.Y);
      if (Sound(k)) Step();
      Unplace(k);
    }
  }

  int n_;
  std::vector<std::vector<Reach>> reach_;
  std::vector<CFloatPoint> at_;
  std::vector<bool> placed_;
  int placedCount_ = 0;
  long placements_ = 0;
  bool found_ = false;
  std::vector<CFloatPoint> room_;  // the corners of the room found
};

}  // namespace

bool SearchRoomOutline(CPointArray& contour, int n, const CLineArray& lines) {
  contour.Clear();
  for (int k = 0; k < n; ++k) contour.AddPoint(CPointArray::NameOfIndex(k), kUnset, kUnset);
  if (n < 3) return false;
  const std::vector<MeasuredSpan> spans = UsableSpans(contour, lines);
  RoomSearch search(n, spans);
  int start = 0;
  double length = 0;
  if (!search.Seed(start, length)) return false;
  std::vector<CFloatPoint> found;
  if (search.Run(start, length))
    found = search.Found();
  else
    found = SearchStarShapedRoom(n, spans);
  if (found.empty()) return false;
  for (int k = 0; k < n; ++k) contour.SetCoords(k, found[static_cast<size_t>(k)].X, found[static_cast<size_t>(k)].Y);
  // Clockwise with the y axis up, as the other constructions leave a room.
  double twiceSigned = 0;
  for (int k = 0; k < n; ++k) {
    const CPoint* a = contour[k];
    const CPoint* b = contour.NextCyclic(k);
    twiceSigned += a->X * b->Y - b->X * a->Y;
  }
  if (twiceSigned > 0)
    for (CPoint* corner : contour) corner->X = -corner->X;
  return true;
}

}  // namespace quodrel
