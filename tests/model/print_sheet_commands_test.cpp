// The print page's commands: the sheet switches follow every state the sheet
// buttons took in one action, and the turned film sheets are taken as ticked.

#include <gtest/gtest.h>

#include <vector>

#include "editor_fixture.h"
#include "model/print_sheet_commands.h"

namespace quodrel {
namespace {

class PrintSheetCommands : public testing::Test, public test::EditorFixture {};

// Sets the three flags; any other member of SheetSwitches keeps its default.
SheetSwitches Switches(bool unified, bool coordTable, bool byStrips) {
  SheetSwitches s;
  s.Unified = unified;
  s.CoordTable = coordTable;
  s.ByStrips = byStrips;
  return s;
}

TEST_F(PrintSheetCommands, TheSwitchesFollowEveryStepAndASwitchOffAndOnAgainIsAChange) {
  struct Case {
    const char* name;
    SheetSwitches before;
    std::vector<SheetSwitches> steps;
    SheetSwitches after;
    bool changed;
  };
  const SheetSwitches none;
  // The last step decides the switches. The result is a change when any step differs from the
  // state before it, so the same sheet switched off and on again is a change even though it ends
  // where it began.
  const Case cases[] = {
      {"one press", none, {Switches(true, false, false)}, Switches(true, false, false), true},
      {"the same sheet pressed again",
       Switches(true, false, false),
       {none, Switches(true, false, false)},
       Switches(true, false, false),
       true},
      {"a client sheet after a client sheet", none, {none, none}, none, false},
      {"from the strips to the table",
       Switches(false, false, true),
       {none, Switches(false, true, false)},
       Switches(false, true, false),
       true},
      {"nothing moved",
       Switches(false, true, false),
       {Switches(false, true, false)},
       Switches(false, true, false),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.SheetUnified = c.before.Unified;
    doc.SheetCoordTable = c.before.CoordTable;
    doc.SheetByStrips = c.before.ByStrips;
    doc.Modified = false;
    const CommandResult result = FollowSheetButtons(editor, c.steps);
    EXPECT_EQ(doc.SheetUnified, c.after.Unified);
    EXPECT_EQ(doc.SheetCoordTable, c.after.CoordTable);
    EXPECT_EQ(doc.SheetByStrips, c.after.ByStrips);
    EXPECT_EQ(result.Changes.testFlag(DocumentChange::LayoutChoices), c.changed);
    EXPECT_FALSE(doc.Modified);  // no file keeps the switches
  }
}

TEST_F(PrintSheetCommands, TheTurnedFilmSheetsAreTakenAsTickedWithoutAChangeNotice) {
  doc.Modified = false;
  // Changes is empty, so no change notice goes out for the turn.
  EXPECT_FALSE(TurnFilmSheets(editor, {true, false, true}).Changes);
  EXPECT_EQ(doc.RotateStrips, std::vector<bool>({true, false, true}));
  // An empty list clears every tick.
  EXPECT_FALSE(TurnFilmSheets(editor, {}).Changes);
  EXPECT_TRUE(doc.RotateStrips.empty());
  EXPECT_FALSE(doc.Modified);
}

}  // namespace
}  // namespace quodrel
