// An arc given by a length barely above its chord (500 cm chord, 500.5 cm long):
// finding its height takes thousands of corrections, each a whole construction of
// the arc's circle. Goal: well under 20 ms for the whole arc.
#include <benchmark/benchmark.h>

#include "geometry/point_array.h"
#include "shapes/curve_builders.h"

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

}  // namespace

BENCHMARK_MAIN();
