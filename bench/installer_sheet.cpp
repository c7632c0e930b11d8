// Every page of the installers' sheet, as the printer and file commands draw
// them: a 200-corner room with 100 lamps, its coordinates over several pages.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "geometry/lamp.h"
#include "print/installer_sheet.h"
#include "print/sheet_canvas.h"
#include "gui_bench_main.h"
#include "sheet_bench_scene.h"

namespace {

using namespace quodrel;

// Places a star room and one lamp group laid out ten per row, 100 apart, starting at -450. Lamp
// index 23 gets X = 3·100 − 450 = −150 and Y = 2·100 − 450 = −250.
struct InstallerScene : bench::SheetBenchScene {
  InstallerSheetControls controls;

  InstallerScene(int corners, int lamps) {
    CeilingDocument& doc = Doc();
    bench::AddStarCorners(*doc.Points, corners);
    doc.ResultContour = std::make_unique<CPointArray>(doc.Points.get());
    auto group = std::make_unique<CLampArray>();
    for (int i = 0; i < lamps; ++i) {
      auto lamp = std::make_unique<CLamp>();
      lamp->X = (i % 10) * 100 - 450;
      lamp->Y = (i / 10) * 100 - 450;
      lamp->Number = i + 1;
      group->Add(std::move(lamp));
    }
    doc.LampGroups->Add(std::move(group));
    controls.ZeroCorner = "A";
    controls.Seams.Side = "AB";
    controls.Template = QStringList{"1", "2", "3"};
  }
};

void BM_InstallerSheetAllPages(benchmark::State& state) {
  InstallerScene scene(200, 100);
  // Built once, outside the timing loop, so only the drawing is timed.
  const SheetContext context{scene.editor.Document(), scene.settings, scene.texts, {}, {}};
  int pages = 0;
  for (auto _ : state) {
    // Starts at 1 so page 0 is drawn. Each draw then returns the sheet's page count, which sets
    // the bound, so one iteration draws every page.
    int count = 1;
    for (int page = 0; page < count; ++page) {
      QImage image = PreviewSheetImage();
      QPainter painter(&image);
      PainterSheetCanvas canvas(painter, CanvasTarget{});
      SheetRenderArgs args;
      args.Page = page;
      args.Preview = false;
      count = DrawInstallerSheet(context, scene.controls, canvas, args).PageCount;
    }
    pages = count;
  }
  // The page count from the last iteration.
  state.counters["pages"] = pages;
}
BENCHMARK(BM_InstallerSheetAllPages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quodrel::bench::RunGuiBenchmarks(argc, argv); }
