// The cutting layout of a large room: 100 corners with 10 holes, laid out for each
// placement type, and with the seams along Y and the strip optimiser on; laid
// from three textures bound from the top and from the bottom; and laid with five
// user film sheets of three textures (goal: 50 ms).
#include <benchmark/benchmark.h>

#include <cmath>

#include "cutting/user_sheet_layout.h"
#include "geometry/point_array.h"
#include "model/document_editor.h"
#include "model/layout_commands.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"

namespace {

using namespace quodrel;

// A star-shaped room of 100 corners (radii 700 and 900 cm, so 18 m across) with
// ten rectangular holes on a ring inside it.
void PlaceRoom(CeilingDocument& doc) {
  auto contour = std::make_unique<CPointArray>();
  const int n = 100;
  for (int i = 0; i < n; ++i) {
    const double a = -2 * M_PI * i / n;
    const double r = i % 2 ? 700 : 900;
    contour->AddPoint(CPointArray::NameOfIndex(i), RoundTo(r * std::cos(a), -2), RoundTo(r * std::sin(a), -2));
  }
  int name = n;
  for (int h = 0; h < 10; ++h) {
    const double a = 2 * M_PI * h / 10;
    const double cx = 400 * std::cos(a);
    const double cy = 400 * std::sin(a);
    auto hole = std::make_unique<CPointArray>();
    const double corners[4][2] = {{-40, -25}, {-40, 25}, {40, 25}, {40, -25}};
    for (const auto& c : corners)
      hole->AddPoint(CPointArray::NameOfIndex(name++), RoundTo(cx + c[0], -2), RoundTo(cy + c[1], -2));
    contour->InnerContours->Add(std::move(hole));
  }
  doc.DopFormsContour = std::move(contour);
  doc.ResultContour = std::make_unique<CPointArray>(doc.DopFormsContour.get());
  doc.IsBuilt = true;
  doc.CurrentMaterial = std::make_unique<CMaterial>();
  doc.CurrentMaterial->Width = 320;
  doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0.07");
  doc.KoefRasX = doc.KoefRasY = 0.07;
  doc.LineRaskroy = "AB";
}

void BM_CalcRaskroy(benchmark::State& state) {
  ProgramSettings program;
  program.TypeLineVector = static_cast<int>(state.range(1));
  const UserSettings user;
  const LanguageTables texts;
  DocumentEditor editor({program, user, texts});
  editor.Run([&](EditScope& s) {
    PlaceRoom(s.Doc);
    s.Doc.PlacementType = static_cast<int>(state.range(0));
    s.Doc.Optimize = state.range(2) != 0;
  });
  const CeilingDocument& doc = editor.Document();
  // The layout as the area-calculation page makes it.
  for (auto _ : state) benchmark::DoNotOptimize(MakeLayout(editor, 3).Layout.Done);
  state.counters["strips"] = doc.Cutting.Polotna->GetCount();
  state.counters["seam_points"] = doc.RaskroyContour->GetCount();
}
BENCHMARK(BM_CalcRaskroy)
    ->ArgNames({"type", "along_y", "optimise"})
    ->Args({1, 0, 0})
    ->Args({2, 0, 0})
    ->Args({3, 0, 0})
    ->Args({4, 0, 0})
    ->Args({5, 0, 0})
    ->Args({6, 0, 0})
    ->Args({1, 1, 0})
    ->Args({1, 0, 1})
    ->Unit(benchmark::kMillisecond);

// Three textures of rolls 320, 250 and 200 with working widths a little under what
// the rolls give, bound top down (0) or bottom up (1).
void BM_CalcRaskroyThreeTextures(benchmark::State& state) {
  const ProgramSettings program;
  const UserSettings user;
  const LanguageTables texts;
  DocumentEditor editor({program, user, texts});
  editor.Run([&](EditScope& s) {
    PlaceRoom(s.Doc);
    s.Doc.MultiFacturaMode = s.Doc.AutoSeams = true;
    s.Doc.MultiFacturaBinding = static_cast<int>(state.range(0));
    for (double roll : {320.0, 250.0, 200.0}) {
      CMaterial m;
      m.Width = roll;
      m.Reserved = RoundTo(roll * 1.05, -2);
      s.Doc.MultiFactura->Add(new CMultiFactura(m, CColorFactura()));
    }
  });
  const CeilingDocument& doc = editor.Document();
  for (auto _ : state) benchmark::DoNotOptimize(MakeLayout(editor, 3).Layout.Done);
  state.counters["strips"] = doc.Cutting.Polotna->GetCount();
}
BENCHMARK(BM_CalcRaskroyThreeTextures)->ArgName("bottom_up")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Five user sheets of rolls 320, 200 and 150 over the room, with the remainder
// sheet: each run recomputes them (turn, clipping, names) and lays every piece.
void BM_UserSheets(benchmark::State& state) {
  const ProgramSettings program;
  const UserSettings user;
  const LanguageTables texts;
  DocumentEditor editor({program, user, texts});
  CeilingDocument& doc = const_cast<CeilingDocument&>(editor.Document());
  editor.Run([&](EditScope& s) { PlaceRoom(s.Doc); });
  doc.UserPolotna = std::make_unique<CUserPolotnoArray>(*doc.DopFormsContour);
  const double widths[3] = {320, 200, 150};
  const double boxes[5][4] = {{-900, -900, -200, 100},
                              {-300, -300, 300, 300},
                              {100, -900, 900, -100},
                              {0, 200, 900, 900},
                              {-900, 300, -100, 900}};
  for (int i = 0; i < 5; ++i) {
    CPointArray drawn;
    drawn.AddAutoNamedXY(boxes[i][0], boxes[i][1], false);
    drawn.AddAutoNamedXY(boxes[i][0], boxes[i][3], false);
    drawn.AddAutoNamedXY(boxes[i][2], boxes[i][3], false);
    drawn.AddAutoNamedXY(boxes[i][2], boxes[i][1], false);
    doc.UserPolotna->AppendFromContour(drawn);
    CVectorShov& model = *doc.UserPolotna->Last()->Shovs->Template;
    model.Width = widths[i % 3];
    model.TypeRaskroy = i;
  }
  for (auto _ : state) {
    UserSheetTarget target = UserSheetTargetOf(doc);
    benchmark::DoNotOptimize(CalcRaskroyUserSheets(UserSheetSourceOf(doc, 0, 0), target, true));
  }
  state.counters["strips"] = doc.Cutting.Polotna->GetCount();
}
BENCHMARK(BM_UserSheets)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
