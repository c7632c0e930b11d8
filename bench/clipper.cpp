// The polygon clipper against Clipper 1 and Boost.Geometry: intersection, difference
// and union of random polygon pairs of 10 to 10,000 vertices. After the run a table
// gives the median times and this clipper's time as a multiple of each peer's; a
// peer that was not found when the benchmark was built is named as missing.
#include <benchmark/benchmark.h>

#include "geometry/clipper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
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

// Sizes shared by registration and the ratio table; the last entry is the largest size, which
// Boost leaves out.
constexpr int kSizes[] = {10, 100, 1000, 10000};
#ifdef QUODREL_HAVE_CLIPPER1
// Constants mirror the build macros so the reporter can choose its columns in ordinary code.
constexpr bool kClipper1 = true;
#else
constexpr bool kClipper1 = false;
#endif
#ifdef QUODREL_HAVE_BOOST
constexpr bool kBoost = true;
#else
constexpr bool kBoost = false;
#endif
constexpr ClipOperation kOperations[] = {quodrel::ClipIntersection, quodrel::ClipDifference, quodrel::ClipUnion};

// The same name forms the first part of each registered benchmark name and of the key that Time
// looks up, so the two must agree.
const char* OperationName(ClipOperation op) {
  return op == quodrel::ClipIntersection ? "Intersection" : op == quodrel::ClipDifference ? "Difference" : "Union";
}

// A random star-shaped polygon: n vertices at sorted random angles around the
// centre, at random distances between half the radius and the radius.
ClipPolygon RandomPolygon(std::mt19937& rng, int n, double cx, double cy, double radius) {
  std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi), distance(radius / 2, radius);
  std::vector<double> angles(n);
  for (double& a : angles) a = angle(rng);
  // Sorting the angles places the vertices in turn around the centre, so the outline never crosses
  // itself however the distances vary.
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

// Builds each size's pair once and caches it, with a seed of 1000 + n. Every library and every
// repetition therefore clips the very same pair. The centres are 300 and 200 apart against radii
// of 500 to 1000, so the shapes overlap widely.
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
    // The result is declared outside the loop and reused by every call.
    if (!quodrel::ClipPolygons(op, pair.a, pair.b, result)) state.SkipWithError("out of memory");
    benchmark::DoNotOptimize(result.Contours.data());
  }
}

#ifdef QUODREL_HAVE_CLIPPER1
// Clipper 1 works on integer coordinates: each coordinate is multiplied by 1e5 and rounded, so
// 12.3456789 becomes 1234568, keeping five decimals.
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
  // The conversion and the choice of clip type are done before the timing loop, so only the
  // clipping itself is timed.
  const ClipperLib::Paths a = ToClipper1(pair.a), b = ToClipper1(pair.b);
  const ClipperLib::ClipType type = op == quodrel::ClipIntersection ? ClipperLib::ctIntersection
                                    : op == quodrel::ClipDifference ? ClipperLib::ctDifference
                                                                    : ClipperLib::ctUnion;
  ClipperLib::Paths result;
  for (auto _ : state) {
    // A fresh Clipper each iteration, so paths added in one pass never pile up in the next.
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

// Only the first contour is converted, which is all RandomPolygon makes. bg::correct sets the
// orientation and closure that Boost.Geometry expects.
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
    // Cleared so that each call starts from an empty output.
    result.clear();
    if (op == quodrel::ClipIntersection) bg::intersection(a, b, result);
    if (op == quodrel::ClipDifference) bg::difference(a, b, result);
    if (op == quodrel::ClipUnion) bg::union_(a, b, result);
    benchmark::DoNotOptimize(result.data());
  }
}
#endif

