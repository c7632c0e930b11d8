// Curved shapes that take many constructions.
// An arc given by a length barely above its chord (500 cm chord, 500.5 cm long):
// finding its height takes thousands of corrections, each a whole construction of
// the arc's circle. Goal: well under 20 ms for the whole arc.
// An ellipse cut-out of 1,000 points placed from two corners: the polygon is rebuilt
// from 1,000 sides and 997 diagonals, and the builders' trial completions must not
// grow with the square of that. Goal: well under 80 ms.
#include <benchmark/benchmark.h>

#include "geometry/point_array.h"
#include "shapes/curve_builders.h"
#include "shapes/round_cutouts.h"

namespace {

using quodrel::CPointArray;

void BM_ArcBarelyLongerThanItsChord(benchmark::State& state) {
  CPointArray room;
  room.AddPoint("A", 0, 0);
  room.AddPoint("B", 0, 600);
  room.AddPoint("C", 400, 600);
  room.AddPoint("D", 400, 0);
  for (auto _ : state) {
    CPointArray contour(&room);
    double length = 0;
    bool onInner = false;
    benchmark::DoNotOptimize(quodrel::AddArc(contour, "A", 11, 50, 500, 500.5, 0, true, length, onInner, false));
    benchmark::DoNotOptimize(length);
  }
}
BENCHMARK(BM_ArcBarelyLongerThanItsChord)->Unit(benchmark::kMillisecond);

void BM_EllipseCutOutOfAThousandPointsFromTwoCorners(benchmark::State& state) {
  CPointArray room;
  room.AddPoint("A", 0, 0);
  room.AddPoint("B", 0, 400);
  room.AddPoint("C", 300, 400);
  room.AddPoint("D", 300, 0);
  constexpr int kFromTwoCorners = 1;
  for (auto _ : state) {
    CPointArray contour(&room);
    double length = 0;
    benchmark::DoNotOptimize(
        quodrel::CutEllipse(contour, "A", "", 100, 300, 300, 58, 60, 1000, length, kFromTwoCorners, false));
    benchmark::DoNotOptimize(length);
  }
}
BENCHMARK(BM_EllipseCutOutOfAThousandPointsFromTwoCorners)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
