// The ceiling less its holes as the measures and the layouts take it: holes apart
// stay as listed, holes that meet are one region, holes on the walls cut the
// outline back, and what is left is the region Clipper 1 finds for the outline less
// the union of the holes; sides of holes that come within the given distance meet.

#include <gtest/gtest.h>

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <random>

#include "geometry/ceiling_region.h"
#include "geometry/clipper.h"

namespace quodrel {
namespace {

using Ring = std::vector<std::pair<double, double>>;

CPointArray Contour(const Ring& outline, const std::vector<Ring>& holes) {
  CPointArray contour;
  int n = 0;
  for (const auto& [x, y] : outline) contour.AddPoint(CPointArray::NameOfIndex(n++), x, y);
  for (const Ring& hole : holes) {
    auto ring = std::make_unique<CPointArray>();
    for (const auto& [x, y] : hole) ring->AddPoint(CPointArray::NameOfIndex(n++), x, y);
    contour.InnerContours->Add(std::move(ring));
  }
  return contour;
}

Ring Rectangle(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}; }

Ring Polygon(double x, double y, double r, int n, double turn = 0) {
  Ring ring;
  for (int k = 0; k < n; ++k) {
    const double a = turn + 2 * M_PI * k / n;
    ring.push_back({RoundTo(x + r * std::cos(a), -4), RoundTo(y + r * std::sin(a), -4)});
  }
  return ring;
}

// Clipper 1 works on integers: millionths of a centimetre.
ClipperLib::Path Path(const std::vector<std::pair<double, double>>& points) {
  ClipperLib::Path path;
  for (const auto& [x, y] : points) path.push_back({std::llround(x * 1e6), std::llround(y * 1e6)});
  return path;
}

double Area(const ClipperLib::Paths& region) {
  double area = 0;
  for (const ClipperLib::Path& path : region) area += ClipperLib::Area(path);
  return std::fabs(area) * 1e-12;
}

// The outline less the union of the holes, by Clipper 1.
double LessHoles(const Ring& outline, const std::vector<Ring>& holes) {
  ClipperLib::Clipper clipper;
  clipper.AddPath(Path(outline), ClipperLib::ptSubject, true);
  // Each hole the same way round, so that where they overlap they count once.
  for (const Ring& hole : holes) {
    ClipperLib::Path path = Path(hole);
    if (!ClipperLib::Orientation(path)) ClipperLib::ReversePath(path);
    clipper.AddPath(path, ClipperLib::ptClip, true);
  }
  ClipperLib::Paths out;
  clipper.Execute(ClipperLib::ctDifference, out, ClipperLib::pftEvenOdd, ClipperLib::pftNonZero);
  return Area(out);
}

// The operand read even-odd, as the layouts give it to the clipper, by Clipper 1.
double OperandArea(const ClipPolygon& operand) {
  ClipperLib::Paths paths;
  for (const ClipContour& c : operand.Contours) {
    Ring ring;
    for (const ClipVertex& v : c.Vertices) ring.push_back({v.X, v.Y});
    paths.push_back(Path(ring));
  }
  ClipperLib::Clipper clipper;
  clipper.AddPaths(paths, ClipperLib::ptSubject, true);
  ClipperLib::Paths out;
  clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
  return Area(out);
}

double RingLength(const std::vector<CFloatPoint>& ring) {
  double length = 0;
  for (size_t k = 0; k < ring.size(); ++k)
    length += std::hypot(ring[(k + 1) % ring.size()].X - ring[k].X, ring[(k + 1) % ring.size()].Y - ring[k].Y);
  return length;
}

const Ring kRoom = Rectangle(0, 0, 400, 300);

TEST(CeilingRegion, HolesApartAreTheContourAsListed) {
  const CPointArray contour = Contour(kRoom, {Rectangle(50, 50, 100, 100),
                                              Polygon(200, 150, 30, 12),
                                              Rectangle(400, 200, 350, 250),
                                              {{10, 10}, {30, 30}}});  // one along a wall, and an open line
  const CeilingRegion region(contour);
  ASSERT_EQ(region.Groups().size(), 3u);  // the open line is no hole
  EXPECT_EQ(region.GroupOf(3), -1);
  const bool along = region.Groups()[2].Where == CeilingRegion::Lies::OnWalls;
  EXPECT_TRUE(along);  // its side runs along wall CD
  EXPECT_FALSE(region.Plain());

  const CPointArray apart = Contour(kRoom, {Rectangle(50, 50, 100, 100), Polygon(200, 150, 30, 12)});
  const CeilingRegion plain(apart);
  EXPECT_TRUE(plain.Plain());
  EXPECT_EQ(&plain.Edges(), &apart);
  ClipPolygon listed;
  apart.ToClipPolygon(listed, true, true);
  ASSERT_EQ(plain.Operand().Contours.size(), listed.Contours.size());
  for (size_t c = 0; c < listed.Contours.size(); ++c)
    for (size_t v = 0; v < listed.Contours[c].Vertices.size(); ++v) {
      EXPECT_EQ(plain.Operand().Contours[c].Vertices[v].X, listed.Contours[c].Vertices[v].X);
      EXPECT_EQ(plain.Operand().Contours[c].Vertices[v].Y, listed.Contours[c].Vertices[v].Y);
    }
}

// A cut-out across wall AD and one over corner B: the outline is cut back, the
// points where the holes' sides cross the walls are corners of it, named on after
// the seam points; the parts outside cut nothing.
TEST(CeilingRegion, HolesOnTheWallsCutTheOutlineBack) {
  const std::vector<Ring> holes{Rectangle(100, -20, 160, 20), Rectangle(-10, 280, 20, 310)};
  const CPointArray contour = Contour(kRoom, holes);
  CeilingRegion region(contour);
  ASSERT_FALSE(region.Plain());
  for (const CeilingRegion::Group& group : region.Groups()) EXPECT_TRUE(group.Where == CeilingRegion::Lies::OnWalls);
  ASSERT_EQ(region.OuterRings().size(), 1u);
  EXPECT_EQ(region.OuterRings().front().size(), 3u + 4 + 3);  // three corners of the room left, and 4 + 3 more
  EXPECT_NEAR(OperandArea(region.Operand()), 400 * 300 - 60 * 20 - 20 * 20, 1e-6);
  ASSERT_EQ(region.Crossings().GetCount(), 4);  // (100,0), (160,0), (0,280), (20,300)
  CPointArray seams("H");
  for (int k = 0; k < 3; ++k) seams.AddAutoNamedXY(k, 500, false);  // I, J, K
  region.NameCrossings(seams);
  std::vector<std::string> names;
  for (const CFloatPoint& p : region.OuterRings().front())
    if (!contour.FindByCoords(p.X, p.Y) && !contour.InnerContours->FindByCoords(p.X, p.Y)) names.push_back(p.Name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"L", "M", "N", "O"}));
  // A line across the room meets the walls and the holes' sides inside only.
  const CFloatPointArray across =
      region.Edges().SegmentIntersections(CFloatPoint(-100, 10), CFloatPoint(500, 10), false, false, false, false);
  ASSERT_EQ(across.GetCount(), 4);  // x = 0, 100, 160, 400
}

