#pragma once
// The cut-outs the random flow test draws besides its own, as users make them where
// the layouts met trouble: a cut-out across a wall (a column at a wall, a circle
// near one) and rectangle cut-outs built edge to edge on a slanted wall. They come
// from a generator of their own, so that the draws of the rest of a round stay as
// they were; so does the choice of laying the strips from the wall a cut-out
// crosses (LaysFromTheWall).

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "shapes/figure.h"
#include "shapes/manual_cut_hit_test.h"

namespace quodrel::test {

// The shapes added to a design, and what they are.
struct DrawnCutouts {
  std::vector<std::unique_ptr<CFigure>> Shapes;
  bool AcrossAWall = false;
  bool EdgeToEdge = false;
  // The wall the cut-out across a wall is centred on (from the room's corner of this
  // index), and where its centre lies on it.
  int Wall = -1;
  CFloatPoint OnTheWall;
};

// A circle of 12 to 32 corners or a rectangle along the wall, 20 to 80 cm across,
// centred on a point of a wall of the room (its place there into `centre`).
inline std::unique_ptr<CFigure> CutoutAcrossAWall(std::mt19937& random, const CPointArray& room,
                                                  CFloatPoint* centre = nullptr, int* wall = nullptr) {
  std::uniform_int_distribution<int> corner(0, room.GetCount() - 1);
  std::uniform_real_distribution<double> along(0.05, 0.95);
  std::uniform_real_distribution<double> size(20, 80);
  std::uniform_int_distribution<int> corners(12, 32);
  std::uniform_int_distribution<int> coin(0, 1);
  const int i = corner(random);
  if (wall) *wall = i;
  const CPoint& a = *room[i];
  const CPoint& b = *room[(i + 1) % room.GetCount()];
  const double length = std::hypot(b.X - a.X, b.Y - a.Y);
  const double at = RoundTo(along(random) * length, -1);
  if (centre) *centre = CFloatPoint(a.X + (b.X - a.X) * at / length, a.Y + (b.Y - a.Y) * at / length);
  if (coin(random)) {
    // From the corner: the centre `at` along the side and l2 + radius off it.
    auto circle = std::make_unique<CFigure>(a.Name, tfCircle, epNone, 0);
    circle->CountPoint = corners(random);
    const double radius = RoundTo(size(random) / 2, -1);
    circle->Params = {at, -radius, radius, 0, 0, 0};
    return circle;
  }
  // Placed by hand: its corners where the user drops it, at 0.01 cm.
  const double ux = (b.X - a.X) / length, uy = (b.Y - a.Y) / length;
  const double cx = a.X + ux * at, cy = a.Y + uy * at;
  const double w = size(random) / 2, h = size(random) / 2;
  auto rect = std::make_unique<CFigure>(a.Name, tfManualCut, epCut, 0);
  rect->TypeOtstup = kManualCutOffset;
  rect->Points = std::make_unique<CPointArray>();
  for (const auto& [s, t] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
    rect->Points->AddAutoNamedXY(RoundTo(cx + s * w * ux - t * h * uy, -2), RoundTo(cy + s * w * uy + t * h * ux, -2),
                                 false);
  return rect;
}

// Two to four rectangle cut-outs from a corner of a slanted wall (any wall when
// none is slanted), each one's first side moved on along the wall by the width of
// the one before, now and then up to 10 cm nearer the wall or further from it.
inline std::vector<std::unique_ptr<CFigure>> EdgeToEdgeCutouts(std::mt19937& random, const CPointArray& room) {
  std::vector<int> slanted;
  for (int i = 0; i < room.GetCount(); ++i) {
    const CPoint& a = *room[i];
    const CPoint& b = *room[(i + 1) % room.GetCount()];
    if (std::fabs(b.X - a.X) > 1 && std::fabs(b.Y - a.Y) > 1) slanted.push_back(i);
  }
  if (slanted.empty())
    for (int i = 0; i < room.GetCount(); ++i) slanted.push_back(i);
  std::uniform_int_distribution<size_t> pick(0, slanted.size() - 1);
  std::uniform_real_distribution<double> offset(10, 100), across(20, 80), deep(15, 60), shift(-10, 10);
  std::uniform_int_distribution<int> count(2, 4), dice(0, 9);
  const int i = slanted[pick(random)];
  const CPoint& a = *room[i];
  const CPoint& b = *room[(i + 1) % room.GetCount()];
  std::uniform_real_distribution<double> start(0, 0.5 * std::hypot(b.X - a.X, b.Y - a.Y));
  std::vector<std::unique_ptr<CFigure>> shapes;
  double l1 = RoundTo(start(random), -1), l2 = RoundTo(offset(random), -1);
  for (int k = count(random); k > 0; --k) {
    auto rect = std::make_unique<CFigure>(a.Name, tfRect, epCut, 0);
    const double width = RoundTo(across(random), -1);
    rect->Params = {l1, l2, l2, width, RoundTo(deep(random), -1), 0};
    shapes.push_back(std::move(rect));
    l1 = RoundTo(l1 + width, -1);
    if (dice(random) < 3) l2 = std::max(0.0, RoundTo(l2 + shift(random), -1));
  }
  return shapes;
}

// In a fifth of the designs a cut-out across a wall, in a fifth of them cut-outs
// built edge to edge.
inline DrawnCutouts DrawCutouts(std::mt19937& random, const CPointArray& room) {
  DrawnCutouts drawn;
  std::uniform_int_distribution<int> fifth(0, 4);
  if (fifth(random) == 0) {
    drawn.Shapes.push_back(CutoutAcrossAWall(random, room, &drawn.OnTheWall, &drawn.Wall));
    drawn.AcrossAWall = true;
  }
  if (fifth(random) == 0) {
    for (std::unique_ptr<CFigure>& shape : EdgeToEdgeCutouts(random, room)) drawn.Shapes.push_back(std::move(shape));
    drawn.EdgeToEdge = true;
  }
  return drawn;
}

// In a fifth of the designs with a cut-out across a wall the strips are laid from
// that wall, with a triangle and a rectangle cut-out inside the room as well.
inline bool LaysFromTheWall(std::mt19937& random, const DrawnCutouts& drawn) {
  std::uniform_int_distribution<int> fifth(0, 4);
  return drawn.AcrossAWall && fifth(random) == 0;
}

// The drawn shapes moved by (dx, dy) with the room they were drawn in: the corners
// of the cut-outs placed by hand, and the centre on the wall (the others are
// placed from the room's corners).
inline void MoveDrawn(DrawnCutouts& drawn, double dx, double dy) {
  for (std::unique_ptr<CFigure>& shape : drawn.Shapes)
    if (shape->Points)
      for (int k = 0; k < shape->Points->GetCount(); ++k)
        shape->Points->SetCoords(k, RoundTo((*shape->Points)[k]->X + dx, -2), RoundTo((*shape->Points)[k]->Y + dy, -2));
  drawn.OnTheWall = CFloatPoint(drawn.OnTheWall.X + dx, drawn.OnTheWall.Y + dy);
}

}  // namespace quodrel::test
