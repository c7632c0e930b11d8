#pragma once
// The shown main window on its art tab over the 400 x 300 room, with no images yet,
// and the art ribbon's buttons and edits found by their names.

#include <QAction>
#include <QDoubleSpinBox>
#include <QTest>

#include <memory>

#include "art_fixture.h"
#include "built_room_fixture.h"
#include "art/image_edit.h"
#include "ui/pages/shapes_page.h"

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
  }

  // An image of the picture placed with its centre at (cx, cy), w x h cm.
  CImageEdit* Add(double cx, double cy, double w, double h, QImage picture = {}) {
    CImageEdit* image = PlacedImage(cx, cy, w, h, std::move(picture)).release();
    Doc(*w_).Images->Add(image);
    return image;
  }
  QAction& Button(const char* name) { return w_->Ribbon()->RequireAction(QString::fromLatin1(name)); }
  QDoubleSpinBox& Spin(const char* name) { return w_->Ribbon()->Require<QDoubleSpinBox>(QString::fromLatin1(name)); }

  std::unique_ptr<TfmMain> w_;
};

}  // namespace quodrel::test
