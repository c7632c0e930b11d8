// The art page's commands on the document's images: loading a picture at the
// view's scale, copies, moves and deletion, the size and centre edits, the
// proportion button and what the ribbon shows for the selection.

#include <QFile>
#include <gtest/gtest.h>

#include "art_fixture.h"
#include "art/image_edit.h"
#include "editor_fixture.h"
#include "model/art_commands.h"
#include "model/art_controls.h"
#include "model/art_edits.h"
#include "platform/chart_axes.h"

namespace quodrel::test {
namespace {

// Each test starts with the rectangle room as the result contour and an empty image list, so every
// image count below starts at zero.
class ArtCommands : public ::testing::Test, public EditorFixture {
 protected:
  ArtCommands() {
    doc.ResultContour = RectangleRoom();
    doc.Cutting.RaskroyUpVector = UpVector();
    doc.Images = std::make_unique<CImageArray>();
    // Two pixels per centimetre on both axes over the room.
    axes_.SetMarginPercent(0);
    // With no margin, the 400 cm bottom axis and the 300 cm left axis fill the widget, so a 200 px
    // picture becomes 100 cm.
    axes_.SetSize(801, 601);
    axes_.Bottom.SetMinMax(0, 400);
    axes_.Left.SetMinMax(0, 300);
  }

  CImageEdit* Add(double cx, double cy, double w, double h, QImage picture = {}) {
    // Released from its unique_ptr and handed to the document's list, so the returned pointer is
    // only borrowed.
    CImageEdit* image = PlacedImage(cx, cy, w, h, std::move(picture)).release();
    doc.Images->Add(image);
    return image;
  }

