// Random rooms with one to eight shapes of every kind, applied as a design of
// this version: no corner is left unnamed or at a place that is no number, the
// area is Boost.Geometry's outline less the union of the holes, and the curved
// length of the cut-outs is the length of the circles, ellipses, arcs and rounded
// corners of holes inside the ceiling and outside the holes before theirs.
// QUODREL_RANDOM_ROUNDS sets the number of rooms (300 unless set).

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
#include <optional>
#include <random>

#include "platform/numbers.h"
#include "shapes/apply_figures.h"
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
bool HasSpike(const BPolygon& ring) {
  const auto& points = ring.outer();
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
  return bg::is_valid(ring) && !HasSpike(ring) && bg::area(ring) > 1e-6 * perimeter * perimeter;
}

// The union of the holes before the one numbered `before`; false when a ring is no
// valid polygon, where Boost.Geometry has no answer.
bool HolesBefore(const CPointArray& contour, int before, BMulti& united, double shrink = 0) {
  for (int k = 0; k < before; ++k) {
    const CPointArray& inner = *contour.InnerContours->GetItem(k);
    if (!Cuts(inner)) continue;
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

// The same area found the other way round: the outline less its part that the
// holes cover, a third answer where the first two disagree.
double CeilingAreaOtherWay(const CPointArray& contour) {
  const BPolygon outline = ToBoost(contour);
  BMulti united, covered;
  try {
    if (!HolesBefore(contour, contour.InnerContours->GetCount(), united)) return -1;
    bg::intersection(outline, united, covered);
  } catch (const bg::exception&) {
    return -1;
  }
  return bg::area(outline) - bg::area(covered);
}

double LengthWithin(const std::vector<CFloatPoint>& points, bool closed, const BMulti& ceiling) {
  BLine line;
  for (const CFloatPoint& p : points) bg::append(line, BPoint(p.X, p.Y));
  if (closed && !points.empty()) bg::append(line, BPoint(points.front().X, points.front().Y));
  BLines inside;
  try {
    bg::intersection(line, ceiling, inside);
  } catch (const bg::exception&) {
    return -1;
  }
  return bg::length(inside);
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

// Every curve still lies on its ring in the final contour, point for point.
bool CurvesStand(const CPointArray& contour, const std::vector<HoleCurve>& curves) {
  for (const HoleCurve& curve : curves) {
    if (curve.Ring >= contour.InnerContours->GetCount()) return false;
    const CPointArray& ring = *contour.InnerContours->GetItem(curve.Ring);
    for (const CFloatPoint& p : curve.Points) {
      bool found = false;
      for (const CPoint* q : ring) found = found || SamePlace(q, p);
      if (!found) return false;
    }
  }
  return true;
}

// The length of the curves inside the ceiling and outside the holes before
// theirs, the holes shrunk as given; -1 where Boost.Geometry cannot measure.
double CurvesWithin(const CPointArray& contour, const std::vector<HoleCurve>& curves, double shrink) {
  double total = 0;
  for (const HoleCurve& c : curves) {
    BMulti before;
    if (!CeilingBefore(contour, c.Ring, before, shrink)) return -1;
    const double length = LengthWithin(c.Points, c.Closed, before);
    if (length < 0) return -1;
    total += length;
  }
  return total;
}

TEST(RandomShapes, NamedFiniteCornersAndTheAreaAndCurvesOfWhatIsCut) {
  const int rounds = Rounds();
  Dice dice(20250607);
  int areasCompared = 0, curvesCompared = 0, inert = 0, boostDisagrees = 0, curved = 0;
  for (int round = 0; round < rounds; ++round) {
    const CPointArray room = RandomRoom(dice);
    CFigureArray shapes;
    const int count = dice.Int(1, 8);
    for (int k = 0; k < count; ++k) shapes.Add(RandomShape(dice, room.GetCount()));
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
    if (std::fabs(area - bg::area(ceiling)) > 0.01) {
      ++boostDisagrees;
      const double shrunk =
          CeilingBefore(contour, contour.InnerContours->GetCount(), ceiling, kShrink) ? bg::area(ceiling) : -1;
      if (std::fabs(area - shrunk) > 0.01) ASSERT_NEAR(area, CeilingAreaOtherWay(contour), 0.01) << Dump(contour);
    }
    ++areasCompared;

    std::vector<HoleCurve> curves;
    if (!CurvesOfHoles(room, shapes, curves) || !CurvesStand(contour, curves)) continue;
    const double expected = CurvesWithin(contour, curves, 0);
    if (expected < 0) continue;
    if (std::fabs(cutoutCurve - expected) > 0.01) {
      ++boostDisagrees;
      ASSERT_NEAR(cutoutCurve, CurvesWithin(contour, curves, kShrink), 0.01) << Dump(contour);
    }
    ++curvesCompared;
    if (!curves.empty()) ++curved;
  }
  // Enough rooms must be valid polygons for the comparisons to mean something.
  EXPECT_GE(areasCompared, rounds / 2);
  EXPECT_GE(curvesCompared, rounds / 3);
  EXPECT_GE(curved, rounds / 20);
  std::printf(
      "rooms: %d; areas compared with Boost.Geometry: %d; curved lengths: %d, %d of them with curves of "
      "holes; Boost.Geometry's first answer off: %d; shapes left inert: %d\n",
      rounds, areasCompared, curvesCompared, curved, boostDisagrees, inert);
}

}  // namespace
}  // namespace quodrel
