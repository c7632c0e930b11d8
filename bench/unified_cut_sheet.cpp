// The unified cutting sheet's preview of a large room: a round room of 100 corners
// with ten square cut-outs, laid out in strips of a roll 320 cm wide. The print
// page draws it whenever it is shown, an option changes or a page is turned; the
// aim is under 100 ms a page.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>

#include "model/layout_commands.h"
#include "print/sheet_canvas.h"
#include "production/production_input.h"
#include "production/unified_cut_sheet.h"
#include "gui_bench_main.h"
#include "sheet_bench_scene.h"

namespace {

using namespace quodrel;

struct UnifiedScene : bench::SheetBenchScene {
  UnifiedScene() {
    CeilingDocument& doc = Doc();
    constexpr int n = 100;
    for (int i = 0; i < n; ++i) {
      const double a = -2 * M_PI * i / n;
      doc.Points->AddPoint(CPointArray::NameOfIndex(i), 500 + 480 * std::cos(a), 500 + 480 * std::sin(a));
    }
    doc.PointCount = doc.CountPoints = n;
    doc.IsBuilt = doc.WasBuilt = true;
    auto room = std::make_unique<CPointArray>(doc.Points.get());
    for (int h = 0; h < 10; ++h) {
      auto hole = std::make_unique<CPointArray>();
      for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.0, 20.0}, {20.0, 20.0}, {20.0, 0.0}})
        hole->AddAutoNamedXY(300 + 40 * h + x, 500 + y, false);
      room->InnerContours->Add(std::move(hole));
    }
    doc.DopFormsContour = std::make_unique<CPointArray>(room.get());
    doc.ResultContour = std::move(room);
    doc.CurrentMaterial = std::make_unique<CMaterial>();
    doc.CurrentMaterial->Name = "Satin";
    doc.CurrentMaterial->Width = 320;
    doc.CurrentColor = std::make_unique<CColorFactura>();
    MakeLayout(editor, 5);
  }
};

void BM_UnifiedCutSheetPreview(benchmark::State& state) {
  UnifiedScene scene;
  if (!scene.editor.Document().Cutting.IsRaskroyDone) state.SkipWithError("no layout");
  const ProductionSheetInput input =
      ProductionInputOf(SheetContext{scene.editor.Document(), scene.settings, scene.texts, {}, {}});
  for (auto _ : state) {
    QImage image = PreviewSheetImage();
    QPainter painter(&image);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    benchmark::DoNotOptimize(DrawUnifiedCutSheet(input, canvas, SheetRenderArgs{}));
  }
}
BENCHMARK(BM_UnifiedCutSheetPreview)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quodrel::bench::RunGuiBenchmarks(argc, argv); }
