// The client sheet's preview: the print page draws it whenever it is shown, an
// option changes or a page is turned. A 100-corner room whose layout is made.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "geometry/float_point_array.h"
#include "model/layout_commands.h"
#include "print/client_sheet.h"
#include "print/sheet_canvas.h"
#include "gui_bench_main.h"
#include "sheet_bench_scene.h"

namespace {

using namespace quodrel;

// Builds the scene once per benchmark: n star corners, one line per side named from its two
// corners, a built contour, a 320-wide material and a layout made with MakeLayout(editor, 5). The
// closing side puts the first corner's name first: with n = 4, i = 3 takes p = corner 3, q =
// corner 0 and names it q then p.
struct ClientScene : bench::SheetBenchScene {
  ClientSheetControls controls;

  explicit ClientScene(int n) {
    CeilingDocument& doc = Doc();
    bench::AddStarCorners(*doc.Points, n);
    for (int i = 0; i < n; ++i) {
      const CPoint* p = (*doc.Points)[i];
      const CPoint* q = (*doc.Points)[(i + 1) % n];
      const std::string name = i + 1 < n ? p->Name + q->Name : q->Name + p->Name;
      doc.Lines->AddLine(name, SegmentLength(CFloatPoint(p->X, p->Y), CFloatPoint(q->X, q->Y)), false);
    }
    doc.PointCount = doc.CountPoints = n;
    doc.IsBuilt = doc.WasBuilt = true;
    // Both contours are copies of the corner list, so the sheet draws the same outline as the
    // base.
    doc.ResultContour = std::make_unique<CPointArray>(doc.Points.get());
    doc.DopFormsContour = std::make_unique<CPointArray>(doc.Points.get());
    doc.CurrentMaterial = std::make_unique<CMaterial>();
    doc.CurrentMaterial->Name = "Satin";
    doc.CurrentMaterial->Width = 320;
    doc.CurrentColor = std::make_unique<CColorFactura>();
    MakeLayout(editor, 5);
    controls.Seams.Side = "AB";
    controls.Logo = QImage(325, 120, QImage::Format_ARGB32);
    controls.Logo.fill(Qt::darkBlue);
  }
};

void BM_ClientSheetPreview(benchmark::State& state) {
  ClientScene scene(static_cast<int>(state.range(0)));
  // A skipped state runs no iteration of the timing loop, so an unfinished layout is reported
  // rather than timed.
  if (!scene.editor.Document().Cutting.IsRaskroyDone) state.SkipWithError("no layout");
  const SheetContext context{scene.editor.Document(), scene.settings, scene.texts, {}, {}};
  // Each iteration paints on a fresh preview image with a new painter and canvas, so no drawing
  // carries over from the previous pass.
  for (auto _ : state) {
    QImage image = PreviewSheetImage();
    QPainter painter(&image);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    benchmark::DoNotOptimize(DrawClientSheet(context, scene.controls, canvas, SheetRenderArgs{}));
  }
}
BENCHMARK(BM_ClientSheetPreview)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quodrel::bench::RunGuiBenchmarks(argc, argv); }
