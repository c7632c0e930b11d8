// The art images follow every cutting layout: they turn with the drawing and keep
// their distances to the sides they are anchored to.

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

#include "art/art_renderer.h"
#include "art/image_edit.h"
#include "editor_fixture.h"
#include "model/layout_commands.h"
#include "settings/materials.h"

namespace quodrel::test {
namespace {

std::unique_ptr<CPointArray> RectangleRoom() {
  auto room = std::make_unique<CPointArray>();
  room->AddPoint("A", 0, 0);
  room->AddPoint("B", 0, 300);
  room->AddPoint("C", 400, 300);
  room->AddPoint("D", 400, 0);
  return room;
}

class ArtLayout : public ::testing::Test, public EditorFixture {
 protected:
  ArtLayout() {
    doc.Points = RectangleRoom();
    doc.DopFormsContour = RectangleRoom();
    doc.ResultContour = std::make_unique<CPointArray>(doc.DopFormsContour.get());
    doc.IsBuilt = true;
    doc.CurrentMaterial = std::make_unique<CMaterial>();
    doc.CurrentMaterial->Width = 500;
  }

  // A 100 x 50 image centred at (150, 100) under the layout as it stands, its top-left
  // quarter blue and the rest red, anchored to AB and BC.
  CImageEdit* Place() {
    auto* image = new CImageEdit;
    image->Width = 100;
    image->Height = 50;
    image->Points[0] = doc.Cutting.RaskroyUpVector;
    image->MoveTo(100, 125, false, false);
    image->Image = QImage(100, 50, QImage::Format_RGB888);
    image->Image.fill(Qt::red);
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 50; ++x) image->Image.setPixel(x, y, qRgb(0, 0, 255));
    image->AnchorSide1 = "AB";
    image->AnchorSide2 = "BC";
    image->CalcAnchorOffsets(*doc.ResultContour);
    doc.Images->Add(image);
    return image;
  }

  // The colour the art renderer gives the model point, on a bitmap of the result
  // contour's box at one pixel per centimetre.
  QRgb Probe(double x, double y) const {
    CFloatPoint min, max;
    doc.ResultContour->BoundingBox(min, max);
    QImage target(static_cast<int>(std::lround(max.X - min.X)), static_cast<int>(std::lround(max.Y - min.Y)),
                  QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    DrawArtImages(painter, min, max, ArtSceneOf(doc));
    painter.end();
    return target.pixel(MapArtPoint(x, y, target.width(), target.height(), min, max));
  }
};

TEST_F(ArtLayout, ImagesTurnWithTheLayoutAndKeepTheirOffsets) {
  // Along BC the layout leaves the room as it is: the image is placed there.
  doc.LineRaskroy = "BC";
  ASSERT_TRUE(MakeLayout(editor, 4).Layout.Done);
  ASSERT_EQ(doc.ResultContour->FindByName("B")->X, 0);
  CImageEdit* image = Place();
  ASSERT_EQ(image->Offset1, 150);
  ASSERT_EQ(image->Offset2, 200);
  ASSERT_EQ(Probe(125, 112), qRgb(0, 0, 255));

  const struct {
    const char* side;
    int placement;
    double turn;
  } layouts[] = {{"AB", 1, 90}, {"AB", 2, 180}, {"CD", 1, -90}, {"DA", 1, 180}, {"BC", 2, 90}, {"BC", 1, 0}};
  for (const auto& l : layouts) {
    ChangeLayoutChoices(editor, 4, [&](LayoutChoices& c) {
      c.LineRaskroy = l.side;
      c.PlacementType = l.placement;
    });
    const std::string what = std::string(l.side) + " type " + std::to_string(l.placement);
    ASSERT_TRUE(doc.Cutting.IsRaskroyDone) << what;
    EXPECT_NEAR(std::remainder(image->BaseAngle - l.turn, 360), 0, 1e-9) << what;
    // The ceiling and the image turned alike: corner B and the centre.
    CFloatPoint b(0, 300), centre(150, 100), blue(125, 112), red(175, 88);
    for (CFloatPoint* p : {&b, &centre, &blue, &red}) p->Rotate(l.turn, false);
    EXPECT_NEAR(doc.ResultContour->FindByName("B")->X, b.X, 1e-6) << what;
    EXPECT_NEAR(doc.ResultContour->FindByName("B")->Y, b.Y, 1e-6) << what;
    EXPECT_NEAR(image->Center.X, centre.X, 1e-6) << what;
    EXPECT_NEAR(image->Center.Y, centre.Y, 1e-6) << what;
    EXPECT_NEAR(image->Offset1, 150, 1e-6) << what;
    EXPECT_NEAR(image->Offset2, 200, 1e-6) << what;
    EXPECT_EQ(Probe(blue.X, blue.Y), qRgb(0, 0, 255)) << what;
    EXPECT_EQ(Probe(red.X, red.Y), qRgb(255, 0, 0)) << what;
  }
}

}  // namespace
}  // namespace quodrel::test
