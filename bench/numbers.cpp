// Number text conversions run for every value written to or read from a project file.
#include <benchmark/benchmark.h>

#include "platform/numbers.h"

namespace {

void BM_FloatToStr(benchmark::State& state) {
  double v = 280.37383177570093;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quodrel::FloatToStr8(v));
    v += 0.001;
  }
}
BENCHMARK(BM_FloatToStr);

void BM_TextToFloat(benchmark::State& state) {
  const QString text = QStringLiteral("12,5");
  for (auto _ : state) benchmark::DoNotOptimize(quodrel::TextToFloat(text));
}
BENCHMARK(BM_TextToFloat);

}  // namespace

BENCHMARK_MAIN();
