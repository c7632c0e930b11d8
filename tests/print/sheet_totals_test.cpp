// The perimeter lines of the client-kind sheets are those of what is cut: a hole
// added twice counts once, and one past a wall counts its part inside the room,
// whose perimeter loses the stretch of wall it covers.

#include "print/sheet_totals.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editor_fixture.h"
#include "geometry/point_array.h"

namespace quodrel::test {
namespace {

void AddRectangle(CPointArray& contour, double x1, double y1, double x2, double y2) {
  auto hole = std::make_unique<CPointArray>();
  for (const auto& [x, y] : {std::pair{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}) hole->AddPoint("?", x, y);
  contour.InnerContours->Add(std::move(hole));
}

TEST(SheetTotals, ThePerimetersAreThoseOfWhatIsCut) {
  EditorFixture f;
  CPointArray room;
  for (const auto& [x, y] : {std::pair{0, 0}, {0, 300}, {400, 300}, {400, 0}})
    room.AddPoint(CPointArray::NameOfIndex(room.GetCount()), x, y);
  AddRectangle(room, 50, 100, 80, 140);
  AddRectangle(room, 50, 100, 80, 140);
  AddRectangle(room, -20, 200, 40, 240);  // 20 past the wall AB
  const SheetPerimeters p = PerimetersOf(room);
  EXPECT_NEAR(p.Perimeter, 1400 - 40, 1e-9);
  EXPECT_NEAR(p.Holes, 140 + 120, 1e-9);
  EXPECT_EQ(p.Cutouts, 260);
  std::vector<std::pair<QString, QString>> lines;
  for (const SheetValueLine& line : PerimeterLines(p, CurveLengths{60, 0, 0}, true, f.texts))
    lines.emplace_back(line.Label, line.Value);
  EXPECT_EQ(lines, (std::vector<std::pair<QString, QString>>{{"Периметр помещения:", "13.6 м"},
                                                             {"Периметр прямолинейных вырезов:", "2 м"},
                                                             {"Периметр криволинейных вырезов:", "0.6 м"},
                                                             {"Периметр вырезов:", "2.6 м"}}));
}

// The profile pieces: none for a piece length not above 0, nor for a count an int
// does not hold or that is no number.
TEST(SheetTotals, ProfilePiecesAreWholeCountsOrNone) {
  EXPECT_EQ(ProfilePieces(1360, 2.5), 6);
  EXPECT_EQ(ProfilePieces(1250, 2.5), 5);
  EXPECT_EQ(ProfilePieces(1360, 0), std::nullopt);
  EXPECT_EQ(ProfilePieces(1e20, 2.5), std::nullopt);
  EXPECT_EQ(ProfilePieces(std::nan(""), 2.5), std::nullopt);
  EXPECT_EQ(ProfilePieces(1360, 1e-300), std::nullopt);
}

}  // namespace
}  // namespace quodrel::test
