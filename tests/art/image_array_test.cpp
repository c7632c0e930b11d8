// The list of art images: layers, picking, size searches, the film stretch and the
// union of the footprints.

#include <gtest/gtest.h>

#include "art/image_edit.h"
#include "art/image_layers.h"
#include "art_fixture.h"
#include "geometry/clip_polygon.h"
#include "geometry/float_point_array.h"
#include "geometry/list_item_moves.h"
#include "geometry/shared_functions.h"

namespace quodrel::test {
namespace {

// Three overlapping images A, B, C in this order.
class ArtLayers : public ::testing::Test {
 protected:
  // A is added first and C last; the picking test finds C at (115, 100), so the last image in the
  // list is the top layer. The images cover x 50..150, 60..160 and 70..170, all with y 75..125.
  ArtLayers() {
    a_ = Add(100, 100);
    b_ = Add(110, 100);
    c_ = Add(120, 100);
  }
  // The list takes the released pointer; the fixture keeps a copy only to compare identities in
  // Order().
  CImageEdit* Add(double cx, double cy) {
    CImageEdit* image = PlacedImage(cx, cy, 100, 50).release();
    images_.Add(image);
    return image;
  }
  // Gives the layers from bottom to top, in list order.
  std::vector<CImageEdit*> Order() const { return {images_.begin(), images_.end()}; }

