// The lines between the pieces of the user film sheets: each stretch where pieces
// meet once, whatever corners the two pieces have along it, and nothing along the
// walls or the cut-outs. The room A(0,0) B(0,300) C(400,300) D(400,0) with a square
// cut-out (100,100)-(150,150).

#include "drawing/piece_seams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cutting/user_polotno.h"
#include "geometry/float_point_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"

namespace quodrel {
namespace {

using Ring = std::vector<std::pair<double, double>>;

CPointArray Room() {
  CPointArray room;
  for (const auto& [x, y] : Ring{{0, 0}, {0, 300}, {400, 300}, {400, 0}}) room.AddPoint("A", x, y);
  auto hole = std::make_unique<CPointArray>();
  for (const auto& [x, y] : Ring{{100, 100}, {100, 150}, {150, 150}, {150, 100}}) hole->AddPoint("E", x, y);
  room.InnerContours->Add(std::move(hole));
  return room;
}

// Sheets of one piece each: its outer ring, then its inner rings.
CUserPolotnoArray Sheets(const std::vector<std::vector<Ring>>& pieces) {
  CUserPolotnoArray sheets;
  for (const std::vector<Ring>& rings : pieces) {
    auto piece = std::make_unique<CFloatPointArray>();
    for (const Ring& ring : rings)
      for (size_t i = 0; i < ring.size(); ++i) {
        piece->AddPoint(ring[i].first, ring[i].second, {}, false);
        piece->Last()->Flag = i == 0 && piece->GetCount() > 1;
      }
    auto sheet = std::make_unique<CUserPolotno>();
    sheet->Pieces->Add(std::move(piece));
    sheets.Add(std::move(sheet));
  }
  return sheets;
}

std::string Text(const std::vector<PieceSeam>& seams) {
  std::string text;
  for (const PieceSeam& s : seams)
    text += (text.empty() ? "" : " ") + FloatToStr8(RoundTo(s.X1, -3)) + "," + FloatToStr8(RoundTo(s.Y1, -3)) + "-" +
            FloatToStr8(RoundTo(s.X2, -3)) + "," + FloatToStr8(RoundTo(s.Y2, -3));
  return text;
}

const Ring kLeft = {{0, 0}, {0, 300}, {200, 300}, {200, 0}};
const Ring kHole = {{100, 100}, {100, 150}, {150, 150}, {150, 100}};

TEST(PieceSeams, EachStretchWherePiecesMeetOnceAndNothingAlongTheWalls) {
  const struct {
    const char* what;
    std::vector<std::vector<Ring>> pieces;
    std::string seams;
  } cases[] = {
      {"one piece over the room: all walls", {{{{0, 0}, {0, 300}, {400, 300}, {400, 0}}, kHole}}, ""},
      {"two halves: their common side once",
       {{kLeft, kHole}, {{{200, 0}, {200, 300}, {400, 300}, {400, 0}}}},
       "200,300-200,0"},
      {"the right half in two pieces, their corners off the left half's",
       {{kLeft, kHole},
        {{{200, 0}, {200, 120}, {400, 120}, {400, 0}}},
        {{{200, 120}, {200, 300}, {400, 300}, {400, 120}}}},
       "200,300-200,0 200,120-400,120"},
      {"a piece that reaches 0.005 cm off a wall: along it",
       {{{{0.005, 0}, {0, 300}, {200, 300}, {200, 0}}, kHole}, {{{200, 0}, {200, 300}, {400, 300}, {400, 0}}}},
       "200,300-200,0"},
      {"a piece with a side across the cut-out's wall, partly along it",
       {{{{0, 0}, {0, 300}, {200, 300}, {200, 120}, {150, 120}, {150, 100}, {200, 100}, {200, 0}}},
        {{{200, 0}, {200, 100}, {150, 100}, {150, 120}, {200, 120}, {200, 300}, {400, 300}, {400, 0}}}},
       "200,300-200,120 200,120-150,120 150,100-200,100 200,100-200,0"},
  };
  const CPointArray room = Room();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Text(PieceSeams(Sheets(c.pieces), &room)), c.seams);
  }
}

// A cut line (a ring of two points) is one line; a side whose corners are no number
// is none; without a contour nothing is taken for walls.
TEST(PieceSeams, CutLinesCornersOfNoNumberAndNoContour) {
  const CPointArray room = Room();
  EXPECT_EQ(Text(PieceSeams(Sheets({{{{10, 10}, {10, 50}}}}), &room)), "10,10-10,50");
  EXPECT_EQ(Text(PieceSeams(Sheets({{{{std::nan(""), 0}, {50, 200}, {100, 250}}}}), &room)), "50,200-100,250");
  EXPECT_EQ(Text(PieceSeams(Sheets({{kLeft}}), nullptr)), "0,0-0,300 0,300-200,300 200,300-200,0 200,0-0,0");
}

}  // namespace
}  // namespace quodrel
