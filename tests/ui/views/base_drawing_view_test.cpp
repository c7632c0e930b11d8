/*
 * Works the base drawing view through its own mouse messages on the L-shaped room that PlaceLRoom
 * builds, with named corners A to F. Tests cover grabbing and dragging a corner with its single
 * undo record, panning from a press just off a corner, rulers that hang on named corners, the zoom
 * commands, and the colour of the rendered outline. The fixture shows the view at 600 by 400,
 * waits until it is exposed, fits it and clears Modified before each test.
 */
#include "ui/views/base_drawing_view.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "drawing_test_render.h"
#include "drawing_test_rooms.h"
#include "measure_fixture.h"
#include "measure/value_line.h"

namespace quodrel {
namespace {

using test::ColourNear;
using test::CountColour;
using test::kGreenRgb;
using test::kOutlineRgb;

class BaseDrawingViewTest : public testing::Test, public test::MeasureFixture {
 protected:
  BaseDrawingViewTest() {
    test::PlaceLRoom(doc);
    view.resize(600, 400);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.FitChart1();
    doc.Modified = false;
  }

  // Finds the corner by name and maps it to view pixels.
  QPoint Px(const char* corner) {
    const CPoint* p = doc.Points->FindByName(corner);
    return view.Axes().ToPixel(p->X, p->Y);
  }
  void Press(Qt::MouseButton button, QPoint at) { QTest::mousePress(&view, button, {}, at); }
  void Release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(&view, button, {}, at); }
  // A move with the button held.
  void Drag(Qt::MouseButton button, QPoint to) {
    QMouseEvent move(QEvent::MouseMove, QPointF(to), view.mapToGlobal(QPointF(to)), Qt::NoButton, button, {});
    QApplication::sendEvent(&view, &move);
  }
  void Click(QPoint at) {
    Press(Qt::LeftButton, at);
    Release(Qt::LeftButton, at);
  }

