// The art view as the user works it: handles, moves, turns and panning through
// the view's own mouse messages, the art ruler, the mirrored view with its label,
// the equal scale, a picture of the view, and the cost of a handle drag on a large
// photograph.

#include "ui/views/art_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "art_fixture.h"
#include "time_limit.h"
#include "editor_fixture.h"
#include "art/ruler.h"
#include "drawing/drawing_options.h"
#include "drawing/view_interaction.h"
#include "model/ceiling_document.h"
#include "settings/materials.h"

namespace quodrel::test {
namespace {

// A host page whose turn and proportion buttons are plain flags: the view reads them through
// RotateDown and ProportionsDown, clears them through the Release calls, and each
// RefreshArtControls call adds one to refreshes.
class PageStandIn : public ArtViewHost {
 public:
  bool RotateDown() const override { return rotate; }
  void ReleaseRotate() override { rotate = false; }
  bool ProportionsDown() const override { return proportions; }
  void ReleaseProportions() override { proportions = false; }
  void RefreshArtControls() override { ++refreshes; }

  bool rotate = false;
  bool proportions = false;
  int refreshes = 0;
};

class ArtViewTest : public ::testing::Test {
 protected:
  // The view is shown and waited for until exposed before FitChart3, so the axes are fitted to the
  // real 820 by 620 widget.
  ArtViewTest() {
    doc.IsBuilt = true;
    doc.ResultContour = RectangleRoom();
    doc.Cutting.RaskroyUpVector = UpVector();
    doc.CurrentColor = std::make_unique<CColorFactura>();
    // Shows on screen at Px(50, 50) as QColor(0xFF, 0xF0, 0xE0), as ThePageAsAPicture checks.
    doc.CurrentColor->Color = 0xE0F0FF;
    doc.Images = std::make_unique<CImageArray>();
    // The host is set before the view is shown, so every mouse message reads the flags of page.
    view.SetHost(&page);
    view.resize(820, 620);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.FitChart3();
    doc.Modified = false;
  }
  CImageEdit* Add(double cx, double cy, double w, double h, QImage picture = Picture(40, 30)) {
    auto image = PlacedImage(cx, cy, w, h, std::move(picture));
    CImageEdit* raw = image.get();
    doc.Images->Add(std::move(image));
    return raw;
  }
  QPoint Px(double x, double y) const { return view.Axes().ToPixel(x, y); }
  QPoint HandlePx(const CImageEdit* image, int handle) const {
    return Px(image->Points[handle + 2].X, image->Points[handle + 2].Y);
  }
  void Press(Qt::MouseButton button, QPoint at) { QTest::mousePress(&view, button, {}, at); }
  void Release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(&view, button, {}, at); }
  void Click(QPoint at) {
    Press(Qt::LeftButton, at);
    Release(Qt::LeftButton, at);
  }
  // A move with the buttons held (none: a plain move).
  void MoveTo(QPoint to, Qt::MouseButtons buttons = Qt::LeftButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(to), view.mapToGlobal(QPointF(to)), Qt::NoButton, buttons, {});
    QApplication::sendEvent(&view, &move);
  }
  // Only the double-click event is sent, with no press or release around it, so the test sees what
  // the double click alone does.
  void DoubleClick(QPoint at) {
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(&view, &click);
  }
  void UseRuler() {
    view.Options().RulerTool = true;
    view.Options().RulersVisible = true;
  }
  // Zero when the document has no ruler array yet.
  int RulerCount() const { return doc.Rulers ? doc.Rulers->GetCount() : 0; }

  EditorFixture f;
  CeilingDocument& doc = f.doc;
  PageStandIn page;
  ArtView view{f.editor};
};

