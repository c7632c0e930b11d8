#pragma once
// Random rooms for the tests that run over many layouts: star-shaped outlines with
// holes and open lines.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "cutting_fixture.h"

namespace quodrel::test {

// The number of rounds of a random test: ciRounds, or the number that
// QUODREL_RANDOM_ROUNDS holds (for long runs by hand).
inline int RandomRounds(int ciRounds) {
  const char* text = std::getenv("QUODREL_RANDOM_ROUNDS");
  const int rounds = text ? std::atoi(text) : 0;
  return rounds > 0 ? rounds : ciRounds;
}

// The first round of a random test: 0, or the number QUODREL_RANDOM_FIRST holds
// (to run a failing round again on its own).
inline int RandomFirstRound() {
  const char* text = std::getenv("QUODREL_RANDOM_FIRST");
  return text ? std::max(std::atoi(text), 0) : 0;
}

// A star-shaped room around the origin: n corners at increasing angles (clockwise)
// with radii from least to most (400..900 unless given), turned and moved as a whole.
inline Ring RandomRoom(std::mt19937& random, int n, double turn, double dx, double dy, double least = 400,
                       double most = 900) {
  std::uniform_real_distribution<double> step(0.6, 1.4);
  std::uniform_real_distribution<double> radius(least, most);
  std::vector<double> angles;
  double sum = 0;
  for (int i = 0; i < n; ++i) angles.push_back(sum += step(random));
  Ring ring;
  for (double a : angles) {
    const double t = -2 * M_PI * a / sum + turn;
    const double r = radius(random);
    ring.push_back({RoundTo(r * std::cos(t) + dx, -2), RoundTo(r * std::sin(t) + dy, -2)});
  }
  return ring;
}

// A staircase room: a rectangle with one corner cut away in 1 to 4 steps, each 40
// to 300 cm high and deep, corners clockwise from the bottom left one, turned and
// moved as a whole.
inline Ring RandomStaircase(std::mt19937& random, double turn, double dx, double dy) {
  std::uniform_int_distribution<int> count(1, 4);
  std::uniform_real_distribution<double> step(40, 300);
  std::uniform_real_distribution<double> base(100, 500);
  const int steps = count(random);
  std::vector<double> rises, runs;
  double height = base(random), width = base(random);
  for (int i = 0; i < steps; ++i) {
    rises.push_back(step(random));
    runs.push_back(step(random));
    height += rises.back();
  }
  Ring ring{{0, 0}, {0, height}};
  double x = width, y = height;
  for (int i = 0; i < steps; ++i) {
    ring.push_back({x, y});
    y -= rises[static_cast<size_t>(i)];
    ring.push_back({x, y});
    x += runs[static_cast<size_t>(i)];
  }
  ring.push_back({x, y});
  ring.push_back({x, 0});
  for (auto& [px, py] : ring) {
    const double tx = px * std::cos(turn) - py * std::sin(turn);
    const double ty = px * std::sin(turn) + py * std::cos(turn);
    px = RoundTo(tx + dx, -2);
    py = RoundTo(ty + dy, -2);
  }
  return ring;
}

// Holes and open lines in four slots around the room's centre, none touching.
inline std::vector<Ring> RandomInner(std::mt19937& random, double dx, double dy) {
  std::uniform_real_distribution<double> size(10, 60);
  std::uniform_int_distribution<int> kind(0, 3);
  std::vector<Ring> inner;
  const double places[4][2] = {{-110, -110}, {110, -110}, {-110, 110}, {110, 110}};
  for (const auto& slot : places) {
    const double cx = slot[0] + dx;
    const double cy = slot[1] + dy;
    const double a = size(random);
    const double b = size(random);
    switch (kind(random)) {
      case 0: break;  // empty slot
      case 1: inner.push_back({{cx - a, cy - b}, {cx - a, cy + b}, {cx + a, cy + b}, {cx + a, cy - b}}); break;
      case 2: inner.push_back({{cx - a, cy - b}, {cx, cy + b}, {cx + a, cy - b * 0.5}}); break;
      case 3: inner.push_back({{cx - a, cy - b}, {cx + a * 0.5, cy + b}}); break;  // an open line
    }
  }
  for (Ring& ring : inner)
    for (auto& [x, y] : ring) {
      x = RoundTo(x, -2);
      y = RoundTo(y, -2);
    }
  return inner;
}

// A random room of 5 to 24 corners with its holes and open lines, turned and moved
// at random.
struct RandomRoomPlan {
  Ring Outer;
  std::vector<Ring> Inner;
  int Corners = 0;
};
inline RandomRoomPlan MakeRandomRoom(std::mt19937& random) {
  std::uniform_real_distribution<double> turn(0, 2 * M_PI);
  std::uniform_real_distribution<double> shift(-300, 300);
  std::uniform_int_distribution<int> corners(5, 24);
  const double dx = shift(random);
  const double dy = shift(random);
  RandomRoomPlan plan;
  plan.Corners = corners(random);
  plan.Outer = RandomRoom(random, plan.Corners, turn(random), dx, dy);
  plan.Inner = RandomInner(random, dx, dy);
  return plan;
}

}  // namespace quodrel::test