  BaseDrawingView view{editor};
};

// 3 pixels off D grabs the corner, which then follows the pointer to the exact model point under
// it.
TEST_F(BaseDrawingViewTest, APressThreePixelsFromACornerGrabsItAndFourPixelsPans) {
  const QPoint d = Px("D");
  Press(Qt::LeftButton, d + QPoint(-3, -3));
  const QPoint to = d + QPoint(-30, 20);
  const QPointF target = view.Axes().ToModel(to.x(), to.y());
  Drag(Qt::LeftButton, to);
  EXPECT_EQ(doc.Points->FindByName("D")->X, target.x());
  EXPECT_EQ(doc.Points->FindByName("D")->Y, target.y());
  Release(Qt::LeftButton, to);

  // The drag leaves one undo record and a modified document.
  ASSERT_EQ(editor.UndoSteps().Count(), 1);
  // The record holds D's place before the drag, (200, 300), and the model point where it was
  // dropped.
  const CValueLine& r = *editor.UndoSteps().Last();
  EXPECT_TRUE(r.IsPointMove);
  EXPECT_EQ(r.Name, "D");
  EXPECT_EQ(r.OldPoint.X, 200);
  EXPECT_EQ(r.OldPoint.Y, 300);
  EXPECT_EQ(r.NewPoint.X, target.x());
  EXPECT_TRUE(doc.Modified);

  // Four pixels off the corner: the picture pans, the corners stay.
  const QPoint e = Px("E");
  const double minBefore = view.Axes().Bottom.Minimum();
  // 4 pixels off E grabs nothing and pans: E stays at x 400, the view's zoom state keeps the pan's
  // new minimum, and no undo record is added.
  Press(Qt::LeftButton, e + QPoint(4, 4));
  EXPECT_TRUE(view.Panning());
  Drag(Qt::LeftButton, e + QPoint(54, 4));
  Release(Qt::LeftButton, e + QPoint(54, 4));
  EXPECT_FALSE(view.Panning());
  EXPECT_EQ(doc.Points->FindByName("E")->X, 400);
  EXPECT_LT(view.Axes().Bottom.Minimum(), minBefore);
  EXPECT_EQ(view.Zoom().ViewMin.X, view.Axes().Bottom.Minimum());  // the pan's end is kept
  EXPECT_EQ(editor.UndoSteps().Count(), 1);
}

TEST_F(BaseDrawingViewTest, ARulerFollowsADraggedCornerAndARightClickDeletesItOnRelease) {
  view.Options().RulersVisible = true;
  view.Options().RulerTool = true;
  // Clicks within 3 pixels snap to A and then C, so the ruler stores their names rather than
  // coordinates.
  Click(Px("A") + QPoint(1, -2));
  Click(Px("C") + QPoint(-3, 3));
  ASSERT_EQ(doc.Chart1Rulers->Count(), 1);
  EXPECT_EQ((*doc.Chart1Rulers)[0]->P1, "A");
  EXPECT_EQ((*doc.Chart1Rulers)[0]->P2, "C");

  view.Options().RulerTool = false;
  const QPoint oldA = Px("A");
  Press(Qt::LeftButton, oldA);
  Drag(Qt::LeftButton, oldA + QPoint(40, -40));
  Release(Qt::LeftButton, oldA + QPoint(40, -40));
  const QPoint newA = Px("A");  // after the refit
  QImage image = view.RenderToImage();
  // Counts ruler-green pixels in the 9 by 9 square around a point; after A is dragged, green shows
  // at new A and at C but none at (0, 0), where A was.
  auto greenAround = [&](QPoint at) { return CountColour(image, QRect(at - QPoint(4, 4), QSize(9, 9)), kGreenRgb); };
  EXPECT_GT(greenAround(newA), 4);
  EXPECT_GT(greenAround(Px("C")), 4);
  const QPoint oldAOnView = view.Axes().ToPixel(0, 0);
  EXPECT_EQ(greenAround(oldAOnView), 0);

  // A right click on the ruler: the press pans, the release deletes.
  const CPoint* a = doc.Points->FindByName("A");
  // The midpoint between A and (200, 500) lies on the ruler.
  const QPoint onRuler = view.Axes().ToPixel((a->X + 200) / 2, (a->Y + 500) / 2);
  Press(Qt::RightButton, onRuler);
  EXPECT_EQ(doc.Chart1Rulers->Count(), 1);
  // The right press leaves the ruler; the release deletes it, and then no green is drawn anywhere.
  Release(Qt::RightButton, onRuler);
  EXPECT_TRUE(doc.Chart1Rulers->IsEmpty());
  image = view.RenderToImage();
  EXPECT_EQ(CountColour(image, image.rect(), kGreenRgb), 0);
}

TEST_F(BaseDrawingViewTest, ZoomCommandsMoveTheFactorAndZoomAllRefits) {
  const double span = view.Axes().Bottom.Maximum() - view.Axes().Bottom.Minimum();
  // ZoomIn sets the factor to 1.2 and ZoomOut to 0.8; ZoomAll puts it back at 1.0 and restores the
  // span of the first fit.
  view.ZoomIn();
  EXPECT_DOUBLE_EQ(view.Zoom().ZoomFactor, 1.2);
  EXPECT_LT(view.Axes().Bottom.Maximum() - view.Axes().Bottom.Minimum(), span);
  view.ZoomOut();
  EXPECT_DOUBLE_EQ(view.Zoom().ZoomFactor, 0.8);
  view.ZoomAll();
  EXPECT_EQ(view.Zoom().ZoomFactor, 1.0);
  EXPECT_DOUBLE_EQ(view.Axes().Bottom.Maximum() - view.Axes().Bottom.Minimum(), span);
}

TEST_F(BaseDrawingViewTest, TheLShapedRoomIsOutlinedInLightRed) {
  const QImage image = view.RenderToImage();
  const QString path = QDir::current().absoluteFilePath(QStringLiteral("base_view_l_room.png"));
  EXPECT_TRUE(image.save(path));
  std::cout << "picture: " << path.toStdString() << "\n";

  const char* ring[] = {"A", "B", "C", "D", "E", "F"};
  // Checks three points along each of the six edges; the index wraps with % 6, so F joins back to
  // A.
  for (int i = 0; i < 6; ++i) {
    const QPoint a = Px(ring[i]);
    const QPoint b = Px(ring[(i + 1) % 6]);
    for (double t : {0.25, 0.5, 0.75}) {
      const QPoint at(qRound(a.x() + (b.x() - a.x()) * t), qRound(a.y() + (b.y() - a.y()) * t));
      EXPECT_TRUE(ColourNear(image, at, kOutlineRgb)) << ring[i] << " at " << t;
    }
  }
  // The colour is RGB (251, 99, 99), not the BGR value read as RGB.
  EXPECT_EQ(CountColour(image, image.rect(), 0x6363FB), 0);
  EXPECT_GT(CountColour(image, image.rect(), kOutlineRgb), 1000);
  // Inside the room white, outside white too (the white back wall).
  EXPECT_EQ(image.pixel(view.Axes().ToPixel(100, 100)) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(image.pixel(view.Axes().ToPixel(300, 450)) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
}  // namespace quodrel
