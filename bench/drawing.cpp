// Painting the base drawing of a large room: every repaint of the base view (a corner
// drag repaints at every mouse move) draws the whole picture again.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>

#include "geometry/float_point_array.h"
#include "geometry/shared_functions.h"
#include "platform/chart_axes.h"
#include "drawing/base_drawing.h"
#include "model/ceiling_document.h"
#include "drawing/drawing_options.h"
#include "drawing/view_fit.h"
#include "drawing/view_zoom.h"
#include "drawing/view_interaction.h"
#include "gui_bench_main.h"

namespace {

using namespace quodrel;

// A star-shaped room of n corners with its sides and the n - 3 diagonals from A.
void PlaceStarRoom(CeilingDocument& doc, int n) {
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    const double r = i % 2 ? 800 : 1000;
    doc.Points->AddPoint(PointNameByNumber(i + 1), r * std::sin(a), r * std::cos(a));
  }
  auto add = [&](int i, int j) {
    const CPoint* p = (*doc.Points)[i];
    const CPoint* q = (*doc.Points)[j];
    doc.Lines->AddLine(p->Name + q->Name, SegmentLength(CFloatPoint(p), CFloatPoint(q)), false);
    doc.Lines->Last()->CalcLength = doc.Lines->Last()->Length;
  };
  for (int i = 0; i + 1 < n; ++i) add(i, i + 1);
  add(0, n - 1);
  for (int j = 2; j < n - 1; ++j) add(0, j);
  doc.PointCount = n;
  doc.IsBuilt = true;
}

void BM_PaintBaseDrawing(benchmark::State& state) {
  CeilingDocument doc;
  PlaceStarRoom(doc, static_cast<int>(state.range(0)));
  auto ruler = std::make_unique<CLine>();
  ruler->P1 = "A";
  ruler->P2 = "C";
  doc.Chart1Rulers->Add(std::move(ruler));
  DrawingOptions options;
  options.LengthLine = options.LengthDiagon = options.GridVisible = options.RulersVisible = true;
  ViewInteraction interaction;
  ChartAxes axes;
  axes.SetSize(1200, 800);
  FitChart1(doc.Points.get(), BaseViewZoom(), axes);
  QImage image(1200, 800, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawBaseDrawing(painter, axes, doc, options, interaction);
  }
}
BENCHMARK(BM_PaintBaseDrawing)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quodrel::bench::RunGuiBenchmarks(argc, argv); }
