// The art page's ribbon controls on a 400 x 300 room: what they show for the
// selection, the size, turn, centre and anchor edits as the user types into them,
// the image commands, the comments, and that every change is one command that
// marks the document modified.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "art_tab_fixture.h"
#include "art/image_edit.h"
#include "model/art_commands.h"
#include "platform/numbers.h"
#include "ui/views/art_view.h"
#include "ui/dialogs/option_proiz_dialog.h"
#include "ui/pages/art_page.h"

namespace quodrel::test {
namespace {

class ArtPageTest : public ArtTabFixture {
 protected:
  void SetUp() override {
    ArtTabFixture::SetUp();
    CeilingDocument& doc = Doc(*w_);
    // The edition hides the save button; its state is still kept.
    w_->Ribbon()->SetItemVisible(QStringLiteral("BLBSaveartInFile"), true);
    doc.Modified = false;
    QObject::connect(&w_->Editor(), &DocumentEditor::Changed, [this](DocumentChanges) { ++notices_; });
  }

  ArtPage& Art() { return w_->PageOf<ArtPage>(); }
  RibbonWidget& Ribbon() { return *w_->Ribbon(); }
  QComboBox& Combo(const char* name) { return Ribbon().Require<QComboBox>(QString::fromLatin1(name)); }

  void Select(const CImageEdit* image) {
    Art().SelectImage(image);
    Art().RefreshArtControls();
    notices_ = 0;
  }
  // Types into an edit of the ribbon, its old text selected first.
  void TypeInto(QDoubleSpinBox& spin, const char* text) {
    spin.setFocus();
    spin.selectAll();
    Type(*w_, text);
  }
  bool Modified() { return w_->Document().Modified; }

