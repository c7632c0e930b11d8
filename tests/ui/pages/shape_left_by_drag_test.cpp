// A corner dragged on the base view of the shown main window that leaves a shape
// without effect: the window tells it once, naming the shape, when the corner is
// let go; a drag that keeps the shape's effect, and one while it has none, tell
// nothing.

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "built_room_fixture.h"
#include "shapes/apply_figures.h"
#include "shapes/inert_shape_texts.h"
#include "ui/shell/project_files.h"

namespace quodrel::test {
namespace {

class ShapeLeftByDrag : public BuiltRoomFixture {
 protected:
  // The corner taken with the mouse on the base view and let go (dx, dy) from
  // where it lay when the design was opened (to the pixel).
  void Drag(TfmMain& w, const char* corner, double dx, double dy) {
    ASSERT_TRUE(w.Ribbon()->SelectTab(kPageBaseDrawing));
    BaseDrawingView* view = Chart1(w);
    const CPoint* c = Doc(w).Points->FindByName(corner);
    const QPoint from = view->Axes().ToPixel(c->X, c->Y);
    const QPoint to = view->Axes().ToPixel(x_ + dx, y_ + dy);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
  }

  double x_ = 0, y_ = 0;
};

// level_made_inert_by_drag: a level on DE by 25 cm whose top lies 0.1 cm past BC;
// D dragged by (-2.42, 4.37) makes its step cross BC 0.4 cm from C.
TEST_F(ShapeLeftByDrag, TheWindowTellsOnceWhichShapeADragLeftWithoutEffect) {
  auto w = StartActive();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  w->resize(1400, 900);
  ASSERT_TRUE(w->Files().OpenProjectFile(
      QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/user_sheet_designs/level_made_inert_by_drag.qdr"), false));
  const CeilingDocument& doc = Doc(*w);
  ASSERT_TRUE(doc.InertShapes.empty());
  ASSERT_EQ(doc.ResultContour->GetCount(), 12);
  const CPoint* d = doc.Points->FindByName("D");
  x_ = d->X, y_ = d->Y;
  const QString told = InertShapesReport(*doc.DopForms, {{1, InertReason::ThroughRoom}}, w->Tables()).text;
  ASSERT_TRUE(told.contains(QStringLiteral("P1=D; P2=E; H=25"))) << told.toStdString();

  const struct {
    double Dx, Dy;
    bool Inert;  // the level has no effect after the drag
    bool Told;
  } drags[] = {
      {1, 1, false, false},
      {-2.42, 4.37, true, true},
      {-2.5, 4.5, true, false},
  };
  for (const auto& c : drags) {
    SCOPED_TRACE(std::to_string(c.Dx) + ", " + std::to_string(c.Dy));
    prompter_.ClearRecords();
    Drag(*w, "D", c.Dx, c.Dy);
    EXPECT_EQ(doc.InertShapes.size(), c.Inert ? 1u : 0u);
    QStringList shown;
    for (const PromptMessage& m : prompter_.Messages()) shown << m.text;
    EXPECT_EQ(shown, c.Told ? QStringList{told} : QStringList{});
  }
}

}  // namespace
}  // namespace quodrel::test
