// The layouts of a room of 4 x 3 m with a round cut-out of 1,000 corners (and 250,
// to compare), inside the room and across a wall, the strip optimiser on: one
// texture, three textures bound from the top, and two user film sheets with the
// remainder (goal: each layout under 100 ms in a release build). The time must
// grow with the corners of the hole, not with their square. Also two holes users
// met: an L-room of 4 x 3 m with a circle of 1,215 corners mostly past a wall, and
// a sliver of 1,051 corners in a room of 400 x 300 m. And a design users made
// through the editor's commands: three ellipse cut-outs of 645 corners one over
// another, or two over each other and a third across a sheet's edge, a level, and
// two user film sheets (goal: each layout under 30 ms); a turn and a sheet added to
// the second; and the design a fuzzer made: three ellipses of 645 corners apart, a
// fourth of 31 corners, the level and two identical sheets over the whole room (a
// layout under 30 ms). The designs are tests/support/ellipse_cutouts_design.h, and
// tests/model/ellipse_cutouts_layout_test.cpp checks that they lay what they laid.
#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

#include "cutting/user_sheet_layout.h"
#include "ellipse_cutouts_design.h"
#include "geometry/point_array.h"
#include "model/document_editor.h"
#include "model/layout_commands.h"
#include "model/measure_commands.h"
#include "model/shape_commands.h"
#include "model/user_sheet_commands.h"
#include "platform/scripted_prompter.h"
#include "settings/language_tables.h"
#include "settings/material_arrays.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"

