// The manual drawing editor opened from the base-drawing page: what it is given
// of the ceiling, and that cancelling it changes nothing of the document.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "built_room_fixture.h"
#include "geometry/line_array.h"
#include "ui/dialogs/user_edit_point_dialog.h"

namespace quodrel {
namespace {

class ManualDrawingHandoverTest : public test::BuiltRoomFixture {
 protected:
  struct Seen {
    int Points = -1;
    bool ShowsContour = true;
    QString Side;
  };
  // Opens the editor, notes what it shows and cancels it.
  static Seen OpenAndCancel(TfmMain& w) {
    Seen seen;
    QTimer::singleShot(0, [&seen] {
      auto* editor = qobject_cast<TfmUserEditPoint*>(QApplication::activeModalWidget());
      ASSERT_NE(editor, nullptr);
      seen.Points = editor->Model().DrawnPoints.Count();
      seen.ShowsContour = editor->Model().HasBaseContour;
      seen.Side = editor->findChild<QLineEdit*>("dxBCNameLine")->text();
      editor->close();
    });
    w.findChild<QAction*>("dxBLBUserEdit")->trigger();
    return seen;
  }
};

TEST_F(ManualDrawingHandoverTest, WithoutABuiltCeilingTheEditorOpensEmpty) {
  auto w = StartActive();
  ASSERT_FALSE(w->Document().IsBuilt);
  const Seen seen = OpenAndCancel(*w);
  EXPECT_EQ(seen.Points, 0);
  EXPECT_FALSE(seen.ShowsContour);
}

TEST_F(ManualDrawingHandoverTest, CancellingKeepsTheLinesTheUndoStepsAndTheModifiedMark) {
  auto w = StartRectangle();
  const CeilingDocument& doc = w->Document();
  const int lines = doc.Lines->Count();
  const int undo = w->Editor().UndoSteps().GetCount();
  const bool modified = doc.Modified;
  ASSERT_GT(undo, 0);

  Seen seen = OpenAndCancel(*w);
  EXPECT_EQ(seen.Points, 4);
  EXPECT_TRUE(seen.ShowsContour);
  EXPECT_EQ(seen.Side, "BC");  // the longest side is selected
  EXPECT_EQ(doc.Lines->Count(), lines);
  EXPECT_EQ(w->Editor().UndoSteps().GetCount(), undo);
  EXPECT_EQ(doc.Modified, modified);
  EXPECT_TRUE(doc.IsBuilt);

  // A built ceiling whose lines are gone: the corners, but no side selected.
  Doc(*w).Lines->Clear();
  seen = OpenAndCancel(*w);
  EXPECT_EQ(seen.Points, 4);
  EXPECT_TRUE(seen.Side.isEmpty());
}

// The editor's own buttons in the window the page opens: the move mode, "Очистить"
// and "Отмена", which leaves the document as it was.
TEST_F(ManualDrawingHandoverTest, TheEditorsButtonsClearAndCancel) {
  auto w = StartRectangle();
  const CeilingDocument& doc = w->Document();
  const int lines = doc.Lines->Count();
  struct {
    bool MoveMode = false;
    int PointsAfterClear = -1;
  } seen;
  QTimer::singleShot(0, [&seen] {
    auto* editor = qobject_cast<TfmUserEditPoint*>(QApplication::activeModalWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->Model().DrawnPoints.Count(), 4);
    editor->findChild<QAction*>("dxBBEditPoint")->trigger();
    seen.MoveMode = editor->findChild<QAction*>("dxBBEditPoint")->isChecked();
    editor->findChild<QAction*>("dxBBClearAll")->trigger();
    seen.PointsAfterClear = editor->Model().DrawnPoints.Count();
    editor->findChild<QAction*>("dxBLBClose")->trigger();
  });
  w->findChild<QAction*>("dxBLBUserEdit")->trigger();
  EXPECT_TRUE(seen.MoveMode);
  EXPECT_EQ(seen.PointsAfterClear, 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(doc.Points->Count(), 4);
  EXPECT_EQ(doc.Lines->Count(), lines);
  EXPECT_TRUE(doc.IsBuilt);
}

// The rectangle redrawn as a triangle: the corner count and the last corner's name
// on the ribbon follow the drawing.
TEST_F(ManualDrawingHandoverTest, ADrawingOfFewerCornersNamesItsOwnLastCorner) {
  auto w = StartRectangle();
  auto* lastCorner = w->findChild<QLineEdit*>("dxBEWord");
  ASSERT_NE(lastCorner, nullptr);
  ASSERT_EQ(lastCorner->text(), "D");
  bool applied = false;
  QTimer::singleShot(0, [&applied] {
    auto* editor = qobject_cast<TfmUserEditPoint*>(QApplication::activeModalWidget());
    ASSERT_NE(editor, nullptr);
    editor->ChooseDeleteMode();
    const CPoint* d = editor->Model().DrawnPoints.Last();
    QTest::mouseClick(editor->Chart1(), Qt::LeftButton, Qt::NoModifier, editor->Chart1()->Axes().ToPixel(d->X, d->Y));
    ASSERT_EQ(editor->Model().DrawnPoints.Count(), 3);
    editor->findChild<QLineEdit*>("dxBELineLen")->setText("300");
    editor->ApplyDrawing();
    applied = true;
  });
  w->findChild<QAction*>("dxBLBUserEdit")->trigger();
  ASSERT_TRUE(applied);
  const CeilingDocument& doc = w->Document();
  EXPECT_EQ(doc.PointCount, 3);
  EXPECT_EQ(doc.CountPoints, 3);
  EXPECT_EQ(doc.LastCornerName, "C");
  EXPECT_EQ(lastCorner->text(), "C");
}

}  // namespace
}  // namespace quodrel