// 3 pixels off the bottom-right corner grabs the handle and resizes; the view does not pan.
TEST_F(ArtViewTest, APressThreePixelsFromAHandleResizesAndFourPixelsOffPans) {
  CImageEdit* image = Add(200, 150, 100, 60);
  view.ImageTool().Select(image);
  const QPoint corner = HandlePx(image, 2);  // bottom right
  Press(Qt::LeftButton, corner + QPoint(3, 3));
  EXPECT_TRUE(view.ImageTool().Resizing());
  EXPECT_FALSE(view.Panning());
  MoveTo(corner + QPoint(40, 20));
  Release(Qt::LeftButton, corner + QPoint(40, 20));
  EXPECT_GT(image->Width, 100);
  EXPECT_TRUE(doc.Modified);

  const QPoint moved = HandlePx(image, 2);
  const int before = page.refreshes;
  // 4 pixels off the moved corner is outside both the handle and the image: the selection is
  // cleared, the page is told to refresh its controls, and the press pans.
  Press(Qt::LeftButton, moved + QPoint(4, 4));
  EXPECT_FALSE(view.ImageTool().Resizing());
  EXPECT_EQ(view.ImageTool().Selected(), nullptr);
  EXPECT_TRUE(view.Panning());
  EXPECT_GT(page.refreshes, before);
  const double minBefore = view.Axes().Bottom.Minimum();
  // Dragging 60 pixels right moves the view left over the model, so the bottom axis minimum falls.
  MoveTo(moved + QPoint(60, 4));
  Release(Qt::LeftButton, moved + QPoint(60, 4));
  EXPECT_FALSE(view.Panning());
  EXPECT_LT(view.Axes().Bottom.Minimum(), minBefore);
}

TEST_F(ArtViewTest, APressInTwoImagesDragsTheLaterInWholeCentimetres) {
  const CImageEdit* below = Add(150, 150, 100, 60);
  CImageEdit* above = Add(200, 150, 100, 60);
  const CFloatPoint belowAt = below->GetPosition();
  const CFloatPoint start = above->GetPosition();
  const QPoint press = Px(175, 150);
  Press(Qt::LeftButton, press);
  EXPECT_EQ(view.ImageTool().Selected(), above);
  EXPECT_FALSE(view.Panning());
  // 11 pixels up raises model y, so both offsets come out positive, each a whole number of units.
  MoveTo(press + QPoint(37, -11));
  Release(Qt::LeftButton, press + QPoint(37, -11));
  const double dx = above->GetPosition().X - start.X;
  const double dy = above->GetPosition().Y - start.Y;
  EXPECT_GT(dx, 0);
  EXPECT_GT(dy, 0);
  EXPECT_EQ(dx, std::trunc(dx));
  EXPECT_EQ(dy, std::trunc(dy));
  EXPECT_EQ(below->GetPosition().X, belowAt.X);
  EXPECT_TRUE(doc.Modified);
}

TEST_F(ArtViewTest, TheTurnButtonTurnsTheSelectedAndARightPressEndsTheTurnAndPans) {
  CImageEdit* selected = Add(100, 150, 60, 40);
  const CImageEdit* other = Add(300, 150, 60, 40);
  view.ImageTool().Select(selected);
  // Stands in for the turn button being down.
  page.rotate = true;
  Press(Qt::LeftButton, Px(300, 150));
  EXPECT_TRUE(view.ImageTool().Rotating());
  EXPECT_EQ(view.ImageTool().Selected(), selected);
  MoveTo(Px(300, 250));
  EXPECT_NE(selected->Angle, 0);
  EXPECT_EQ(other->Angle, 0);

  // A right press ends the turn, clears the page's turn button through ReleaseRotate and starts a
  // pan; releasing both buttons ends the pan.
  Press(Qt::RightButton, Px(300, 250));
  EXPECT_FALSE(view.ImageTool().Rotating());
  EXPECT_FALSE(page.rotate);
  EXPECT_TRUE(view.Panning());
  Release(Qt::RightButton, Px(300, 250));
  Release(Qt::LeftButton, Px(300, 250));
  EXPECT_FALSE(view.Panning());
}

