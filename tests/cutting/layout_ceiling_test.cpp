// The ceiling the automatic layouts cut their strips from, as levels leave it: a
// corner whose two sides run back along each other (a needle) goes, the others
// keep their names, and a corner of any real width stays; where a ring crosses
// itself it gets a named corner on both sides, and a hole that does so is taken as
// the loops it makes.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cutting/outline_needles.h"
#include "cutting/ring_crossings.h"
#include "cutting_fixture.h"

namespace quodrel::test {
namespace {

// The corners as "name(x,y)", rings apart with " | ".
std::string Corners(const CPointArray& contour) {
  const auto ring = [](const CPointArray& r) {
    std::string text;
    for (const CPoint* c : r) {
      char corner[64];
      std::snprintf(corner, sizeof corner, "%s(%g,%g) ", c->Name.c_str(), c->X, c->Y);
      text += corner;
    }
    return text;
  };
  std::string text = ring(contour);
  for (const CPointArray* inner : *contour.InnerContours) text += "| " + ring(*inner);
  return text;
}

struct NeedleCase {
  const char* What;
  Ring Outer;
  std::vector<Ring> Inner;
  const char* Left;  // the corners left
};

TEST(LayoutCeiling, NeedlesGoWhileCornersOfAnyWidthStay) {
  const NeedleCase cases[] = {
      // A level of side CD by 10 cm in a staircase: the wall FG runs back along the
      // step EF, and F goes.
      {"level at a step of a staircase",
       {{0, 0}, {0, 444.5}, {114.8, 444.5}, {124.8, 444.5}, {124.8, 377.2}, {114.8, 377.2}, {209.3, 377.2}, {209.3, 0}},
       {},
       "A(0,0) B(0,444.5) C(114.8,444.5) D(124.8,444.5) E(124.8,377.2) G(209.3,377.2) H(209.3,0) "},
      // The same on slanted walls: the step CD goes off the wall BC at a right
      // angle, and the wall DE leaves D off the step's line by 0.015 cm at the
      // step's far end, C: still no width the layout keeps.
      {"slanted needle",
       {{0, 0}, {0, 100}, {80, 160}, {86, 152}, {62.048, 184.036}, {200, 0}},
       {},
       "A(0,0) B(0,100) C(80,160) E(62.048,184.036) F(200,0) "},
      // The wall after the step exactly as long as the step: the needle's two ends
      // meet, and the second of them goes too.
      {"needle whose ends meet",
       {{0, 0}, {0, 100}, {50, 100}, {60, 100}, {60, 80}, {50, 80}, {60, 80}, {60, 0}},
       {},
       "A(0,0) B(0,100) C(50,100) D(60,100) E(60,80) H(60,0) "},
      // A needle on a hole, whose ends meet; an open line of two corners is left
      // alone.
      {"needle of a hole",
       {{0, 0}, {0, 300}, {400, 300}, {400, 0}},
       {{{100, 100}, {100, 200}, {200, 200}, {200, 150}, {180, 150}, {200, 150}, {200, 100}}, {{10, 10}, {10, 20}}},
       "A(0,0) B(0,300) C(400,300) D(400,0) | E(100,100) F(100,200) G(200,200) H(200,150) K(200,100) | L(10,10) "
       "M(10,20) "},
      // A sharp corner 0.05 cm wide at the end of its sides stays, and so does a
      // corner whose sides run on in line.
      {"sharp and straight corners",
       {{0, 0}, {0, 100}, {50, 100}, {100, 100}, {100, 50}, {0.05, 50.0}, {100, 49.95}, {100, 0}},
       {},
       "A(0,0) B(0,100) C(50,100) D(100,100) E(100,50) F(0.05,50) G(100,49.95) H(100,0) "},
      // A ring of three corners keeps them, however thin.
      {"thin triangle", {{0, 0}, {0, 100}, {0.001, 0.5}}, {}, "A(0,0) B(0,100) C(0.001,0.5) "},
  };
  for (const NeedleCase& c : cases) {
    std::unique_ptr<CPointArray> contour = MakeContour(c.Outer, c.Inner);
    RemoveNeedles(*contour, 0.02);
    EXPECT_EQ(Corners(*contour), c.Left) << c.What;
  }
}

struct CrossingCase {
  const char* What;
  Ring Outer;
  std::vector<Ring> Inner;
  const char* Left;      // the corners then
  const char* LastName;  // the last name given
};

TEST(LayoutCeiling, SelfCrossingsGetNamedCornersAndHolesFallIntoLoops) {
  const CrossingCase cases[] = {
      // The wall EF runs back over the wall CD it follows: both get corner H.
      {"outline",
       {{0, 0}, {0, 100}, {100, 100}, {100, 60}, {110, 60}, {90, 80}, {90, 0}},
       {},
       "A(0,0) B(0,100) C(100,100) H(100,70) D(100,60) E(110,60) H(100,70) F(90,80) G(90,0) ",
       "H"},
      // A hole like a bow tie: its two loops are holes of their own, each with the
      // crossing's corner; a hole that crosses nothing keeps its corners.
      {"hole",
       {{0, 0}, {0, 300}, {300, 300}, {300, 0}},
       {{{100, 100}, {200, 200}, {200, 100}, {100, 200}}, {{10, 10}, {10, 20}, {20, 20}}},
       "A(0,0) B(0,300) C(300,300) D(300,0) | L(150,150) F(200,200) G(200,100) | E(100,100) L(150,150) H(100,200) "
       "| I(10,10) J(10,20) K(20,20) ",
       "L"},
      // A ring touching itself where a corner lies on another side crosses nothing.
      {"touching",
       {{0, 0}, {0, 100}, {50, 100}, {50, 50}, {0, 50}, {60, 20}, {100, 0}},
       {},
       "A(0,0) B(0,100) C(50,100) D(50,50) E(0,50) F(60,20) G(100,0) ",
       "G"},
  };
  for (const CrossingCase& c : cases) {
    std::unique_ptr<CPointArray> contour = MakeContour(c.Outer, c.Inner);
    const std::string last = contour->RenameFrom(contour->GetCount() - 1);
    EXPECT_EQ(CornerSelfCrossings(*contour, last), c.LastName) << c.What;
    EXPECT_EQ(Corners(*contour), c.Left) << c.What;
  }
}

}  // namespace
}  // namespace quodrel::test
