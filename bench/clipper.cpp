// The polygon clipper against Clipper 1 and Boost.Geometry: intersection, difference
// and union of random polygon pairs of 10 to 10,000 vertices. After the run a table
// gives this clipper's time as a multiple of each peer's.
#include <benchmark/benchmark.h>

#include "geometry/clipper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#ifdef QUODREL_HAVE_CLIPPER1
#include <polyclipping/clipper.hpp>
#endif
#ifdef QUODREL_HAVE_BOOST
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#endif

namespace {

using quodrel::ClipOperation;
using quodrel::ClipPolygon;

constexpr int kSizes[] = {10, 100, 1000, 10000};
constexpr ClipOperation kOperations[] = {quodrel::ClipIntersection, quodrel::ClipDifference, quodrel::ClipUnion};

const char* OperationName(ClipOperation op) {
  return op == quodrel::ClipIntersection ? "Intersection" : op == quodrel::ClipDifference ? "Difference" : "Union";
}

// A random star-shaped polygon: n vertices at sorted random angles around the
// centre, at random distances between half the radius and the radius.
ClipPolygon RandomPolygon(std::mt19937& rng, int n, double cx, double cy, double radius) {
  std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi), distance(radius / 2, radius);
  std::vector<double> angles(n);
  for (double& a : angles) a = angle(rng);
  std::sort(angles.begin(), angles.end());
  quodrel::ClipContour contour;
  for (double a : angles) {
    const double r = distance(rng);
    contour.Vertices.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  ClipPolygon polygon;
  polygon.Contours.push_back(std::move(contour));
  return polygon;
}

// The pair of one size: two polygons of n vertices each, overlapping in most of
// their area. Their jagged outlines cross each other many times, more so the more
// vertices they have.
struct Pair {
  ClipPolygon a, b;
};

const Pair& PairOfSize(int n) {
  static std::map<int, Pair> pairs;
  auto it = pairs.find(n);
  if (it == pairs.end()) {
    std::mt19937 rng(1000 + n);
    Pair pair{RandomPolygon(rng, n, 0, 0, 1000), RandomPolygon(rng, n, 300, 200, 1000)};
    it = pairs.emplace(n, std::move(pair)).first;
  }
  return it->second;
}

void Quodrel(benchmark::State& state, ClipOperation op) {
  const Pair& pair = PairOfSize((int)state.range(0));
  ClipPolygon result;
  for (auto _ : state) {
    if (!quodrel::ClipPolygons(op, pair.a, pair.b, result)) state.SkipWithError("out of memory");
    benchmark::DoNotOptimize(result.Contours.data());
  }
}

#ifdef QUODREL_HAVE_CLIPPER1
ClipperLib::Paths ToClipper1(const ClipPolygon& polygon) {
  ClipperLib::Paths paths;
  for (const quodrel::ClipContour& c : polygon.Contours) {
    ClipperLib::Path path;
    for (const quodrel::ClipVertex& v : c.Vertices) path.push_back({std::llround(v.X * 1e5), std::llround(v.Y * 1e5)});
    paths.push_back(std::move(path));
  }
  return paths;
}

void Clipper1(benchmark::State& state, ClipOperation op) {
  const Pair& pair = PairOfSize((int)state.range(0));
  const ClipperLib::Paths a = ToClipper1(pair.a), b = ToClipper1(pair.b);
  const ClipperLib::ClipType type = op == quodrel::ClipIntersection ? ClipperLib::ctIntersection
                                    : op == quodrel::ClipDifference ? ClipperLib::ctDifference
                                                                    : ClipperLib::ctUnion;
  ClipperLib::Paths result;
  for (auto _ : state) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(a, ClipperLib::ptSubject, true);
    clipper.AddPaths(b, ClipperLib::ptClip, true);
    clipper.Execute(type, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    benchmark::DoNotOptimize(result.data());
  }
}
#endif

#ifdef QUODREL_HAVE_BOOST
namespace bg = boost::geometry;
using BoostPolygon = bg::model::polygon<bg::model::d2::point_xy<double>>;
using BoostMulti = bg::model::multi_polygon<BoostPolygon>;

BoostPolygon ToBoost(const ClipPolygon& polygon) {
  BoostPolygon out;
  for (const quodrel::ClipVertex& v : polygon.Contours[0].Vertices) out.outer().push_back({v.X, v.Y});
  bg::correct(out);
  return out;
}

void Boost(benchmark::State& state, ClipOperation op) {
  const Pair& pair = PairOfSize((int)state.range(0));
  const BoostPolygon a = ToBoost(pair.a), b = ToBoost(pair.b);
  BoostMulti result;
  for (auto _ : state) {
    result.clear();
    if (op == quodrel::ClipIntersection) bg::intersection(a, b, result);
    if (op == quodrel::ClipDifference) bg::difference(a, b, result);
    if (op == quodrel::ClipUnion) bg::union_(a, b, result);
    benchmark::DoNotOptimize(result.data());
  }
}
#endif

// Keeps each run's time per iteration, to print the ratios after the console output.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }

  void PrintRatios() const {
    std::printf("\nThis clipper's time as a multiple of the peer's (lower is better); growth from 1,000 to 10,000 vertices\n");
    std::printf("%-13s %7s %12s %12s\n", "operation", "size", "/ Clipper 1", "/ Boost");
    for (ClipOperation op : kOperations) {
      for (int n : kSizes) {
        const double ours = Time("Quodrel", op, n);
        std::printf("%-13s %7d %12s %12s\n", OperationName(op), n, Ratio(ours, Time("Clipper1", op, n)).c_str(),
                    Ratio(ours, Time("Boost", op, n)).c_str());
      }
      std::printf("%-13s %7s %12s %12s   (this clipper %s)\n", OperationName(op), "growth",
                  Ratio(Time("Clipper1", op, 10000), Time("Clipper1", op, 1000)).c_str(),
                  Ratio(Time("Boost", op, 10000), Time("Boost", op, 1000)).c_str(),
                  Ratio(Time("Quodrel", op, 10000), Time("Quodrel", op, 1000)).c_str());
    }
  }

 private:
  double Time(const char* library, ClipOperation op, int n) const {
    const auto it = times_.find(std::string(OperationName(op)) + "/" + library + "/" + std::to_string(n));
    return it == times_.end() ? 0 : it->second;
  }
  static std::string Ratio(double a, double b) {
    if (a <= 0 || b <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, a / b < 0.01 ? "%.1e" : "%.2f", a / b);
    return text;
  }

  std::map<std::string, double> times_;
};

void Register() {
  for (ClipOperation op : kOperations) {
    const std::string name = OperationName(op);
    auto add = [&](const char* library, void (*fn)(benchmark::State&, ClipOperation)) {
      auto* b = benchmark::RegisterBenchmark((name + "/" + library).c_str(), fn, op);
      for (int n : kSizes) b->Arg(n);
      b->Unit(benchmark::kMicrosecond);
    };
    add("Quodrel", Quodrel);
#ifdef QUODREL_HAVE_CLIPPER1
    add("Clipper1", Clipper1);
#endif
#ifdef QUODREL_HAVE_BOOST
    add("Boost", Boost);
#endif
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Register();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