  CImageArray images_;
  CImageEdit *a_, *b_, *c_;
};

TEST_F(ArtLayers, TheTopMostImageIsPickedAndOneLayerDownChangesThat) {
  EXPECT_EQ(images_.FindImageAt(115, 100), c_);
  EXPECT_EQ(images_.FindImageAt(55, 100), a_);  // only A reaches there
  EXPECT_EQ(images_.FindImageAt(500, 100), nullptr);

  // C and B swap places. Because C has not reached index 0, the down state stays unset, while up
  // becomes possible.
  const LayerButtons down = ImageLayerDown(images_, c_);
  EXPECT_EQ(Order(), (std::vector<CImageEdit*>{a_, c_, b_}));
  EXPECT_EQ(images_.FindImageAt(115, 100), b_);
  EXPECT_FALSE(down.DownEnabled.has_value());  // C is not at the bottom yet
  EXPECT_EQ(down.UpEnabled, true);

  // Once at the bottom, the down button goes off.
  EXPECT_EQ(ImageLayerDown(images_, c_).DownEnabled, false);
  // The second step down takes C to index 0, so the down button is switched off.
  EXPECT_EQ(Order(), (std::vector<CImageEdit*>{c_, a_, b_}));
  // A third step at index 0 leaves the order as it is.
  ImageLayerDown(images_, c_);
  EXPECT_EQ(Order(), (std::vector<CImageEdit*>{c_, a_, b_}));
}

TEST_F(ArtLayers, OneLayerUpOnTheTopImageChangesNothingAndEnablesDown) {
  // C is already last, so nothing moves. Down is reported as possible, and up stays unset.
  const LayerButtons top = ImageLayerUp(images_, c_);
  EXPECT_EQ(Order(), (std::vector<CImageEdit*>{a_, b_, c_}));
  EXPECT_EQ(top.DownEnabled, true);
  EXPECT_FALSE(top.UpEnabled.has_value());

  const LayerButtons up = ImageLayerUp(images_, b_);
  EXPECT_EQ(Order(), (std::vector<CImageEdit*>{a_, c_, b_}));
  EXPECT_EQ(up.UpEnabled, false);  // B is now on top

  // No selection, or an image of another list: nothing moves, no button changes.
  CImageEdit stranger;
  // Neither a null selection nor an image outside the list has an index in it, as the checks after
  // the loop confirm.
  const CImageEdit* const strangers[] = {nullptr, &stranger};
  for (const CImageEdit* selected : strangers) {
    const LayerButtons none = ImageLayerUp(images_, selected);
    EXPECT_FALSE(none.DownEnabled.has_value());
    EXPECT_EQ(Order(), (std::vector<CImageEdit*>{a_, c_, b_}));
  }
  EXPECT_EQ(images_.IndexOfImage(&stranger), -1);
  EXPECT_EQ(images_.IndexOfImage(nullptr), -1);
}

TEST(ListItemMoves, DoNothingAtTheEndsAndOutsideTheList) {
  CFloatPointArray list;
  // Each point is named after its index, so order() spells the list order.
  for (int i = 0; i < 3; ++i) list.AddPoint(i, 0, std::to_string(i), false);
  const auto order = [&] {
    std::string s;
    for (const CFloatPoint* p : list) s += p->Name;
    return s;
  };
  // Up on the last index and down on the first are no-ops, as are the indexes -1 and 3, which lie
  // outside the list.
  MoveListItemUp(list, 2);
  MoveListItemDown(list, 0);
  MoveListItemUp(list, -1);
  MoveListItemDown(list, -1);
  MoveListItemDown(list, 3);
  EXPECT_EQ(order(), "012");
  // Up moves item 0 one place toward the end ("012" becomes "102"). Down moves item 2 one place
  // toward the start ("102" becomes "120").
  MoveListItemUp(list, 0);
  EXPECT_EQ(order(), "102");
  MoveListItemDown(list, 2);
  EXPECT_EQ(order(), "120");
  CFloatPointArray empty;
  MoveListItemUp(empty, 0);
  MoveListItemDown(empty, 0);
}

TEST(ArtImageList, SizeSearchesOverTheFullPictures) {
  CImageArray images;
  // The searches look only at the full pictures. By area, 800 x 600 (480000 px) would be the
  // largest, yet index 2, the widest picture, is expected.
  for (QSize size : {QSize(800, 600), QSize(400, 900), QSize(1000, 400)}) {
    CImageEdit* image = PlacedImage(0, 0, 10, 10, Picture(size.width(), size.height())).release();
    image->WorkImage = QImage(1, 1, QImage::Format_RGB32);  // not looked at
    images.Add(image);
  }
  int w = 0, h = 0;
  EXPECT_EQ(images.FindSmallestImage(w, h), 1);
  EXPECT_EQ(QSize(w, h), QSize(400, 900));
  EXPECT_EQ(images.FindLargestImage(w, h), 2);
  EXPECT_EQ(QSize(w, h), QSize(1000, 400));

  // Ties keep the earlier image.
  images.Add(PlacedImage(0, 0, 10, 10, Picture(1000, 400)).release());
  images.Add(PlacedImage(0, 0, 10, 10, Picture(900, 400)).release());
  EXPECT_EQ(images.FindLargestImage(w, h), 2);
  EXPECT_EQ(images.FindSmallestImage(w, h), 1);

  // An empty list gives -1 and sets both sizes to zero.
  CImageArray none;
  EXPECT_EQ(none.FindLargestImage(w, h), -1);
  EXPECT_EQ(QSize(w, h), QSize(0, 0));
  EXPECT_EQ(none.FindSmallestImage(w, h), -1);
}

TEST(ArtImageList, StretchAndBackRestoresCornersBoxSizeAndOffsets) {
  auto room = RectangleRoom();
  CImageArray images;
  CImageEdit* image = PlacedImage(150, 100, 100, 50).release();
  images.Add(image);
  image->SetAngle(30, true);
  image->AnchorSide1 = "AB";
  ASSERT_TRUE(image->CalcAnchorOffsets(*room));
  // The copy keeps the corners, the size and Offset1 as they were, so the stretch and its undo can
  // be compared against them.
  const CImageEdit before(*image);

  // With the last flag false, X is divided by 1.07 and Y by 1.05. The anchor point (0, 100) moves
  // to (0, 100 / 1.05), and Offset1 is then measured again from the moved centre.
  images.ApplyShrink(0.07, 0.05, 0, false);
  EXPECT_NEAR(image->Points[2].X, before.Points[2].X / 1.07, 1e-9);
  EXPECT_NEAR(image->Points[10].Y, before.Points[10].Y / 1.05, 1e-9);
  EXPECT_NEAR(image->AnchorPoint1.Y, 100 / 1.05, 1e-9);
  EXPECT_NEAR(image->Offset1,
              Distance(image->AnchorPoint1.X, image->AnchorPoint1.Y, image->GetCentre().X, image->GetCentre().Y), 1e-9);
  EXPECT_LT(image->Width, before.Width);
  EXPECT_EQ(image->Center.X, before.Center.X);  // centre and position stay
  EXPECT_EQ(image->PosX, before.PosX);

  // With the flag true, the same factors multiply back. Indexes 2..11 cover the four corners and
  // the box in Points[10] and Points[11].
  images.ApplyShrink(0.07, 0.05, 0, true);
  for (int i = 2; i <= 11; ++i) {
    EXPECT_NEAR(image->Points[i].X, before.Points[i].X, 1e-9) << i;
    EXPECT_NEAR(image->Points[i].Y, before.Points[i].Y, 1e-9) << i;
  }
  EXPECT_NEAR(image->Width, before.Width, 1e-9);
  EXPECT_NEAR(image->Height, before.Height, 1e-9);
  EXPECT_NEAR(image->Offset1, before.Offset1, 1e-9);
}

TEST(ArtImageList, FootprintsFollowTheCornersAndUnite) {
  CImageArray images;
  ClipPolygon united;
  // An empty list still succeeds, with a union that has no contours.
  EXPECT_TRUE(images.GetFootprintUnion(united));
  EXPECT_EQ(united.ContourCount, 0);

  images.Add(PlacedImage(50, 50, 100, 100).release());    // 0..100 x 0..100
  images.Add(PlacedImage(100, 100, 100, 100).release());  // 50..150 x 50..150
  images.Add(PlacedImage(400, 400, 20, 20).release());    // apart
  images.GetItem(2)->SetAngle(45, true);
  ClipPolygon one;
  images.GetFootprint(2, one);
  ASSERT_EQ(one.ContourCount, 1);
  ASSERT_EQ(one.Contours[0].VertexCount, 4);
  // The footprint's vertices are the turned corners Points[2] to Points[5], taken in order.
  EXPECT_NEAR(one.Contours[0].Vertices[0].X, images.GetItem(2)->Points[2].X, 1e-12);
  EXPECT_NEAR(one.Contours[0].Vertices[2].Y, images.GetItem(2)->Points[4].Y, 1e-12);

  ASSERT_TRUE(images.GetFootprintUnion(united));
  double area = 0;
  for (int c = 0; c < united.ContourCount; ++c) {
    CFloatPointArray ring;
    for (const ClipVertex& v : united.Contours[c].Vertices) ring.AddPoint(v.X, v.Y, "", false);
    // Area(false) is taken by absolute value because its sign follows the ring's direction; hole
    // contours subtract.
    area += united.HoleFlags[c] ? -std::fabs(ring.Area(false)) : std::fabs(ring.Area(false));
  }
  EXPECT_EQ(united.ContourCount, 2);
  // The first two squares overlap in 50 x 50 = 2500 and merge into one contour. The turned 20 x 20
  // square lies apart and keeps its 400, which makes 17900 over 2 contours.
  EXPECT_NEAR(area, 10000 + 10000 - 2500 + 400, 1e-6);
}

TEST(ArtImageList, RemovingFreesOnlyImagesOfTheList) {
  CImageArray images;
  CImageEdit* first = PlacedImage(0, 0, 10, 10, Picture(4, 4)).release();
  images.Add(first);
  images.Add(PlacedImage(0, 0, 10, 10).release());
  CImageEdit stranger;
  // An image outside the list is ignored, and the count stays 2.
  images.RemoveImage(&stranger);
  EXPECT_EQ(images.Count(), 2);
  images.RemoveImage(first);
  EXPECT_EQ(images.Count(), 1);
  images.DeleteAll();
  EXPECT_TRUE(images.IsEmpty());
}

}  // namespace
}  // namespace quodrel::test