namespace {

using namespace quodrel;
using namespace quodrel::test;

enum Layout { kOneTexture, kThreeTextures, kUserSheets };
enum Room { kCircleInside, kCircleAcross, kLRoomCircleOutside, kHugeRoomSliver };

// An ellipse of n corners round (cx, cy), at 0.0001 cm, named on from `first`.
std::unique_ptr<CPointArray> Ellipse(double cx, double cy, double rx, double ry, int n, int first) {
  auto hole = std::make_unique<CPointArray>();
  for (int k = 0; k < n; ++k) {
    const double a = 2 * M_PI * k / n;
    hole->AddPoint(CPointArray::NameOfIndex(first + k), RoundTo(cx + rx * std::cos(a), -4),
                   RoundTo(cy + ry * std::sin(a), -4));
  }
  return hole;
}

// The room A(0,0) B(0,300) C(400,300) D(400,0) with a circle of radius 80 cut out,
// in the middle of the room or centred 30 cm past wall AD; the L-room A(0,0)
// B(0,300) C(200,300) D(200,150) E(400,150) F(400,0) with a circle of radius 60
// centred 40 cm past wall FA; or the room of 400 x 300 m with an ellipse 300 m long
// and 6 cm across in its middle.
void PlaceRoom(CeilingDocument& doc, Room kind, int corners) {
  auto contour = std::make_unique<CPointArray>();
  std::vector<std::pair<double, double>> room{{0, 0}, {0, 300}, {400, 300}, {400, 0}};
  if (kind == kLRoomCircleOutside) room = {{0, 0}, {0, 300}, {200, 300}, {200, 150}, {400, 150}, {400, 0}};
  if (kind == kHugeRoomSliver) room = {{0, 0}, {0, 30000}, {40000, 30000}, {40000, 0}};
  int n = 0;
  for (const auto& [x, y] : room) contour->AddPoint(CPointArray::NameOfIndex(n++), x, y);
  switch (kind) {
    case kCircleInside: contour->InnerContours->Add(Ellipse(200, 150, 80, 80, corners, n)); break;
    case kCircleAcross: contour->InnerContours->Add(Ellipse(200, -30, 80, 80, corners, n)); break;
    case kLRoomCircleOutside: contour->InnerContours->Add(Ellipse(150, -40, 60, 60, 1215, n)); break;
    case kHugeRoomSliver: contour->InnerContours->Add(Ellipse(20000, 15000, 15000, 3, 1051, n)); break;
  }
  doc.DopFormsContour = std::move(contour);
  doc.ResultContour = std::make_unique<CPointArray>(doc.DopFormsContour.get());
  doc.IsBuilt = true;
  doc.CurrentMaterial = std::make_unique<CMaterial>();
  doc.CurrentMaterial->Width = 150;
  doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0.07");
  doc.KoefRasX = doc.KoefRasY = 0.07;
  doc.LineRaskroy = "AB";
  doc.Optimize = true;
}

void BM_ManyCornerHole(benchmark::State& state) {
  const ProgramSettings program;
  const UserSettings user;
  const LanguageTables texts;
  DocumentEditor editor({program, user, texts});
  CeilingDocument& doc = const_cast<CeilingDocument&>(editor.Document());
  const auto layout = static_cast<Layout>(state.range(0));
  editor.Run([&](EditScope& s) {
    PlaceRoom(s.Doc, static_cast<Room>(state.range(1)), static_cast<int>(state.range(2)));
    if (layout != kThreeTextures) return;
    s.Doc.MultiFacturaMode = s.Doc.AutoSeams = true;
    for (double roll : {150.0, 120.0, 100.0}) {
      CMaterial m;
      m.Width = roll;
      m.Reserved = RoundTo(roll * 1.05, -2);
      s.Doc.MultiFactura->Add(new CMultiFactura(m, CColorFactura()));
    }
  });
  if (layout == kUserSheets) {
    doc.UserPolotna = std::make_unique<CUserPolotnoArray>(*doc.DopFormsContour);
    // The left half of the room, and its upper right quarter.
    CFloatPoint min, max;
    doc.DopFormsContour->BoundingBox(min, max);
    const double w = max.X - min.X, h = max.Y - min.Y;
    const double boxes[2][4] = {{min.X - 10, min.Y - 120, min.X + 0.55 * w, max.Y + 10},
                                {min.X + 0.45 * w, min.Y + h / 3, max.X + 10, max.Y + 10}};
    for (const auto& box : boxes) {
      CPointArray drawn;
      drawn.AddAutoNamedXY(box[0], box[1], false);
      drawn.AddAutoNamedXY(box[0], box[3], false);
      drawn.AddAutoNamedXY(box[2], box[3], false);
      drawn.AddAutoNamedXY(box[2], box[1], false);
      doc.UserPolotna->AppendFromContour(drawn);
      doc.UserPolotna->Last()->Shovs->Template->Width = 150;
    }
    for (auto _ : state) {
      UserSheetTarget target = UserSheetTargetOf(doc);
      benchmark::DoNotOptimize(CalcRaskroyUserSheets(UserSheetSourceOf(doc, 0, 0), target, true));
    }
  } else {
    // The layout as the area-calculation page makes it.
    for (auto _ : state) benchmark::DoNotOptimize(MakeLayout(editor, 3).Layout.Done);
  }
  state.counters["strips"] = doc.Cutting.Polotna ? doc.Cutting.Polotna->GetCount() : 0;
}
BENCHMARK(BM_ManyCornerHole)
    ->ArgNames({"layout", "room", "corners"})
    ->ArgsProduct({{kOneTexture, kThreeTextures, kUserSheets}, {kCircleInside, kCircleAcross}, {250, 1000}})
    ->ArgsProduct({{kOneTexture, kThreeTextures, kUserSheets}, {kLRoomCircleOutside, kHugeRoomSliver}, {0}})
    ->Unit(benchmark::kMillisecond);

// Each layout of the design with its sheets, as the area-calculation page makes it.
void BM_CoincidentEllipsesLayout(benchmark::State& state) {
  EllipseCutouts design;
  design.AddSheets();
  if (state.range(0) == 1) TurnContour(design.editor, false);
  for (auto _ : state) benchmark::DoNotOptimize(MakeLayout(design.editor, 3).Layout.Done);
  const CeilingDocument& doc = design.editor.Document();
  state.counters["strips"] = doc.Cutting.Polotna->GetCount();
  state.counters["sheets"] = doc.UserPolotna ? doc.UserPolotna->GetCount() : 0;
  int corners = 0;
  for (const CPointArray* hole : *doc.DopFormsContour->InnerContours) corners += hole->GetCount();
  state.counters["hole_corners"] = corners;
  state.counters["holes"] = doc.DopFormsContour->InnerContours->GetCount();
}
BENCHMARK(BM_CoincidentEllipsesLayout)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Two of the ellipses over each other and one across a sheet's edge: a layout as
// the area-calculation page makes it (goal: under 30 ms); a turn of the drawing
// followed by a layout; a third sheet added over the lower right corner (and
// deleted again, untimed).
enum EllipsesStep { kLayout, kTurn, kSheetAdded };
void BM_TwoCoincidentEllipses(benchmark::State& state) {
  EllipseCutouts design(kTwoOverEachOther);
  design.AddSheets();
  MakeLayout(design.editor, 3);
  const auto step = static_cast<EllipsesStep>(state.range(0));
  for (auto _ : state) {
    switch (step) {
      case kLayout: benchmark::DoNotOptimize(MakeLayout(design.editor, 3).Layout.Done); break;
      case kTurn:
        TurnContour(design.editor, false);
        benchmark::DoNotOptimize(MakeLayout(design.editor, 3).Layout.Done);
        break;
      case kSheetAdded: {
        design.AddSheet(500, -10, 810, 150);
        state.PauseTiming();
        design.panel.Node = UserSheetNode{2, -1};
        UserSheetContext c = design.Context();
        DeleteUserSheet(c);
        state.ResumeTiming();
        break;
      }
    }
  }
  const CeilingDocument& doc = design.editor.Document();
  state.counters["strips"] = doc.Cutting.Polotna->GetCount();
  state.counters["sheets"] = doc.UserPolotna ? doc.UserPolotna->GetCount() : 0;
  state.counters["holes"] = doc.DopFormsContour->InnerContours->GetCount();
}
BENCHMARK(BM_TwoCoincidentEllipses)
    ->ArgName("step")
    ->Arg(kLayout)
    ->Arg(kTurn)
    ->Arg(kSheetAdded)
    ->Unit(benchmark::kMillisecond);

// The timed step alone, a function of its own for the profilers.
template <class Step>
[[gnu::noinline]] bool TimedStep(const Step& step) {
  return step();
}

// The design a fuzzer made (kFuzzedEllipses): three ellipses of 645 corners apart,
// one of 31 corners over the third, the level, and two identical sheets over the
// whole room. Each layout as the area-calculation page makes it (goal: under 30 ms);
// the pieces recomputed, as the sheet panel's commands do; a turn of the drawing
// followed by a layout.
enum FuzzedStep { kFuzzedLayout, kFuzzedRecomputed, kFuzzedTurn };
void BM_FuzzedEllipsesLayout(benchmark::State& state) {
  EllipseCutouts design(kFuzzedEllipses);
  design.GiveIdenticalSheets();
  const auto layout = [&] {
    switch (static_cast<FuzzedStep>(state.range(0))) {
      case kFuzzedRecomputed: return design.Recompute();
      case kFuzzedTurn: TurnContour(design.editor, false); break;
      case kFuzzedLayout: break;
    }
    return MakeLayout(design.editor, 3).Layout.Done;
  };
  MakeLayout(design.editor, 3);
  for (auto _ : state) benchmark::DoNotOptimize(TimedStep(layout));
  const CeilingDocument& doc = design.editor.Document();
  state.counters["strips"] = doc.Cutting.Polotna->GetCount();
  state.counters["sheets"] = doc.UserPolotna->GetCount();
  state.counters["holes"] = doc.DopFormsContour->InnerContours->GetCount();
}
BENCHMARK(BM_FuzzedEllipsesLayout)
    ->ArgName("step")
    ->Arg(kFuzzedLayout)
    ->Arg(kFuzzedRecomputed)
    ->Arg(kFuzzedTurn)
    ->Unit(benchmark::kMillisecond);

// The user's whole run: two sheets added, a layout, a turn, a layout.
void BM_CoincidentEllipsesSheetsAndTurn(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto design = std::make_unique<EllipseCutouts>();
    state.ResumeTiming();
    design->AddSheets();
    MakeLayout(design->editor, 3);
    TurnContour(design->editor, false);
    benchmark::DoNotOptimize(MakeLayout(design->editor, 3).Layout.Done);
    state.PauseTiming();
    design.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CoincidentEllipsesSheetsAndTurn)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
