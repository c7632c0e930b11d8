// Contour operations on rooms of a few hundred corners: adding corners with the
// duplicate check, the self-crossing test (every side against every edge), the sorts
// of the cutting contour and the conversion to point lists.
#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/point_array.h"

namespace {

using quodrel::CFloatPoint;
using quodrel::CPointArray;

// A star-shaped room of n corners on two radii (a simple polygon).
CPointArray Room(int n) {
  CPointArray room;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    const double r = i % 2 ? 800 : 1000;
    room.AddAutoNamedXY(r * std::cos(a), r * std::sin(a), false);
  }
  return room;
}

void BM_AddAutoNamed(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Room(static_cast<int>(state.range(0))).GetCount());
}
BENCHMARK(BM_AddAutoNamed)->Arg(100)->Arg(300);

void BM_SelfCrossingTest(benchmark::State& state) {
  const CPointArray room = Room(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    int found = 0;
    for (int i = 0; i < room.GetCount(); ++i)
      found += room.SegmentIntersections(CFloatPoint(room[i]), CFloatPoint(room.NextCyclic(i)), true, true, true, true)
                   .GetCount();
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_SelfCrossingTest)->Arg(100)->Arg(300);

void BM_SortByYThenXAndNames(benchmark::State& state) {
  const CPointArray room = Room(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CPointArray copy(&room);
    copy.SortByYThenX();
    copy.SortNames();
    benchmark::DoNotOptimize(copy[0]->Y);
  }
}
BENCHMARK(BM_SortByYThenXAndNames)->Arg(100)->Arg(300);

void BM_ToFloatContours(benchmark::State& state) {
  const CPointArray room = Room(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(room.ToFloatContours().GetCount());
}
BENCHMARK(BM_ToFloatContours)->Arg(300);

}  // namespace

BENCHMARK_MAIN();
