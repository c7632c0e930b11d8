// Random rooms with one to eight shapes of every kind, and in many of them the
// cut-outs users make again and again (one added twice, one moved a little over
// another, one against or past a wall, rectangles built edge to edge), applied as
// a design of this version: no
// corner is left unnamed or at a place that is no number, and what is cut is
// Boost.Geometry's D, the outline less the union of the holes: the area is D's,
// the room's perimeter the part of D's boundary along the outline, the cut-outs'
// perimeter the rest of it (with the slits as their closed perimeters), and the
// curved length of the cut-outs the part of that rest along the circles,
// ellipses, arcs and rounded corners of holes. Sides of holes within 0.001 cm of
// each other meet: a sliver of D between them narrower than that (two cut-outs
// built edge to edge on a slant, their corners rounded) is no part of its boundary.
// QUODREL_RANDOM_ROUNDS sets the number of rooms (300 unless set), QUODREL_RANDOM_FIRST
// the first of them (to run a failing round on its own).

// Boost.Geometry rounds to a grid of its own in its set operations unless told not
// to; on these rooms that alone strays by a few hundredths of a cm².
#define BOOST_GEOMETRY_NO_ROBUSTNESS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/multi_linestring.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>

#include "platform/numbers.h"
#include "shapes/apply_figures.h"
#include "shapes/cut_area.h"
#include "shapes/figure.h"
#include "shapes/manual_cut_hit_test.h"
#include "shapes_fixture.h"

namespace quodrel {
namespace {

using test::Dump;
namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;
using BLine = bg::model::linestring<BPoint>;
using BLines = bg::model::multi_linestring<BLine>;

int Rounds() {
  bool ok = false;
  const int rounds = qEnvironmentVariableIntValue("QUODREL_RANDOM_ROUNDS", &ok);
  return ok && rounds > 0 ? rounds : 300;
}

int FirstRound() { return std::max(qEnvironmentVariableIntValue("QUODREL_RANDOM_FIRST"), 0); }

class Dice {
 public:
  explicit Dice(unsigned seed) : rng_(seed) {}
  double Real(double lo, double hi) { return RoundTo(std::uniform_real_distribution<double>(lo, hi)(rng_), -1); }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  std::string Corner(int count) { return CPointArray::NameOfIndex(Int(0, count - 1)); }

