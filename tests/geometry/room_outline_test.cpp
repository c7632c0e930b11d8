#include "geometry/room_outline.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "geometry/line_array.h"
#include "geometry/measured_spans.h"
#include "geometry/point_array.h"
#include "geometry/room_search.h"
#include "platform/numbers.h"
#include "room_fixtures.h"

namespace quodrel {
namespace {

CPointArray Outline(const std::vector<test::Corner>& corners) {
  CPointArray outline;
  for (const test::Corner& c : corners) outline.AddPoint(CPointArray::NameOfIndex(outline.GetCount()), c.x, c.y);
  return outline;
}

TEST(RoomOutline, RoomsAndOutlinesNoRoomCanHave) {
  struct Case {
    const char* what;
    std::vector<test::Corner> corners;
    bool room;
  };
  const Case cases[] = {
      {"rectangle", {{0, 0}, {0, 300}, {400, 300}, {400, 0}}, true},
      {"L-shaped", {{0, 0}, {0, 500}, {200, 500}, {200, 300}, {400, 300}, {400, 0}}, true},
      {"triangle", {{0, 0}, {0, 300}, {400, 0}}, true},
      {"a corner straight on in a wall", {{0, 0}, {0, 100}, {0, 200}, {100, 200}, {100, 0}}, true},
      {"a thin corner of 0.19 degrees", {{0, 0}, {0, 100}, {100, 100}, {100, 400}, {101, 100.5}, {200, 0}}, true},
      {"crossed", {{0, 0}, {0, 854.4}, {-140.45, 479.87}, {140.45, 374.53}}, false},
      {"a corner on another side", {{0, 0}, {0, 1000}, {0, 550}, {212.9, 338.64}}, false},
      {"a corner touching a side that is not its own", {{0, 0}, {0, 200}, {100, 200}, {0, 100}, {-100, 0}}, false},
      {"a side along another side", {{0, 0}, {0, 300}, {100, 300}, {0, 250}, {0, 120}, {100, 0}}, false},
      {"flat", {{0, 0}, {0, 300}, {0, 700}, {0, 400}}, false},
      {"a flat triangle", {{0, 0}, {0, 300}, {0, 700}}, false},
      {"two corners 0.004 cm apart", {{0, 0}, {0, 100}, {100, 100}, {100, 100.004}, {200, 0}}, false},
      {"an angle that shows as 0.00", {{0, 0}, {0, 100}, {100, 100}, {100, 400}, {100.00001, 100.5}, {200, 0}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsRoomOutline(Outline(c.corners)), c.room) << c.what;

  CPointArray unplaced(4, 0);
  EXPECT_FALSE(IsRoomOutline(unplaced));
}

// A room that fits every length is found where the circle builders' choice of
// points crosses it: the six-corner room whose sides and diagonals from A the
// builders put together with BC crossing FA.
TEST(RoomSearch, FindsTheRoomTheLengthsFitOrNone) {
  const test::Room room{{211.3, 248.5}, {257.3, 172.5}, {235, 366.6}, {535.1, 173.9}, {115.3, 94.9}, {19.3, 539.5}};
  CLineArray lines = test::SidesAndDiagonalsFromA(room);
  CPointArray contour;
  ASSERT_TRUE(SearchRoomOutline(contour, 6, lines));
  EXPECT_TRUE(IsRoomOutline(contour));
  EXPECT_LE(test::LargestDistanceError(room, contour), 1e-6);
  double twiceSigned = 0;  // clockwise with the y axis up: below 0
  for (int k = 0; k < 6; ++k)
    twiceSigned += contour[k]->X * contour.NextCyclic(k)->Y - contour.NextCyclic(k)->X * contour[k]->Y;
  EXPECT_LT(twiceSigned, 0);

  // AC longer than AB and BC together: no triangle ABC, no room.
  lines.FindByName("AC")->Length = 400;
  EXPECT_FALSE(SearchRoomOutline(contour, 6, lines));
  ASSERT_EQ(contour.GetCount(), 6);
  for (const CPoint* corner : contour) EXPECT_TRUE(corner->IsUnknown());
}

// The lines of the room as typed to 0.01 cm: its sides in order, the diagonals from
// `from` and the extra lines named.
CLineArray TypedLines(const test::Room& room, int from, const std::vector<std::pair<int, int>>& extra = {}) {
  const int n = static_cast<int>(room.size());
  CLineArray lines;
  const auto add = [&](int i, int j) {
    lines.AddLine(test::LineName(std::min(i, j), std::max(i, j)), RoundTo(test::Span(room, i, j), -2), false);
  };
  for (int i = 0; i < n; ++i) add(i, (i + 1) % n);
  for (int j = 0; j < n; ++j)
    if (j != from && j != (from + 1) % n && j != (from + n - 1) % n) add(from, j);
  for (const auto& [i, j] : extra) add(i, j);
  return lines;
}

// Star-shaped rooms of many corners, measured by their sides and the diagonals from
// one corner (and a line more): the walk from corner to corner gave up on them. A
// room is found that fits every line, each one reading as typed where no line more
// was measured (a line more fits within the rounding the fan's angles gather).
TEST(RoomSearch, FindsAStarShapedRoomOfManyCornersFittingEveryLine) {
  struct Case {
    const char* what;
    int corners;
    unsigned seed;
    int from;
    std::vector<std::pair<int, int>> extra;
  };
  const Case cases[] = {
      {"100 corners, diagonals from A", 100, 20261316u, 0, {}},
      {"56 corners, diagonals from C", 56, 20264272u, 2, {}},
      {"56 corners, diagonals from C and BE", 56, 20264272u, 2, {{1, 4}}},
  };
  for (const Case& c : cases) {
    std::mt19937 random(c.seed);
    const test::Room room = test::MeasuredStarRoom(c.corners, random);
    CLineArray lines = TypedLines(room, c.from, c.extra);
    CPointArray contour;
    ASSERT_TRUE(SearchRoomOutline(contour, c.corners, lines)) << c.what;
    EXPECT_TRUE(IsRoomOutline(contour)) << c.what;
    for (const CLine* line : lines) {
      const double length = contour.DistanceByIndex(contour.IndexOfName(line->P1), contour.IndexOfName(line->P2));
      EXPECT_TRUE(SpanFits(length, line->Length)) << c.what << ": " << line->Name << " " << length;
    }
    if (c.extra.empty()) {
      EXPECT_EQ(lines.CalcErrors(contour, 0), 0) << c.what;
    }
  }
}

// D lies on the diagonal AC, and the lengths typed to 0.01 cm miss the flat triangle
// ACD by 0.01 cm (AC 565.69, AD 377.12, CD 188.56): the room is found with every
// line reading as typed.
TEST(RoomSearch, FindsARoomWithACornerOnADiagonalTypedToTheHundredth) {
  const test::Room room{{0, 0}, {0, 400}, {400, 400}, {800.0 / 3, 800.0 / 3}, {300, 0}};
  CLineArray lines = TypedLines(room, 0);
  ASSERT_EQ(lines.FindByName("AC")->Length, 565.69);
  ASSERT_EQ(lines.FindByName("AD")->Length, 377.12);
  ASSERT_EQ(lines.FindByName("CD")->Length, 188.56);
  CPointArray contour;
  ASSERT_TRUE(SearchRoomOutline(contour, 5, lines));
  EXPECT_TRUE(IsRoomOutline(contour));
  EXPECT_EQ(lines.CalcErrors(contour, 0), 0);
  EXPECT_LE(test::LargestDistanceError(room, contour), 0.01);
}

}  // namespace
}  // namespace quodrel