// A double click selects nothing, does not pan and sets no ruler end; the image centred at 200 and
// 100 wide keeps its position X of 150.
TEST_F(ArtViewTest, ADoubleClickDoesNothing) {
  const CImageEdit* image = Add(200, 150, 100, 60);
  DoubleClick(Px(200, 150));
  EXPECT_EQ(view.ImageTool().Selected(), nullptr);
  EXPECT_FALSE(view.Panning());
  UseRuler();
  DoubleClick(Px(0, 0));
  EXPECT_FALSE(view.Interaction().RulerHasFirst);
  EXPECT_EQ(image->GetPosition().X, 150);
}

TEST_F(ArtViewTest, TheViewIsMirroredWhenExactlyOneMirrorIsOnAndTheLabelFollowsItsButton) {
  // Left axis inverted exactly when one of the two mirrors is on; the bottom axis follows the
  // document's mirror only; the label's key and colour follow the view mirror only.
  const struct {
    bool baseMirror, viewMirror, leftInverted;
    const char* key;
    QColor colour;
  } states[] = {
      {false, false, false, "IDS_479", QColor(255, 0, 0)},
      {false, true, true, "IDS_478", QColor(0, 0, 255)},
      {true, false, true, "IDS_479", QColor(255, 0, 0)},
      {true, true, false, "IDS_478", QColor(0, 0, 255)},
  };
  for (const auto& s : states) {
    doc.Inverted = s.baseMirror;
    view.ShowViewMirror(s.viewMirror);
    EXPECT_EQ(view.Axes().Left.Inverted(), s.leftInverted) << s.baseMirror << s.viewMirror;
    EXPECT_EQ(view.Axes().Bottom.Inverted(), s.baseMirror);
    const QLabel* label = view.ViewLabel();
    EXPECT_EQ(label->objectName(), QStringLiteral("LViewChartArt"));
    EXPECT_EQ(label->property("quodrelTextKey").toString(), QString::fromLatin1(s.key));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), s.colour);
  }
  // A text given with the mirror replaces the label's text; shown without one, the label goes back
  // to its default text.
  view.ShowViewMirror(true, QStringLiteral("Attention: face side"));
  EXPECT_EQ(view.ViewLabel()->text(), QStringLiteral("Attention: face side"));
  view.ShowViewMirror(false);
  EXPECT_EQ(view.ViewLabel()->text(), QStringLiteral("Внимание: это вид картинки с обратной стороны потолка"));
}

// Both clicks land within 2 pixels of model point (400, 300) and snap to it, so the second end
// equals the first: no ruler is added and the first end is dropped.
TEST_F(ArtViewTest, ClicksThatSnapToOnePointAddNoRulerAndTheRubberBandChangesNothing) {
  UseRuler();
  const QPoint c = Px(400, 300);
  Click(c + QPoint(-2, 1));
  EXPECT_TRUE(view.Interaction().RulerHasFirst);
  // A plain move with a first end set tracks the pointer for the rubber band and leaves the
  // document unmodified.
  MoveTo(Px(200, 100), Qt::NoButton);
  EXPECT_EQ(view.Interaction().RulerMouseX, Px(200, 100).x());
  EXPECT_FALSE(doc.Modified);
  Click(c + QPoint(1, -2));
  EXPECT_EQ(RulerCount(), 0);
  EXPECT_FALSE(view.Interaction().RulerHasFirst);
  EXPECT_FALSE(doc.Modified);

  // A snapped first end and a free second end make a ruler.
  Click(Px(0, 0) + QPoint(2, 2));
  const QPoint free = Px(150, 120);
  const QPointF at = view.Axes().ToModel(free.x(), free.y());
  Click(free);
  ASSERT_EQ(RulerCount(), 1);
  const CRuler& r = *doc.Rulers->First();
  EXPECT_EQ(r.X1, 0);
  EXPECT_EQ(r.Y1, 0);
  EXPECT_EQ(r.X2, at.x());
  EXPECT_EQ(r.Y2, at.y());
  EXPECT_TRUE(doc.Modified);
}

