#include "geometry/star_room.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "geometry/ring_relations.h"
#include "geometry/star_room_fan.h"

namespace quodrel {

namespace {

// Partial outlines kept per corner and way round, in a first pass and, when that
// finds no room, a wider second one: half of them those whose sides are seen from
// the widest areas, half those seen from the narrowest (the first ones are the most
// likely to hold the room's own way of laying its triangles, the others give the
// sharpest centres).
constexpr size_t kBeamWidths[] = {200, 800};
// Centres tried, and corners placed round them, before the search gives up.
constexpr int kMostCentres = 4000;
constexpr long kMostPlacements = 200000;
// Centres closer than this (cm) to one tried already count as tried.
constexpr double kCentreGrid = 2;
// How far (cm) a centre may lie outside a side and still count as seeing it.
constexpr double kSeenSlack = 0.01;
// A length placed off the typed one by less than this (cm) still reads as typed.
constexpr double kBelowReading = 0.0049;

struct Spot {
  double X = 0, Y = 0;
};
using Area = std::vector<Spot>;

// The part of the convex area that sees the side a -> b from inside: left of it
// for an outline going anticlockwise (side 1), right of it for clockwise (-1).
Area SeeingSide(const Area& area, const Spot& a, const Spot& b, int side) {
  const double length = std::hypot(b.X - a.X, b.Y - a.Y);
  if (!(length > 0)) return {};
  const auto reach = [&](const Spot& p) {
    return side * rings::Cross(b.X - a.X, b.Y - a.Y, p.X - a.X, p.Y - a.Y) / length + kSeenSlack;
  };
  Area kept;
  for (size_t i = 0; i < area.size(); ++i) {
    const Spot& p = area[i];
    const Spot& q = area[i + 1 == area.size() ? 0 : i + 1];
    const double rp = reach(p), rq = reach(q);
    if (rp >= 0) kept.push_back(p);
    if ((rp >= 0) != (rq >= 0)) {
      const double t = rp / (rp - rq);
      kept.push_back({p.X + t * (q.X - p.X), p.Y + t * (q.Y - p.Y)});
    }
  }
  return kept;
}

double AreaOf(const Area& area) {
  double twice = 0;
  for (size_t i = 0; i < area.size(); ++i) {
    const Spot& p = area[i];
    const Spot& q = area[i + 1 == area.size() ? 0 : i + 1];
    twice += p.X * q.Y - q.X * p.Y;
  }
  return std::fabs(twice) / 2;
}

// The first fan corners laid one way, with the area from which every side between
// them is seen from inside.
struct Partial {
  std::vector<double> Angle;  // of fan corners 0 .. k
  Area Seeing;
  double SeeingArea = 0;
};

// Proposes centres and places the corners round each (PlaceRoundCentre). The
// partial outlines are grown corner by corner, both ways round, each kept while
// some area sees all its sides from inside; the middle of that area is the centre
// proposed. Crossings need no test here: sides that all go round one point, each
// by less than half a turn, cross only once they have gone round it, and the
// placing round a centre keeps them from that.
class CentreProposals {
 public:
  explicit CentreProposals(const StarFan& fan) : fan_(fan) {}

  std::vector<CFloatPoint> Search() {
    for (size_t width : kBeamWidths) {
      width_ = width;
      std::vector<CFloatPoint> room = SearchOnce();
      if (!room.empty() || OutOfBudget()) return room;
    }
    return {};
  }

 private:
  std::vector<CFloatPoint> SearchOnce() {
    const int n = fan_.Corners;
    double farthest = 0;
    for (int k = 1; k < n; ++k) farthest = std::max(farthest, fan_.Reach[static_cast<size_t>(k)]);
    // The room lies within its farthest corner from the apex, and so does its centre.
    Area disk;
    for (int i = 0; i < 16; ++i) {
      const double a = 2 * M_PI * i / 16, r = farthest / std::cos(M_PI / 16);
      disk.push_back({r * std::cos(a), r * std::sin(a)});
    }
    for (int way = 0; way < 2; ++way) {
      Partial first;
      first.Angle = {0, M_PI / 2};
      first.Seeing = SeeingSide(disk, At(0, 0), At(1, M_PI / 2), Side(way));
      beams_[way] = {first};
    }
    for (int k = 2; k < n; ++k) {
      for (int way = 0; way < 2; ++way) {
        Extend(k, way);
        for (const Partial& partial : beams_[way]) {
          if (OutOfBudget()) return {};
          std::vector<CFloatPoint> room = TryCentreOf(partial, way);
          if (!room.empty()) return room;
        }
      }
      if (beams_[0].empty() && beams_[1].empty()) return {};  // no way of laying the triangles is left
    }
    return {};
  }

