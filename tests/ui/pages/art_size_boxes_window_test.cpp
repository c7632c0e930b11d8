// The size boxes of the art ribbon in the shown main window: a width or height
// typed lands on a whole centimetre of the picture, and "Ширина" and "Высота" show
// the size the picture then has, at once, as a new selection and the saved and
// reopened design show it.

#include <QAction>
#include <QDoubleSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "art_fixture.h"
#include "built_room_fixture.h"
#include "art/image_edit.h"
#include "settings/materials.h"
#include "ui/pages/art_page.h"
#include "ui/shell/project_files.h"
#include "ui/views/art_view.h"

namespace quodrel::test {
namespace {

class ArtSizeBoxes : public BuiltRoomFixture {
 protected:
  // The built rectangle with a film, on the art page.
  void ShowArtPage() {
    GiveFilm(*w_);
    Doc(*w_).CurrentColor = std::make_unique<CColorFactura>();
    w_->Ribbon()->SetActiveTab(kPageArt);
    w_->Pages()->setCurrentIndex(kPageArt);
    w_->Ribbon()->RequireAction(QStringLiteral("dxBBZoomAll")).trigger();
  }
  ArtView* View() { return w_->findChild<ArtView*>(QStringLiteral("ChartArt")); }
  QDoubleSpinBox& Spin(const char* name) { return w_->Ribbon()->Require<QDoubleSpinBox>(QString::fromLatin1(name)); }
  const CImageEdit* Picture0() { return w_->Document().Images->GetItem(0); }
  const CImageEdit* Selected() { return w_->PageOf<ArtPage>().SelectedImage(); }
  // A click on the view at a model point.
  void ClickAt(double x, double y) { QTest::mouseClick(View(), Qt::LeftButton, {}, View()->Axes().ToPixel(x, y)); }
  void SelectPicture() {
    const CFloatPoint centre = Picture0()->GetCentre();
    ClickAt(centre.X, centre.Y);
    ASSERT_EQ(Selected(), Picture0());
  }
  // A click into the box, its text replaced by the text typed, and Enter.
  void TypeEnter(const char* box, const char* text) {
    QDoubleSpinBox& spin = Spin(box);
    QTest::mouseClick(&spin, Qt::LeftButton);
    ASSERT_TRUE(spin.hasFocus()) << box;
    Key(*w_, Qt::Key_A, Qt::ControlModifier);
    Type(*w_, text);
    Key(*w_, Qt::Key_Return);
  }
  std::pair<double, double> Boxes() { return {Spin("BSEWidth").value(), Spin("BSEHeight").value()}; }

  std::unique_ptr<TfmMain> w_;
};

// A 3:2 picture (as a 6000 x 4000 photograph) loaded onto the room, then a side
// typed with "Пропорционально" down (the other side asked as 66.67 and 67.5) or up
// (100.5): the sides land on whole centimetres, and the boxes show them at once,
// as they show them when the picture is selected again and after Save and Open.
TEST_F(ArtSizeBoxes, TheBoxesShowTheSizeThePictureHas) {
  const struct {
    const char* box;
    const char* typed;
    bool proportions;
    double width, height;  // what the picture has
  } cases[] = {
      {"BSEWidth", "100", true, 100, 67}, {"BSEHeight", "45", true, 67, 45}, {"BSEWidth", "100.5", false, 100, 45}};
  w_ = StartRectangle();
  ShowArtPage();
  PictureFiles files;
  prompter_.QueueFile(files.Write("photo.bmp", Picture(600, 400)));
  w_->Ribbon()->RequireAction(QStringLiteral("BLBLoadImage")).trigger();
  ASSERT_EQ(w_->Document().Images->Count(), 1);
  SelectPicture();

  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    QAction& proportions = w_->Ribbon()->RequireAction(QStringLiteral("dxBBProp"));
    if (proportions.isChecked() != c.proportions) proportions.trigger();
    TypeEnter(c.box, c.typed);
    EXPECT_EQ(Picture0()->GetSize().X, c.width);
    EXPECT_EQ(Picture0()->GetSize().Y, c.height);
    EXPECT_EQ(Boxes(), std::pair(c.width, c.height));

    // Left for the view, the picture chosen again: the same.
    ClickAt(-50, -50);
    ASSERT_EQ(Selected(), nullptr);
    SelectPicture();
    EXPECT_EQ(Boxes(), std::pair(c.width, c.height));
  }

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("photo.qdr"));
  ASSERT_TRUE(w_->Files().WriteProject(path));
  ASSERT_TRUE(w_->Files().OpenProjectFile(path));
  ShowArtPage();
  ASSERT_EQ(w_->Document().Images->Count(), 1);
  SelectPicture();
  EXPECT_EQ(Boxes(), std::pair(100.0, 45.0));
}

