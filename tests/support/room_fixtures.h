#pragma once
// Rooms for the construction tests: corner coordinates and the measured lines
// taken from them (sides in contour order, then diagonals).

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"
#include "platform/numbers.h"

namespace quodrel::test {

// The L-shaped room A(0,0) B(0,400) C(300,400) D(300,200) E(500,200) F(500,0) as
// a user types it: its sides, then the diagonals from A.
inline const std::vector<std::pair<const char*, double>>& SixCornerRoomLengths() {
  static const std::vector<std::pair<const char*, double>> lengths{{"AB", 400.0}, {"BC", 300.0},   {"CD", 200.0},
                                                                   {"DE", 200.0}, {"EF", 200.0},   {"AF", 500.0},
                                                                   {"AC", 500.0}, {"AD", 360.555}, {"AE", 538.516}};
  return lengths;
}

struct Corner {
  double x;
  double y;
};
using Room = std::vector<Corner>;

// A convex room: n corners on an ellipse at uneven steps, clockwise with the y
// axis up.
inline Room ConvexRoom(int n, double rx = 600, double ry = 400) {
  Room room;
  for (int i = 0; i < n; ++i) {
    const double a = -2 * M_PI * (i + 0.3 * std::sin(1.7 * i)) / n;
    room.push_back({rx * std::cos(a), ry * std::sin(a)});
  }
  return room;
}

// A star-shaped room with corners on alternating radii, clockwise.
inline Room StarRoom(int n, double r1 = 900, double r2 = 700) {
  Room room;
  for (int i = 0; i < n; ++i) {
    const double a = -2 * M_PI * i / n;
    const double r = i % 2 ? r2 : r1;
    room.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return room;
}

// A convex room of n corners with random spacing, clockwise.
inline Room RandomConvexRoom(int n, std::mt19937& random) {
  std::uniform_real_distribution<double> step(0.5, 1.5);
  std::vector<double> angles;
  double sum = 0;
  for (int i = 0; i < n; ++i) angles.push_back(sum += step(random));
  std::uniform_real_distribution<double> radius(300, 800);
  const double rx = radius(random);
  const double ry = radius(random);
  Room room;
  for (double a : angles) {
    const double t = -2 * M_PI * a / sum;
    room.push_back({rx * std::cos(t), ry * std::sin(t)});
  }
  return room;
}

// A star-shaped room of n corners around the origin at uneven steps, clockwise,
// radii least to most (200 to 800 unless given).
inline Room RandomStarRoom(int n, std::mt19937& random, double least = 200, double most = 800) {
  std::uniform_real_distribution<double> step(0.4, 1.6);
  std::uniform_real_distribution<double> radius(least, most);
  std::vector<double> angles;
  double sum = 0;
  for (int i = 0; i < n; ++i) angles.push_back(sum += step(random));
  Room room;
  for (double a : angles) {
    const double t = -2 * M_PI * a / sum;
    const double r = radius(random);
    room.push_back({r * std::cos(t), r * std::sin(t)});
  }
  return room;
}

// A star-shaped room as rooms are measured: n corners round the origin, clockwise,
// 80 to 550 cm from it, to 0.1 cm. The constructions cross many of them.
inline Room MeasuredStarRoom(int n, std::mt19937& random) {
  Room room = RandomStarRoom(n, random, 80, 550);
  for (Corner& c : room) c = {RoundTo(c.x, -1), RoundTo(c.y, -1)};
  return room;
}

inline double Span(const Room& room, int i, int j) { return std::hypot(room[i].x - room[j].x, room[i].y - room[j].y); }

inline std::string LineName(int i, int j) { return PointNameByNumber(i + 1) + PointNameByNumber(j + 1); }

// How the measured lengths are written.
enum class Lengths { Exact, WholeCentimetres };

inline double Measure(double length, Lengths lengths) {
  return lengths == Lengths::Exact ? length : std::nearbyint(length);
}

// The n sides in contour order, then the diagonals from A (AC, AD, ...).
inline void AddSidesAndDiagonalsFromA(const Room& room, CLineArray& lines, Lengths lengths = Lengths::Exact) {
  const int n = static_cast<int>(room.size());
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    lines.AddLine(LineName(std::min(i, j), std::max(i, j)), Measure(Span(room, i, j), lengths), false);
  }
  for (int j = 2; j < n - 1; ++j) lines.AddLine(LineName(0, j), Measure(Span(room, 0, j), lengths), false);
}

inline CLineArray SidesAndDiagonalsFromA(const Room& room, Lengths lengths = Lengths::Exact) {
  CLineArray lines;
  AddSidesAndDiagonalsFromA(room, lines, lengths);
  return lines;
}

// Lines with the given names and lengths.
inline CLineArray Lines(std::initializer_list<std::pair<const char*, double>> measured) {
  CLineArray lines;
  for (const auto& [name, length] : measured) lines.AddLine(name, length, false);
  return lines;
}

// n unplaced corners named A, B, C, ...
inline CPointArray UnplacedContour(int n) { return CPointArray(n, 0); }

// The largest difference between a pairwise distance of the built contour and the
// same distance of the room.
inline double LargestDistanceError(const Room& room, const CPointArray& built) {
  double worst = 0;
  const int n = static_cast<int>(room.size());
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const double d = std::hypot(built[i]->X - built[j]->X, built[i]->Y - built[j]->Y);
      worst = std::max(worst, std::fabs(d - Span(room, i, j)));
    }
  return worst;
}

}  // namespace quodrel::test