 private:
  std::mt19937 rng_;
};

// A star-shaped room of 4 to 8 corners running clockwise, corner A first.
CPointArray RandomRoom(Dice& dice) {
  const int n = dice.Int(4, 8);
  const double cx = dice.Real(200, 400), cy = dice.Real(200, 400);
  CPointArray room;
  for (int k = 0; k < n; ++k) {
    const double angle = -2 * M_PI * (k + dice.Real(0.1, 0.9)) / n;
    const double radius = dice.Real(150, 450);
    room.AddAutoNamedXY(RoundTo(cx + radius * std::cos(angle), -1), RoundTo(cy + radius * std::sin(angle), -1), false);
  }
  return room;
}

CPointArray Rectangle(double x, double y, double w, double h) {
  return test::Contour({{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}});
}

std::unique_ptr<CFigure> RandomShape(Dice& dice, int corners) {
  auto f = std::make_unique<CFigure>(dice.Corner(corners + 8), dice.Int(0, 17), epNone, 0);
  f->Name2 = dice.Chance(0.3) ? dice.Corner(corners + 8) : std::string();
  for (double& p : f->Params) p = dice.Chance(0.15) ? 0 : dice.Real(1, 300);
  f->CountPoint = dice.Int(3, 40);
  f->TypeOtstup = dice.Int(0, 1);
  switch (f->Type) {
    case tfTriangle:
    case tfRect: f->Placement = dice.Int(0, 2); break;
    case tfArc:
      f->Placement = dice.Int(0, 1);
      f->Params[1] = dice.Real(20, 150);                                      // chord
      f->Params[2] = dice.Chance(0.5) ? f->Params[1] + dice.Real(5, 80) : 0;  // length, or by the height
      f->Params[3] = dice.Real(5, 60);
      break;
    case tfRoundAngle:
      f->Placement = dice.Int(0, 1);
      f->Params[0] = dice.Real(5, 60), f->Params[1] = dice.Real(5, 60);
      break;
    case tfCircle:
    case tfEllipse:
      f->Params[2] = dice.Real(10, 80);
      f->Params[3] = dice.Real(10, 80), f->Params[4] = dice.Real(10, 80);
      break;
    case tfUroven:
    case tfMoveLine:
    case tfArcManual:
    case tfRazrez: f->Name2 = dice.Corner(corners + 8); break;
    case tfPolygon: {
      f->CountPoint = 3;
      f->Lines = std::make_unique<CLineArray>();
      const double a = dice.Real(30, 100), b = dice.Real(30, 100), c = dice.Real(std::fabs(a - b) + 5, a + b - 5);
      f->Lines->AddLine("AB", a, false);
      f->Lines->AddLine("BC", b, false);
      f->Lines->AddLine("CA", c, false);
      break;
    }
    case tfRazPotolok:
      f->Name2 = "A";
      f->Points = std::make_unique<CPointArray>(Rectangle(0, 0, dice.Real(50, 300), dice.Real(50, 300)));
      f->Params[0] = dice.Real(0, 200);
      break;
    case tfPolygonFile:
      f->Name2 = "A";
      f->Points = std::make_unique<CPointArray>(Rectangle(0, 0, dice.Real(20, 80), dice.Real(20, 80)));
      f->Params[1] = f->Params[0] + dice.Real(1, 100);
      break;
    case tfManualCut:
      f->TypeOtstup = kManualCutOffset;
      f->Points = std::make_unique<CPointArray>(
          Rectangle(dice.Real(0, 600), dice.Real(0, 600), dice.Real(20, 120), dice.Real(20, 120)));
      break;
    default: break;
  }
  return f;
}

bool MakesACutout(const CFigure& f) {
  return f.Type == tfCircle || f.Type == tfEllipse ||
         ((f.Type == tfRect || f.Type == tfTriangle) && f.Placement == epCut);
}

// A cut-out at a corner of the room: a rectangle, a triangle, a circle or an
// ellipse, its first side (or its centre) l1 along the corner's side and l2 off it.
std::unique_ptr<CFigure> Cutout(Dice& dice, int corners, double l1, double l2) {
  static constexpr int kKinds[] = {tfRect, tfTriangle, tfCircle, tfEllipse};
  auto f = std::make_unique<CFigure>(dice.Corner(corners), kKinds[dice.Int(0, 3)], epCut, 0);
  if (f->Type == tfCircle || f->Type == tfEllipse) f->Placement = epNone;
  f->CountPoint = dice.Int(8, 40);
  f->Params = {l1, l2, l2, dice.Real(20, 120), dice.Real(20, 120), dice.Real(20, 120)};
  if (f->Type == tfTriangle)
    f->Params[5] = dice.Real(std::fabs(f->Params[3] - f->Params[4]) + 5, f->Params[3] + f->Params[4] - 5);
  if (f->Type == tfCircle) f->Params[2] = dice.Real(10, 80);
  return f;
}

// What users make with cut-outs: one added again as it is, one moved a little over
// one made before, one against a wall (its first side on it, a circle touching
// it) or past the end of its side.
void AddUsersCutouts(Dice& dice, int corners, CFigureArray& shapes) {
  const int count = dice.Int(1, 3);
  for (int k = 0; k < count; ++k) {
    std::vector<const CFigure*> made;
    for (const CFigure* f : shapes)
      if (MakesACutout(*f)) made.push_back(f);
    const int kind = dice.Int(0, 3);
    if (kind <= 1 && !made.empty()) {
      auto again =
          std::make_unique<CFigure>(*made[static_cast<size_t>(dice.Int(0, static_cast<int>(made.size()) - 1))]);
      if (kind == 1) {
        again->Params[0] = std::max(0.0, again->Params[0] + dice.Real(-40, 40));
        if (dice.Chance(0.5)) again->Params[1] = std::max(0.0, again->Params[1] + dice.Real(-20, 20));
        if (again->Type == tfRect || again->Type == tfTriangle) again->Params[2] = again->Params[1];
      }
      shapes.Add(std::move(again));
    } else if (kind == 2) {
      shapes.Add(Cutout(dice, corners, dice.Real(0, 200), 0));
    } else {
      shapes.Add(Cutout(dice, corners, dice.Chance(0.5) ? dice.Real(0, 20) : dice.Real(150, 400), dice.Real(0, 30)));
    }
  }
}

// Rectangle cut-outs built edge to edge from a corner of the room: two to four,
// each one's first side moved on along the wall by the width of the one before,
// now and then up to 10 cm nearer the wall or further from it.
void AddEdgeToEdgeCutouts(Dice& dice, int corners, CFigureArray& shapes) {
  auto rect = std::make_unique<CFigure>(dice.Corner(corners), tfRect, epCut, 0);
  const double l2 = dice.Real(5, 80);
  rect->Params = {dice.Real(0, 150), l2, l2, dice.Real(20, 120), dice.Real(20, 120), 0};
  for (int k = dice.Int(1, 3); k >= 0; --k) {
    auto next = std::make_unique<CFigure>(*rect);
    next->Params[0] = RoundTo(rect->Params[0] + rect->Params[3], -1);
    if (dice.Chance(0.3)) next->Params[1] = next->Params[2] = std::max(0.0, rect->Params[1] + dice.Real(-10, 10));
    next->Params[3] = dice.Real(20, 120);
    next->Params[4] = dice.Real(20, 120);
    shapes.Add(std::move(rect));
    rect = std::move(next);
  }
}

// The ring, shrunk about its middle by the factor given.
BPolygon ToBoost(const CPointArray& ring, double shrink = 0) {
  double cx = 0, cy = 0;
  for (const CPoint* p : ring) cx += p->X / ring.GetCount(), cy += p->Y / ring.GetCount();
  BPolygon polygon;
  for (const CPoint* p : ring)
    bg::append(polygon.outer(), BPoint(p->X - (p->X - cx) * shrink, p->Y - (p->Y - cy) * shrink));
  bg::correct(polygon);
  return polygon;
}

// Boost.Geometry can lose a hole that touches the outline at a corner (a circle
// or ellipse placed against a wall), or answer a curve's length wrong next to
// such a touch: where its first answer differs, a second one takes the holes
// shrunk by a billionth, which moves their area and the curves' lengths by far
// less than 0.01 and their corners off the wall; for an area, a third one takes
// the outline less the part of it the holes cover.
constexpr double kShrink = 1e-9;

// The rings that cut: three corners or more and some area.
bool Cuts(const CPointArray& ring) { return ring.GetCount() >= 3 && ring.Area() > 0; }

// A corner where the ring turns back on itself, or nearly so.
template <class Ring>
bool HasSpike(const Ring& points) {
  const size_t n = points.size() - 1;  // closed: the first point repeated
  for (size_t k = 0; k < n; ++k) {
    const BPoint& a = points[(k + n - 1) % n];
    const BPoint& b = points[k];
    const BPoint& c = points[(k + 1) % n];
    const double ux = b.x() - a.x(), uy = b.y() - a.y(), vx = c.x() - b.x(), vy = c.y() - b.y();
    if (ux * vx + uy * vy < 0 && std::fabs(ux * vy - uy * vx) < 1e-6 * std::hypot(ux, uy) * std::hypot(vx, vy))
      return true;
  }
  return false;
}

// A ring Boost.Geometry can measure with: a valid polygon without spikes and no
// sliver (on near ones its set operations come back wrong, the whole outline lost
// or kept).
bool Measurable(const BPolygon& ring) {
  const double perimeter = bg::perimeter(ring);
  return bg::is_valid(ring) && !HasSpike(ring.outer()) && bg::area(ring) > 1e-6 * perimeter * perimeter;
}

// The union of the holes before the one numbered `before`; false when a ring is no
// valid polygon, where Boost.Geometry has no answer.
bool HolesBefore(const CPointArray& contour, int before, BMulti& united, double shrink = 0) {
  // The same hole again adds nothing, and its union with itself can come back
  // wrong: it is taken once.
  const auto again = [&](int k) {
    const CPointArray& ring = *contour.InnerContours->GetItem(k);
    for (int j = 0; j < k; ++j) {
      const CPointArray& earlier = *contour.InnerContours->GetItem(j);
      if (earlier.GetCount() != ring.GetCount()) continue;
      bool same = true;
      for (int i = 0; i < ring.GetCount() && same; ++i)
        same = ring[i]->X == earlier[i]->X && ring[i]->Y == earlier[i]->Y;
      if (same) return true;
    }
    return false;
  };
  for (int k = 0; k < before; ++k) {
    const CPointArray& inner = *contour.InnerContours->GetItem(k);
    if (!Cuts(inner) || again(k)) continue;
    const BPolygon hole = ToBoost(inner, shrink);
    if (!Measurable(hole)) return false;
    BMulti joined;
    bg::union_(united, hole, joined);
    united = std::move(joined);
  }
  return true;
}

// The outline less the union of the holes before the one numbered `before`.
bool CeilingBefore(const CPointArray& contour, int before, BMulti& ceiling, double shrink = 0) {
  const BPolygon outline = ToBoost(contour);
  if (!Measurable(outline)) return false;
  try {
    BMulti united;
    if (!HolesBefore(contour, before, united, shrink)) return false;
    ceiling.clear();
    bg::difference(outline, united, ceiling);
  } catch (const bg::exception&) {
    return false;
  }
  return true;
}

// The part of the outline that the holes cover.
bool Covered(const CPointArray& contour, BMulti& covered) {
  const BPolygon outline = ToBoost(contour);
  BMulti united;
  try {
    if (!HolesBefore(contour, contour.InnerContours->GetCount(), united)) return false;
    covered.clear();
    bg::intersection(outline, united, covered);
  } catch (const bg::exception&) {
    return false;
  }
  return true;
}

// The same area found the other way round: the outline less its part that the
// holes cover, a third answer where the first two disagree.
double CeilingAreaOtherWay(const CPointArray& contour) {
  BMulti covered;
  if (!Covered(contour, covered)) return -1;
  return bg::area(ToBoost(contour)) - bg::area(covered);
}

// The room with the first count shapes.
CPointArray ApplyFirst(const CPointArray& room, const CFigureArray& shapes, int count) {
  CFigureArray copy(&shapes);
  CPointArray contour(&room);
  double curve = 0, cutoutCurve = 0;
  int added = 0;
  COptionPointArray extra;
  ApplyFigures(contour, copy, count, curve, cutoutCurve, added, extra, ApplyContext{});
  return contour;
}

bool SamePlace(const CPoint* a, const CFloatPoint& b) {
  return std::fabs(a->X - b.X) < 1e-6 && std::fabs(a->Y - b.Y) < 1e-6;
}

// A curve of a hole: the ring it lies on and its points.
struct HoleCurve {
  int Ring = -1;
  std::vector<CFloatPoint> Points;
  bool Closed = false;
};

// The curve an arc or a rounding put into the ring: the points it added, in ring
// order; for an arc also the corner it starts from when it starts on it (l1 = 0)
// and the next corner when it ends on it; for a rounding also its first and last
// point where they fell on a corner there already. Empty when the ring did not
// change, no points when the curve cannot be told.
std::optional<std::vector<CFloatPoint>> CurveRun(const CPointArray& before, const CPointArray& after,
                                                 const CFigure& shape) {
  const auto isNew = [&](const CPoint* p) {
    for (const CPoint* q : before)
      if (SamePlace(q, CFloatPoint(p->X, p->Y))) return false;
    return true;
  };
  const int n = after.GetCount();
  int start = -1;
  for (int k = 0; k < n && start < 0; ++k)
    if (isNew(after[k]) && !isNew(after[(k + n - 1) % n])) start = k;
  if (start < 0) return std::nullopt;
  int count = 0;
  while (count < n && isNew(after[(start + count) % n])) ++count;
  const auto at = [&](int k) { return after[((start + k) % n + n) % n]; };
  const auto same = [](const CPoint* a, const CPoint* b) { return SamePlace(a, CFloatPoint(b->X, b->Y)); };
  int first = 0, last = count - 1;
  if (shape.Type == tfArc) {
    const int corner = before.IndexOfName(shape.Name);
    if (corner < 0) return std::vector<CFloatPoint>();
    const double side =
        RoundTo(CPointArray::PointDistance(CFloatPoint(before[corner]), CFloatPoint(before.NextCyclic(corner))), -2);
    if (shape.Params[0] == 0) --first;
    if (shape.Params[0] + shape.Params[1] == side) ++last;
  } else {
    // The rounding's points replace its corner; one on a corner beside it doubles it.
    const int points = n - before.GetCount() + 1;
    while (last - first + 1 < points) {
      if (same(at(first - 1), at(first - 2)))
        --first;
      else if (same(at(last + 1), at(last + 2)))
        ++last;
      else
        return std::vector<CFloatPoint>();
    }
  }
  std::vector<CFloatPoint> run;
  for (int k = first; k <= last; ++k) run.emplace_back(at(k));
  return run;
}

// The curves of holes made shape by shape; false when one cannot be told apart
// (a curved section on a hole, a rounding that took a whole hole) or is counted by
// another measure than its points (an arc given by its height).
bool CurvesOfHoles(const CPointArray& room, const CFigureArray& shapes, std::vector<HoleCurve>& curves) {
  CPointArray previous = ApplyFirst(room, shapes, 0);
  for (int k = 1; k <= shapes.GetCount(); ++k) {
    CPointArray step = ApplyFirst(room, shapes, k);
    const int type = shapes[k - 1]->Type;
    const COptionPointArray& before = *previous.InnerContours;
    const COptionPointArray& after = *step.InnerContours;
    const CFigure& shape = *shapes[k - 1];
    if ((type == tfCircle || type == tfEllipse) && after.GetCount() == before.GetCount() + 1) {
      HoleCurve curve{after.GetCount() - 1, {}, true};
      for (const CPoint* p : *after.Last()) curve.Points.emplace_back(p);
      curves.push_back(std::move(curve));
    } else if ((type == tfArc || type == tfRoundAngle) && after.GetCount() == before.GetCount()) {
      for (int r = 0; r < before.GetCount(); ++r) {
        std::optional<std::vector<CFloatPoint>> run = CurveRun(*before[r], *after[r], shape);
        if (!run) continue;
        if (type == tfArc && std::trunc(shape.Params[2]) == 0) return false;
        if (run->size() < 2 || run->size() >= static_cast<size_t>(after[r]->GetCount())) return false;
        curves.push_back({r, std::move(*run), false});
        break;
      }
    } else if (type == tfArcManual && previous.IndexOfName(shape.Name) < 0 && previous.IndexOfName(shape.Name2) < 0) {
      return false;
    }
    previous = std::move(step);
  }
  return true;
}

// D's boundary told apart as the program tells it.
struct Boundary {
  double Area = 0;     // D's own
  double Room = 0;     // along the outline
  double Cutouts = 0;  // the rest
  double Curves = 0;   // the part of the rest along the curves of holes
  double Met = 0;      // the sides of slivers narrower than kSidesMeet, left out of Cutouts
};

// A straight piece of a contour or a curve.
struct Stretch {
  BPoint A, B;
};

// Where p -> q runs along the stretch (its ends within 0.0001 cm of the stretch's
// line, as close as the program keeps the corners of holes): the span it covers,
// as distances from the stretch's start; none when it runs elsewhere.
std::optional<std::pair<double, double>> Along(const BPoint& p, const BPoint& q, const Stretch& s) {
  const double sx = s.B.x() - s.A.x(), sy = s.B.y() - s.A.y();
  const double length = std::hypot(sx, sy);
  if (length == 0 || bg::distance(p, q) == 0) return std::nullopt;
  const auto off = [&](const BPoint& r) { return std::fabs(sx * (r.y() - s.A.y()) - sy * (r.x() - s.A.x())) / length; };
  if (off(p) > 1e-4 || off(q) > 1e-4) return std::nullopt;
  const auto at = [&](const BPoint& r) {
    return std::clamp(((r.x() - s.A.x()) * sx + (r.y() - s.A.y()) * sy) / length, 0.0, length);
  };
  const double a = at(p), b = at(q);
  if (a == b) return std::nullopt;
  return std::pair(std::min(a, b), std::max(a, b));
}

// The length covered an odd number of times by the spans: two sides of a sliver
// along the same line (no area between them) cancel.
double OddLength(const std::vector<std::pair<double, double>>& spans) {
  std::vector<double> ends;
  for (const auto& [a, b] : spans) ends.insert(ends.end(), {a, b});
  std::sort(ends.begin(), ends.end());
  double length = 0;
  for (size_t k = 0; k + 1 < ends.size(); k += 2) length += ends[k + 1] - ends[k];
  return length;
}

// The stretches of a ring, or of the curves with those that run twice (a curve of
// a hole added twice) taken once.
std::vector<Stretch> StretchesOf(const std::vector<std::pair<std::vector<CFloatPoint>, bool>>& lines) {
  std::vector<Stretch> stretches;
  const auto same = [](const BPoint& a, const CFloatPoint& b) {
    return std::fabs(a.x() - b.X) < 1e-9 && std::fabs(a.y() - b.Y) < 1e-9;
  };
  for (const auto& [points, closed] : lines) {
    const size_t n = points.size();
    for (size_t k = 0; k + 1 < n || (closed && n > 2 && k + 1 == n); ++k) {
      const CFloatPoint& a = points[k];
      const CFloatPoint& b = points[(k + 1) % n];
      const bool twice = std::any_of(stretches.begin(), stretches.end(), [&](const Stretch& s) {
        return (same(s.A, a) && same(s.B, b)) || (same(s.A, b) && same(s.B, a));
      });
      if (!twice) stretches.push_back({BPoint(a.X, a.Y), BPoint(b.X, b.Y)});
    }
  }
  return stretches;
}

// The part of p -> q (as fractions along it) that lies within kSidesMeet of the
// segment a -> b running the other way, nearly along it, on the side of D (the
// right of a ring as Boost.Geometry turns them): where the two are the sides of a
// sliver of D. (The two sides of a sliver of a hole, a slit in the film, stay.)
constexpr double kSidesMeet = 1e-3;
std::optional<std::pair<double, double>> AlongtheOtherWay(const BPoint& p, const BPoint& q, const BPoint& a,
                                                          const BPoint& b) {
  const double ux = q.x() - p.x(), uy = q.y() - p.y(), vx = b.x() - a.x(), vy = b.y() - a.y();
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  if (lu == 0 || lv == 0 || ux * vx + uy * vy >= 0) return std::nullopt;
  if (std::fabs(ux * vy - uy * vx) > 1e-3 * lu * lv) return std::nullopt;  // more than about 0.06 degrees apart
  // The distance of p + t (q - p) from the line a -> b is linear in t.
  const auto off = [&](double t) { return (vx * (p.y() + t * uy - a.y()) - vy * (p.x() + t * ux - a.x())) / lv; };
  double lo = 0, hi = 1;
  const double d0 = off(0), d1 = off(1);
  const auto within = [&](double d, double slope, double bound, bool upper) {
    // Keeps the t where d + slope t <= bound (upper) or >= -bound.
    if (slope == 0) return upper ? d <= bound : d >= -bound;
    const double t = ((upper ? bound : -bound) - d) / slope;
    if ((slope > 0) == upper)
      hi = std::min(hi, t);
    else
      lo = std::max(lo, t);
    return true;
  };
  if (!within(d0, d1 - d0, kSidesMeet, true) || !within(d0, d1 - d0, kSidesMeet, false)) return std::nullopt;
  // ... and where it lies beside a -> b.
  const double s0 = ((p.x() - a.x()) * vx + (p.y() - a.y()) * vy) / lv;
  const double s1 = ((q.x() - a.x()) * vx + (q.y() - a.y()) * vy) / lv;
  if (!within(s0, s1 - s0, lv, true) || !within(-s0, -(s1 - s0), 0, true)) return std::nullopt;
  if (hi <= lo) return std::nullopt;
  if (off((lo + hi) / 2) > 0) return std::nullopt;  // p -> q on the left of a -> b: a sliver of a hole
  return std::pair(lo, hi);
}

// D's boundary piece by piece: what runs along a side of the outline is the
// room's (once, a sliver's two sides cancelling), the rest the cut-outs', and of
// that what runs along a curve curved; where two pieces of the rest are the sides
// of a sliver narrower than kSidesMeet, neither counts.
Boundary BoundaryOf(const BMulti& ceiling, const CPointArray& contour, const std::vector<HoleCurve>& curves) {
  std::vector<CFloatPoint> corners;
  for (const CPoint* p : contour) corners.emplace_back(p);
  const std::vector<Stretch> sides = StretchesOf({{corners, true}});
  std::vector<std::pair<std::vector<CFloatPoint>, bool>> lines;
  for (const HoleCurve& c : curves) lines.emplace_back(c.Points, c.Closed);
  const std::vector<Stretch> curved = StretchesOf(lines);
  std::vector<std::vector<std::pair<double, double>>> onSides(sides.size());
  Boundary b;
  // The pieces of D's boundary along no side of the outline.
  std::vector<Stretch> rest;
  const auto measure = [&](const auto& ring) {
    for (size_t k = 0; k + 1 < ring.size(); ++k) {
      const BPoint& p = ring[k];
      const BPoint& q = ring[k + 1];
      double room = 0;
      for (size_t s = 0; s < sides.size(); ++s)
        if (const auto span = Along(p, q, sides[s])) {
          room += span->second - span->first;
          onSides[s].push_back(*span);
        }
      if (room == 0) {
        rest.push_back({p, q});
        continue;
      }
      double curve = 0;
      for (const Stretch& s : curved)
        if (const auto span = Along(p, q, s)) curve += span->second - span->first;
      const double left = std::max(0.0, bg::distance(p, q) - room);
      b.Cutouts += left;
      b.Curves += std::min(left, curve);
    }
  };
  for (const BPolygon& polygon : ceiling) {
    measure(polygon.outer());
    for (const auto& inner : polygon.inners()) measure(inner);
  }
  for (size_t k = 0; k < rest.size(); ++k) {
    const BPoint& p = rest[k].A;
    const BPoint& q = rest[k].B;
    std::vector<std::pair<double, double>> beside;
    for (size_t j = 0; j < rest.size(); ++j)
      if (j != k)
        if (const auto span = AlongtheOtherWay(p, q, rest[j].A, rest[j].B)) beside.push_back(*span);
    std::sort(beside.begin(), beside.end());
    double met = 0, reach = 0;
    for (const auto& [from, to] : beside) {
      met += std::max(0.0, to - std::max(from, reach));
      reach = std::max(reach, to);
    }
    const double length = bg::distance(p, q) * (1 - met);
    b.Met += bg::distance(p, q) * met;
    double curve = 0;
    for (const Stretch& s : curved)
      if (const auto span = Along(p, q, s)) curve += span->second - span->first;
    b.Cutouts += length;
    b.Curves += std::min(length, curve);
  }
  for (const auto& spans : onSides) b.Room += OddLength(spans);
  b.Area = bg::area(ceiling);
  // A corner where the answer turns back on itself is none of D's: no answer.
  for (const BPolygon& polygon : ceiling) {
    bool spike = HasSpike(polygon.outer());
    for (const auto& inner : polygon.inners()) spike = spike || HasSpike(inner);
    if (spike) b.Area = std::nan("");
  }
  return b;
}

// D's boundary found the other way round, from the part of the outline that the
// holes cover: its pieces along the outline are the walls removed, the rest the
// cut-outs.
std::optional<Boundary> BoundaryOtherWay(const CPointArray& contour, const std::vector<HoleCurve>& curves) {
  BMulti covered;
  if (!Covered(contour, covered)) return std::nullopt;
  Boundary b = BoundaryOf(covered, contour, curves);
  b.Room = contour.Perimeter() - b.Room;
  b.Area = bg::area(ToBoost(contour)) - b.Area;
  return b;
}

// D's boundary with the holes shrunk by a billionth (see kShrink): a hole's side
// along a wall then leaves a sliver inside it, whose two sides cancel.
std::optional<Boundary> BoundaryShrunk(const CPointArray& contour, const std::vector<HoleCurve>& curves) {
  BMulti ceiling;
  if (!CeilingBefore(contour, contour.InnerContours->GetCount(), ceiling, kShrink)) return std::nullopt;
  return BoundaryOf(ceiling, contour, curves);
}

// The slits and the rings without area, counted as their closed perimeters.
double SlitsLength(const CPointArray& contour) {
  double length = 0;
  for (const CPointArray* inner : *contour.InnerContours) {
    if (Cuts(*inner) || inner->GetCount() < 2) continue;
    for (int k = 0; k < inner->GetCount(); ++k) length += inner->DistanceByIndex(k, (k + 1) % inner->GetCount());
  }
  return length;
}

// Every curve still runs along its ring in the final contour: each of its points
// is a corner of the ring, and the ring runs straight from one to the next, any
// corners between them lying on the way.
bool CurvesStand(const CPointArray& contour, const std::vector<HoleCurve>& curves) {
  const auto onTheWay = [](const CPoint* p, const CFloatPoint& a, const CFloatPoint& b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y, length = std::hypot(dx, dy);
    if (length == 0) return false;
    const double t = ((p->X - a.X) * dx + (p->Y - a.Y) * dy) / (length * length);
    return t > 0 && t < 1 && std::fabs(dx * (p->Y - a.Y) - dy * (p->X - a.X)) / length < 1e-6;
  };
  for (const HoleCurve& curve : curves) {
    if (curve.Ring >= contour.InnerContours->GetCount()) return false;
    const CPointArray& ring = *contour.InnerContours->GetItem(curve.Ring);
    const int n = ring.GetCount();
    const size_t m = curve.Points.size();
    for (size_t k = 0; k + 1 < m || (curve.Closed && m > 2 && k + 1 == m); ++k) {
      const CFloatPoint& a = curve.Points[k];
      const CFloatPoint& b = curve.Points[(k + 1) % m];
      int at = -1;
      for (int i = 0; i < n && at < 0; ++i)
        if (SamePlace(ring[i], a)) at = i;
      if (at < 0) return false;
      int step = 1;
      while (step < n && !SamePlace(ring[(at + step) % n], b)) {
        if (!onTheWay(ring[(at + step) % n], a, b)) return false;
        ++step;
      }
      if (step == n) return false;
    }
  }
  return true;
}

TEST(RandomShapes, NamedFiniteCornersAndTheAreaPerimetersAndCurvesOfWhatIsCut) {
  const int rounds = Rounds();
  const int first = FirstRound();
  Dice dice(20250607);
  int areasCompared = 0, perimetersCompared = 0, curvesCompared = 0, inert = 0, boostDisagrees = 0, curved = 0;
  int holesMeet = 0, wallsRemoved = 0, curvesCut = 0, boostHasNoAnswer = 0;
  for (int round = 0; round < first + rounds; ++round) {
    const CPointArray room = RandomRoom(dice);
    CFigureArray shapes;
    for (int k = dice.Int(1, 8); k > 0; --k) shapes.Add(RandomShape(dice, room.GetCount()));
    if (dice.Chance(0.5)) AddUsersCutouts(dice, room.GetCount(), shapes);
    if (dice.Chance(0.3)) AddEdgeToEdgeCutouts(dice, room.GetCount(), shapes);
    if (round < first) continue;
    const int count = shapes.GetCount();
    SCOPED_TRACE("round " + std::to_string(round));

    CFigureArray applied(&shapes);
    CPointArray contour(&room);
    double curve = 0, cutoutCurve = 0;
    int added = 0;
    COptionPointArray extra;
    std::vector<InertShape> left;
    const double area =
        ApplyFigures(contour, applied, count, curve, cutoutCurve, added, extra, ApplyContext{{}, {}, nullptr, &left});
    inert += static_cast<int>(left.size());
    if (!left.empty()) {
      // An inert shape changes nothing: the list without it gives the same ceiling.
      CFigureArray kept;
      for (int k = 0, next = 0; k < count; ++k) {
        if (next < static_cast<int>(left.size()) && left[static_cast<size_t>(next)].Index == k) {
          ++next;
          continue;
        }
        kept.Add(std::make_unique<CFigure>(*shapes[k]));
      }
      const CPointArray without = ApplyFirst(room, kept, kept.GetCount());
      ASSERT_EQ(Dump(without), Dump(contour));
    }

    const auto check = [](const CPointArray& ring) {
      for (const CPoint* p : ring) {
        ASSERT_FALSE(p->Name.empty()) << Dump(ring);
        ASSERT_TRUE(std::isfinite(p->X) && std::isfinite(p->Y)) << Dump(ring);
        ASSERT_LE(std::fabs(p->X), kFarthestCorner);
        ASSERT_LE(std::fabs(p->Y), kFarthestCorner);
      }
    };
    check(contour);
    for (const CPointArray* inner : *contour.InnerContours) check(*inner);
    ASSERT_TRUE(std::isfinite(area));
    ASSERT_TRUE(std::isfinite(cutoutCurve));

    BMulti ceiling;
    if (!CeilingBefore(contour, contour.InnerContours->GetCount(), ceiling)) continue;
    // A sliver between sides that meet is cut: it holds at most its length times
    // kSidesMeet (its two sides counted in Met).
    const double slivers = BoundaryOf(ceiling, contour, {}).Met * kSidesMeet / 2;
    if (std::fabs(area - bg::area(ceiling)) > 0.01 + slivers) {
      ++boostDisagrees;
      BMulti shrunk;
      const double other =
          CeilingBefore(contour, contour.InnerContours->GetCount(), shrunk, kShrink) ? bg::area(shrunk) : -1;
      if (std::fabs(area - other) > 0.01 + slivers)
        ASSERT_NEAR(area, CeilingAreaOtherWay(contour), 0.01 + slivers) << Dump(contour);
    }
    ++areasCompared;

    // The curves of holes, where they can be told.
    std::vector<HoleCurve> curves;
    const bool curvesTold = CurvesOfHoles(room, shapes, curves) && CurvesStand(contour, curves);
    if (!curvesTold) curves.clear();
    const CutMeasures cut = MeasureCut(contour);
    const double slits = SlitsLength(contour);
    // Boost.Geometry's answers, first to last; one whose own area is not the
    // ceiling's (a hole lost or doubled) is no answer.
    const auto off = [&](const Boundary& b) {
      return std::fabs(cut.Perimeter - b.Room) > 0.01 || std::fabs(cut.CutoutPerimeter - b.Cutouts - slits) > 0.01 ||
             (curvesTold && std::fabs(cutoutCurve - b.Curves) > 0.01);
    };
    std::optional<Boundary> expected = BoundaryOf(ceiling, contour, curves);
    const std::function<std::optional<Boundary>()> others[] = {[&] { return BoundaryShrunk(contour, curves); },
                                                               [&] { return BoundaryOtherWay(contour, curves); }};
    std::optional<Boundary> answer;
    for (size_t k = 0; expected && off(*expected); ++k) {
      if (std::fabs(expected->Area - area) <= 0.01) answer = expected;
      if (k == std::size(others)) {
        expected = answer;
        break;
      }
      ++boostDisagrees;
      expected = others[k]();
      if (!expected) expected = answer;
    }
    if (!expected) {
      ++boostHasNoAnswer;
      continue;
    }
    EXPECT_NEAR(cut.Perimeter, expected->Room, 0.01) << Dump(contour);
    EXPECT_NEAR(cut.CutoutPerimeter, expected->Cutouts + slits, 0.01) << Dump(contour);
    if (curvesTold) {
      EXPECT_NEAR(cutoutCurve, expected->Curves, 0.01) << Dump(contour);
    }
    if (HasFailure()) return;
    ++perimetersCompared;
    if (cut.CutoutPerimeter < contour.HolesPerimeter() - 0.01) ++holesMeet;
    if (cut.Perimeter < contour.Perimeter() - 0.01) ++wallsRemoved;
    if (!curvesTold) continue;
    ++curvesCompared;
    if (!curves.empty()) ++curved;
    double whole = 0;
    for (const HoleCurve& c : curves)
      for (size_t k = 0; k + 1 < c.Points.size() || (c.Closed && k + 1 == c.Points.size()); ++k)
        whole += CPointArray::PointDistance(c.Points[k], c.Points[(k + 1) % c.Points.size()]);
    if (cutoutCurve < whole - 0.01) ++curvesCut;
  }
  // Enough rooms must be valid polygons, and enough of them have holes that meet
  // one another or the walls, for the comparisons to mean something.
  EXPECT_GE(areasCompared, rounds / 2);
  EXPECT_GE(perimetersCompared, rounds / 2);
  EXPECT_GE(curvesCompared, rounds / 3);
  EXPECT_GE(curved, rounds / 20);
  EXPECT_GE(holesMeet, rounds / 10);
  EXPECT_GE(wallsRemoved, rounds / 10);
  EXPECT_GE(curvesCut, rounds / 40);
  EXPECT_LE(boostHasNoAnswer, rounds / 500);
  std::printf(
      "rooms: %d; areas compared with Boost.Geometry: %d; perimeters: %d, %d of them with holes that meet others "
      "or walls, %d with walls removed; curved lengths: %d, %d of them with curves of holes, %d with curves cut; "
      "Boost.Geometry's first answer off: %d, no answer of its area: %d; shapes left inert: %d\n",
      rounds, areasCompared, perimetersCompared, holesMeet, wallsRemoved, curvesCompared, curved, curvesCut,
      boostDisagrees, boostHasNoAnswer, inert);
}

}  // namespace
}  // namespace quodrel
