// A user action travels as one command: the page's handler runs one command of the
// document's editor, the document is regenerated, one change notice goes out, and
// the views, the lines panel and the status bar refresh once each.

#include <QAction>
#include <QSignalSpy>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <stdexcept>

#include "built_room_fixture.h"
#include "ui/pages/lines_panel_controller.h"
#include "ui/shell/shell_controls.h"
#include "ui/shell/shell_startup.h"
#include "ui/shell/status_bar.h"
#include "ui/shell/view_commands.h"

namespace quodrel {
namespace {

class DocumentFlow : public test::BuiltRoomFixture {};

TEST_F(DocumentFlow, ATypedSideLengthIsOneCommandAndOneRefreshOfEachView) {
  auto w = StartRectangle();
  MeasureLinesPanel* p = LinesPanel(*w);
  QSignalSpy notices(&w->Editor(), &DocumentEditor::Changed);
  QSignalSpy statusBar(&w->StatusBar(), &ShellStatusBar::Refreshed);
  QSignalSpy linesPanel(&w->PageOf<MeasurePage>().Lines(), &LinesPanelController::Refreshed);
  const double before = Chart1(*w)->Axes().Bottom.Maximum();

  // BC 400 becomes 500 (and AD with it): the room gets wider.
  TypeEnter(*w, p->ENameLine, "BC");
  TypeEnter(*w, p->ELenLine, "500");
  TypeEnter(*w, p->ENameLine, "AD");
  notices.clear();
  statusBar.clear();
  linesPanel.clear();
  TypeEnter(*w, p->ELenLine, "500");

  ASSERT_EQ(notices.count(), 1);
  const auto changes = notices[0][0].value<DocumentChanges>();
  for (DocumentChange c : {DocumentChange::Measurements, DocumentChange::Corners, DocumentChange::NewContour,
                           DocumentChange::Result, DocumentChange::UndoSteps})
    EXPECT_TRUE(changes & c);
  EXPECT_EQ(statusBar.count(), 1);
  EXPECT_EQ(linesPanel.count(), 1);
  const CeilingDocument& doc = w->Document();
  ASSERT_TRUE(doc.IsBuilt);
  EXPECT_EQ(doc.Lines->FindByName("AD")->Length, 500);
  EXPECT_NEAR(doc.Perimeter, 1600, 1e-6);
  EXPECT_EQ(w->StatusBar().PanelText(1), "Периметр: 16 м");
  EXPECT_GT(Chart1(*w)->Axes().Bottom.Maximum(), before);  // the view refitted to the wider room
  EXPECT_EQ(p->SGLines->item(3, 2)->text(), "500");
}

TEST_F(DocumentFlow, ACommandThatChangesNothingSendsNoNotice) {
  auto w = StartRectangle();
  MeasureLinesPanel* p = LinesPanel(*w);
  QSignalSpy notices(&w->Editor(), &DocumentEditor::Changed);
  TypeEnter(*w, p->ENameLine, "AF");  // no such corner: refused
  TypeEnter(*w, p->ELenLine, "100");
  EXPECT_EQ(notices.count(), 0);
  ASSERT_EQ(prompter_.Messages().size(), 1u);
}

// Every component a page or the window connects a handler to exists on the ribbon;
// a name the ribbon does not have fails loudly.
TEST_F(DocumentFlow, EveryRibbonCommandOfThePagesIsOnTheRibbon) {
  auto w = Start();
  RibbonWidget& ribbon = *w->Ribbon();
  std::vector<RibbonCommand> commands = ShellMenuCommands(*w);
  auto* views = w->findChild<ViewCommands*>();
  ASSERT_NE(views, nullptr);
  for (const RibbonCommand& command : views->Commands()) commands.push_back(command);
  for (int i = 0; i < kPageCount; ++i)
    for (const RibbonCommand& command : w->Page(i).Commands()) commands.push_back(command);
  EXPECT_GT(commands.size(), 30u);
  for (const RibbonCommand& command : commands)
    EXPECT_NE(ribbon.Action(QString::fromLatin1(command.Name)), nullptr) << command.Name;
  EXPECT_THROW(ribbon.Connect(&ribbon, {{"dxBNoSuchButton", [] {}}}), std::logic_error);
  EXPECT_THROW(ribbon.RequireEditor("dxNoSuchEdit"), std::logic_error);
  EXPECT_THROW(ribbon.Require<QTableWidget>("dxBEWord"), std::logic_error);  // there, but no table
}

}  // namespace
}  // namespace quodrel
