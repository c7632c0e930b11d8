// Construction of a room from its measured lines: the trilateration solver and
// the circle builders, on convex rooms of 10 to 200 corners measured by their
// sides and the diagonals from A, with exact lengths and with lengths rounded to
// whole centimetres (then no placement fits exactly and every base side is tried).
#include <benchmark/benchmark.h>

#include "room_fixtures.h"
#include "geometry/algo_build.h"
#include "geometry/circle_build.h"

namespace {

using quodrel::CAlgoBuild;
using quodrel::CLineArray;
using quodrel::CPointArray;
namespace test = quodrel::test;

test::Lengths LengthsOf(const benchmark::State& state) {
  return state.range(1) ? test::Lengths::WholeCentimetres : test::Lengths::Exact;
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int n : {10, 25, 50, 100, 200})
    for (int rounded : {0, 1}) b->Args({n, rounded});
  b->ArgNames({"corners", "rounded"})->Unit(benchmark::kMillisecond);
}

void BM_Solver(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const CLineArray lines = test::SidesAndDiagonalsFromA(test::ConvexRoom(n), LengthsOf(state));
  for (auto _ : state) {
    CPointArray contour = test::UnplacedContour(n);
    CAlgoBuild solver;
    solver.Build(lines, contour);
    benchmark::DoNotOptimize(contour[n - 1]->X);
  }
}
BENCHMARK(BM_Solver)->Apply(Sizes);

// The circle builders as the building driver starts them: corner A at the origin,
// B above it at the measured length of AB.
template <void (*Builder)(CPointArray&, const CLineArray&, int)>
void BM_Builder(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const CLineArray lines = test::SidesAndDiagonalsFromA(test::ConvexRoom(n), LengthsOf(state));
  for (auto _ : state) {
    CPointArray contour;
    Builder(contour, lines, n);
    benchmark::DoNotOptimize(contour[n - 1]->X);
  }
}

void Sequential(CPointArray& contour, const CLineArray& lines, int n) {
  quodrel::BuildFromLinesSequential(contour, 0, 0, 0, 0, lines[0]->Length, n, lines);
}
void FromAB(CPointArray& contour, const CLineArray& lines, int n) {
  quodrel::BuildFromLinesAB(contour, 0, 0, 0, lines[0]->Length, n, lines);
}
void FromLines(CPointArray& contour, const CLineArray& lines, int n) {
  quodrel::BuildFromLines(contour, 0, 0, 0, 0, lines[0]->Length, n, lines);
}
BENCHMARK_TEMPLATE(BM_Builder, Sequential)->Name("BM_BuildFromLinesSequential")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Builder, FromAB)->Name("BM_BuildFromLinesAB")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Builder, FromLines)->Name("BM_BuildFromLines")->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