  bool OutOfBudget() const { return centres_ >= kMostCentres || placementsLeft_ <= 0; }
  static int Side(int way) { return way == 0 ? 1 : -1; }
  Spot At(int k, double angle) const {
    const CFloatPoint p = fan_.At(k, angle);
    return {p.X, p.Y};
  }

  // The partial outlines one corner further: both ways of each (one for the first
  // corner after the side on the y axis), kept while some area sees every side and
  // the lines the fan does not use fit; then the widest half of the seeing areas
  // and the narrowest ones.
  void Extend(int k, int way) {
    const int n = fan_.Corners;
    std::vector<Partial> next;
    for (const Partial& partial : beams_[way])
      for (int turnWay : {-1, 1}) {
        if (k == 2 && turnWay == 1) break;
        const double angle = partial.Angle.back() + turnWay * fan_.Turn[static_cast<size_t>(k)];
        const Spot at = At(k, angle);
        Area seeing = SeeingSide(partial.Seeing, At(k - 1, partial.Angle.back()), at, Side(way));
        if (k == n - 1 && seeing.size() >= 3) seeing = SeeingSide(seeing, at, At(0, 0), Side(way));
        if (seeing.size() < 3 || !OthersFit(k, at, partial.Angle)) continue;
        Partial child;
        child.Angle.reserve(static_cast<size_t>(k) + 1);
        child.Angle = partial.Angle;
        child.Angle.push_back(angle);
        child.SeeingArea = AreaOf(seeing);
        child.Seeing = std::move(seeing);
        next.push_back(std::move(child));
      }
    std::stable_sort(next.begin(), next.end(),
                     [](const Partial& a, const Partial& b) { return a.SeeingArea > b.SeeingArea; });
    if (next.size() > width_) {
      std::vector<Partial> kept(std::make_move_iterator(next.begin()),
                                std::make_move_iterator(next.begin() + static_cast<std::ptrdiff_t>(width_ / 2)));
      for (size_t i = next.size(); kept.size() < width_; --i) kept.push_back(std::move(next[i - 1]));
      next.swap(kept);
    }
    beams_[way].swap(next);
  }

  // Whether the lines from fan corner k at `at` to the corners laid that the fan
  // does not use fit.
  bool OthersFit(int k, const Spot& at, const std::vector<double>& angle) const {
    for (const auto& [other, length] : fan_.Others[static_cast<size_t>(k)]) {
      const Spot p = At(other, angle[static_cast<size_t>(other)]);
      if (!SpanFits(std::hypot(at.X - p.X, at.Y - p.Y), length)) return false;
    }
    return true;
  }

  // The room round the middle of the partial outline's seeing area, unless a centre
  // near it was tried already.
  std::vector<CFloatPoint> TryCentreOf(const Partial& partial, int way) {
    Spot centre;
    for (const Spot& p : partial.Seeing) {
      centre.X += p.X;
      centre.Y += p.Y;
    }
    centre.X /= static_cast<double>(partial.Seeing.size());
    centre.Y /= static_cast<double>(partial.Seeing.size());
    const std::pair<long long, long long> cell{std::llround(centre.X / kCentreGrid),
                                               std::llround(centre.Y / kCentreGrid)};
    if (!tried_[way].insert(cell).second) return {};
    ++centres_;
    return PlaceRoundCentre(fan_, CFloatPoint(centre.X, centre.Y), Side(way), placementsLeft_);
  }

