// The layout of a large room laid with user film sheets: 100 corners with 10
// holes, five sheets of three textures and the remainder sheet, recomputed (turned,
// cut by each other and by the ceiling, named) and every piece laid. Goal: 50 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "cutting/cutting_results.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "geometry/lamp.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "settings/materials.h"

namespace {

using namespace quodrel;

// A star-shaped room of 100 corners (radii 700 and 900 cm) with ten holes on a ring.
std::unique_ptr<CPointArray> Room() {
  auto contour = std::make_unique<CPointArray>();
  const int n = 100;
  for (int i = 0; i < n; ++i) {
    const double a = -2 * M_PI * i / n;
    // Odd corners sit at radius 700 and even ones at 900, which gives the star.
    const double r = i % 2 ? 700 : 900;
    contour->AddPoint(CPointArray::NameOfIndex(i), RoundTo(r * std::cos(a), -2), RoundTo(r * std::sin(a), -2));
  }
  // Hole corners are named on from 100, so none repeats a room corner's name; the ten holes use
  // names 100 to 139.
  int name = n;
  for (int h = 0; h < 10; ++h) {
    // Hole centres lie every 36 degrees on a ring of radius 400, and each hole is an 80 by 50
    // rectangle around its centre.
    const double a = 2 * M_PI * h / 10;
    const double cx = 400 * std::cos(a);
    const double cy = 400 * std::sin(a);
    auto hole = std::make_unique<CPointArray>();
    const double corners[4][2] = {{-40, -25}, {-40, 25}, {40, 25}, {40, -25}};
    for (const auto& c : corners)
      hole->AddPoint(CPointArray::NameOfIndex(name++), RoundTo(cx + c[0], -2), RoundTo(cy + c[1], -2));
    contour->InnerContours->Add(std::move(hole));
  }
  return contour;
}

// The design that UserSheetSourceOf and UserSheetTargetOf are built from; the sheets, result
// contours, outlines and layout start empty and are filled by the benchmark or by the layout.
struct Design {
  std::unique_ptr<CPointArray> DopFormsContour = Room();
  std::unique_ptr<COptionPointArray> InnerContours = std::make_unique<COptionPointArray>();
  std::unique_ptr<CLampArrayArray> LampGroups = std::make_unique<CLampArrayArray>();
  std::unique_ptr<CMaterial> CurrentMaterial = std::make_unique<CMaterial>();
  std::unique_ptr<CColorFactura> CurrentColor = std::make_unique<CColorFactura>();
  bool Inverted = false;
  std::unique_ptr<CUserPolotnoArray> UserPolotna;
  std::unique_ptr<CPointArray> ResultContour;
  std::unique_ptr<CPointArray> RaskroyContour;
  std::unique_ptr<CFloatPointArrayArray> UserPolotnoOutlines;
  CuttingResults Cutting;
};

void BM_UserSheets(benchmark::State& state) {
  Design d;
  d.CurrentMaterial->Width = 320;
  d.CurrentMaterial->KoefX = d.CurrentMaterial->KoefY = 0.07;
  const double widths[3] = {320, 200, 150};
  // Each box is x0, y0, x1, y1; it is drawn as (x0, y0), (x0, y1), (x1, y1), (x1, y0).
  const double boxes[5][4] = {{-900, -900, -200, 100}, {-300, -300, 300, 300}, {100, -900, 900, -100},
                              {0, 200, 900, 900},      {-900, 300, -100, 900}};
  d.UserPolotna = std::make_unique<CUserPolotnoArray>(*d.DopFormsContour);
  for (int s = 0; s < 5; ++s) {
    CPointArray drawn;
    drawn.AddAutoNamedXY(boxes[s][0], boxes[s][1], false);
    drawn.AddAutoNamedXY(boxes[s][0], boxes[s][3], false);
    drawn.AddAutoNamedXY(boxes[s][2], boxes[s][3], false);
    drawn.AddAutoNamedXY(boxes[s][2], boxes[s][1], false);
    d.UserPolotna->AppendFromContour(drawn);
    CVectorShov& t = *d.UserPolotna->Last()->Shovs->Template;
    // Widths cycle through 320, 200 and 150 for sheets 0 to 4, and the layout type is 0 to 4,
    // since s stays below 5.
    t.Width = widths[s % 3];
    t.TypeRaskroy = s % 6;
  }
  int strips = 0;
  for (auto _ : state) {
    // A new target is made from the design on every pass, so each pass lays out the same sheets.
    UserSheetTarget target = UserSheetTargetOf(d);
    CalcRaskroyUserSheets(UserSheetSourceOf(d, 0, 0), target, true);
    strips = d.Cutting.Polotna->GetCount();
  }
  // Only the last pass's strip count is reported.
  state.counters["strips"] = strips;
}
BENCHMARK(BM_UserSheets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
