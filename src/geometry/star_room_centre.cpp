// The corners of a star-shaped room placed round one centre (see
// geometry/star_room.h). With the apex at the origin, fan corner k at angle a lies
// at Reach[k] (cos a, sin a); the next one at a + Turn[k + 1] or a - Turn[k + 1].
// Going round the centre the right way, each step turns by less than half a turn
// and the outline does not pass the direction of the apex before it closes; every
// such condition is of the form k + p cos a + q sin a > 0 in the angle a of the
// corner the step starts from, so the angles from which the rest of the outline can
// still be laid are arcs, worked out from the last corner back.

#include <cmath>

#include "geometry/angle_arcs.h"
#include "geometry/point_array.h"
#include "geometry/room_outline.h"
#include "geometry/star_room_fan.h"

namespace quodrel {

namespace {

// Arcs kept per corner (a wider set of directions, tried corner by corner).
constexpr size_t kMostArcs = 64;
// Placements tried round one centre: the arcs make the walk straight but for
// rounding at their ends.
constexpr long kPlacementsPerCorner = 50;

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// The coefficients of f(a) = k + p cos a + q sin a from three of its values.
struct Wave {
  double K = 0, P = 0, Q = 0;
  template <class F>
  static Wave Of(const F& f) {
    const double at0 = f(0), atQuarter = f(M_PI / 2), atHalf = f(M_PI);
    Wave w;
    w.K = (at0 + atHalf) / 2;
    w.P = (at0 - atHalf) / 2;
    w.Q = atQuarter - w.K;
    return w;
  }
  // Where the wave is above a hair of its own size.
  AngleArcs Positive(double hair = 0) const { return AngleArcs::WherePositive(K - hair * (1 + std::fabs(K)), P, Q); }
};

class RoundCentre {
 public:
  RoundCentre(const StarFan& fan, const CFloatPoint& centre, int side) : fan_(fan), centre_(centre), side_(side) {
    const double d = std::hypot(centre.X, centre.Y);
    toApex_ = d > 0 ? CFloatPoint(-centre.X / d, -centre.Y / d) : CFloatPoint(0, 0);
  }

  std::vector<CFloatPoint> Find() {
    const int n = fan_.Corners;
    if (toApex_.X == 0 && toApex_.Y == 0) return {};
    angle_.assign(static_cast<size_t>(n), 0);
    angle_[1] = M_PI / 2;
    // The first side goes round the centre the right way.
    const CFloatPoint first = Seen(1, angle_[1]);
    if (!(side_ * Cross(toApex_.X, toApex_.Y, first.X, first.Y) > 0)) return {};
    if (!WorkOutArcs()) return {};
    placements_ = 0;
    return Place(2) ? corners_ : std::vector<CFloatPoint>();
  }

 private:
  // Fan corner k at angle a, as seen from the centre.
  CFloatPoint Seen(int k, double a) const {
    const CFloatPoint p = fan_.At(k, a);
    return {p.X - centre_.X, p.Y - centre_.Y};
  }

  // Whether the step from fan corner k at a to fan corner k + 1 at b goes round the
  // centre the right way, by less than half a turn, and does not pass the direction
  // of the apex.
  bool StepGoesRound(int k, double a, double b) const {
    const CFloatPoint from = Seen(k, a), to = Seen(k + 1, b);
    if (!(side_ * Cross(from.X, from.Y, to.X, to.Y) > 0)) return false;
    return !(side_ * Cross(from.X, from.Y, toApex_.X, toApex_.Y) > 0 &&
             side_ * Cross(toApex_.X, toApex_.Y, to.X, to.Y) > 0);
  }

  // The angles of fan corner k from which the step to fan corner k + 1, turned by
  // `turn` at the apex, goes round (as StepGoesRound).
  AngleArcs StepArcs(int k, double turn) const {
    const AngleArcs round = Wave::Of([&](double a) {
                              const CFloatPoint from = Seen(k, a), to = Seen(k + 1, a + turn);
                              return side_ * Cross(from.X, from.Y, to.X, to.Y);
                            }).Positive(1e-9);
    const AngleArcs fromBefore = Wave::Of([&](double a) {
                                   const CFloatPoint from = Seen(k, a);
                                   return side_ * Cross(from.X, from.Y, toApex_.X, toApex_.Y);
                                 }).Positive();
    const AngleArcs toAfter = Wave::Of([&](double a) {
                                const CFloatPoint to = Seen(k + 1, a + turn);
                                return side_ * Cross(toApex_.X, toApex_.Y, to.X, to.Y);
                              }).Positive();
    return round.Intersect(fromBefore.Intersect(toAfter).Complement());
  }

