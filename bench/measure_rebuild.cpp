// One rebuild after a typed length, as the line entry runs it: the length goes into
// the line, the undo record is written, the building driver builds the contour
// (solver first, the circle builders only when it does not fit), the build is
// finished (areas, perimeters, the result contour, the errors of every line).
// Convex rooms measured by their sides and the diagonals from A, the lengths given
// to 0.01 cm as typed: the contour fits them exactly and the solver's contour is
// taken at once. With "disagreeing" set, one more diagonal (BD) is measured 1 cm
// too long: no contour fits every line, so the circle builders are tried as well.
#include <benchmark/benchmark.h>

#include <cmath>

#include "../tests/geometry/room_fixtures.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "platform/scripted_prompter.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"
#include "model/ceiling_document.h"
#include "measure/corner_count.h"
#include "measure/line_entry.h"
#include "measure/measure_context.h"

namespace {

using namespace quodrel;

struct Room {
  CeilingDocument doc;
  ProgramSettings program;
  UserSettings user;
  LanguageTables texts;
  ScriptedPrompter prompter;
  MeasureView view;
  MeasureContext Ctx() { return {doc, program, user, texts, prompter, ProgressSink::Null(), view, {}, true}; }
};

QString Typed(double length) { return FloatToStr(RoundTo(length, -2)); }

void BM_RebuildAfterTypedLength(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool disagreeing = state.range(1) != 0;
  Room room;
  MeasureContext ctx = room.Ctx();
  ApplyCornerCount(ctx, QString::fromStdString(PointNameByNumber(n)));
  const test::Room corners = test::ConvexRoom(n);
  const CLineArray lines = test::SidesAndDiagonalsFromA(corners);
  for (const CLine* line : lines) EnterLine(ctx, line->Name, Typed(line->Length));
  if (disagreeing) EnterLine(ctx, "BD", Typed(test::Span(corners, 1, 3) + 1));
  if (!room.doc.IsBuilt) state.SkipWithError("the room did not build");
  const QString length = Typed(lines.FindByName("AC")->Length);
  for (auto _ : state) {
    EnterLine(ctx, "AC", length);
    benchmark::DoNotOptimize(room.doc.Points->GetItem(n - 1)->X);
  }
  state.counters["built"] = room.doc.IsBuilt;
}
BENCHMARK(BM_RebuildAfterTypedLength)
    ->ArgsProduct({{10, 25, 50, 100}, {0, 1}})
    ->ArgNames({"corners", "disagreeing"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
