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
// Placements tried round one centre, per corner: the arcs make the walk straight
// but for rounding at their ends and for the lines the fan does not use.
constexpr long kPlacementsPerCorner = 20;

struct Vec {
  double X = 0, Y = 0;
};

double Cross(const Vec& a, const Vec& b) { return a.X * b.Y - a.Y * b.X; }

// k + p cos a + q sin a, of the angle a of a fan corner.
struct Wave {
  double K = 0, P = 0, Q = 0;
  Wave Times(double f) const { return {K * f, P * f, Q * f}; }
  // Where the wave is above a hair of its own size.
  AngleArcs Positive(double hair = 0) const { return AngleArcs::WherePositive(K - hair * (1 + std::fabs(K)), P, Q); }
};

class RoundCentre {
 public:
  RoundCentre(const StarFan& fan, const CFloatPoint& centre, int side, long& placementsLeft)
      : fan_(fan), centre_{centre.X, centre.Y}, side_(side), placementsLeft_(placementsLeft) {
    const double d = std::hypot(centre.X, centre.Y);
    if (d > 0) toApex_ = {-centre.X / d, -centre.Y / d};
  }

  std::vector<CFloatPoint> Find() {
    const int n = fan_.Corners;
    if (toApex_.X == 0 && toApex_.Y == 0) return {};
    angle_.assign(static_cast<size_t>(n), 0);
    angle_[1] = M_PI / 2;
    // The first side goes round the centre the right way.
    if (!(side_ * Cross(toApex_, Seen(1, angle_[1])) > 0)) return {};
    if (!WorkOutArcs()) return {};
    placements_ = 0;
    if (!Place(2)) return {};
    std::vector<CFloatPoint> corners;
    for (int k = 0; k < n; ++k) corners.push_back(fan_.At(k, angle_[static_cast<size_t>(k)]));
    return corners;
  }

 private:
  // Fan corner k at angle a, as seen from the centre.
  Vec Seen(int k, double a) const {
    const double r = k == 0 ? 0 : fan_.Reach[static_cast<size_t>(k)];
    return {r * std::cos(a) - centre_.X, r * std::sin(a) - centre_.Y};
  }

  // Whether the step from fan corner k at a to fan corner k + 1 at b goes round the
  // centre the right way, by less than half a turn, and does not pass the direction
  // of the apex.
  bool StepGoesRound(int k, double a, double b) const {
    const Vec from = Seen(k, a), to = Seen(k + 1, b);
    if (!(side_ * Cross(from, to) > 0)) return false;
    return !(side_ * Cross(from, toApex_) > 0 && side_ * Cross(toApex_, to) > 0);
  }

  // Cross(seen fan corner k, direction of the apex) as a wave of the corner's angle.
  Wave BeforeApex(int k) const {
    const double r = fan_.Reach[static_cast<size_t>(k)];
    return {centre_.Y * toApex_.X - centre_.X * toApex_.Y, r * toApex_.Y, -r * toApex_.X};
  }

  // The angles of fan corner k from which the step to fan corner k + 1, turned by
  // `turn` at the apex, goes round (as StepGoesRound). With r and s the reaches of
  // the two corners, c and d the cosine and sine of the turn and (x, y) the centre,
  // the three crosses of StepGoesRound are waves of the angle of corner k:
  //   seen k x seen k + 1:  r s d + (s c y - r y - s d x) cos + (r x - s c x - s d y) sin
  //   seen k x apex:        as BeforeApex
  //   apex x seen k + 1:    (u_y x - u_x y) + s (u_x d - u_y c) cos + s (u_x c + u_y d) sin
  // for the unit direction u from the centre to the apex.
  AngleArcs StepArcs(int k, double turn) const {
    const double r = fan_.Reach[static_cast<size_t>(k)], s = fan_.Reach[static_cast<size_t>(k + 1)];
    const double c = std::cos(turn), d = std::sin(turn);
    const double x = centre_.X, y = centre_.Y, ux = toApex_.X, uy = toApex_.Y;
    const Wave round{r * s * d, s * c * y - r * y - s * d * x, r * x - s * c * x - s * d * y};
    const Wave afterApex{uy * x - ux * y, s * (ux * d - uy * c), s * (ux * c + uy * d)};
    const AngleArcs passesApex = BeforeApex(k).Times(side_).Positive().Intersect(afterApex.Times(side_).Positive());
    return round.Times(side_).Positive(1e-9).Intersect(passesApex.Complement());
  }

  // open_[k]: the angles of fan corner k from which the outline can still be laid
  // round the centre to its end; the last corner must close it, its side to the
  // apex going round too.
  bool WorkOutArcs() {
    const int n = fan_.Corners;
    open_.assign(static_cast<size_t>(n), AngleArcs());
    open_[static_cast<size_t>(n - 1)] = BeforeApex(n - 1).Times(side_).Positive();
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
    if (k == n) return IsRoom();
    const double before = angle_[static_cast<size_t>(k - 1)];
    const double turn = fan_.Turn[static_cast<size_t>(k)];
    for (int way : {-1, 1}) {
      if (k == 2 && way == 1) break;  // the other way gives the same outlines mirrored
      if (++placements_ > kPlacementsPerCorner * n || --placementsLeft_ < 0) return false;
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
  bool IsRoom() const {
    const int n = fan_.Corners;
    CPointArray outline(n, 0);
    for (int k = 0; k < n; ++k) {
      const CFloatPoint p = fan_.At(k, angle_[static_cast<size_t>(k)]);
      outline.SetCoords(k, p.X, p.Y);
    }
    return IsRoomOutline(outline);
  }

  const StarFan& fan_;
  Vec centre_;
  int side_;
  Vec toApex_;  // the unit direction from the centre to the apex
  std::vector<AngleArcs> open_;
  std::vector<double> angle_;
  long placements_ = 0;
  long& placementsLeft_;
};

}  // namespace

CFloatPoint StarFan::At(int k, double angle) const {
  if (k == 0) return {0, 0};
  const double r = Reach[static_cast<size_t>(k)];
  return {r * std::cos(angle), r * std::sin(angle)};
}

std::vector<CFloatPoint> PlaceRoundCentre(const StarFan& fan, const CFloatPoint& centre, int side,
                                          long& placementsLeft) {
  return RoundCentre(fan, centre, side, placementsLeft).Find();
}

}  // namespace quodrel
