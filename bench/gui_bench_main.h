#pragma once
// The main function of the benchmarks that draw: an offscreen application gives
// them the fonts of labels and sheets.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace quodrel::bench {

inline int RunGuiBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace quodrel::bench