TEST_F(ArtViewTest, TheSecondEndSnapsToAnImageHandleOrSquareOntoAWall) {
  UseRuler();
  const CImageEdit* image = Add(200, 150, 100, 60);
  view.ImageTool().Select(image);
  const QPoint first = Px(100, 100);
  const QPointF firstAt = view.Axes().ToModel(first.x(), first.y());
  Click(first);
  // 2 pixels off handle 1, top right, snaps the second end to Points[3].
  Click(HandlePx(image, 1) + QPoint(2, -2));  // top right
  ASSERT_EQ(RulerCount(), 1);
  EXPECT_EQ(doc.Rulers->Last()->X2, image->Points[3].X);
  EXPECT_EQ(doc.Rulers->Last()->Y2, image->Points[3].Y);

  Click(first);
  // 3 pixels inside the right wall at x 400: the second end lands on the wall with the first end's
  // y, square onto the wall.
  Click(Px(400, 220) + QPoint(-3, 0));  // near the right wall, away from its corners
  ASSERT_EQ(RulerCount(), 2);
  EXPECT_DOUBLE_EQ(doc.Rulers->Last()->X2, 400);
  EXPECT_NEAR(doc.Rulers->Last()->Y2, firstAt.y(), 1e-9);
}

// Both rulers pass through (200, 50); a right press and release there removes only the one added
// first, leaving the one that starts at x 100.
TEST_F(ArtViewTest, ARightReleaseRemovesOnlyTheFirstOfTwoOverlappingRulers) {
  doc.Rulers = std::make_unique<CRullerArray>();
  doc.Rulers->AddRuler(CFloatPoint(0, 50), CFloatPoint(400, 50), UpVector());
  doc.Rulers->AddRuler(CFloatPoint(100, 50), CFloatPoint(300, 50), UpVector());
  const QPoint at = Px(200, 50);
  Press(Qt::RightButton, at);
  Release(Qt::RightButton, at);
  ASSERT_EQ(RulerCount(), 1);
  EXPECT_EQ(doc.Rulers->First()->X1, 100);
  EXPECT_TRUE(doc.Modified);
  // Off every ruler: nothing goes.
  Press(Qt::RightButton, Px(200, 200));
  Release(Qt::RightButton, Px(200, 200));
  EXPECT_EQ(RulerCount(), 1);
}

TEST_F(ArtViewTest, BothAxesKeepOneScaleAfterAFitAZoomAndAResize) {
  // Model units per pixel: an axis's value span over its pixel span; equal scale means the two
  // axes' ratio is within 1 percent of one.
  const auto unitsPerPixel = [this](const ChartAxis& axis) {
    return (axis.Maximum() - axis.Minimum()) / (axis.EndPos() - axis.StartPos());
  };
  const auto expectEqual = [&](const char* when) {
    const double ux = unitsPerPixel(view.Axes().Bottom);
    const double uy = unitsPerPixel(view.Axes().Left);
    EXPECT_NEAR(ux / uy, 1, 0.01) << when;
  };
  expectEqual("fit");
  // The ceiling's box with its margins stays in view.
  EXPECT_LE(view.Axes().Bottom.Minimum(), -6);
  EXPECT_GE(view.Axes().Left.Maximum(), 304.5);
  const double span = view.Axes().Bottom.Maximum() - view.Axes().Bottom.Minimum();
  // 105 percent shrinks the shown span to 100 / 105 of what it was.
  view.ZoomPercent(105);
  expectEqual("zoom in");
  EXPECT_NEAR(view.Axes().Bottom.Maximum() - view.Axes().Bottom.Minimum(), span * 100 / 105, 1e-6);
  view.resize(500, 620);
  expectEqual("narrower");
  view.resize(900, 300);
  expectEqual("lower");
}