  int notices_ = 0;
};

TEST_F(ArtPageTest, WidthTypedWithProportionsWritesTheHeight) {
  CImageEdit* image = Add(200, 150, 150, 100, Picture(3000, 2000));
  Select(image);
  Button("dxBBProp").setChecked(true);
  TypeInto(Spin("BSEWidth"), "100");
  // 100 / 1.5 = 66.67 asked; the bottom side lands on a whole centimetre, and the
  // box shows the height the image has.
  EXPECT_EQ(image->Height, 67);
  EXPECT_EQ(Spin("BSEHeight").text(), "67");
  EXPECT_NEAR(image->Width, 100, 0.5);
  EXPECT_TRUE(Modified());
  EXPECT_EQ(Art().Edits().PendingText(), "100");

  // Leaving the edit shows the width the image has and sizes nothing again.
  const CImageEdit typed = *image;
  notices_ = 0;
  Spin("BSEHeight").setFocus();
  EXPECT_NEAR(Spin("BSEWidth").value(), image->Width, 0.05);
  EXPECT_EQ(image->Width, typed.Width);
  EXPECT_EQ(image->Height, typed.Height);
  EXPECT_EQ(notices_, 0);
  EXPECT_FALSE(Art().Edits().HasPendingText());
}

TEST_F(ArtPageTest, SizeEditsTakeNumbersOnly) {
  Select(Add(200, 150, 150, 100, Picture(40, 30)));
  QDoubleSpinBox& width = Spin("BSEWidth");
  TypeInto(width, "12,5");
  EXPECT_EQ(width.text(), "12.5");
  Type(*w_, ".a-");
  EXPECT_EQ(width.text(), "12.5");
  // Nor can a number start with the point.
  width.clear();
  Type(*w_, ".7");
  EXPECT_EQ(width.text(), "7");
}

TEST_F(ArtPageTest, NegativeRotationTurnsCounterClockwise) {
  CImageEdit* image = Add(200, 150, 100, 50);
  Select(image);
  TypeInto(Spin("BSERotate"), "-30");
  // The top-right corner (50, 25) from the centre turns 30 degrees to the left.
  EXPECT_NEAR(image->Points[3].X, 200 + 30.80, 0.01);
  EXPECT_NEAR(image->Points[3].Y, 150 + 46.65, 0.01);
  TypeInto(Spin("BSERotate"), "30");
  EXPECT_NEAR(image->Points[3].X, 200 + 55.80, 0.01);
  EXPECT_NEAR(image->Points[3].Y, 150 - 3.35, 0.01);
}

TEST_F(ArtPageTest, CentreCommandsAndValues) {
  CImageEdit* image = Add(212.34, 150, 100, 50);
  Select(image);
  EXPECT_DOUBLE_EQ(Art().Edits().CentreX(), 12.3);
  EXPECT_DOUBLE_EQ(Art().Edits().CentreY(), 0);

  // A centre text that is no number leaves the image where it is.
  Art().Edits().TypeCentre(true, QStringLiteral("1x"));
  EXPECT_NEAR(image->GetCentre().X, 212.34, 1e-9);
  EXPECT_FALSE(Modified());
  Art().Edits().TypeCentre(false, QStringLiteral("-20"));
  EXPECT_NEAR(image->GetCentre().X, 212.3, 1e-9);
  EXPECT_NEAR(image->GetCentre().Y, 130, 1e-9);
  Art().Edits().LeaveCentre(false);
  EXPECT_FALSE(Art().Edits().HasPendingText());

  Button("LBArtCentr").trigger();
  EXPECT_NEAR(image->GetCentre().X, 200, 1e-9);
  EXPECT_NEAR(image->GetCentre().Y, 150, 1e-9);
  EXPECT_EQ(Art().Edits().CentreX(), 0);
  EXPECT_TRUE(Modified());
}

TEST_F(ArtPageTest, LayerButtonsFollowTheSelection) {
  CImageEdit* a = Add(100, 100, 50, 50);
  Select(a);
  EXPECT_FALSE(Button("BLBLayerUp").isEnabled());
  EXPECT_FALSE(Button("BLBLayerDown").isEnabled());

  CImageEdit* b = Add(150, 100, 50, 50);
  CImageEdit* c = Add(200, 100, 50, 50);
  Select(b);
  EXPECT_TRUE(Button("BLBLayerUp").isEnabled());
  EXPECT_TRUE(Button("BLBLayerDown").isEnabled());
  Select(c);
  EXPECT_FALSE(Button("BLBLayerUp").isEnabled());
  EXPECT_TRUE(Button("BLBLayerDown").isEnabled());

  Button("BLBLayerDown").trigger();
  const CImageArray& images = *w_->Document().Images;
  EXPECT_EQ(images[1], c);
  EXPECT_EQ(images[2], b);
  EXPECT_TRUE(Button("BLBLayerUp").isEnabled());
  EXPECT_TRUE(Button("BLBLayerDown").isEnabled());
  EXPECT_EQ(notices_, 1);
  EXPECT_TRUE(Modified());
  Button("BLBLayerDown").trigger();
  EXPECT_EQ(images[0], c);
  EXPECT_FALSE(Button("BLBLayerDown").isEnabled());
  Button("BLBLayerUp").trigger();
  EXPECT_EQ(images[0], a);
  EXPECT_EQ(images[1], c);
  EXPECT_TRUE(Button("BLBLayerUp").isEnabled());
  EXPECT_TRUE(Button("BLBLayerDown").isEnabled());
  Button("BLBLayerUp").trigger();
  EXPECT_EQ(images[2], c);
  EXPECT_FALSE(Button("BLBLayerUp").isEnabled());
}

TEST_F(ArtPageTest, DeletingTheLastImageDisablesEveryImageControl) {
  CImageEdit* image = Add(200, 150, 100, 50);
  Select(image);
  const char* const controls[] = {"BLBDelImage",       "BLBInvertImage", "BLBArtRotate", "BLBArtCrop",
                                  "BLBArtTransperent", "dxBBProp",       "LBArtCentr"};
  const char* const editors[] = {"BSERotate",  "BSEWidth",   "BSEHeight", "CBArtLine1",
                                 "CBArtLine2", "BSEArtVal1", "BSEArtVal2"};
  EXPECT_TRUE(Button("BLBSaveartInFile").isEnabled());
  for (const char* name : controls) EXPECT_TRUE(Button(name).isEnabled()) << name;
  for (const char* name : editors) EXPECT_TRUE(Ribbon().RequireEditor(name).isEnabled()) << name;
  Button("BLBArtTransperent").setChecked(true);
  Button("dxBBProp").setChecked(true);

  Button("BLBDelImage").trigger();
  EXPECT_EQ(w_->Document().Images->Count(), 0);
  EXPECT_EQ(Art().SelectedImage(), nullptr);
  EXPECT_EQ(notices_, 1);
  EXPECT_TRUE(Modified());
  EXPECT_FALSE(Button("BLBSaveartInFile").isEnabled());
  for (const char* name : controls) EXPECT_FALSE(Button(name).isEnabled()) << name;
  for (const char* name : editors) EXPECT_FALSE(Ribbon().RequireEditor(name).isEnabled()) << name;
  for (const char* name : {"BLBLayerUp", "BLBLayerDown"}) EXPECT_FALSE(Button(name).isEnabled()) << name;
  EXPECT_FALSE(Button("BLBArtTransperent").isChecked());
  EXPECT_FALSE(Button("dxBBProp").isChecked());
}

TEST_F(ArtPageTest, ProportionButtonSnapsToThePicture) {
  const struct {
    double width, height;
    const char* changed;
    double value;
  } cases[] = {// 66.67 and 37.5 asked; the sides land on whole centimetres
               {100, 50, "BSEWidth", 66},
               {50, 100, "BSEHeight", 38},
               {100, 75, nullptr, 0}};
  for (const auto& c : cases) {
    CImageEdit* image = Add(200, 150, c.width, c.height, Picture(400, 300));
    Select(image);
    Doc(*w_).Modified = false;
    Button("dxBBProp").setChecked(false);
    Button("dxBBProp").trigger();
    if (!c.changed) {
      EXPECT_EQ(notices_, 0);
      EXPECT_FALSE(Modified());
      EXPECT_EQ(image->Width, c.width);
      continue;
    }
    EXPECT_DOUBLE_EQ(Spin(c.changed).value(), c.value) << c.changed;
    EXPECT_DOUBLE_EQ(Spin("BSEWidth").value(), image->GetSize().X);
    EXPECT_DOUBLE_EQ(Spin("BSEHeight").value(), image->GetSize().Y);
    EXPECT_EQ(notices_, 1);
    EXPECT_TRUE(Modified());
    // Releasing the button does nothing.
    Button("dxBBProp").trigger();
    EXPECT_EQ(notices_, 1);
  }
}

TEST_F(ArtPageTest, ImageCommandsAreOneModifyingCommandEach) {
  PictureFiles files;
  prompter_.QueueFile(files.Write("photo.bmp", Picture(80, 60)));
  Button("BLBLoadImage").trigger();
  const CImageArray& images = *w_->Document().Images;
  ASSERT_EQ(images.Count(), 1);
  EXPECT_EQ(Art().SelectedImage(), nullptr);
  EXPECT_TRUE(Button("BLBSaveartInFile").isEnabled());
  EXPECT_FALSE(Button("BLBDelImage").isEnabled());
  EXPECT_EQ(notices_, 1);
  EXPECT_TRUE(Modified());

  Select(images[0]);
  Button("BLBInvertImage").trigger();
  EXPECT_TRUE(images[0]->Mirrored);
  EXPECT_EQ(notices_, 1);

  Button("BLBArtTransperent").setChecked(true);
  Button("BLBArtTransperent").trigger();  // a toggle: released again, then pressed
  Button("BLBArtTransperent").trigger();
  EXPECT_TRUE(images[0]->Transparent);
  Select(nullptr);
  Button("BLBArtTransperent").setEnabled(true);
  Button("BLBArtTransperent").trigger();
  EXPECT_FALSE(Button("BLBArtTransperent").isChecked());

  // The keys: an arrow moves by 1 cm, Ctrl+C copies 10 cm right and down.
  Select(images[0]);
  const CFloatPoint centre = images[0]->GetCentre();
  Art().ChartArt()->setFocus();
  Key(*w_, Qt::Key_Right);
  EXPECT_NEAR(images[0]->GetCentre().X, centre.X + 1, 1e-9);
  EXPECT_EQ(notices_, 1);
  Key(*w_, Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(images.Count(), 2);
  EXPECT_EQ(Art().SelectedImage(), images[1]);
  EXPECT_NEAR(images[1]->GetCentre().X, centre.X + 11, 1e-9);
  EXPECT_NEAR(images[1]->GetCentre().Y, centre.Y - 10, 1e-9);
}

TEST_F(ArtPageTest, UnreadablePictureIsReportedAndAddsNothing) {
  PictureFiles files;
  const QString path = files.WriteBytes("broken.jpg", "no picture");
  prompter_.QueueFile(path);
  Button("BLBLoadImage").trigger();
  EXPECT_EQ(w_->Document().Images->Count(), 0);
  EXPECT_FALSE(Modified());
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text,
            "Не удается прочитать рисунок \"" + path + "\": файл поврежден, не является рисунком или слишком велик.");
}

// On the L-room A(0,0) B(0,300) C(200,300) D(200,150) E(400,150) F(400,0), an image
// anchored to "AB" and "BC" in the upper arm is moved to (300, 75), once by the
// mouse on the art view and once by the arrow keys: its centre no longer has a foot
// on "BC", so either way its second anchor is chosen anew, "DE", and the ribbon
// shows it.
TEST_F(ArtPageTest, MouseAndKeysMovingAnImageGiveTheSameAnchors) {
  CeilingDocument& doc = Doc(*w_);
  doc.ResultContour = Room({{0, 0}, {0, 300}, {200, 300}, {200, 150}, {400, 150}, {400, 0}});
  w_->PageOf<ShapesPage>().RefillCornerCombos();
  Button("dxBBZoomAll").trigger();
  ArtView& view = *Art().ChartArt();
  const auto px = [&view](double x, double y) { return view.Axes().ToPixel(x, y); };
  const auto placed = [&] {
    CImageEdit* image = Add(100, 225, 40, 30, Picture(40, 30));
    AutoAnchorArtImage(doc, *image);  // as the loader anchors it
    EXPECT_EQ(image->AnchorSide1, "AB");
    EXPECT_EQ(image->AnchorSide2, "BC");
    return image;
  };

  CImageEdit* dragged = placed();
  const QPoint press = px(100, 225);
  QTest::mousePress(&view, Qt::LeftButton, {}, press);
  ASSERT_EQ(Art().SelectedImage(), dragged);
  const QPoint to = press + (px(300, 75) - px(100, 225));
  QMouseEvent move(QEvent::MouseMove, QPointF(to), view.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&view, &move);
  QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
  const CFloatPoint centre = dragged->GetCentre();
  ASSERT_NEAR(centre.X, 300, 2);
  ASSERT_NEAR(centre.Y, 75, 2);
  EXPECT_EQ(dragged->AnchorSide1, "AB");
  EXPECT_NEAR(dragged->Offset1, centre.X, 1e-9);
  EXPECT_EQ(dragged->AnchorSide2, "DE");
  EXPECT_NEAR(dragged->Offset2, 150 - centre.Y, 1e-9);
  EXPECT_EQ(Combo("CBArtLine2").currentText(), "DE");
  EXPECT_NEAR(Spin("BSEArtVal2").value(), 150 - centre.Y, 0.05);

  CImageEdit* keyed = placed();
  Select(keyed);
  view.setFocus();
  for (int i = 0; i < 200; ++i) Key(*w_, Qt::Key_Right);
  for (int i = 0; i < 150; ++i) Key(*w_, Qt::Key_Down);
  EXPECT_NEAR(keyed->GetCentre().X, 300, 1e-9);
  EXPECT_NEAR(keyed->GetCentre().Y, 75, 1e-9);
  EXPECT_EQ(keyed->AnchorSide1, "AB");
  EXPECT_EQ(keyed->AnchorSide2, "DE");
  EXPECT_NEAR(keyed->Offset2, 75, 1e-9);
  EXPECT_EQ(Combo("CBArtLine2").currentText(), "DE");
}

// A corner dragged with the proportions kept: the side it moves lands on a whole
// centimetre, the other follows the picture's proportions, and "Ширина" and
// "Высота" show both as the image has them, unrounded.
TEST_F(ArtPageTest, AHandleDragShowsTheNewSizeUnrounded) {
  CImageEdit* image = Add(200, 150, 90, 60, Picture(30, 20));
  Select(image);
  Button("dxBBProp").setChecked(true);
  Button("dxBBZoomAll").trigger();
  ArtView& view = *Art().ChartArt();
  const QPoint corner = view.Axes().ToPixel(image->Points[4].X, image->Points[4].Y);  // bottom right
  QTest::mousePress(&view, Qt::LeftButton, {}, corner);
  ASSERT_TRUE(view.ImageTool().Resizing());
  const QPoint to = corner + QPoint(11, 40);  // the width decides: it grows least
  QMouseEvent move(QEvent::MouseMove, QPointF(to), view.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&view, &move);
  const CFloatPoint size = image->GetSize();
  ASSERT_GT(size.X, 90);
  ASSERT_NE(size.Y, RoundTo(size.Y, -2));  // a third of a whole centimetre
  EXPECT_EQ(Spin("BSEWidth").value(), size.X);
  EXPECT_EQ(Spin("BSEHeight").value(), size.Y);
  EXPECT_EQ(Spin("BSEHeight").text(), FloatToStr(size.Y));
  QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
  EXPECT_TRUE(Modified());
}

TEST_F(ArtPageTest, CommentsForThePrint) {
  Doc(*w_).CommentClient = {"Гарантия"};
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TfmOptionProiz*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Комментарий к фотопечати для клиента");
    EXPECT_EQ(dialog->GBCaption()->title(), "Комментарий к фотопечати для клиента");
    EXPECT_EQ(dialog->BitBtn1()->text(), "Отмена");
    EXPECT_EQ(dialog->Lines(), QStringList{"Гарантия"});
    dialog->SetLines({"changed"});
    dialog->BitBtn1()->click();
  });
  Button("BLBCommentArtClinet").trigger();
  EXPECT_EQ(w_->Document().CommentClient, QStringList{"Гарантия"});
  EXPECT_FALSE(Modified());

  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TfmOptionProiz*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GBCaption()->title(), "Комментарий к фотопечати для производителя");
    dialog->SetLines({});
    dialog->OkButton()->click();
  });
  Doc(*w_).CommentProizv = {"Печать"};
  Button("BLBCommentArtProizv").trigger();
  EXPECT_TRUE(w_->Document().CommentProizv.isEmpty());
  EXPECT_TRUE(Modified());
  EXPECT_EQ(notices_, 1);
}

