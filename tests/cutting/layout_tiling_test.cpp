// The strips of a layout tile the ceiling: over random rooms with holes and open
// lines, every placement type, random sides and offsets, the band pieces (layout
// frame, room size, inner runs subtracted) add up to the ceiling's area, never
// overlap, and every vertex is named (no fallback piece). The cover is measured
// once more by Clipper 1, which this program does not use, and no piece's outline
// may cross itself.

#include <gtest/gtest.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <random>

#include "cutting/index_multi_facture.h"
#include "cutting/seam_walk.h"
#include "cutting_fixture.h"
#include "random_rooms.h"
#include "region_cover.h"
#include "geometry/clip_polygon.h"
#include "geometry/clipper.h"

namespace quodrel::test {
namespace {

ClipPolygon PieceAsPolygon(const CFloatPointArray& piece) {
  ClipPolygon polygon;
  ClipContour run;
  for (int i = 0; i < piece.GetCount(); ++i) {
    if (i > 0 && piece[i]->Flag) {
      polygon.Contours.push_back(run);
      run = ClipContour();
    }
    run.Vertices.push_back({piece[i]->X, piece[i]->Y});
    ++run.VertexCount;
  }
  polygon.Contours.push_back(run);
  polygon.ContourCount = static_cast<int>(polygon.Contours.size());
  polygon.HoleFlags.assign(polygon.Contours.size(), 0);
  return polygon;
}

double PolygonArea(const ClipPolygon& polygon) {
  double area = 0;
  for (size_t c = 0; c < polygon.Contours.size(); ++c) {
    const std::vector<ClipVertex>& v = polygon.Contours[c].Vertices;
    double twice = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      const ClipVertex& a = v[i];
      const ClipVertex& b = v[(i + 1) % v.size()];
      twice += a.X * b.Y - b.X * a.Y;
    }
    area += (polygon.HoleFlags[c] ? -1 : 1) * std::fabs(twice) * 0.5;
  }
  return area;
}

// Clipper 1 works on integers: coordinates in millionths of a centimetre.
constexpr double kClipper1Scale = 1e6;

ClipperLib::Path Clipper1Path(const std::vector<ClipVertex>& vertices) {
  ClipperLib::Path path;
  for (const ClipVertex& v : vertices)
    path.push_back({static_cast<ClipperLib::cInt>(std::llround(v.X * kClipper1Scale)),
                    static_cast<ClipperLib::cInt>(std::llround(v.Y * kClipper1Scale))});
  return path;
}

ClipperLib::Path Clipper1Path(const CPointArray& contour) {
  std::vector<ClipVertex> vertices;
  for (const CPoint* c : contour) vertices.push_back({c->X, c->Y});
  return Clipper1Path(vertices);
}

// The region that contours read even-odd cover, as Clipper 1 resolves it.
ClipperLib::Paths Clipper1Region(const ClipperLib::Paths& contours) {
  ClipperLib::Clipper clipper;
  clipper.AddPaths(contours, ClipperLib::ptSubject, true);
  ClipperLib::Paths region;
  clipper.Execute(ClipperLib::ctUnion, region, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
  return region;
}

double Clipper1Area(const ClipperLib::Paths& region) {
  double area = 0;
  for (const ClipperLib::Path& path : region) area += ClipperLib::Area(path);
  return std::fabs(area) / (kClipper1Scale * kClipper1Scale);
}

// Twice the signed area of the triangle a b c.
double Turn(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) {
  return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

// Whether two edges of the run that do not follow each other cross inside both.
bool CrossesItself(const std::vector<ClipVertex>& run) {
  const size_t n = run.size();
  constexpr double kTolerance = 1e-6;
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing edge follows the first
      const ClipVertex &a = run[i], &b = run[(i + 1) % n], &c = run[j], &d = run[(j + 1) % n];
      const double c1 = Turn(a, b, c), c2 = Turn(a, b, d), c3 = Turn(c, d, a), c4 = Turn(c, d, b);
      const auto apart = [&](double u, double v) {
        return (u > kTolerance && v < -kTolerance) || (u < -kTolerance && v > kTolerance);
      };
      if (apart(c1, c2) && apart(c3, c4)) return true;
    }
  return false;
}

double CeilingArea(const CPointArray& contour) {
  double area = contour.Area();
  for (const CPointArray* inner : *contour.InnerContours)
    if (inner->GetCount() >= 3) area -= inner->Area();
  return area;
}

class LayoutTilingTest : public CuttingTest {
 protected:
  void SetUp() override {
    params_.PrintProizvRotate = false;
    doc_.Optimize = false;
    params_.TypeLineVector = 0;
    params_.IgnorPolMinWidth = false;
  }

  // A random room of 5 to 24 corners with its holes and open lines, turned and
  // moved at random; returns its corner count.
  int PlaceRandomRoom(std::mt19937& random) {
    const RandomRoomPlan room = MakeRandomRoom(random);
    SetRoom(room.Outer, room.Inner);
    return room.Corners;
  }

  // The failures of one layout, as text (empty when it tiles).
  std::string CheckTiling() {
    std::string failures;
    const CFloatPointArrayArray& pieces = *doc_.Cutting.PolotnoSheets;
    double sum = 0;
    for (const CFloatPointArray* piece : pieces) {
      if (!piece->Flag) failures += "fallback piece; ";
      for (const CFloatPoint* p : *piece)
        if (p->Name.empty()) failures += "unnamed vertex; ";
      sum += piece->Area(true);
    }
    const double ceiling = CeilingArea(*doc_.ResultContour);
    if (std::fabs(sum - ceiling) > ceiling * 1e-4)
      failures += "areas " + std::to_string(sum) + " vs " + std::to_string(ceiling) + "; ";
    std::vector<ClipPolygon> polygons;
    for (const CFloatPointArray* piece : pieces) polygons.push_back(PieceAsPolygon(*piece));
    failures += CheckCoverByClipper1(polygons, ceiling);
    for (size_t i = 0; i < polygons.size(); ++i)
      for (size_t j = i + 1; j < polygons.size(); ++j) {
        ClipPolygon common;
        if (!ClipPolygons(ClipIntersection, polygons[i], polygons[j], common)) return "out of memory";
        if (PolygonArea(common) > 0.01)
          failures += "pieces " + std::to_string(i) + " and " + std::to_string(j) + " overlap; ";
      }
    return failures;
  }

  // By Clipper 1: no piece's outer run crosses itself, the pieces' regions do not
  // overlap, and together they cover exactly the ceiling (outline minus holes).
  std::string CheckCoverByClipper1(const std::vector<ClipPolygon>& polygons, double ceiling) {
    std::string failures;
    ClipperLib::Clipper all;
    double sum = 0;
    for (size_t i = 0; i < polygons.size(); ++i) {
      if (CrossesItself(polygons[i].Contours.front().Vertices))
        failures += "piece " + std::to_string(i) + " crosses itself; ";
      ClipperLib::Paths runs;
      for (const ClipContour& run : polygons[i].Contours) runs.push_back(Clipper1Path(run.Vertices));
      const ClipperLib::Paths region = Clipper1Region(runs);
      sum += Clipper1Area(region);
      all.AddPaths(region, ClipperLib::ptSubject, true);
    }
    ClipperLib::Paths covered;
    all.Execute(ClipperLib::ctUnion, covered, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    const double union_ = Clipper1Area(covered);
    if (sum - union_ > ceiling * 1e-4) failures += "pieces overlap by " + std::to_string(sum - union_) + "; ";

    ClipperLib::Paths outline{Clipper1Path(*doc_.ResultContour)};
    for (const CPointArray* inner : *doc_.ResultContour->InnerContours)
      if (inner->GetCount() >= 3) outline.push_back(Clipper1Path(*inner));
    ClipperLib::Clipper cover;
    cover.AddPaths(outline, ClipperLib::ptSubject, true);
    cover.AddPaths(covered, ClipperLib::ptClip, true);
    ClipperLib::Paths missed;
    cover.Execute(ClipperLib::ctXor, missed, ClipperLib::pftEvenOdd, ClipperLib::pftNonZero);
    const double off = Clipper1Area(missed);
    if (off > ceiling * 1e-4)
      failures += "cover differs from the ceiling by " + std::to_string(off) + " of " + std::to_string(ceiling) + "; ";
    return failures;
  }
};

TEST_F(LayoutTilingTest, BandPiecesTileRandomRooms) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> offset(0, 700);
  std::uniform_int_distribution<int> coin(0, 1);
  std::uniform_int_distribution<int> roll(150, 500);
  int layouts = 0;
  for (int room = 0; room < 40; ++room) {
    const int n = PlaceRandomRoom(random);
    SetTexture(roll(random), coin(random) ? "0.07" : "0");
    for (int type = 1; type <= 6; ++type) {
      doc_.PlacementType = type;
      std::uniform_int_distribution<int> side(0, n - 1);
      const int first = side(random);
      doc_.LineRaskroy = CPointArray::NameOfIndex(first) + CPointArray::NameOfIndex((first + 1) % n);
      const bool shifted = coin(random);
      doc_.OtstupUpText = shifted && coin(random) ? QString::number(offset(random)) : QStringLiteral("0");
      doc_.OtstupDownText = shifted ? QString::number(offset(random)) : QStringLiteral("0");
      doc_.OtstupP1Text = coin(random) ? QString::number(offset(random) * 0.2) : QStringLiteral("0");
      doc_.OtstupP2Text = coin(random) ? QString::number(offset(random) * 0.2) : QStringLiteral("0");
      ASSERT_TRUE(Lay().Done);
      ++layouts;
      const std::string failures = CheckTiling();
      EXPECT_EQ(failures, "") << "room " << room << ", type " << type << ", side " << doc_.LineRaskroy;
    }
  }
  EXPECT_EQ(layouts, 240);
}

// Whether a corner lies beside a seam, closer than the seam points are told apart
// (0.1) without lying on it: the seam's crossings beside it must keep their names.
bool CornerGrazesSeam(const CPointArray& contour, const std::vector<double>& heights) {
  std::vector<const CPointArray*> rings{&contour};
  for (const CPointArray* inner : *contour.InnerContours) rings.push_back(inner);
  for (const CPointArray* ring : rings)
    for (const CPoint* c : *ring)
      for (double y : heights)
        if (std::fabs(c->Y - y) > 1e-9 && std::fabs(c->Y - y) < 0.05) return true;
  return false;
}

// Several textures: 1 to 4 entries of random widths bound from the top or from the
// bottom; the pieces still tile the ceiling, and every piece has one index entry,
// keyed by its index, naming an entry of the list or none.
TEST_F(LayoutTilingTest, BandPiecesOfSeveralTexturesTileRandomRooms) {
  std::mt19937 random(20261212);
  std::uniform_int_distribution<int> entries(1, 4);
  std::uniform_int_distribution<int> roll(150, 500);
  std::uniform_real_distribution<double> part(0.3, 1.0);
  doc_.MultiFacturaMode = doc_.AutoSeams = true;
  int layouts = 0;
  int grazing = 0;
  for (int room = 0; room < 20; ++room) {
    const int n = PlaceRandomRoom(random);
    SetTexture(roll(random), "0.07");
    doc_.MultiFactura->Clear();
    const int count = entries(random);
    for (int e = 0; e < count; ++e) {
      CMaterial m;
      m.Width = roll(random);
      m.Reserved = RoundTo(m.Width * 1.07 * part(random), -2);
      doc_.MultiFactura->Add(new CMultiFactura(m, CColorFactura()));
    }
    for (int type = 1; type <= 6; ++type)
      for (int binding : {0, 1}) {
        doc_.PlacementType = type;
        doc_.MultiFacturaBinding = binding;
        std::uniform_int_distribution<int> side(0, n - 1);
        const int first = side(random);
        doc_.LineRaskroy = CPointArray::NameOfIndex(first) + CPointArray::NameOfIndex((first + 1) % n);
        ASSERT_TRUE(Lay().Done);
        ++layouts;
        if (CornerGrazesSeam(*doc_.ResultContour, SeamHeights(*doc_.RaskroyContour))) ++grazing;
        std::string failures = CheckTiling();
        const CIndexMultiFactureArray& index = *doc_.Cutting.StripFactura;
        if (index.GetCount() != doc_.Cutting.Polotna->GetCount()) failures += "index entries differ from pieces; ";
        // One entry per piece, from the first piece down, or from the last one up
        // when the first texture is bound to the bottom.
        for (int i = 0; i < index.GetCount(); ++i) {
          const int key = binding == 1 ? index.GetCount() - 1 - i : i;
          if (index[i]->Key != key || index[i]->Value < -1 || index[i]->Value >= count) failures += "bad entry; ";
        }
        EXPECT_EQ(failures, "") << "room " << room << ", type " << type << ", binding " << binding << ", " << count
                                << " entries";
      }
  }
  EXPECT_EQ(layouts, 240);
  EXPECT_GT(grazing, 0);  // corners beside a seam are among the layouts (4 with this seed)
}

// A circle of 12 to 32 corners or a rectangle along the wall, 20 to 80 cm across,
// centred on a point of the wall from corner i, at 0.01 cm.
Ring CutoutAcrossTheWall(std::mt19937& random, const Ring& room, size_t i) {
  std::uniform_real_distribution<double> along(0.05, 0.95), size(10, 40);
  std::uniform_int_distribution<int> corners(12, 32), coin(0, 1);
  const auto [ax, ay] = room[i];
  const auto [bx, by] = room[(i + 1) % room.size()];
  const double t = along(random);
  const double cx = ax + t * (bx - ax), cy = ay + t * (by - ay);
  const double length = std::hypot(bx - ax, by - ay);
  const double ux = (bx - ax) / length, uy = (by - ay) / length;
  Ring ring;
  if (coin(random)) {
    const int n = corners(random);
    const double r = size(random);
    for (int k = 0; k < n; ++k) {
      const double a = -2 * M_PI * k / n;
      ring.push_back({RoundTo(cx + r * std::cos(a), -2), RoundTo(cy + r * std::sin(a), -2)});
    }
    return ring;
  }
  const double w = size(random), h = size(random);
  for (const auto& [s, q] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
    ring.push_back({RoundTo(cx + s * w * ux - q * h * uy, -2), RoundTo(cy + s * w * uy + q * h * ux, -2)});
  return ring;
}

// A cut-out across the wall the strips are laid from, in random rooms of 4 to 6
// corners (the wall then mostly at the room's edge across the strips) with
// triangles, rectangles and open lines inside: for every placement type, one
// texture and several (bound from the top or from the bottom), the strips tile the
// ceiling less the union of its holes as Clipper 1 measures it: nothing bare,
// nothing outside, no overlap, no strip crossing itself, every vertex named.
// QUODREL_RANDOM_ROUNDS sets the number of rooms (80), QUODREL_RANDOM_FIRST the
// first one laid out.
TEST_F(LayoutTilingTest, StripsTileTheCeilingWithACutOutAcrossTheReferenceWall) {
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> roll(150, 500), entries(1, 4);
  std::uniform_real_distribution<double> part(0.3, 1.0);
  const int rooms = RandomRounds(80);
  const int first = RandomFirstRound();
  int layouts = 0;
  for (int room = 0; room < first + rooms; ++room) {
    std::uniform_real_distribution<double> turn(0, 2 * M_PI), shift(-300, 300);
    std::uniform_int_distribution<int> corners(4, 6);
    const double dx = shift(random), dy = shift(random);
    RandomRoomPlan plan;
    plan.Outer = RandomRoom(random, corners(random), turn(random), dx, dy, 250, 700);
    plan.Inner = RandomInner(random, dx, dy);
    std::uniform_int_distribution<size_t> side(0, plan.Outer.size() - 1);
    const size_t wall = side(random);
    // As a user measures the room from that wall: its first corner at the origin,
    // which the layout turns the drawing about.
    const auto [ox, oy] = plan.Outer[wall];
    for (auto& [x, y] : plan.Outer) x = RoundTo(x - ox, -2), y = RoundTo(y - oy, -2);
    for (Ring& ring : plan.Inner)
      for (auto& [x, y] : ring) x = RoundTo(x - ox, -2), y = RoundTo(y - oy, -2);
    plan.Inner.push_back(CutoutAcrossTheWall(random, plan.Outer, wall));
    SetRoom(plan.Outer, plan.Inner);
    SetTexture(roll(random), "0.07");
    doc_.LineRaskroy = CPointArray::NameOfIndex(static_cast<int>(wall)) +
                       CPointArray::NameOfIndex(static_cast<int>((wall + 1) % plan.Outer.size()));
    doc_.MultiFactura->Clear();
    for (int e = entries(random); e > 0; --e) {
      CMaterial m;
      m.Width = roll(random);
      m.Reserved = RoundTo(m.Width * 1.07 * part(random), -2);
      doc_.MultiFactura->Add(new CMultiFactura(m, CColorFactura()));
    }
    if (room < first) continue;
    for (int type = 1; type <= 6; ++type)
      for (int mode : {0, 1, 2}) {
        doc_.PlacementType = type;
        doc_.MultiFacturaMode = doc_.AutoSeams = mode > 0;
        doc_.MultiFacturaBinding = mode == 2;
        ASSERT_TRUE(Lay().Done);
        ++layouts;
        EXPECT_EQ(CoverFaults(MeasureRegionCover(*doc_.Cutting.PolotnoSheets, *doc_.ResultContour), 0.01), "")
            << "room " << room << ", type " << type << ", mode " << mode << ", side " << doc_.LineRaskroy;
      }
  }
  EXPECT_EQ(layouts, rooms * 18);
}

// Rooms the random layouts above found, with a corner just past a seam line (0.02
// and 0.04 cm): its two walls cross the line a hair apart (0.06 and 0.09 cm), and
// each crossing is a corner of the strips on either side. Taken as one seam point,
// the strip above lost a sliver along the longer wall (4.7 cm²), or the strip below
// had a corner on no seam point.
TEST_F(LayoutTilingTest, ACornerJustPastASeamLine) {
  struct Found {
    const char* What;
    Ring Outer;
    std::vector<Ring> Inner;
    double Roll;
    int Type;
    const char* Side;
  };
  const Found rooms[] = {
      {"a sliver left bare",
       {{471.89, -298.42}, {-101.4, -505}, {0, 0}, {167.75, 569.74}, {801.54, 328}, {523.24, -70.66}},
       {{{132.58, -122.01}, {181.58, -51.66}},
        {{352.16, -110.08}, {385.25, -63.6}, {418.33, -98.46}},
        {{161.14, 453.29}, {110.2, 468.29}, {119.65, 500.4}, {170.6, 485.4}}},
       316,
       1,
       "CD"},
      {"a strip with a corner on no seam point",
       {{-304.59, -1142.02}, {-1019, -585.68}, {-713.55, 3.65}, {0, 0}, {167.33, -616.21}},
       {{{-495.08, -690.97}, {-468.57, -653.5}},
        {{-521, -481.01}, {-455.61, -423.47}},
        {{167.08, -541.6},  {166.1, -547.78},  {163.26, -553.36}, {158.83, -557.79}, {153.25, -560.63},
         {147.07, -561.61}, {140.89, -560.63}, {135.31, -557.79}, {130.88, -553.36}, {128.04, -547.78},
         {127.06, -541.6},  {128.04, -535.42}, {130.88, -529.84}, {135.31, -525.42}, {140.89, -522.57},
         {147.07, -521.6},  {153.25, -522.57}, {158.83, -525.42}, {163.26, -529.84}, {166.1, -535.42}}},
       219,
       4,
       "DE"},
  };
  for (const Found& r : rooms) {
    SetRoom(r.Outer, r.Inner);
    SetTexture(r.Roll, "0.07");
    doc_.PlacementType = r.Type;
    doc_.LineRaskroy = r.Side;
    ASSERT_TRUE(Lay().Done) << r.What;
    EXPECT_EQ(CoverFaults(MeasureRegionCover(*doc_.Cutting.PolotnoSheets, *doc_.ResultContour), 0.01), "") << r.What;
  }
}

// The middle band is exactly one strip width tall: its piece runs from AB over to
// BD and back along the seams, and must not cross itself.
TEST_F(LayoutTilingTest, FiveCornerRoomOneStripWidthTall) {
  SetRoom({{0, 0}, {0, 144.5}, {228.4, 344.7}, {370.74, 331}, {115.67, -126.62}});
  SetTexture(449, "0");
  doc_.PlacementType = 5;
  doc_.LineRaskroy = "AB";
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(CheckTiling(), "");
}

}  // namespace
}  // namespace quodrel::test
