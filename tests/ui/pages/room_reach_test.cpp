// The reach of any room on the base-drawing page: a length typed beyond it is
// refused at its field, an ellipse that would build a corner beyond it is refused
// with a message, and whatever the page builds and saves opens again as saved.

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "built_room_fixture.h"
#include "geometry/contour_reach.h"
#include "platform/numbers.h"
#include "measure/value_line.h"
#include "ui/pages/measure_lines_panel.h"
#include "ui/shell/project_files.h"

namespace quodrel {
namespace {

class RoomReach : public test::BuiltRoomFixture {
 protected:
  // Saves the design under a new name, opens it again and checks that every corner
  // came back where it was (to the 15 digits the file keeps).
  void SaveAndReopen(TfmMain& w) {
    const CPointArray before(w.Document().Points.get());
    const QString path = dir_.filePath(QStringLiteral("room%1.qdr").arg(++saved_));
    prompter_.ClearRecords();
    prompter_.QueueFile(path);
    ASSERT_TRUE(w.Files().SaveProjectAs());
    ASSERT_TRUE(w.Files().OpenProjectFile(path));
    EXPECT_TRUE(prompter_.Messages().empty());
    const CPointArray& after = *w.Document().Points;
    ASSERT_TRUE(w.Document().IsBuilt);
    ASSERT_EQ(after.GetCount(), before.GetCount());
    for (int i = 0; i < after.GetCount(); ++i) {
      EXPECT_NEAR(after[i]->X, before[i]->X, 1e-6) << i;
      EXPECT_NEAR(after[i]->Y, before[i]->Y, 1e-6) << i;
    }
  }

  // Builds the ellipse of the quick-build group with its count and radii.
  void BuildEllipse(TfmMain& w, int count, const char* r1, const char* r2) {
    w.findChild<QSpinBox*>("dxBCountPointByEllipse")->setValue(count);
    w.findChild<QLineEdit*>("dxBR1ByEllipse")->setText(r1);
    w.findChild<QLineEdit*>("dxBR2ByEllipse")->setText(r2);
    w.findChild<QAction*>("dxBBuildByCircle")->trigger();
  }

