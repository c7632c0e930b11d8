// The layouts of a room of 4 x 3 m with a round cut-out of 1,000 corners (and 250,
// to compare), inside the room and across a wall, the strip optimiser on: one
// texture, three textures bound from the top, and two user film sheets with the
// remainder (goal: each layout under 100 ms in a release build). The time must
// grow with the corners of the hole, not with their square. Also two holes users
// met: an L-room of 4 x 3 m with a circle of 1,215 corners mostly past a wall, and
// a sliver of 1,051 corners in a room of 400 x 300 m.
#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

#include "cutting/user_sheet_layout.h"
#include "geometry/point_array.h"
#include "model/document_editor.h"
#include "model/layout_commands.h"
#include "settings/language_tables.h"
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

}  // namespace
BENCHMARK_MAIN();
