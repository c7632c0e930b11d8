// One rebuild after a typed length, as the line entry runs it: one command of the
// document's editor puts the length into the line and writes the undo record; the
// regeneration builds the contour (solver first, the circle builders only when it
// does not fit) and finishes it (areas, perimeters, the result contour, the errors
// of every line), and the change notice goes out.
// Convex rooms measured by their sides and the diagonals from A, the lengths given
// to 0.01 cm as typed: the contour fits them exactly and the solver's contour is
// taken at once. With "disagreeing" set, one more diagonal (BD) is measured 1 cm
// too long: no contour fits every line, so the circle builders are tried as well.
//
// Star-shaped rooms of 36, 56 and 100 corners as rooms are measured (radii 80 to
// 550 cm, corners to 0.1 cm), their sides and the diagonals from A typed to 0.01
// cm: the constructions cross them, and the search for a room that fits every
// length finds it. Goal: the rebuild well under a second at 100 corners. With "off"
// set, AJ is typed 5 cm too long: no room fits every length, and the search gives
// up before the construction that fits best is taken (the same goal).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "room_fixtures.h"
#include "platform/numbers.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"
#include "model/document_editor.h"
#include "model/measure_commands.h"

namespace {

using namespace quodrel;

struct Room {
  ProgramSettings program;
  UserSettings user;
  LanguageTables texts;
  DocumentEditor editor{EditorEnvironment{program, user, texts}};
  const CeilingDocument& doc = editor.Document();
};

QString Typed(double length) { return FloatToStr(RoundTo(length, -2)); }

void BM_RebuildAfterTypedLength(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool disagreeing = state.range(1) != 0;
  Room room;
  DocumentEditor& editor = room.editor;
  StartCornerCount(editor, QString::fromStdString(PointNameByNumber(n)), false);
  const test::Room corners = test::ConvexRoom(n);
  const CLineArray lines = test::SidesAndDiagonalsFromA(corners);
  for (const CLine* line : lines) EnterLine(editor, line->Name, Typed(line->Length));
  if (disagreeing) EnterLine(editor, "BD", Typed(test::Span(corners, 1, 3) + 1));
  if (!room.doc.IsBuilt) state.SkipWithError("the room did not build");
  const QString length = Typed(lines.FindByName("AC")->Length);
  for (auto _ : state) {
    EnterLine(editor, "AC", length);
    benchmark::DoNotOptimize(room.doc.Points->GetItem(n - 1)->X);
  }
  state.counters["built"] = room.doc.IsBuilt;
}
BENCHMARK(BM_RebuildAfterTypedLength)
    ->ArgsProduct({{10, 25, 50, 100, 200}, {0, 1}})
    ->ArgNames({"corners", "disagreeing"})
    ->Unit(benchmark::kMillisecond);

// The generator's seed of a star room of n corners that the constructions cross.
unsigned StarRoomSeed(int n) {
  switch (n) {
    case 36: return 20269252u;
    case 56: return 20264272u;
    default: return 20261316u;
  }
}

void BM_RebuildStarRoom(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool off = state.range(1) != 0;
  Room room;
  DocumentEditor& editor = room.editor;
  StartCornerCount(editor, QString::fromStdString(PointNameByNumber(n)), false);
  std::mt19937 random(StarRoomSeed(n));
  const CLineArray lines = test::SidesAndDiagonalsFromA(test::MeasuredStarRoom(n, random));
  for (const CLine* line : lines)
    EnterLine(editor, line->Name, Typed(line->Length + (off && line->Name == "AJ" ? 5 : 0)));
  if (!off && !room.doc.IsBuilt) state.SkipWithError("the room did not build");
  const QString length = Typed(lines.FindByName("AC")->Length);
  for (auto _ : state) {
    EnterLine(editor, "AC", length);
    benchmark::DoNotOptimize(room.doc.Points->GetItem(n - 1)->X);
  }
  state.counters["built"] = room.doc.IsBuilt;
}
BENCHMARK(BM_RebuildStarRoom)
    ->ArgsProduct({{36, 56, 100}, {0, 1}})
    ->ArgNames({"corners", "off"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