  QTemporaryDir dir_;
  int saved_ = 0;
};

// The triangle of sides 50 km that used to be built and saved, then refused on
// open: its first side is refused where it is typed. One of 10 km is built, saved
// and opened again as it was.
TEST_F(RoomReach, ALengthBeyondReachIsRefusedAtItsField) {
  auto w = StartRoom("C");
  MeasureLinesPanel* p = LinesPanel(*w);
  prompter_.ClearRecords();
  TypeEnter(*w, p->ELenLine, "5000000");
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Длина стороны AB задана не верно!");
  EXPECT_EQ(Doc(*w).Lines->FindByName("AB")->Length, kUnset);
  EXPECT_EQ(p->SGLines->item(0, 2)->text(), "");

  prompter_.ClearRecords();
  for (int i = 0; i < 3; ++i) TypeEnter(*w, p->ELenLine, "1000000");
  EXPECT_TRUE(prompter_.Messages().empty());
  ASSERT_TRUE(Doc(*w).IsBuilt);
  EXPECT_FALSE(HasCornerBeyondReach(*Doc(*w).Points));
  SaveAndReopen(*w);
}

// "Построить Эллипс" with a radius of 10,000 km is refused and the rectangle on the
// page stays; an ellipse within reach is built, saved and opened again.
TEST_F(RoomReach, AnEllipseBeyondReachIsRefusedAndTheDesignStays) {
  auto w = StartRectangle();
  const CPointArray rectangle(Doc(*w).Points.get());
  prompter_.ClearRecords();
  BuildEllipse(*w, 30, "0", "1000000000000");
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Не удалось построить эллипс!");
  ASSERT_TRUE(Doc(*w).IsBuilt);
  ASSERT_EQ(Doc(*w).Points->GetCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Doc(*w).Points->GetItem(i)->Y, rectangle[i]->Y) << i;
  EXPECT_EQ(Doc(*w).Lines->GetCount(), 5);
  EXPECT_EQ(LinesPanel(*w)->SGLines->rowCount(), 5);

  prompter_.ClearRecords();
  BuildEllipse(*w, 30, "0", "400000");
  EXPECT_TRUE(prompter_.Messages().empty());
  ASSERT_TRUE(Doc(*w).IsBuilt);
  EXPECT_EQ(Doc(*w).PointCount, 30);
  SaveAndReopen(*w);
}

// A square of 700,000 cm, zoomed out three times, and its corner C dragged to the
// edge of the view: C used to land at x 1,018,437.86, beyond the reach, and the
// design saved so was refused when opened (dragged_beyond_reach.qdr). A move that
// would take the corner beyond the reach is not taken: the corner stays at its
// last place within it, and the design opens again as saved.
TEST_F(RoomReach, ACornerDraggedBeyondReachStaysAtItsLastPlaceWithinIt) {
  auto w = StartRoom("D");
  MeasureLinesPanel* p = LinesPanel(*w);
  for (int i = 0; i < 4; ++i) TypeEnter(*w, p->ELenLine, "700000");
  TypeEnter(*w, p->ENameLine, "AC");
  TypeEnter(*w, p->ELenLine, "989949.49");
  ASSERT_TRUE(Doc(*w).IsBuilt);
  for (int i = 0; i < 3; ++i) Key(*w, Qt::Key_Minus, Qt::KeypadModifier);
  auto* view = w->findChild<BaseDrawingView*>(QStringLiteral("Chart1"));
  ASSERT_NE(view, nullptr);
  const CPoint& c = *Doc(*w).Points->FindByName("C");
  const CFloatPoint from(c.X, c.Y);
  const QPoint grab = view->Axes().ToPixel(c.X, c.Y);
  const QPoint within = view->Axes().ToPixel(950000, c.Y);
  const QPoint edge(view->width() - 1, grab.y());
  ASSERT_GT(view->Axes().ToModel(edge.x(), edge.y()).x(), kFarthestCorner);  // the edge lies beyond the reach

  const auto drag = [view](QPoint to) {
    QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view, &move);
  };
  QTest::mousePress(view, Qt::LeftButton, {}, grab);
  drag(within);
  const QPointF last = view->Axes().ToModel(within.x(), within.y());
  drag(edge);
  QTest::mouseRelease(view, Qt::LeftButton, {}, edge);

  const CPoint& dragged = *Doc(*w).Points->FindByName("C");
  EXPECT_EQ(dragged.X, last.x());
  EXPECT_EQ(dragged.Y, last.y());
  EXPECT_FALSE(HasCornerBeyondReach(*Doc(*w).Points));
  // The drag is one undo step, from where C was to where it stayed.
  ASSERT_EQ(w->Editor().UndoSteps().Count(), 6);
  const CValueLine& step = *w->Editor().UndoSteps().Last();
  EXPECT_TRUE(step.IsPointMove);
  EXPECT_EQ(step.OldPoint.X, from.X);
  EXPECT_EQ(step.NewPoint.X, last.x());
  SaveAndReopen(*w);
}

// The designs earlier builds saved beyond reach stay refused, and the design on the
// page stays.
TEST_F(RoomReach, DesignsSavedBeyondReachStayRefused) {
  auto w = StartRectangle();
  for (const char* name : {"saved_beyond_reach.qdr", "huge_ellipse.qdr", "dragged_beyond_reach.qdr"}) {
    SCOPED_TRACE(name);
    prompter_.ClearRecords();
    prompter_.QueueButton(PromptButton::No);  // the rectangle is not saved
    EXPECT_FALSE(w->Files().OpenProjectFile(QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/damaged_designs/") +
                                            QLatin1String(name)));
    ASSERT_FALSE(prompter_.Messages().empty());
    EXPECT_EQ(prompter_.Messages().back().text, "Файл поврежден! Открыть не возможно!");
    EXPECT_EQ(Doc(*w).Points->GetCount(), 4);
    EXPECT_TRUE(Doc(*w).IsBuilt);
  }
}

}  // namespace
}  // namespace quodrel
