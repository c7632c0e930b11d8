#pragma once
// The shown main window on its art tab over the 400 x 300 room, with no images yet,
// the art ribbon's buttons and edits found by their names, and the mouse on the art
// view.

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QTest>

#include <memory>

#include "art_fixture.h"
#include "built_room_fixture.h"
#include "art/image_edit.h"
#include "ui/pages/shapes_page.h"
#include "ui/views/art_view.h"

namespace quodrel::test {

class ArtTabFixture : public BuiltRoomFixture {
 protected:
  void SetUp() override {
    BuiltRoomFixture::SetUp();
    w_ = StartActive();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
    CeilingDocument& doc = Doc(*w_);
    doc.ResultContour = RectangleRoom();
    doc.Cutting.RaskroyUpVector = UpVector();
    doc.Images = std::make_unique<CImageArray>();
    w_->PageOf<ShapesPage>().RefillCornerCombos();
    w_->Ribbon()->SetActiveTab(kPageArt);
    w_->Pages()->setCurrentIndex(kPageArt);
    view_ = w_->findChild<ArtView*>(QStringLiteral("ChartArt"));
    ASSERT_NE(view_, nullptr);
  }

  // An image of the picture placed with its centre at (cx, cy), w x h cm.
  CImageEdit* Add(double cx, double cy, double w, double h, QImage picture = {}) {
    CImageEdit* image = PlacedImage(cx, cy, w, h, std::move(picture)).release();
    Doc(*w_).Images->Add(image);
    return image;
  }
  QAction& Button(const char* name) { return w_->Ribbon()->RequireAction(QString::fromLatin1(name)); }
  QDoubleSpinBox& Spin(const char* name) { return w_->Ribbon()->Require<QDoubleSpinBox>(QString::fromLatin1(name)); }

  // The mouse on the art view, at pixels.
  QPoint Px(double x, double y) const { return view_->Axes().ToPixel(x, y); }
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mousePress(view_, button, {}, at); }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseRelease(view_, button, {}, at); }
  void Click(QPoint at) {
    Press(at);
    Release(at);
  }
  void MoveTo(QPoint to, Qt::MouseButtons buttons = Qt::LeftButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(to), view_->mapToGlobal(QPointF(to)), Qt::NoButton, buttons, {});
    QApplication::sendEvent(view_, &move);
  }

  std::unique_ptr<TfmMain> w_;
  ArtView* view_ = nullptr;
};

}  // namespace quodrel::test