TEST_F(ArtViewTest, ThePageAsAPicture) {
  Add(130, 170, 160, 120, Picture(160, 120, QColor(30, 120, 200)));
  CImageEdit* selected = Add(290, 120, 120, 90, Picture(120, 90, QColor(220, 60, 40)));
  // Anchors the selected image to the wall at x 400, with its offset as the distance from the
  // image's centre to that wall.
  selected->AnchorPoint1 = CFloatPoint(400, selected->GetCentre().Y);
  selected->Offset1 = 400 - selected->GetCentre().X;
  view.ImageTool().Select(selected);
  doc.Rulers = std::make_unique<CRullerArray>();
  doc.Rulers->AddRuler(CFloatPoint(0, 20), CFloatPoint(400, 20), UpVector());
  view.Options().RulersVisible = true;
  view.Options().GridVisible = true;
  view.ShowViewMirror(false);
  const QImage picture = view.grab().toImage();
  // For a look when QUODREL_SHOTS names a folder.
  if (const QString folder = qEnvironmentVariable("QUODREL_SHOTS"); !folder.isEmpty())
    EXPECT_TRUE(picture.save(folder + QStringLiteral("/art_view_page.png")));
  // The label in red at the top, the film around the images.
  bool red = false;
  // Searches the top 400 by 20 pixels for any strongly red pixel (red above 200, green below 80).
  for (int x = 0; x < 400 && !red; ++x)
    for (int y = 0; y < 20 && !red; ++y)
      red = picture.pixelColor(x, y).red() > 200 && picture.pixelColor(x, y).green() < 80;
  EXPECT_TRUE(red);
  EXPECT_EQ(picture.pixelColor(Px(50, 50)), QColor(0xFF, 0xF0, 0xE0));
}

// A photograph of 10,000 x 10,000 pixels with its working copy, as the loader
// leaves it.
std::unique_ptr<CImageEdit> Photograph(double cx, double cy, double w, double h) {
  // A 10,000 by 10,000 RGB888 original beside a 640 by 640 working copy in WorkImage.
  QImage picture(10000, 10000, QImage::Format_RGB888);
  picture.fill(QColor(90, 140, 60));
  QImage work(640, 640, QImage::Format_RGB32);
  work.fill(QColor(90, 140, 60));
  auto image = PlacedImage(cx, cy, w, h, std::move(picture));
  image->WorkImage = std::move(work);
  return image;
}

// Each move of a handle drag on a large photograph resizes the image at once (and
// refreshes its anchors and the view); the drag ends well within a hang's budget.
// How long a move takes is measured by BM_ArtHandleDragMove in bench/.
TEST_F(ArtViewTest, EachMoveOfAHandleDragOnALargePhotographResizesTheImage) {
  auto photo = Photograph(200, 150, 240, 180);
  const CImageEdit* image = photo.get();
  doc.Images->Add(std::move(photo));
  view.ImageTool().Select(image);
  const QPoint corner = HandlePx(image, 2);
  Press(Qt::LeftButton, corner);
  ASSERT_TRUE(view.ImageTool().Resizing());
  QElapsedTimer timer;
  timer.start();
  double width = image->Width;
  // Twenty moves of 3 by 2 pixels each; each must widen the image before it returns, not after the
  // drag ends.
  for (int step = 1; step <= 20; ++step) {
    MoveTo(corner + QPoint(step * 3, step * 2));  // resize, anchors and a repaint at once
    EXPECT_GT(image->Width, width) << "move " << step;
    width = image->Width;
  }
  Release(Qt::LeftButton, corner + QPoint(60, 40));
  EXPECT_GT(image->Width, 240);
  // The whole drag, from press to release, stays within HangBudget.
  EXPECT_LT(timer.elapsed(), HangBudget().count());
}

}  // namespace
}  // namespace quodrel::test
