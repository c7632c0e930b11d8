/*
 * Checks lamp groups and the binding of a lamp to the sides of a room contour. Groups are laid out
 * evenly in a box and numbered on from every lamp already present. The tests then look lamps up by
 * place, by number text and by pixel. A lamp is bound to a side by clicks, and those bindings
 * alternate between a first and a second slot. After the contour changes, the bindings are found
 * again from their corner names. Last, the groups are deep-copied, turned and moved. The room
 * helpers build contours by adding the corners in the order given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/lamp.h"
#include "geometry/point_array.h"
#include "platform/chart_axes.h"

namespace quodrel {
namespace {

struct Corner {
  const char* name;
  double x, y;
};

CPointArray Contour(const std::vector<Corner>& corners) {
  CPointArray contour;
  for (const Corner& c : corners) contour.AddPoint(c.name, c.x, c.y);
  return contour;
}

// A 400 x 300 room, corners A to D; DA is the wall x = 0.
CPointArray Room() { return Contour({{"A", 0, 0}, {"B", 400, 0}, {"C", 400, 300}, {"D", 0, 300}}); }

// AddGroup spreads its lamps over the box width in count + 1 equal steps, along the box's middle
// height. Three lamps in 0..400 stand at 100, 200 and 300 at y 150. The second box spans y
// -100..300, so its lamps stand at y 100 and x 400/3 and 800/3. Their numbers start at 4 because
// three lamps already exist, which is also why NumberOffset is 3.
TEST(LampGroups, NewGroupsStandOnTheBoxMiddleLineNumberedAfterEveryLamp) {
  CLampArrayArray groups;
  const CLampArray* first = groups.AddGroup(3, CFloatPoint(0, 0), CFloatPoint(400, 300), 0);
  const CLampArray* second = groups.AddGroup(2, CFloatPoint(0, -100), CFloatPoint(400, 300), 4);
  struct Want {
    const CLampArray* group;
    int index, number;
    double x, y;
  } cases[] = {{first, 0, 1, 100, 150},
               {first, 1, 2, 200, 150},
               {first, 2, 3, 300, 150},
               {second, 0, 4, 400 / 3.0, 100},
               {second, 1, 5, 800 / 3.0, 100}};
  for (const Want& w : cases) {
    const CLamp& lamp = *w.group->GetItem(w.index);
    EXPECT_EQ(lamp.Number, w.number);
    EXPECT_DOUBLE_EQ(lamp.X, w.x) << w.number;
    EXPECT_DOUBLE_EQ(lamp.Y, w.y) << w.number;
    EXPECT_TRUE(lamp.Side1.empty() && lamp.Side2.empty() && lamp.NextBindFirst);
  }
  EXPECT_EQ(first->NumberOffset, 0);
  EXPECT_EQ(second->NumberOffset, 3);
  EXPECT_EQ(second->FigureIndex, 4);
  EXPECT_EQ(groups.CountLamps(), 5);

  groups.RemoveGroup(0);
  ASSERT_EQ(groups.GetCount(), 1);
  EXPECT_EQ(groups[0]->FigureIndex, 4);  // the other groups keep their index
  groups.RemoveGroup(7);                 // no such shape: nothing goes
  EXPECT_EQ(groups.CountLamps(), 2);
}

TEST(LampGroups, LookUpsByCoordinatesNumberAndPixel) {
  CLampArrayArray groups;
  groups.AddGroup(3, CFloatPoint(0, 0), CFloatPoint(400, 300), 0);
  const CLamp* first = groups[0]->GetItem(0);
  // A place matches within half a hundredth: 100.004 finds the lamp and 100.006 does not.
  EXPECT_EQ(groups.FindByCoords(100.004, 150), first);
  EXPECT_EQ(groups.FindByCoords(100.006, 150), nullptr);
  EXPECT_EQ(groups.FindByNumber("3"), groups[0]->GetItem(2));
  // FindByNumber reads the text as a lamp number. An unknown number, letters, an empty text and a
  // number followed by letters all find nothing.
  for (const char* text : {"4", "B", "", "1B"}) EXPECT_EQ(groups.FindByNumber(text), nullptr) << text;

  ChartAxes axes;  // one pixel per centimetre
  axes.SetMarginPercent(0);
  axes.SetSize(401, 301);
  axes.Bottom.SetMinMax(0, 400);
  axes.Left.SetMinMax(0, 300);
  const QPoint at = axes.ToPixel(100, 150);
  // With a size of 28, a lamp is hit inside a square reaching 14 pixels each way from its pixel,
  // edges included. 15 pixels off on either axis misses.
  EXPECT_EQ(groups.HitTest(at.x() + 14, at.y() - 14, axes, 28), first);  // bounds included
  EXPECT_EQ(groups.HitTest(at.x() + 15, at.y(), axes, 28), nullptr);
  EXPECT_EQ(groups.HitTest(at.x(), at.y() + 15, axes, 28), nullptr);
}

// One click case: the lamp, the click, whether it binds, and the side name, the lamp's foot on
// that side and the lamp-to-foot distance expected.
struct BindCase {
  const char* what;
  double lampX, lampY;
  double px, py;
  bool bound;
  const char* side;
  double footX, footY, distance;
};

// The click must lie within 6 of a side, and the lamp's perpendicular foot must fall within that
// side's span. Sides are tried in list order, closing side DA included. So at (398, 2), which is 2
// from both AB and BC, AB wins. A click on AB's line beyond B binds nothing. A lamp at x 500 also
// binds nothing, because its foot (500, 0) lies past B.
TEST(LampBinding, AClickBindsTheFirstSideWithinSixOfItWhenTheLampsFootFallsOnIt) {
  const BindCase cases[] = {
      {"5 from the closing side, within its span", 100, 150, 5, 150, true, "DA", 0, 150, 100},
      {"7 from every side", 100, 150, 7, 150, false, "", 0, 0, 0},
      {"near the bottom wall", 100, 150, 200, 4, true, "AB", 100, 0, 150},
      {"near corner B: AB comes first", 100, 150, 398, 2, true, "AB", 100, 0, 150},
      {"on the wall's line past its end", 100, 150, 420, 0, false, "", 0, 0, 0},
      {"the lamp beyond the wall's end", 500, 150, 200, 3, false, "", 0, 0, 0},
  };
  const CPointArray room = Room();
  for (const BindCase& c : cases) {
    CLamp lamp(1, c.lampX, c.lampY);
    std::string side = "old";
    CFloatPoint foot(-1, -1);
    double distance = -1;
    EXPECT_EQ(lamp.BindingDistances(c.px, c.py, room, side, foot, distance), c.bound) << c.what;
    if (!c.bound) {
      EXPECT_EQ(side, "old") << c.what;  // outputs untouched
      EXPECT_EQ(distance, -1) << c.what;
      continue;
    }
    EXPECT_EQ(side, c.side) << c.what;
    EXPECT_DOUBLE_EQ(foot.X, c.footX) << c.what;
    EXPECT_DOUBLE_EQ(foot.Y, c.footY) << c.what;
    EXPECT_DOUBLE_EQ(distance, c.distance) << c.what;
  }
}

// The click test uses the corners cut to whole numbers, but the foot and distance use the exact
// corners. A click at -5.5 is 5.5 from x = 0 and binds, with foot x 0.9 and distance 100 - 0.9 =
// 99.1. A click at 6.5 is 6.5 from x = 0 and does not bind.
TEST(LampBinding, TheLineTestUsesWholeNumberCornersAndSkipsSidesThatShrinkToAPoint) {
  // The wall (0.9, 0)-(0.9, 400) is tested as the line x = 0.
  const CPointArray room = Contour({{"A", 0.9, 0}, {"B", 0.9, 400}, {"C", 400, 400}, {"D", 400, 0}});
  CLamp lamp(1, 100, 200);
  EXPECT_TRUE(lamp.BindNextSide(-5.5, 200, room));  // 6.4 from the exact wall
  EXPECT_EQ(lamp.Side1, "AB");
  EXPECT_DOUBLE_EQ(lamp.Foot1.X, 0.9);
  EXPECT_DOUBLE_EQ(lamp.Dist1, 99.1);
  EXPECT_FALSE(lamp.BindNextSide(6.5, 200, room));  // 5.6 from the exact wall

  // A and B both truncate to (0, 0): that side is passed over, BC is found.
  const CPointArray tiny = Contour({{"A", 0, 0}, {"B", 0.5, 0.5}, {"C", 400, 300}, {"D", 0, 300}});
  CLamp inside(1, 200, 100);
  EXPECT_TRUE(inside.BindNextSide(0.3, 0.3, tiny));
  EXPECT_EQ(inside.Side1, "BC");
}

// Each successful click fills the slot NextBindFirst points to and then flips it. A failed click
// changes nothing. The third success therefore overwrites binding 1 with BC at 400 - 100 = 300,
// and AB at 150 stays in binding 2.
TEST(LampBinding, SuccessfulClicksAlternateAndAFailedClickRepeatsTheBinding) {
  const CPointArray room = Room();
  CLamp lamp(1, 100, 150);
  EXPECT_TRUE(lamp.BindNextSide(3, 150, room));     // binding 1: DA
  EXPECT_TRUE(lamp.BindNextSide(200, 2, room));     // binding 2: AB
  EXPECT_FALSE(lamp.BindNextSide(200, 150, room));  // nothing near: binding 1 stays next
  EXPECT_TRUE(lamp.NextBindFirst);
  EXPECT_TRUE(lamp.BindNextSide(398, 150, room));  // binding 1 again: BC
  EXPECT_EQ(lamp.Side1, "BC");
  EXPECT_DOUBLE_EQ(lamp.Dist1, 300);
  EXPECT_EQ(lamp.Side2, "AB");
  EXPECT_DOUBLE_EQ(lamp.Dist2, 150);
  EXPECT_FALSE(lamp.NextBindFirst);
}

// RebindSides finds each side again by its corner names and measures the moved lamp against it.
// Moved to (120, 100), the lamp is 120 from DA with foot y 100, and 100 from AB.
TEST(LampBinding, RebindingFollowsTheNamedCornersOrKeepsTheBinding) {
  CLamp lamp(1, 100, 150);
  ASSERT_TRUE(lamp.BindNextSide(3, 150, Room()));
  ASSERT_TRUE(lamp.BindNextSide(200, 2, Room()));
  ASSERT_EQ(lamp.Side1, "DA");

  // The closing side is split back into D and A; the distances follow the lamp.
  lamp.X = 120;
  lamp.Y = 100;
  lamp.RebindSides(Room());
  EXPECT_EQ(lamp.Side1, "DA");
  EXPECT_DOUBLE_EQ(lamp.Dist1, 120);
  EXPECT_DOUBLE_EQ(lamp.Foot1.Y, 100);
  EXPECT_EQ(lamp.Side2, "AB");
  EXPECT_DOUBLE_EQ(lamp.Dist2, 100);
  EXPECT_TRUE(lamp.NextBindFirst);

  // A corner put between D and A on the wall: the midpoint finds the side DE.
  lamp.Y = 200;
  lamp.RebindSides(Contour({{"A", 0, 0}, {"B", 400, 0}, {"C", 400, 300}, {"D", 0, 300}, {"E", 0, 150}}));
  EXPECT_EQ(lamp.Side1, "DE");
  EXPECT_DOUBLE_EQ(lamp.Dist1, 120);
  EXPECT_DOUBLE_EQ(lamp.Dist2, 200);

  // Corner D gone: binding 1 keeps its side, foot and distance; binding 2 still
  // follows its wall.
  lamp.Y = 50;
  lamp.RebindSides(Contour({{"A", 0, 0}, {"B", 400, 0}, {"C", 400, 300}, {"E", 0, 150}}));
  EXPECT_EQ(lamp.Side1, "DE");
  EXPECT_DOUBLE_EQ(lamp.Foot1.Y, 200);
  EXPECT_DOUBLE_EQ(lamp.Dist2, 50);
}

// The single lamp stands at the middle of its box, (200, 150), and binding it to AB puts its foot
// at (200, 0).
TEST(LampGroups, CopiesAreDeepAndTurnsTakeTheFeetAlongButMovesDoNot) {
  CLampArrayArray groups;
  groups.AddGroup(1, CFloatPoint(0, 0), CFloatPoint(400, 300), 2);
  CLamp& lamp = *groups[0]->GetItem(0);
  ASSERT_TRUE(lamp.BindNextSide(200, 2, Room()));  // foot (200, 0)

  CLampArrayArray copy(groups);
  ASSERT_EQ(copy.CountLamps(), 1);
  CLamp& twin = *copy[0]->GetItem(0);
  EXPECT_NE(&twin, &lamp);
  EXPECT_EQ(copy[0]->FigureIndex, 2);
  EXPECT_EQ(twin.Side1, "AB");
  EXPECT_FALSE(twin.NextBindFirst);

  copy.Rotate(90, false);  // x' = y, y' = -x
  EXPECT_NEAR(twin.X, 150, 1e-9);
  EXPECT_NEAR(twin.Y, -200, 1e-9);
  EXPECT_NEAR(twin.Foot1.X, 0, 1e-9);
  EXPECT_NEAR(twin.Foot1.Y, -200, 1e-9);
  EXPECT_DOUBLE_EQ(lamp.X, 200);  // the original stays

  // Translate subtracts its offsets (150 - 10 = 140, -200 - 20 = -220) and leaves the foot at
  // -200.
  copy.Translate(10, 20);
  EXPECT_NEAR(twin.X, 140, 1e-9);
  EXPECT_NEAR(twin.Y, -220, 1e-9);
  EXPECT_NEAR(twin.Foot1.Y, -200, 1e-9);
}

}  // namespace
}  // namespace quodrel
