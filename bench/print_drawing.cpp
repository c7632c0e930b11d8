// Drawing the ceiling on a sheet: every preview of a sheet, every printed page and
// every JPEG page draws it again, with its cut-outs, seams, lamps and labels.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "geometry/float_point_array.h"
#include "geometry/lamp.h"
#include "geometry/point_array.h"
#include "print/ceiling_print.h"
#include "print/sheet_canvas.h"
#include "gui_bench_main.h"
#include "sheet_bench_scene.h"

namespace {

using namespace quodrel;

// A star-shaped room of n corners, ten square holes, thirty lamps bound to two
// walls, seam runs every 50 cm and a ruler.
struct PrintScene {
  // Input keeps pointers to this object's own Contour, Seams and Lamps, so a PrintScene must be
  // used where it was built, not copied or moved.
  CPointArray Contour;
  CFloatPointArrayArray Seams;
  CLampArrayArray Lamps;
  CeilingPrintInput Input;

  explicit PrintScene(int n) {
    bench::AddStarCorners(Contour, n);
    for (int h = 0; h < 10; ++h) {
      auto hole = std::make_unique<CPointArray>();
      // The holes are 40 cm squares in one row, with left edges from -450 (h = 0) to 450 (h = 9)
      // and y running from -20 to 20.
      const double x = -450 + 100 * h, y = -20;
      // Hole corners are named from index n on, after the room's n corners, four per hole: with n
      // = 100, hole 2 takes indices 108 to 111.
      hole->AddPoint(CPointArray::NameOfIndex(n + 4 * h), x, y);
      hole->AddPoint(CPointArray::NameOfIndex(n + 4 * h + 1), x, y + 40);
      hole->AddPoint(CPointArray::NameOfIndex(n + 4 * h + 2), x + 40, y + 40);
      hole->AddPoint(CPointArray::NameOfIndex(n + 4 * h + 3), x + 40, y);
      Contour.InnerContours->Add(std::move(hole));
    }
    // This gives 31 vertical runs, at x = -750 to 750, each 1400 cm long.
    for (double x = -750; x <= 750; x += 50) {
      auto run = std::make_unique<CFloatPointArray>();
      run->Add(new CFloatPoint(x, -700, "S"));
      run->Add(new CFloatPoint(x, 700, "S"));
      Seams.Add(std::move(run));
    }
    auto group = std::make_unique<CLampArray>();
    for (int i = 0; i < 30; ++i) {
      auto lamp = std::make_unique<CLamp>();
      lamp->X = -450 + 30 * i;
      lamp->Y = 300;
      lamp->Number = i + 1;
      lamp->Side1 = "AB";
      lamp->Side2 = "BC";
      lamp->Dist1 = 120;
      lamp->Dist2 = 240;
      // Each lamp's feet lie Dist1 above it and Dist2 to its left: for the lamp at (-450, 300),
      // Foot1 is (-450, 420) and Foot2 is (-690, 300).
      lamp->Foot1 = CFloatPoint(lamp->X, 420);
      lamp->Foot2 = CFloatPoint(lamp->X - 240, 300);
      group->Add(std::move(lamp));
    }
    Lamps.Add(std::move(group));
    Input.HasMeasurements = true;
    Input.Contour = &Contour;
    Input.FilmColour = QColor(230, 230, 250);
    Input.IsRaskroyDone = true;
    Input.ShovLines = &Seams;
    Input.LampsLayout = &Lamps;
    Input.Rulers.Rulers.push_back({CFloatPoint(-500, -500), CFloatPoint(500, 500), RulerLabel(1414.2)});
  }
};

void BM_DrawCeilingForPrint(benchmark::State& state) {
  PrintScene scene(static_cast<int>(state.range(0)));
  const QImage page = WhiteSheetImage(CmToPixels(kSheetWidthCm, 96), CmToPixels(kSheetHeightCm, 96));
  for (auto _ : state) {
    // QImage shares the page's pixels until the painter writes to them, so each iteration draws on
    // its own white copy, and making that copy is part of the timed work.
    QImage image = page;
    QPainter painter(&image);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    CeilingPrintFlags flags;
    flags.Inset = true;
    benchmark::DoNotOptimize(DrawCeilingForPrint(canvas, scene.Input, 38, 150, 717, 717, flags));
  }
}
BENCHMARK(BM_DrawCeilingForPrint)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quodrel::bench::RunGuiBenchmarks(argc, argv); }