// A turned picture: a size typed sizes it as it is typed, and Enter takes that size
// without sizing it again; leaving the box (for the turn box, the picture still
// chosen) shows the size the picture has and sizes nothing again, with Enter or
// without.
TEST_F(ArtSizeBoxes, ATypedSizeActsOnceAndLeavingTheBoxSizesNothing) {
  w_ = StartRectangle();
  ShowArtPage();
  PictureFiles files;
  prompter_.QueueFile(files.Write("wide.bmp", Picture(800, 400)));
  w_->Ribbon()->RequireAction(QStringLiteral("BLBLoadImage")).trigger();
  ASSERT_EQ(w_->Document().Images->Count(), 1);
  SelectPicture();
  TypeEnter("BSERotate", "30");
  QTemporaryDir dir;
  prompter_.QueueFile(dir.filePath(QStringLiteral("turned.qdr")));
  w_->Ribbon()->RequireAction(QStringLiteral("dxBarLargeButton18")).trigger();  // Save As

  const struct {
    const char* box;
    const char* typed;
    bool enter;
  } cases[] = {
      {"BSEWidth", "77", true}, {"BSEHeight", "45", true}, {"BSEWidth", "77", false}, {"BSEWidth", "90", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed + (c.enter ? " Enter" : ""));
    QAction& proportions = w_->Ribbon()->RequireAction(QStringLiteral("dxBBProp"));
    if (!proportions.isChecked()) proportions.trigger();
    w_->activateWindow();  // the saves' progress window took it
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
    QDoubleSpinBox& spin = Spin(c.box);
    QTest::mouseClick(&spin, Qt::LeftButton);
    ASSERT_TRUE(spin.hasFocus());
    Key(*w_, Qt::Key_A, Qt::ControlModifier);
    Type(*w_, c.typed);
    const CImageEdit typed = *Picture0();
    if (c.enter) Key(*w_, Qt::Key_Return);
    EXPECT_EQ(Picture0()->Width, typed.Width);  // Enter takes the size as typed
    EXPECT_EQ(Picture0()->Height, typed.Height);
    if (c.enter) EXPECT_NEAR(Boxes().first, typed.Width, 0.05);
    if (c.enter) EXPECT_NEAR(Boxes().second, typed.Height, 0.05);
    w_->Ribbon()->RequireAction(QStringLiteral("dxBarLargeButton3")).trigger();  // Save
    ASSERT_FALSE(w_->Document().Modified);

    w_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
    ASSERT_TRUE(spin.hasFocus());
    QTest::mouseClick(&Spin("BSERotate"), Qt::LeftButton);
    ASSERT_FALSE(spin.hasFocus());
    ASSERT_EQ(Selected(), Picture0());
    EXPECT_FALSE(w_->Document().Modified);
    EXPECT_EQ(Picture0()->Width, typed.Width);
    EXPECT_EQ(Picture0()->Height, typed.Height);
    EXPECT_EQ(Picture0()->GetCentre().X, typed.GetCentre().X);
    EXPECT_EQ(Picture0()->GetCentre().Y, typed.GetCentre().Y);
    EXPECT_EQ(Picture0()->Offset1, typed.Offset1);
    EXPECT_EQ(Picture0()->Offset2, typed.Offset2);
    EXPECT_NEAR(Boxes().first, typed.Width, 0.05);
    EXPECT_NEAR(Boxes().second, typed.Height, 0.05);
  }
}

}  // namespace
}  // namespace quodrel::test
