// Designs in user film sheets turned by 90 degrees at any moment after they are
// opened: right after opening (before any layout), twice in a row, before a save
// and a reopen. The sheets read from the file belong to the ceiling as it was read
// and turn with it, so every such flow lays out what opening, laying out and then
// turning lays out: the same sheets, the same pieces with the same records, the
// same strips and the same area to pay.
// - open_then_turn: five corners, the sheets Сатиновый and Тканевый and the Матовый
//   remainder. Turned right after opening, the sheets stayed where they were read
//   over the turned ceiling: sheet 1 shrank to a thin strip, sheet 2 lost its
//   piece, a fourth sheet was added and the area to pay went from 22.63 to 26.59 m².
// - turned: a design with user sheets saved after a turn.

#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <set>

#include "user_sheet_design_fixture.h"
#include "cutting/cutting_results.h"
#include "cutting/user_polotno.h"
#include "files/open_project.h"
#include "files/project_file.h"
#include "geometry/shared_functions.h"
#include "model/layout_commands.h"
#include "model/measure_commands.h"
#include "model/user_sheet_commands.h"
#include "project_samples.h"
#include "turn_keeps_layout.h"

namespace quodrel::test {
namespace {

class UserSheetOpenTurn : public UserSheetDesignFixture {
 protected:
  void Turn() { TurnContour(editor, false); }

  // What the user sees once the steps are done and the area is calculated, turned
  // back by the turns made: the area to pay, the number of sheets, every piece.
  std::string After(const std::function<void()>& steps, int turns) {
    steps();
    Layout();
    return "pay " + std::to_string(doc.Cutting.PayArea) + ", sheets " +
           std::to_string(doc.UserPolotna ? doc.UserPolotna->GetCount() : 0) + "\n" +
           SheetsAsShown(doc, program.TypeCalcUsadca, 90 * turns);
  }
};

TEST_F(UserSheetOpenTurn, ATurnAtAnyMomentAfterOpeningTurnsTheSheetsWithTheCeiling) {
  for (const char* name : {"open_then_turn.qdr", "turned.qdr"}) {
    SCOPED_TRACE(name);
    const std::string laid = After([&] { Open(name); }, 0);
    if (std::string(name) == "open_then_turn.qdr") {
      EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 22.63);
      EXPECT_EQ(doc.UserPolotna->GetCount(), 3);
    }
    const struct {
      const char* Flow;
      std::function<void()> Steps;
      int Turns;
    } flows[] = {
        {"laid out, then turned", [&] { Open(name), Layout(), Turn(); }, 1},
        {"turned right after opening", [&] { Open(name), Turn(); }, 1},
        {"turned twice right after opening", [&] { Open(name), Turn(), Turn(); }, 2},
        {"turned, laid out, turned", [&] { Open(name), Turn(), Layout(), Turn(); }, 2},
        {"turned, saved and reopened", [&] { Open(name), Turn(), SaveAndReopen(); }, 1},
        {"reopened and turned at once", [&] { Open(name), Layout(), SaveAndReopen(), Turn(); }, 1},
        {"turned four times", [&] { Open(name), Turn(), Turn(), Turn(), Turn(); }, 4},
    };
    for (const auto& flow : flows) EXPECT_EQ(After(flow.Steps, flow.Turns), laid) << flow.Flow;
  }
}

// A sheet drawn before the turn and added after it lies where it was drawn on the
// ceiling (the part the sheets before it leave free): the turn takes the polygon
// being drawn with it.
TEST_F(UserSheetOpenTurn, ASheetDrawnBeforeATurnIsAddedWhereItWasDrawn) {
  FacturaState state;
  auto* texture = new CMaterial;
  texture->ID = QStringLiteral("100");
  texture->Name = QStringLiteral("Roll 270");
  texture->Width = 270;
  texture->KoefX = texture->KoefY = 0.06;
  state.Materials.Add(texture);
  state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
  state.CBFacturaUserPol.Select(0);
  UserSheetPanel panel;
  UserSheetContext sheets{editor, state, prompter, texts, panel};
  const auto draw = [&] {
    for (const auto& [x, y] : {std::pair{50.0, 50.0}, {50.0, 200.0}, {250.0, 200.0}, {250.0, 50.0}})
      doc.UserPolotnoPoints->AddAutoNamedXY(x, y, false);
  };
  // Where the pieces of the new sheet, the third, lie on the ceiling as it was before
  // the turn: their corners, at 0.1 cm, in order.
  const auto added = [&](const std::function<void()>& steps) {
    steps();
    Layout();
    std::set<std::pair<double, double>> corners;
    if (!doc.UserPolotna || doc.UserPolotna->GetCount() < 3) return corners;
    for (const CFloatPointArray* piece : *(*doc.UserPolotna)[2]->Pieces)
      for (const CFloatPoint* p : *piece) {
        CFloatPoint back = *p;
        back.Rotate(-90, false);
        corners.insert({RoundTo(back.X, -1) + 0.0, RoundTo(back.Y, -1) + 0.0});
      }
    return corners;
  };
  const std::set<std::pair<double, double>> drawnThenTurned =
      added([&] { Open("open_then_turn.qdr"), Layout(), draw(), AddUserSheet(sheets), Turn(); });
  EXPECT_EQ(doc.UserPolotna->GetCount(), 4);
  EXPECT_EQ(drawnThenTurned, (std::set<std::pair<double, double>>{{50, 50}, {50, 200}, {215.4, 50}, {215.4, 200}}));
  EXPECT_EQ(added([&] { Open("open_then_turn.qdr"), Layout(), draw(), Turn(), AddUserSheet(sheets); }),
            drawnThenTurned);
}

}  // namespace
}  // namespace quodrel::test
