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
// the second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

#include "cutting/user_sheet_layout.h"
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

// An ellipse cut-out of 645 corners as the shape panel places it from corner B:
// L1 along BC, L2 from BC to the ellipse, semi-axes a and b.
struct EllipseAt {
  const char* L1;
  const char* L2;
  const char* A;
  const char* B;
};
// Three of 5 x 3.6 m in the middle of the room, one over another.
const std::vector<EllipseAt> kThreeOverOneAnother = {
    {"400", "50", "250", "180"}, {"400", "50", "250", "180"}, {"400", "50", "250", "180"}};
// Two of them over each other, and one of 2.4 x 1.6 m across the second sheet's
// lower edge.
const std::vector<EllipseAt> kTwoOverEachOther = {
    {"400", "50", "250", "180"}, {"400", "50", "250", "180"}, {"600", "380", "120", "80"}};

// The room A(0,0) B(0,600) C(800,600) D(800,0) with ellipse cut-outs of 645 corners,
// a level of 20 cm on wall BC, and the user seams with two sheets: the left half of
// the room and its upper right part, each added as the page adds it (which lays the
// sheets out).
struct CoincidentEllipses {
  ProgramSettings program;
  UserSettings user;
  LanguageTables texts;
  ScriptedPrompter prompter;
  DocumentEditor editor{{program, user, texts}};
  FacturaState state;
  UserSheetPanel panel;

  explicit CoincidentEllipses(const std::vector<EllipseAt>& ellipses = kThreeOverOneAnother) {
    auto* roll = new CMaterial;
    roll->ID = QStringLiteral("1");
    roll->Name = QStringLiteral("Roll 320");
    roll->Width = 320;
    roll->KoefX = roll->KoefY = 0.07;
    state.Materials.Add(roll);
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
    editor.Run([&](EditScope& s) {
      CeilingDocument& d = s.Doc;
      d.Points = std::make_unique<CPointArray>();
      const double room[4][2] = {{0, 0}, {0, 600}, {800, 600}, {800, 0}};
      for (int i = 0; i < 4; ++i) d.Points->AddPoint(CPointArray::NameOfIndex(i), room[i][0], room[i][1]);
      d.PointCount = 4;
      d.IsBuilt = true;
      d.CurrentMaterial = std::make_unique<CMaterial>(*roll);
      d.CurrentColor = std::make_unique<CColorFactura>();
      d.KoefRasXText = d.KoefRasYText = QStringLiteral("0.07");
      d.KoefRasX = d.KoefRasY = 0.07;
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
    });
    for (const EllipseAt& at : ellipses) {
      ShapePanelValues ellipse;
      ellipse.Tool = ShapeTool::Ellipse;
      ellipse.NamePoint = "B";
      ellipse.CountPoint = 645;
      ellipse.L1 = at.L1, ellipse.L2 = at.L2, ellipse.A = at.A, ellipse.B = at.B;
      AddFigure(editor, ellipse);
    }
    ShapePanelValues level;
    level.Tool = ShapeTool::Uroven;
    level.P1 = "B", level.EL1 = "0", level.P2 = "C", level.EL2 = "20";
    AddFigure(editor, level);
    UserSheetContext c = Context();
    SwitchOnUserSeams(c);
  }

  UserSheetContext Context() { return {editor, state, prompter, texts, panel}; }

  void AddSheets() {
    AddSheet(-10, -10, 440, 660);
    AddSheet(360, 200, 810, 660);
  }
  // The rectangle from (x0, y0) to (x1, y1) drawn and added as the page adds it.
  void AddSheet(double x0, double y0, double x1, double y1) {
    CeilingDocument& doc = const_cast<CeilingDocument&>(editor.Document());
    for (const auto& [x, y] : {std::pair{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}})
      doc.UserPolotnoPoints->AddAutoNamedXY(x, y, false);
    state.CBFacturaUserPol.Select(0);
    UserSheetContext c = Context();
    AddUserSheet(c);
  }
};

// Each layout of the design with its sheets, as the area-calculation page makes it.
void BM_CoincidentEllipsesLayout(benchmark::State& state) {
  CoincidentEllipses design;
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
  CoincidentEllipses design(kTwoOverEachOther);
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

// The user's whole run: two sheets added, a layout, a turn, a layout.
void BM_CoincidentEllipsesSheetsAndTurn(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto design = std::make_unique<CoincidentEllipses>();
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