// Keeps the median CPU time per iteration of each benchmark (of a single run when
// there are no repetitions), to print the ratios after the console output. CPU time
// leaves out the time the machine gives to other work meanwhile.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Passes the runs on to the console output first, then records their times. A median aggregate
  // always wins. A plain iteration time is kept only while no median exists for that name, and
  // Time consults the medians first.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // For example "Intersection/Quodrel/1000": the registered name plus the size argument, the
      // same form that Time builds.
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_[name] = run.GetAdjustedCPUTime();
      } else if (run.run_type == Run::RT_Iteration && !medians_.count(name)) {
        singles_[name] = run.GetAdjustedCPUTime();
      }
    }
  }

  void PrintRatios() const {
    if (kClipper1 || kBoost) {
      std::printf(
          "\nThis clipper's time as a multiple of its peers' (lower is better): median CPU time per call, in us\n");
    } else {
      std::printf("\nThis clipper's median CPU time per call, in us; no peer to compare it with\n");
    }
#ifndef QUODREL_HAVE_CLIPPER1
    std::printf("Clipper 1 (pkg-config polyclipping) was not found when this benchmark was built: no ratios to it.\n");
#endif
#ifndef QUODREL_HAVE_BOOST
    std::printf("Boost.Geometry was not found when this benchmark was built: no ratios to it.\n");
#else
    // The size printed is the largest, 10000, which Register gives Boost no run for.
    std::printf("Boost.Geometry is left out at %d vertices: one call takes minutes.\n", kSizes[std::size(kSizes) - 1]);
#endif
    std::printf("%-13s %7s %12s", "operation", "size", "this clipper");
    if (kClipper1) std::printf(" %12s %8s", "Clipper 1", "ratio");
    if (kBoost) std::printf(" %12s %8s", "Boost", "ratio");
    std::printf("\n");
    for (ClipOperation op : kOperations) {
      for (int n : kSizes) {
        // A time that was never recorded comes back as 0, and Number and Ratio print it as "-".
        const double ours = Time("Quodrel", op, n);
        std::printf("%-13s %7d %12s", OperationName(op), n, Number(ours).c_str());
        if (kClipper1) {
          const double peer = Time("Clipper1", op, n);
          std::printf(" %12s %8s", Number(peer).c_str(), Ratio(ours, peer).c_str());
        }
        if (kBoost) {
          const double peer = Time("Boost", op, n);
          std::printf(" %12s %8s", Number(peer).c_str(), Ratio(ours, peer).c_str());
        }
        std::printf("\n");
      }
    }
    // Ten times the vertices; a ratio near 10 means the time grows about linearly. Boost has no
    // run at 10,000, so it gets no column here.
    std::printf("\nGrowth of the time from 1,000 to 10,000 vertices\n");
    std::printf("%-13s %12s", "operation", "this clipper");
    if (kClipper1) std::printf(" %12s", "Clipper 1");
    std::printf("\n");
    for (ClipOperation op : kOperations) {
      std::printf("%-13s %12s", OperationName(op),
                  Ratio(Time("Quodrel", op, 10000), Time("Quodrel", op, 1000)).c_str());
      if (kClipper1) std::printf(" %12s", Ratio(Time("Clipper1", op, 10000), Time("Clipper1", op, 1000)).c_str());
      std::printf("\n");
    }
  }

 private:
  double Time(const char* library, ClipOperation op, int n) const {
    const std::string name = std::string(OperationName(op)) + "/" + library + "/" + std::to_string(n);
    if (const auto it = medians_.find(name); it != medians_.end()) return it->second;
    const auto it = singles_.find(name);
    return it == singles_.end() ? 0 : it->second;
  }
  static std::string Number(double t) {
    if (t <= 0) return "-";
    char text[32];
    // The decimals shrink as the value grows: 3.456 prints as 3.46, 123.45 as 123.5, 4567.8 as
    // 4568.
    std::snprintf(text, sizeof text, t < 10 ? "%.2f" : t < 1000 ? "%.1f" : "%.0f", t);
    return text;
  }
  static std::string Ratio(double a, double b) {
    if (a <= 0 || b <= 0) return "-";
    char text[32];
    // Ratios under 0.01 switch to exponent form, so 0.004 prints as 4.0e-03 instead of 0.00.
    std::snprintf(text, sizeof text, a / b < 0.01 ? "%.1e" : "%.2f", a / b);
    return text;
  }

  std::map<std::string, double> medians_, singles_;
};

// Registration happens at run time so that each name can join operation and library, with one
// argument per size up to that library's limit.
void Register() {
  for (ClipOperation op : kOperations) {
    const std::string name = OperationName(op);
    auto add = [&](const char* library, void (*fn)(benchmark::State&, ClipOperation), int maxSize) {
      auto* b = benchmark::RegisterBenchmark((name + "/" + library).c_str(), fn, op);
      for (int n : kSizes) {
        if (n <= maxSize) b->Arg(n);
      }
      b->Unit(benchmark::kMicrosecond);
    };
    add("Quodrel", Quodrel, kSizes[std::size(kSizes) - 1]);
#ifdef QUODREL_HAVE_CLIPPER1
    add("Clipper1", Clipper1, kSizes[std::size(kSizes) - 1]);
#endif
#ifdef QUODREL_HAVE_BOOST
    // Boost stops at the second-largest size, 1000.
    add("Boost", Boost, kSizes[std::size(kSizes) - 2]);
#endif
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Unless the command line says otherwise: five repetitions of 0.2 s each, run in
  // random order so that a spell of load on the machine falls on every library alike,
  // and only their statistics shown.
  std::vector<char*> args{argv[0]};
  char repetitions[] = "--benchmark_repetitions=5";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  char minTime[] = "--benchmark_min_time=0.2";
  char aggregates[] = "--benchmark_display_aggregates_only=true";
  for (char* arg : {repetitions, interleaving, minTime, aggregates}) args.push_back(arg);
  // The user's arguments come after the defaults, so Initialize reads them later than the
  // defaults.
  args.insert(args.end(), argv + 1, argv + argc);
  int count = (int)args.size();
  benchmark::Initialize(&count, args.data());
  // Any argument Initialize did not consume ends the program with status 1 before anything runs.
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  Register();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Printed only after every benchmark has reported, when all the medians are known.
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
