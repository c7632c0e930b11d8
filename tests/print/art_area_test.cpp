// The area of the photo print: the images' footprints inside the outline, less
// the cut-outs, overlaps and uncovered islands counted once or not at all.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "art/image_edit.h"
#include "geometry/point_array.h"
#include "print/art_area.h"
#include "print_fixture.h"

namespace quodrel::test {
namespace {

// A footprint: the four corners of a w × h image at (x, y), turned by angle
// degrees about its centre.
ClipPolygon Footprint(double x, double y, double w, double h, double angle = 0) {
  const double cx = x + w / 2, cy = y + h / 2;
  const double a = angle * M_PI / 180;
  ClipPolygon p;
  ClipContour c;
  // The four corners in order around the centre, each turned by the standard rotation through
  // angle a.
  for (const auto& [dx, dy] : {std::pair{-w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}})
    c.Vertices.push_back({cx + dx * std::cos(a) - dy * std::sin(a), cy + dx * std::sin(a) + dy * std::cos(a)});
  c.VertexCount = 4;
  p.Contours.push_back(c);
  p.ContourCount = 1;
  // One contour, flagged as an outline and not as a hole.
  p.HoleFlags = {0};
  return p;
}

// Lengths are in centimetres and the expected area in square metres: a 100 × 50 image covers 5000
// cm², that is 0.5.
struct AreaCase {
  const char* name;
  double roomW, roomH;
  bool hole;
  double holeX, holeY;  // a 40 × 40 cut-out
  std::vector<ClipPolygon> images;
  double expected;
};

TEST(ArtArea, CoveredPartOfTheCeilingInSquareMetres) {
  // 100 × 50 twice, overlapping by 50 × 50, is 150 × 50 = 0.75; half of a 100 × 100 image outside
  // is 0.5; the turned square keeps its 1 m²; a 40 × 40 cut-out takes away 1600 cm² (0.84), or
  // only its 20 × 40 part under the image (0.92); 1234.56 × 100 cm² is 12.3456 m², shown as 12.35.
  const std::vector<AreaCase> cases = {
      {"one image inside", 600, 400, false, 0, 0, {Footprint(100, 100, 100, 50)}, 0.5},
      {"overlap counts once",
       600,
       400,
       false,
       0,
       0,
       {Footprint(100, 100, 100, 50), Footprint(150, 100, 100, 50)},
       0.75},
      {"only the part inside the outline", 600, 400, false, 0, 0, {Footprint(-50, 100, 100, 100)}, 0.5},
      {"wholly outside", 600, 400, false, 0, 0, {Footprint(-300, 100, 100, 100)}, 0},
      {"turned by 45 degrees", 600, 400, false, 0, 0, {Footprint(200, 150, 100, 100, 45)}, 1},
      {"cut-out wholly under the image", 600, 400, true, 130, 130, {Footprint(100, 100, 100, 100)}, 0.84},
      {"cut-out crossed by the image's edge", 600, 400, true, 180, 130, {Footprint(100, 100, 100, 100)}, 0.92},
      {"rounded to hundredths", 2000, 1000, false, 0, 0, {Footprint(100, 100, 1234.56, 100)}, 12.35},
      {"no images", 600, 400, false, 0, 0, {}, 0},
      // Four images framing a 100 × 100 island that none of them covers.
      {"an uncovered island counts nothing",
       600,
       400,
       false,
       0,
       0,
       {Footprint(100, 100, 300, 100), Footprint(100, 300, 300, 100), Footprint(100, 200, 100, 100),
        Footprint(300, 200, 100, 100)},
       8},
  };
  for (const AreaCase& c : cases) {
    // holeX and holeY are the cut-out's lower corner: at 180 it spans 180 to 220 and crosses the
    // image's edge at 200, which gives the 0.92 above.
    PrintRoom room(c.roomW, c.roomH, c.hole, c.holeX, c.holeY);
    EXPECT_DOUBLE_EQ(CalcArtArea(room.Contour, c.images), c.expected) << c.name;
  }
}

// The cut-out spans 140 to 160 on both axes, so it takes 400 cm² from the 10000 of the image,
// leaving 0.96.
TEST(ArtArea, ATwentyCentimetreCutOutUnderAMetreSquareImage) {
  PrintRoom room(600, 400);
  auto hole = std::make_unique<CPointArray>();
  hole->AddPoint("E", 140, 140);
  hole->AddPoint("F", 140, 160);
  hole->AddPoint("G", 160, 160);
  hole->AddPoint("H", 160, 140);
  room.Contour.InnerContours->Add(std::move(hole));
  EXPECT_DOUBLE_EQ(CalcArtArea(room.Contour, {Footprint(100, 100, 100, 100)}), 0.96);
}

// Default images are compared field by field with GetFootprint, so the i-th footprint must belong
// to the i-th image.
TEST(ArtArea, EachImageGivesItsFootprintInListOrder) {
  CImageArray images;
  images.Add(std::make_unique<CImageEdit>());
  images.Add(std::make_unique<CImageEdit>());
  const std::vector<ClipPolygon> footprints = ArtFootprintsOf(images);
  ASSERT_EQ(footprints.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    ClipPolygon expected;
    images.GetFootprint(i, expected);
    const ClipPolygon& got = footprints[static_cast<size_t>(i)];
    ASSERT_EQ(got.ContourCount, expected.ContourCount);
    ASSERT_EQ(got.Contours.size(), expected.Contours.size());
    for (size_t c = 0; c < got.Contours.size(); ++c) {
      ASSERT_EQ(got.Contours[c].Vertices.size(), expected.Contours[c].Vertices.size());
      for (size_t v = 0; v < got.Contours[c].Vertices.size(); ++v) {
        EXPECT_EQ(got.Contours[c].Vertices[v].X, expected.Contours[c].Vertices[v].X);
        EXPECT_EQ(got.Contours[c].Vertices[v].Y, expected.Contours[c].Vertices[v].Y);
      }
    }
  }
}

}  // namespace
}  // namespace quodrel::test