  const StarFan& fan_;
  size_t width_ = 0;
  std::vector<Partial> beams_[2];
  std::set<std::pair<long long, long long>> tried_[2];
  int centres_ = 0;
  long placementsLeft_ = kMostPlacements;
};

// How far a length may be read off its typed value: less than half of 0.01 cm, and
// less than half of itself.
double Leeway(double length) { return std::min(kBelowReading, length / 2); }

// Lengths typed to 0.01 cm of a room whose triangle of the apex with a side is
// flat or nearly so can miss that triangle by a hair (the side a little longer than
// the two lines from the apex together, or shorter than their difference). Each
// length may then be read within its leeway: the readings nearest to the typed
// lengths that make every triangle of the fan, found from the first one on, replace
// them. False, with nothing changed, when there are none.
bool ReadAsTriangles(std::vector<double>& reach, std::vector<double>& side) {
  const size_t n = reach.size();
  // low/high[k]: the readings of reach[k] for which every triangle up to k can be.
  std::vector<double> low(n, 0), high(n, 0);
  low[1] = reach[1] - Leeway(reach[1]);
  high[1] = reach[1] + Leeway(reach[1]);
  for (size_t k = 2; k < n; ++k) {
    const double shortest = side[k] - Leeway(side[k]), longest = side[k] + Leeway(side[k]);
    low[k] = std::max({reach[k] - Leeway(reach[k]), low[k - 1] - longest, shortest - high[k - 1]});
    high[k] = std::min(reach[k] + Leeway(reach[k]), high[k - 1] + longest);
    if (low[k] > high[k]) return false;
  }
  std::vector<double> read(n, 0);
  read[n - 1] = std::clamp(reach[n - 1], low[n - 1], high[n - 1]);
  for (size_t k = n - 1; k >= 2; --k) {
    const double shortest = side[k] - Leeway(side[k]), longest = side[k] + Leeway(side[k]);
    const double from = std::max({low[k - 1], read[k] - longest, shortest - read[k]});
    const double to = std::min(high[k - 1], read[k] + longest);
    read[k - 1] = std::clamp(reach[k - 1], from, std::max(from, to));
  }
  for (size_t k = 2; k < n; ++k) {
    const double from = std::max(side[k] - Leeway(side[k]), std::fabs(read[k - 1] - read[k]));
    const double to = std::min(side[k] + Leeway(side[k]), read[k - 1] + read[k]);
    side[k] = std::clamp(side[k], from, std::max(from, to));
  }
  for (size_t k = 1; k < n; ++k) reach[k] = read[k];
  return true;
}

// Whether the triangle with lines a and b from the apex and c across can be, flat
// when its lines fit a flat one.
bool TriangleCanBe(double a, double b, double c) {
  if (c > a + b) return SpanFits(a + b, c);
  if (c < std::fabs(a - b)) return SpanFits(std::fabs(a - b), c);
  return true;
}

}  // namespace

std::optional<StarFan> FanOfSpans(int n, const std::vector<MeasuredSpan>& spans) {
  if (n < 3) return std::nullopt;
  // The first measured line of each pair of corners.
  std::map<std::pair<int, int>, size_t> first;
  for (size_t i = 0; i < spans.size(); ++i) first.emplace(std::minmax(spans[i].From, spans[i].To), i);
  for (int apex = 0; apex < n; ++apex) {
    StarFan fan;
    fan.Corners = n;
    fan.Apex = apex;
    fan.Reach.assign(static_cast<size_t>(n), 0);
    fan.Turn.assign(static_cast<size_t>(n), 0);
    std::vector<double> side(static_cast<size_t>(n), 0);
    std::vector<bool> used(spans.size(), false);
    const auto take = [&](int a, int b, double& length) {
      const auto found = first.find(std::minmax(a, b));
      if (found == first.end()) return false;
      used[found->second] = true;
      length = spans[found->second].Length;
      return true;
    };
    bool whole = true;
    for (int k = 1; k < n && whole; ++k) whole = take(apex, fan.Corner(k), fan.Reach[static_cast<size_t>(k)]);
    for (int k = 2; k < n && whole; ++k) whole = take(fan.Corner(k - 1), fan.Corner(k), side[static_cast<size_t>(k)]);
    if (!whole) continue;
    if (!ReadAsTriangles(fan.Reach, side))
      for (int k = 2; k < n; ++k)
        if (!TriangleCanBe(fan.Reach[static_cast<size_t>(k - 1)], fan.Reach[static_cast<size_t>(k)],
                           side[static_cast<size_t>(k)]))
          return std::nullopt;
    for (size_t k = 2; k < static_cast<size_t>(n); ++k) {
      const double a = fan.Reach[k - 1], b = fan.Reach[k], c = side[k];
      fan.Turn[k] = std::acos(std::clamp((a * a + b * b - c * c) / (2 * a * b), -1.0, 1.0));
    }
    fan.Others.assign(static_cast<size_t>(n), {});
    for (size_t i = 0; i < spans.size(); ++i) {
      if (used[i]) continue;
      const int a = (spans[i].From - apex + n) % n, b = (spans[i].To - apex + n) % n;
      fan.Others[static_cast<size_t>(std::max(a, b))].push_back({std::min(a, b), spans[i].Length});
    }
    return fan;
  }
  return std::nullopt;
}

std::vector<CFloatPoint> SearchStarShapedRoom(int n, const std::vector<MeasuredSpan>& spans) {
  const std::optional<StarFan> fan = FanOfSpans(n, spans);
  if (!fan) return {};
  const std::vector<CFloatPoint> placed = CentreProposals(*fan).Search();
  if (placed.empty()) return {};
  std::vector<CFloatPoint> corners(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) corners[static_cast<size_t>(fan->Corner(k))] = placed[static_cast<size_t>(k)];
  return corners;
}

}  // namespace quodrel