  // open_[k]: the angles of fan corner k from which the outline can still be laid
  // round the centre to its end; the last corner must close it, its side to the
  // apex going round too.
  bool WorkOutArcs() {
    const int n = fan_.Corners;
    open_.assign(static_cast<size_t>(n), AngleArcs());
    open_[static_cast<size_t>(n - 1)] = Wave::Of([&](double a) {
                                          const CFloatPoint last = Seen(n - 1, a);
                                          return side_ * Cross(last.X, last.Y, toApex_.X, toApex_.Y);
                                        }).Positive();
    for (int k = n - 2; k >= 2; --k) {
      AngleArcs open;
      for (int way : {1, -1}) {
        const double turn = way * fan_.Turn[static_cast<size_t>(k + 1)];
        open = open.Union(open_[static_cast<size_t>(k + 1)].Turned(-turn).Intersect(StepArcs(k, turn)));
      }
      open.Coarsen(kMostArcs);
      if (open.IsEmpty()) return false;
      open_[static_cast<size_t>(k)] = std::move(open);
    }
    return !open_[static_cast<size_t>(n - 1)].IsEmpty();
  }

  // Places fan corner k and those after it: within the open angles, the step to it
  // going round, the other lines to corners placed fitting.
  bool Place(int k) {
    const int n = fan_.Corners;
    if (k == n) return Complete();
    const double before = angle_[static_cast<size_t>(k - 1)];
    const double turn = fan_.Turn[static_cast<size_t>(k)];
    for (int way : {-1, 1}) {
      if (k == 2 && way == 1) break;  // the other way gives the same outlines mirrored
      if (++placements_ > kPlacementsPerCorner * n) return false;
      const double a = before + way * turn;
      if (!open_[static_cast<size_t>(k)].Holds(a) || !StepGoesRound(k - 1, before, a) || !OthersFit(k, a)) continue;
      angle_[static_cast<size_t>(k)] = a;
      if (Place(k + 1)) return true;
    }
    return false;
  }

  bool OthersFit(int k, double a) const {
    const CFloatPoint p = fan_.At(k, a);
    for (const auto& [other, length] : fan_.Others[static_cast<size_t>(k)]) {
      const CFloatPoint q = fan_.At(other, angle_[static_cast<size_t>(other)]);
      if (!SpanFits(std::hypot(p.X - q.X, p.Y - q.Y), length)) return false;
    }
    return true;
  }

  // Every corner placed: taken when the outline is a room.
  bool Complete() {
    const int n = fan_.Corners;
    CPointArray outline(n, 0);
    corners_.assign(static_cast<size_t>(n), CFloatPoint());
    for (int k = 0; k < n; ++k) {
      const CFloatPoint p = fan_.At(k, angle_[static_cast<size_t>(k)]);
      corners_[static_cast<size_t>(k)] = p;
      outline.SetCoords(k, p.X, p.Y);
    }
    return IsRoomOutline(outline);
  }

  const StarFan& fan_;
  CFloatPoint centre_;
  int side_;
  CFloatPoint toApex_;  // the unit direction from the centre to the apex
  std::vector<AngleArcs> open_;
  std::vector<double> angle_;
  std::vector<CFloatPoint> corners_;
  long placements_ = 0;
};

}  // namespace

CFloatPoint StarFan::At(int k, double angle) const {
  if (k == 0) return {0, 0};
  const double r = Reach[static_cast<size_t>(k)];
  return {r * std::cos(angle), r * std::sin(angle)};
}

std::vector<CFloatPoint> PlaceRoundCentre(const StarFan& fan, const CFloatPoint& centre, int side) {
  return RoundCentre(fan, centre, side).Find();
}

}  // namespace quodrel
