// Re-applying the additional shapes, as the drawing does after every change and,
// while a hand-placed cut-out is dragged, at every mouse move: a fresh copy of
// the base contour of a 100-corner room receives 40 cut-outs, slits, levels,
// moved walls and polygons, and 10 corner shapes. The goal is well under 5 ms a
// pass, so that the drag follows the mouse.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "room_fixtures.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "shapes/apply_figures.h"
#include "shapes/figure.h"

namespace {

using namespace quodrel;

constexpr int kCorners = 100;

std::string Corner(int i) { return CPointArray::NameOfIndex(i % kCorners); }

CFigure* Shape(int corner, int type, int placement, std::array<double, 6> params, int count = 0, std::string name2 = {},
               int typeOtstup = 0) {
  auto* shape = new CFigure(Corner(corner), type, placement, 0);
  shape->Params = params;
  shape->CountPoint = count;
  shape->Name2 = std::move(name2);
  shape->TypeOtstup = typeOtstup;
  return shape;
}

CPointArray Square(double side, double x = 0, double y = 0) {
  CPointArray square;
  square.AddPoint("A", x, y);
  square.AddPoint("B", x, y + side);
  square.AddPoint("C", x + side, y + side);
  square.AddPoint("D", x + side, y);
  return square;
}

// A hexagon of side 10 measured by its sides and the diagonals from A.
std::unique_ptr<CLineArray> HexagonLines() {
  auto lines = std::make_unique<CLineArray>();
  const char* sides[] = {"AB", "BC", "CD", "DE", "EF", "FA"};
  for (const char* side : sides) lines->AddLine(side, 10, false);
  lines->AddLine("AC", 17.32, false);
  lines->AddLine("AD", 20, false);
  lines->AddLine("AE", 17.32, false);
  return lines;
}

void FillShapes(CFigureArray& shapes) {
  for (int k = 0; k < 6; ++k) {
    shapes.Add(Shape(2 + 8 * k, tfRect, epCut, {10, 40, 40, 20, 15}));
    shapes.Add(Shape(4 + 8 * k, tfTriangle, epCut, {10, 60, 60, 20, 20, 20}));
    shapes.Add(Shape(6 + 8 * k, tfCircle, epCut, {10, 90, 10}, 24));
    shapes.Add(Shape(8 + 8 * k, tfEllipse, epCut, {10, 120, 0, 10, 15}, 24, {}, k == 5 ? 1 : 0));
  }
  shapes.GetItem(shapes.GetCount() - 1)->Params = {30, 30, 30, 10, 15, 0};  // from two corners
  for (int k = 0; k < 2; ++k) {
    CFigure* measured = Shape(60 + 4 * k, tfPolygon, epCut, {10, 150, 150}, 6);
    measured->Lines = HexagonLines();
    shapes.Add(measured);
  }
  CFigure* twoCorners = Shape(70, tfPolygon, epCut, {30, 30, 30}, 6, {}, 1);
  twoCorners->Lines = HexagonLines();
  shapes.Add(twoCorners);
  for (int k = 0; k < 2; ++k) {
    CFigure* file = Shape(74 + 4 * k, tfPolygonFile, epNone, {30, 30, 30});
    file->Name2 = "A";
    file->Points = std::make_unique<CPointArray>(Square(12));
    shapes.Add(file);
  }
  for (int k = 0; k < 3; ++k) {
    CFigure* manual = Shape(0, tfManualCut, epNone, {});
    manual->Points = std::make_unique<CPointArray>(Square(20, -100 + 60 * k, -50));
    shapes.Add(manual);
  }
  // Slits from the first holes to the outline.
  for (int k = 0; k < 2; ++k) {
    CFigure* slit = Shape(0, tfRazrez, epNone, {5, 10}, 0, Corner(2 + 2 * k));
    slit->Name = CPointArray::NameOfIndex(kCorners + 4 * k);
    shapes.Add(slit);
  }
  // The shapes that change the outline, last, as a drawing usually has them.
  for (int k = 0; k < 3; ++k) {
    shapes.Add(Shape(84 + 5 * k, tfUroven, epNone, {8}, 0, Corner(87 + 5 * k)));
    shapes.Add(Shape(20 + 20 * k, tfMoveLine, epNone, {5}, 0, Corner(22 + 20 * k)));
  }
  for (int k = 0; k < 4; ++k) {
    shapes.Add(Shape(10 + 20 * k, tfCutPoint, epNone, {5, 5}));
    shapes.Add(Shape(15 + 20 * k, tfNewPoint, epNone, {10}));
  }
  shapes.Add(Shape(50, tfDelPoint, epNone, {}));
  shapes.Add(Shape(90, tfDelPoint, epNone, {}));
}

void BM_ReapplyShapes(benchmark::State& state) {
  CPointArray base;
  for (const test::Corner& c : test::ConvexRoom(kCorners)) base.AddAutoNamedXY(c.x, c.y, false);
  CFigureArray shapes;
  FillShapes(shapes);
  std::vector<InertShape> inert;
  const ApplyContext context{LegacyDesignVersion(), DesignVersion{}, nullptr, &inert};
  double curve = 0, cutoutCurve = 0;
  int added = 0;
  COptionPointArray extra;
  int holes = 0;
  int corners = 0;
  for (auto _ : state) {
    CPointArray contour(&base);
    benchmark::DoNotOptimize(
        ApplyFigures(contour, shapes, shapes.GetCount(), curve, cutoutCurve, added, extra, context));
    holes = contour.InnerContours->GetCount();
    corners = contour.GetCount();
  }
  state.counters["shapes"] = shapes.GetCount();
  state.counters["holes"] = holes;
  state.counters["extra"] = extra.GetCount();
  state.counters["corners"] = corners;
  state.counters["inert"] = static_cast<double>(inert.size());
}
BENCHMARK(BM_ReapplyShapes)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