// Two cut-outs built edge to edge on a slant (7 x 8 and 7 x 10 cm sharing 6 cm of a
// side, overlapping by 0.00003 cm), also a hair apart: one ring of 52 cm round
// both; and in a layout's frame, rounded to 0.01 cm, the same.
TEST(CeilingRegion, SidesThatComeCloseMeet) {
  const Ring first{{-7.372, 52.9779}, {-13.5104, 49.6132}, {-17.3557, 56.6284}, {-11.2173, 59.9931}};
  const Ring second{{-1.6885, 44.6895}, {-7.8268, 41.3248}, {-12.6335, 50.0939}, {-6.4951, 53.4585}};
  Ring apart = second;
  for (auto& [x, y] : apart) x += 0.0004, y -= 0.0007;
  Ring rounded1 = first, rounded2 = second;
  for (Ring* ring : {&rounded1, &rounded2})
    for (auto& [x, y] : *ring) x = RoundTo(x, -2), y = RoundTo(y, -2);
  // Rounded to 0.01 cm, a side 56 cm long that runs along a shorter one for 16 cm
  // ends 0.021 cm off that one's line: the two still meet where they lie side by side.
  const Ring shorter{{539.97, 502.07}, {583.01, 466.09}, {567.88, 447.98}, {524.84, 483.97}};
  const Ring longer{{578.14, 460.26}, {605.37, 437.48}, {569.52, 394.6}, {542.28, 417.37}};
  const struct {
    const char* what;
    Ring a, b;
    double meet;
    double length;  // of the union's outline
  } cases[] = {{"overlapping", first, second, kHolesMeet, 52},
               {"apart", first, apart, kHolesMeet, 52},
               {"rounded", rounded1, rounded2, kHolesMeetInLayout, 52},
               {"a long side", shorter, longer, kHolesMeetInLayout, 310.19}};
  for (const auto& c : cases) {
    const CPointArray contour = Contour(Rectangle(-100, -100, 700, 700), {c.a, c.b});
    const CeilingRegion region(contour, c.meet);
    ASSERT_EQ(region.Groups().size(), 1u) << c.what;
    const CeilingRegion::Group& group = region.Groups().front();
    EXPECT_TRUE(group.Where == CeilingRegion::Lies::Inside) << c.what;
    ASSERT_EQ(group.Rings.size(), 1u) << c.what;
    EXPECT_NEAR(RingLength(group.Rings.front()), c.length, 0.05) << c.what;
    EXPECT_TRUE(region.Crossings().IsEmpty()) << c.what;
  }
  // Sides further apart than that stay apart.
  Ring far = second;
  for (auto& [x, y] : far) x += 0.01, y -= 0.02;
  const CPointArray contour = Contour(Rectangle(-100, -100, 200, 200), {first, far});
  EXPECT_EQ(CeilingRegion(contour).Groups().size(), 2u);
}

// Random rooms with random rectangles and polygons, inside, overlapping, across
// the walls and outside: the operand covers what Clipper 1 finds for the outline
// less the union of the holes.
TEST(CeilingRegion, TheOperandIsTheOutlineLessTheUnionOfTheHoles) {
  std::mt19937 random(20260811);
  std::uniform_real_distribution<double> at(-60, 460);
  std::uniform_real_distribution<double> size(5, 120);
  std::uniform_int_distribution<int> count(1, 6), corners(3, 40), coin(0, 1);
  for (int round = 0; round < 300; ++round) {
    const Ring outline = Polygon(200, 150, 220 + 5 * (round % 7), 3 + round % 9, 0.1 * round);
    std::vector<Ring> holes;
    for (int h = count(random); h > 0; --h) {
      const double x = at(random), y = at(random) * 0.75, s = size(random);
      holes.push_back(coin(random) ? Rectangle(x, y, x + s, y + size(random)) : Polygon(x, y, s / 2, corners(random)));
    }
    const CPointArray contour = Contour(outline, holes);
    const CeilingRegion region(contour);
    EXPECT_NEAR(OperandArea(region.Operand()), LessHoles(outline, holes), 1e-4) << "round " << round;
  }
}

}  // namespace
}  // namespace quodrel
