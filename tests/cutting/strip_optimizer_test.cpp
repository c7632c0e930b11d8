// The strip-rotation optimiser: which pieces turn, which chord wins, and that a
// turned piece still fits the roll and never needs more of it.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "cutting/strip_optimizer.h"
#include "geometry/float_point_array.h"
#include "platform/numbers.h"

namespace quodrel {
namespace {

std::unique_ptr<CFloatPointArray> Piece(std::initializer_list<std::pair<double, double>> points) {
  auto piece = std::make_unique<CFloatPointArray>();
  for (const auto& [x, y] : points) piece->AddPoint(x, y, {}, false);
  return piece;
}

CFloatPoint Size(const CFloatPointArray& piece) {
  CFloatPoint min, max;
  piece.BoundingBox(min, max);
  return CFloatPoint(max.X - min.X, max.Y - min.Y);
}

StripOptimizerInput Roll(double w) {
  return {0, 0, 0, [w](int) { return w; }};
}

TEST(StripOptimizerTest, LongNarrowPieceTurnsAcrossTheRoll) {
  CFloatPointArrayArray pieces;
  pieces.Add(Piece({{0, 0}, {0, 20}, {100, 20}, {100, 0}}));
  OptimizeStripRotation(pieces, Roll(300));
  const CFloatPoint size = Size(*pieces[0]);
  EXPECT_NEAR(size.X, 20, 1e-9);  // 20 cm of roll instead of 100
  EXPECT_NEAR(size.Y, 100, 1e-9);
}

TEST(StripOptimizerTest, PiecesThatStayAsTheyLie) {
  CFloatPointArrayArray pieces;
  pieces.Add(Piece({{0, 0}, {0, 300}, {50, 300}, {50, 0}}));  // as high as the roll
  pieces.Add(Piece({{0, 0}, {100, 10}}));                     // two points
  pieces.Add(Piece({{0, 0}, {0, 100}, {20, 100}, {20, 0}}));  // already the cheapest way
  CFloatPointArrayArray before(&pieces);
  OptimizeStripRotation(pieces, Roll(300));
  for (int i = 0; i < pieces.GetCount(); ++i)
    for (int j = 0; j < pieces[i]->GetCount(); ++j) {
      EXPECT_NEAR((*pieces[i])[j]->X, (*before[i])[j]->X, 1e-9) << i;
      EXPECT_NEAR((*pieces[i])[j]->Y, (*before[i])[j]->Y, 1e-9) << i;
    }
}

TEST(StripOptimizerTest, HorizontalChordTurnsAQuarterAndTrialsLeaveThePiece) {
  auto piece = Piece({{0, 0}, {0, 20}, {100, 20}, {100, 0}});
  const CFloatPoint p0(0, 0);
  EXPECT_NEAR(TryPieceRotation(p0, CFloatPoint(100, 0), *piece, 300, false), 20 * 300, 1e-9);
  EXPECT_NEAR((*piece)[2]->X, 100, 1e-9);
  EXPECT_NEAR((*piece)[2]->Y, 20, 1e-9);
  // A chord longer than the roll is tilted until the piece's height is the roll's...
  EXPECT_NEAR(Size(*piece).Y, 20, 1e-9);
  const double tilted = TryPieceRotation(p0, CFloatPoint(100, 0), *piece, 90, false);
  EXPECT_NE(tilted, kUnset);
  // ...and a piece wider than the roll every way round never fits.
  EXPECT_EQ(TryPieceRotation(p0, CFloatPoint(100, 0), *piece, 15, false), kUnset);
  TryPieceRotation(p0, CFloatPoint(100, 0), *piece, 300, true);
  EXPECT_NEAR(Size(*piece).X, 20, 1e-9);
}

// Band pieces whose cheapest chord runs along a seam (from the first point to one at
// its height): trying the other chords first must not tilt that chord, so that
// the turn the piece is left in is the one that was found to fit.
TEST(StripOptimizerTest, ChordAlongTheSeamFitsAfterTheOtherTrials) {
  const struct {
    std::initializer_list<std::pair<double, double>> points;
    double w;
  } cases[] = {
      {{{406.32, -62.08}, {-311.32, -62.08}, {-293.11, -27.6}, {0, 0}, {421.93, 13.93}}, 200},
      {{{134.32, -106.06}, {-475.24, -106.06}, {-374.53, -2.91}, {0, 0}}, 225},
  };
  for (const auto& c : cases) {
    CFloatPointArrayArray pieces;
    pieces.Add(Piece(c.points));
    const CFloatPoint before = Size(*pieces[0]);
    OptimizeStripRotation(pieces, Roll(c.w));
    const CFloatPoint after = Size(*pieces[0]);
    EXPECT_LE(after.Y, c.w + 1e-9) << c.w;
    EXPECT_LT(after.X, before.X) << c.w;
  }
}

TEST(StripOptimizerTest, TurnedPiecesFitAndNeedNoMoreRoll) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coord(0, 400);
  for (int round = 0; round < 200; ++round) {
    CFloatPointArrayArray pieces;
    auto piece = std::make_unique<CFloatPointArray>();
    // A convex piece: points on an ellipse at increasing angles.
    const double rx = coord(random) * 0.5 + 5;
    const double ry = coord(random) * 0.3 + 5;
    const double tilt = coord(random);
    for (int k = 0; k < 6; ++k) {
      const double a = 2 * M_PI * k / 6 + 0.1 * k;
      const double x = rx * std::cos(a);
      const double y = ry * std::sin(a);
      piece->AddPoint(x * std::cos(tilt) - y * std::sin(tilt), x * std::sin(tilt) + y * std::cos(tilt), {}, false);
    }
    const double area = piece->Area(false);
    const CFloatPoint before = Size(*piece);
    pieces.Add(std::move(piece));
    const double w = 300;
    OptimizeStripRotation(pieces, Roll(w));
    const CFloatPoint after = Size(*pieces[0]);
    EXPECT_NEAR(pieces[0]->Area(false), area, 1e-6 * area);
    if (before.Y < w) {
      EXPECT_LE(after.Y, w + 1e-9) << round;
      EXPECT_LE(after.X, before.X + 1e-9) << round;
    }
  }
}

}  // namespace
}  // namespace quodrel
