// Drawing user film sheets on the cutting view: presses near the ceiling's corners
// add them, a press on a drawn point drags it, a right release takes it out, and
// outside the user seams a press pans.

#include <gtest/gtest.h>

#include "cutting_fixture.h"
#include "measure_fixture.h"
#include "cutting/user_polotno.h"
#include "drawing/drawing_options.h"
#include "drawing/view_fit.h"
#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"
#include "model/user_sheet_commands.h"
#include "platform/chart_axes.h"
#include "ui/views/view_mouse_tools.h"

namespace quodrel {
namespace {

class UserRegionMouse : public testing::Test, public test::MeasureFixture {
 protected:
  UserRegionMouse() {
    doc.Points = test::MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
    doc.DopFormsContour = test::MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
    doc.ResultContour = test::MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
    doc.IsBuilt = true;
    doc.CurrentMaterial = std::make_unique<CMaterial>();
    doc.CurrentMaterial->Width = 150;
    auto satin = std::make_unique<CMaterial>();
    satin->Name = QStringLiteral("Satin");
    satin->Width = 150;
    state.Materials.Add(std::move(satin));
    state.CBFacturaUserPol.SetItems({QStringLiteral("Satin")});
    axes.SetSize(600, 450);
  }
  ChartMessage Send(ChartMessage code, QPoint at) {
    ChartButtonMessage message{code, at.x(), at.y()};
    tools.ButtonMessage(axes, message);
    tools.AfterButtonMessage(axes);
    return message.Code;
  }
  void Click(QPoint at) {
    Send(ChartMessage::LeftDown, at);
    Send(ChartMessage::LeftUp, at);
  }
  QPoint Px(double x, double y) const { return axes.ToPixel(x, y); }
  const CPointArray& Drawn() const { return *doc.UserPolotnoPoints; }
  int Sheets() const { return doc.UserPolotna ? doc.UserPolotna->GetCount() : 0; }

  FacturaState state;
  UserSheetPanel panel;
  UserSheetContext c{editor, state, prompter, texts, panel};
  DrawingOptions options;
  ViewInteraction interaction;
  ChartAxes axes;
  ViewMouseTools tools{editor, options, interaction, kLayoutView};
};

TEST_F(UserRegionMouse, OutsideTheUserSeamsAPressPans) {
  FitChart3(doc, axes);
  EXPECT_EQ(Send(ChartMessage::LeftDown, Px(200, 150)), ChartMessage::RightDown);
}

TEST_F(UserRegionMouse, PressesNearCornersDrawASheetAndTheNextCanBeDrawn) {
  options.RulerTool = true;
  SwitchOnUserSeams(c);
  options.RulerTool = false;  // the window puts the ruler tool up
  FitChart3(doc, axes);
  state.CBFacturaUserPol.Select(0);

  // Two pixels off corners A, B, C: snapped onto them.
  for (const QPoint at : {Px(0, 0) + QPoint(2, -2), Px(0, 300) + QPoint(2, 2), Px(400, 300) + QPoint(-2, 2)}) {
    EXPECT_EQ(Send(ChartMessage::LeftDown, at), ChartMessage::LeftDown);  // taken, not panned
    Send(ChartMessage::LeftUp, at);
  }
  ASSERT_EQ(Drawn().GetCount(), 3);
  EXPECT_EQ(Drawn()[1]->X, 0);
  EXPECT_EQ(Drawn()[1]->Y, 300);
  EXPECT_EQ(Drawn()[2]->X, 400);

  AddUserSheet(c);
  ASSERT_EQ(Sheets(), 2);
  EXPECT_TRUE(doc.UserPolotna->HasRemainderSheet());
  EXPECT_TRUE(Drawn().IsEmpty());

  // The second sheet: a free point and a point dragged to its place.
  Click(Px(400, 300) + QPoint(-2, 2));
  Click(Px(400, 0) + QPoint(-2, -2));
  Click(Px(200, 100));
  ASSERT_EQ(Drawn().GetCount(), 3);
  EXPECT_NEAR(Drawn()[2]->X, 200, 1);
  Send(ChartMessage::LeftDown, Px(200, 100));
  tools.MouseMove(axes, Px(200, 0).x(), Px(200, 0).y());
  Send(ChartMessage::LeftUp, Px(200, 0));
  ASSERT_EQ(Drawn().GetCount(), 3);
  EXPECT_NEAR(Drawn()[2]->X, 200, 1);
  EXPECT_NEAR(Drawn()[2]->Y, 0, 1);
  AddUserSheet(c);
  EXPECT_EQ(Sheets(), 3);
}

TEST_F(UserRegionMouse, ARightReleaseTakesOutThePointWithinThreePixels) {
  SwitchOnUserSeams(c);
  FitChart3(doc, axes);
  Click(Px(100, 100));
  Click(Px(200, 100));
  ASSERT_EQ(Drawn().GetCount(), 2);
  Send(ChartMessage::RightDown, Px(100, 100) + QPoint(4, 0));
  Send(ChartMessage::RightUp, Px(100, 100) + QPoint(4, 0));
  EXPECT_EQ(Drawn().GetCount(), 2);  // four pixels away
  Send(ChartMessage::RightDown, Px(100, 100) + QPoint(3, -3));
  Send(ChartMessage::RightUp, Px(100, 100) + QPoint(3, -3));
  ASSERT_EQ(Drawn().GetCount(), 1);
  EXPECT_NEAR(Drawn()[0]->X, 200, 1);
}

TEST_F(UserRegionMouse, TmpDelAfterEditLeavesTheSheetsOutlineWhole) {
  SwitchOnUserSeams(c);
  FitChart3(doc, axes);
  state.CBFacturaUserPol.Select(0);
  for (const QPoint at : {Px(0, 0), Px(0, 300), Px(200, 300), Px(200, 0)}) Click(at);
  AddUserSheet(c);
  ASSERT_EQ(Sheets(), 2);
  panel.Node = UserSheetNode{0, -1};
  EditUserSheetOutline(c);
  ASSERT_EQ(Drawn().GetCount(), 4);
  // A drawn corner dragged, then the edit abandoned.
  Send(ChartMessage::LeftDown, Px(200, 300));
  tools.MouseMove(axes, Px(300, 300).x(), Px(300, 300).y());
  Send(ChartMessage::LeftUp, Px(300, 300));
  AbandonDrawnSheet(c);
  const CUserPolotno& sheet = *doc.UserPolotna->GetItem(0);
  ASSERT_EQ(sheet.Outline->GetCount(), 4);
  EXPECT_NEAR((*sheet.Outline)[2]->X, 200, 1);  // where it was pressed, not where it was dragged
  EXPECT_TRUE(Drawn().IsEmpty());
}

}  // namespace
}  // namespace quodrel