// The save button and its menu: the whole drawing as one picture or every film
// sheet as its own, at film size (the film stretches 7 % across) or stretched.
TEST_F(ArtPageTest, TheSaveMenuWritesTheWholeDrawingOrEveryFilmSheet) {
  CeilingDocument& doc = Doc(*w_);
  doc.Points = std::make_unique<CPointArray>(doc.ResultContour.get());  // the room as measured
  const std::pair<const char*, double> sides[] = {{"AB", 300}, {"BC", 400}, {"CD", 300}, {"DA", 400}};
  for (const auto& [side, length] : sides) doc.Lines->AddLine(side, length, false);
  Add(200, 150, 100, 50, Picture(40, 30));
  Select(nullptr);  // the image placed: saving is offered
  doc.Cutting.ShrinkKoefX = 0.07;
  doc.Cutting.PolotnoSheets = std::make_unique<CFloatPointArrayArray>();
  for (int band = 0; band < 2; ++band) {
    auto* sheet = new CFloatPointArray;
    const std::pair<int, int> corners[] = {{0, band}, {400, band}, {400, band + 1}, {0, band + 1}};
    for (const auto& [x, y] : corners) sheet->AddPoint(x, y * 150, std::string(), false);
    doc.Cutting.PolotnoSheets->Add(sheet);
  }
  PictureFiles files;
  const struct {
    const char* item;
    QStringList written;
    double widthToHeight;  // of the whole drawing: 400 / 1.07 or 400 cm by 300
  } cases[] = {{"BLBSaveartInFile", {"a.jpg"}, 373.83 / 300},
               {"BLBSaveARTNoStreach", {"b.jpg"}, 373.83 / 300},
               {"BLBSaveARTStreach", {"c.jpg"}, 400.0 / 300},
               {"BLBSaveARTPolotnaNoStreach", {"d_1_2.jpg", "d_2_2.jpg"}, 0},
               {"BLBSaveARTPolotnaStreach", {"e_1_2.jpg", "e_2_2.jpg"}, 0}};
  for (const auto& c : cases) {
    const QString name = c.written.first().left(1);
    prompter_.QueueFile(files.Path(name + ".jpg"));
    Button(c.item).trigger();
    for (const QString& file : c.written)
      EXPECT_TRUE(QFile::exists(files.Path(file))) << c.item << " " << qPrintable(file);
    EXPECT_EQ(QDir(files.Path(QString())).entryList({name + "*"}, QDir::Files).size(), c.written.size()) << c.item;
    if (c.widthToHeight == 0) continue;
    const QSize size = QImageReader(files.Path(c.written.first())).size();
    EXPECT_NEAR(double(size.width()) / size.height(), c.widthToHeight, 0.02) << c.item;
  }
  EXPECT_FALSE(Modified());
}

TEST_F(ArtPageTest, PagePicture) {
  Add(150, 100, 100, 50, Picture(100, 50, Qt::darkCyan));
  CImageEdit* image = Add(250, 180, 120, 80, Picture(120, 80, Qt::darkYellow));
  image->AnchorSide1 = "AB";
  image->AnchorSide2 = "BC";
  image->CalcAnchorOffsets(*w_->Document().ResultContour);
  Select(image);
  w_->resize(1400, 800);
  const QString folder = qEnvironmentVariable("QUODREL_SHOTS");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(w_->grab().save(folder + "/art_page.png"));
  }
  EXPECT_TRUE(Button("BLBDelImage").isEnabled());
  EXPECT_EQ(Combo("CBArtLine1").currentText(), "AB");
}

}  // namespace
}  // namespace quodrel::test