  // The axes stand for the view's scale in LoadArtImage; files_ writes the pictures that the loads
  // read.
  ChartAxes axes_;
  PictureFiles files_;
};

TEST_F(ArtCommands, LoadedPictureIsSizedAtTheViewsScaleCentredFlippedAnchoredAndOnTop) {
  Add(100, 100, 20, 20);
  // Top half red, bottom half blue.
  QImage picture = Picture(200, 100, Qt::red);
  // Only rows 50 to 99 turn blue, so blue at (0, 0) in the stored image shows that the load
  // reversed the rows.
  for (int y = 50; y < 100; ++y)
    for (int x = 0; x < 200; ++x) picture.setPixelColor(x, y, Qt::blue);
  const ArtLoadResult small = LoadArtImage(doc, files_.Write("small.bmp", picture), axes_);
  ASSERT_NE(small.Image, nullptr);
  EXPECT_FALSE(small.Unreadable);
  // The new image goes last in the list, which is the top layer.
  EXPECT_EQ(doc.Images->Last(), small.Image);
  // Smaller than the box on the view: placed at its pixel size, 2 px per cm.
  EXPECT_NEAR(small.Image->Width, 100, 1e-9);
  EXPECT_NEAR(small.Image->Height, 50, 1e-9);
  // Centred on the room's box at (200, 150); anchored to AB, Offset1 follows the centre's X of
  // 200.
  EXPECT_NEAR(small.Image->GetCentre().X, 200, 1e-9);
  EXPECT_NEAR(small.Image->GetCentre().Y, 150, 1e-9);
  EXPECT_EQ(small.Image->Image.pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_FALSE(small.Image->Mirrored);
  EXPECT_EQ(small.Image->AnchorSide1, "AB");
  EXPECT_EQ(small.Image->AnchorSide2, "BC");
  EXPECT_NEAR(small.Image->Offset1, 200, 1e-9);

  // Larger than the box (800 x 600 px): shrunk to fit both ways, here the width.
  const ArtLoadResult large = LoadArtImage(doc, files_.Write("large.bmp", Picture(3200, 1200)), axes_);
  ASSERT_NE(large.Image, nullptr);
  // The box is 800 x 600 px; 3200 / 800 = 4 against 1200 / 600 = 2, so the width sets the factor:
  // 800 x 300 px, that is 400 x 150 cm.
  EXPECT_NEAR(large.Image->Width, 400, 1e-9);
  EXPECT_NEAR(large.Image->Height, 150, 1e-9);
  // Only the placed size shrinks; the pixels keep their full resolution.
  EXPECT_EQ(large.Image->Image.size(), QSize(3200, 1200));
  EXPECT_EQ(doc.Images->Count(), 3);
}

TEST_F(ArtCommands, UnreadablePictureAddsNoImage) {
  const QString broken = files_.WriteBytes("broken.jpg", "\xFF\xD8 not a picture at all");
  // A header that promises 60,000 x 60,000 pixels: over the reader's limit.
  QByteArray bmp;
  {
    QFile whole(files_.Write("whole.bmp", Picture(40, 30)));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    bmp = whole.readAll();
  }
  // Bytes 18 and 22 of a BMP file hold the width and height as little-endian 32-bit numbers; each
  // is overwritten byte by byte with 60000.
  for (int at : {18, 22}) {
    const quint32 side = 60000;
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<char>((side >> (8 * i)) & 0xFF);
  }
  const QString huge = files_.WriteBytes("huge.bmp", bmp);

  // A corrupt file, an oversized header and a path never written all end the same way.
  for (const QString& path : {broken, huge, files_.Path("missing.jpg")}) {
    const ArtLoadResult result = LoadArtImage(doc, path, axes_);
    EXPECT_EQ(result.Image, nullptr) << path.toStdString();
    EXPECT_TRUE(result.Unreadable) << path.toStdString();
  }
  EXPECT_EQ(doc.Images->Count(), 0);
}

TEST_F(ArtCommands, CopyMovesAndDeletion) {
  CImageEdit* image = Add(150, 100, 100, 50, Picture(40, 20));
  image->AnchorSide1 = "AB";
  // With AB as the anchor, Offset1 starts at the centre's X of 150.
  image->CalcAnchorOffsets(*doc.ResultContour);

  // The anchor offset moves with the image, from 150 to 151.
  MoveArtImageBy(doc, *image, 1, -1);
  EXPECT_NEAR(image->GetCentre().X, 151, 1e-9);
  EXPECT_NEAR(image->GetCentre().Y, 99, 1e-9);
  EXPECT_NEAR(image->Offset1, 151, 1e-9);

  // The copy lands 10 right and 10 down of the original, on top, and keeps the anchor side with
  // its offset worked out again.
  CImageEdit* copy = DuplicateArtImage(doc, *image);
  EXPECT_EQ(doc.Images->Last(), copy);
  EXPECT_NEAR(copy->GetCentre().X, 161, 1e-9);
  EXPECT_NEAR(copy->GetCentre().Y, 89, 1e-9);
  EXPECT_EQ(copy->AnchorSide1, "AB");
  EXPECT_NEAR(copy->Offset1, 161, 1e-9);

  MirrorArtImage(*copy);
  EXPECT_TRUE(copy->Mirrored);
  EXPECT_FALSE(image->Mirrored);

  // An image never added and a null pointer are both refused; only an image in the list is
  // removed.
  const CImageEdit foreign;
  EXPECT_FALSE(DeleteArtImage(doc, &foreign));
  EXPECT_FALSE(DeleteArtImage(doc, nullptr));
  EXPECT_TRUE(DeleteArtImage(doc, copy));
  EXPECT_EQ(doc.Images->Count(), 1);
  EXPECT_EQ(ImageInDocument(doc, copy), nullptr);
  EXPECT_EQ(ImageInDocument(doc, image), image);
}

TEST_F(ArtCommands, SizeKeptInThePicturesProportions) {
  CImageEdit* image = Add(150, 100, 150, 100, Picture(3000, 2000));
  // The 3000 x 2000 picture is 3:2, so width 100 gives height 100 / 1.5, returned as 66.67; height
  // 50 then gives width 75.
  EXPECT_EQ(SetArtImageSide(doc, *image, true, 100, true), std::optional<double>(66.67));
  EXPECT_NEAR(image->Width, 100, 0.5);
  EXPECT_NEAR(image->Height, 66.67, 0.5);
  EXPECT_EQ(SetArtImageSide(doc, *image, false, 50, true), std::optional<double>(75));
  EXPECT_NEAR(image->Width, 75, 0.5);
  EXPECT_NEAR(image->Height, 50, 0.5);
  // Without keeping proportions nothing is returned and the height stays 50; a zero side is
  // refused too.
  EXPECT_EQ(SetArtImageSide(doc, *image, true, 120, false), std::nullopt);
  EXPECT_NEAR(image->Height, 50, 0.5);
  EXPECT_EQ(SetArtImageSide(doc, *image, true, 0, true), std::nullopt);
  // Without a picture there are no proportions to keep.
  CImageEdit* bare = Add(150, 100, 150, 100);
  EXPECT_EQ(SetArtImageSide(doc, *bare, true, 100, true), std::nullopt);
}

TEST_F(ArtCommands, ProportionButtonKeepsTheSmallerValue) {
  const struct {
    double width, height;
    bool changes, widthChanged;
    double value;
  } cases[] = {
      {100, 50, true, true, 66.67},
      {50, 100, true, false, 37.5},
      {100, 75, false, false, 0},  // the picture's own ratio
  };
  // The picture is 4:3. For 100 x 50 the height is kept and the width becomes 50 × 4 / 3 = 66.67;
  // for 50 x 100 the width is kept and the height becomes 37.5; 100 x 75 already fits.
  for (const auto& c : cases) {
    CImageEdit* image = Add(200, 150, c.width, c.height, Picture(400, 300));
    const std::optional<ProportionSnap> snap = SnapArtProportions(doc, *image, c.width, c.height);
    ASSERT_EQ(snap.has_value(), c.changes) << c.width;
    if (!snap) {
      EXPECT_EQ(image->Width, c.width);
      continue;
    }
    EXPECT_EQ(snap->WidthChanged, c.widthChanged);
    EXPECT_DOUBLE_EQ(snap->Value, c.value);
    // The kept side stays.
    EXPECT_NEAR(c.widthChanged ? image->Height : image->Width, c.widthChanged ? c.height : c.width, 0.5);
  }
}

TEST_F(ArtCommands, CentreFromTheBoxCentre) {
  CImageEdit* image = Add(212.34, 140, 100, 50);
  // The ribbon shows the centre relative to (200, 150) to one decimal: 212.34 − 200 shows as 12.3,
  // and 140 − 150 as −10.
  const ArtControls shown = ArtControlsFor(doc, image);
  EXPECT_DOUBLE_EQ(shown.CentreX, 12.3);
  EXPECT_DOUBLE_EQ(shown.CentreY, -10);

  CentreArtImage(doc, *image);
  EXPECT_NEAR(image->GetCentre().X, 200, 1e-9);
  EXPECT_NEAR(image->GetCentre().Y, 150, 1e-9);
  EXPECT_EQ(ArtControlsFor(doc, image).CentreX, 0);

  // From (200, 150), the offset (−50, 25) lands at (150, 175).
  MoveArtCentre(doc, *image, -50, 25);
  EXPECT_NEAR(image->GetCentre().X, 150, 1e-9);
  EXPECT_NEAR(image->GetCentre().Y, 175, 1e-9);
}

TEST_F(ArtCommands, ControlsFollowTheSelectionAndTheLayers) {
  const ArtControls none = ArtControlsFor(doc, nullptr);
  EXPECT_FALSE(none.SaveEnabled);
  EXPECT_FALSE(none.ImageEnabled);

  CImageEdit* a = Add(100, 100, 50, 50);
  ArtControls one = ArtControlsFor(doc, a);
  EXPECT_TRUE(one.SaveEnabled);
  EXPECT_TRUE(one.ImageEnabled);
  // A lone image can move neither up nor down a layer.
  EXPECT_FALSE(one.LayerUpEnabled);
  EXPECT_FALSE(one.LayerDownEnabled);

  CImageEdit* b = Add(150, 100, 50, 50);
  CImageEdit* c = Add(200, 100, 50, 50);
  const struct {
    const CImageEdit* selected;
    bool up, down;
  } cases[] = {{a, true, false}, {b, true, true}, {c, false, true}};
  for (const auto& k : cases) {
    const ArtControls shown = ArtControlsFor(doc, k.selected);
    EXPECT_EQ(shown.LayerUpEnabled, k.up);
    EXPECT_EQ(shown.LayerDownEnabled, k.down);
  }
  // An image the list no longer holds counts as no selection.
  const CImageEdit foreign;
  EXPECT_FALSE(ArtControlsFor(doc, &foreign).ImageEnabled);

  c->Transparent = true;
  // The rotation is shown rounded: −30.04 becomes −30.
  c->SetAngle(-30.04, true);
  c->AnchorSide1 = "CD";
  c->CalcAnchorOffsets(*doc.ResultContour);
  const ArtControls shown = ArtControlsFor(doc, c);
  EXPECT_TRUE(shown.Transparent);
  EXPECT_DOUBLE_EQ(shown.Rotation, -30);
  EXPECT_EQ(shown.Side1, "CD");
  EXPECT_DOUBLE_EQ(shown.Offset1, 200);
}

TEST_F(ArtCommands, AnchorSidesFromTheCombos) {
  CImageEdit* image = Add(150, 100, 100, 50);
  // A lower-case side is accepted and stored upper-case, and its offset is taken at once from the
  // centre's X, 150.
  EXPECT_TRUE(SetArtAnchorSide(doc, *image, true, "ab"));
  EXPECT_EQ(image->AnchorSide1, "AB");
  EXPECT_NEAR(image->Offset1, 150, 1e-9);
  // Setting Offset1 to 120 moves the centre there; zero is refused, as is an offset for a second
  // side that is not set.
  EXPECT_TRUE(SetArtAnchorOffset(doc, *image, true, 120));
  EXPECT_NEAR(image->GetCentre().X, 120, 1e-9);
  EXPECT_FALSE(SetArtAnchorOffset(doc, *image, true, 0));
  EXPECT_FALSE(SetArtAnchorOffset(doc, *image, false, 50));  // no second side
  // Clearing empties the side and zeroes its offset; a side the contour lacks is refused.
  ClearArtAnchor(*image, true);
  EXPECT_EQ(image->AnchorSide1, "");
  EXPECT_EQ(image->Offset1, 0);
  EXPECT_FALSE(SetArtAnchorSide(doc, *image, true, "XY"));
}

}  // namespace
}  // namespace quodrel::test
