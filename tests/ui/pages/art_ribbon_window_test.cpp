// The art ribbon of the shown main window, driven as the user drives it: values
// typed into its edits act on the picture they were typed for, the arrow keys
// after a click on the view move the picture and no edit, the side combos show
// and take any side (also the closing one, from either end), "Обрезать" opens
// its window and stays up, New and Open leave no picture's values on show and
// "Повернуть" up, a resized window shows the whole ceiling again, and at any size
// of the window a square picture loads square.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "art_tab_fixture.h"
#include "art/image_edit.h"
#include "files/project_file.h"
#include "platform/numbers.h"
#include "platform/registry.h"
#include "settings/language_dispatcher.h"
#include "settings/language_texts.h"
#include "ui/dialogs/crop_art_dialog.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/pages/art_page.h"
#include "ui/shell/shell_controls.h"

namespace quodrel::test {
namespace {

class ArtRibbonWindow : public ArtTabFixture {
 protected:
  void SetUp() override {
    ArtTabFixture::SetUp();
    Button("dxBBZoomAll").trigger();
  }

  void TearDown() override { Registry().WriteString("CurLanguage", QString()); }

  const CImageEdit* Selected() { return w_->PageOf<ArtPage>().SelectedImage(); }
  QComboBox& Combo(const char* name) { return w_->Ribbon()->Require<QComboBox>(QString::fromLatin1(name)); }
  QToolButton* ToolButton(const char* name) { return w_->Ribbon()->findChild<QToolButton*>(QString::fromLatin1(name)); }
  void ClickButton(const char* name) {
    QToolButton* button = ToolButton(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisible()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // A click into an edit (it takes the focus), its text selected, the text typed and
  // Enter.
  void ClickInto(QWidget& edit) { QTest::mouseClick(&edit, Qt::LeftButton); }
  void TypeEnter(QWidget& edit, const char* text) {
    ClickInto(edit);
    ASSERT_TRUE(edit.hasFocus()) << edit.objectName().toStdString();
    Key(*w_, Qt::Key_A, Qt::ControlModifier);
    if (*text == 0) Key(*w_, Qt::Key_Backspace);
    Type(*w_, text);
    Key(*w_, Qt::Key_Return);
  }
  // The combo's list opened and the entry with the text clicked.
  void ChooseFromList(QComboBox& combo, const QString& text) {
    const int index = combo.findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(combo.model()->index(index, 0)).center());
  }
  // Anchored to "AB" (x = 0) and "AD" (y = 0), as a reader leaves it.
  CImageEdit* Anchored(CImageEdit* image) {
    image->AnchorSide1 = "AB";
    image->AnchorSide2 = "AD";
    image->CalcAnchorOffsets(*Doc(*w_).ResultContour);
    return image;
  }
  static CFloatPoint Centre(const CImageEdit* image) { return image->GetCentre(); }
};

// Two pictures; a value typed for the second, then the first clicked on the view,
// a ribbon button pressed and another edit clicked into: the first picture stays
// as it was, and the edit shows its value.
TEST_F(ArtRibbonWindow, AValueTypedForOnePictureNeverActsOnAnother) {
  using Value = double (*)(const CImageEdit&);
  const struct {
    const char* edit;
    Value value;
    double before;                                                                        // of the first picture
  } cases[] = {{"BSEArtVal1", [](const CImageEdit& i) { return i.GetCentre().X; }, 100},  // from AB
               {"BSEArtVal2", [](const CImageEdit& i) { return i.GetCentre().Y; }, 100},  // from AD
               {"BSEWidth", [](const CImageEdit& i) { return i.GetSize().X; }, 60}};
  for (const auto& c : cases) {
    CImageEdit* first = Anchored(Add(100, 100, 60, 40, Picture(60, 40)));
    CImageEdit* second = Anchored(Add(300, 200, 60, 40, Picture(60, 40)));
    Click(Px(300, 200));
    ASSERT_EQ(Selected(), second) << c.edit;
    TypeEnter(Spin(c.edit), "90");
    EXPECT_NEAR(c.value(*second), 90, 0.5) << c.edit;

    Click(Px(100, 100));
    ASSERT_EQ(Selected(), first) << c.edit;
    EXPECT_EQ(Spin(c.edit).value(), c.before) << c.edit;
    ClickButton("BLBArtTransperent");
    ClickInto(Spin("BSEHeight"));
    EXPECT_NEAR(c.value(*first), c.before, 1e-9) << c.edit;
    EXPECT_EQ(Spin(c.edit).value(), c.before) << c.edit;
    EXPECT_NEAR(c.value(*second), 90, 0.5) << c.edit;
  }
}

// A width typed and committed, then a click on the picture: the arrows move the
// picture by a centimetre and leave "Ширина" alone; with the focus back in a size
// box the arrow is the box's: it steps the height, and the picture keeps its top.
TEST_F(ArtRibbonWindow, ArrowKeysMoveThePictureFromTheViewAndStepTheBoxWithTheFocus) {
  CImageEdit* image = Add(200, 150, 100, 50, Picture(100, 50));
  Click(Px(200, 150));
  ASSERT_EQ(Selected(), image);
  TypeEnter(Spin("BSEWidth"), "200");
  ASSERT_NEAR(image->GetSize().X, 200, 0.5);
  const CFloatPoint centre = Centre(image);
  Click(Px(centre.X, centre.Y));
  ASSERT_EQ(Selected(), image);
  ASSERT_EQ(Centre(image).Y, centre.Y);  // a click moves nothing
  for (int i = 0; i < 10; ++i) Key(*w_, Qt::Key_Down);
  EXPECT_NEAR(Centre(image).Y, centre.Y - 10, 1e-9);
  EXPECT_NEAR(Centre(image).X, centre.X, 1e-9);
  EXPECT_EQ(Spin("BSEWidth").value(), 200);
  EXPECT_NEAR(image->GetSize().X, 200, 0.5);

  ClickInto(Spin("BSEHeight"));
  const double height = Spin("BSEHeight").value();
  const double top = image->GetPosition().Y;
  Key(*w_, Qt::Key_Up);
  EXPECT_EQ(Spin("BSEHeight").value(), height + 1);
  EXPECT_NEAR(image->GetSize().Y, height + 1, 1e-9);
  EXPECT_NEAR(image->GetPosition().Y, top, 1e-9);
  EXPECT_NEAR(Centre(image).X, centre.X, 1e-9);
}

// A picture selected and the cursor in a box of the art ribbon: Delete, Space,
// Ctrl+C and the arrows act on the box's text, and the design (as it would be
// saved) keeps every picture where it was, the same one selected; Home and Delete
// take the text's first character away. Back on the view the same keys copy,
// select and delete pictures again.
TEST_F(ArtRibbonWindow, KeysTypedInABoxActOnItsTextNotOnThePictures) {
  Anchored(Add(100, 100, 60, 40, Picture(60, 40)));
  CImageEdit* second = Anchored(Add(300, 200, 80, 50, Picture(80, 50)));
  for (const char* box :
       {"BSERotate", "BSEWidth", "BSEHeight", "CBArtLine1", "CBArtLine2", "BSEArtVal1", "BSEArtVal2"}) {
    SCOPED_TRACE(box);
    Click(Px(300, 200));
    ASSERT_EQ(Selected(), second);
    QWidget& edit = w_->Ribbon()->RequireEditor(QString::fromLatin1(box));
    auto* combo = qobject_cast<QComboBox*>(&edit);
    QLineEdit* line = combo ? combo->lineEdit() : edit.findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    ClickInto(edit);
    ASSERT_TRUE(line->hasFocus());
    const QByteArray saved = WriteProjectFile(w_->Document());
    const QString text = line->text();
    ASSERT_FALSE(text.isEmpty());

    Key(*w_, Qt::Key_End);
    Key(*w_, Qt::Key_Delete);
    Key(*w_, Qt::Key_C, Qt::ControlModifier);
    Key(*w_, Qt::Key_Left);
    EXPECT_EQ(line->cursorPosition(), text.size() - 1);
    Key(*w_, Qt::Key_Right);
    EXPECT_EQ(line->cursorPosition(), text.size());
    Key(*w_, Qt::Key_Space);  // a number box takes no space; a side box does
    EXPECT_EQ(Selected(), second);
    EXPECT_EQ(WriteProjectFile(w_->Document()), saved);

    const QString typed = line->text();
    Key(*w_, Qt::Key_Home);
    Key(*w_, Qt::Key_Delete);
    EXPECT_EQ(line->text(), typed.mid(1));
    EXPECT_EQ(Doc(*w_).Images->Count(), 2);
    EXPECT_EQ(Selected(), second);
    EXPECT_TRUE(line->hasFocus());
  }

  Click(Px(100, 100));
  const CImageEdit* first = Selected();
  ASSERT_NE(first, nullptr);
  Key(*w_, Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(Doc(*w_).Images->Count(), 3);
  EXPECT_NE(Selected(), first);
  Key(*w_, Qt::Key_Space);
  EXPECT_EQ(Selected(), Doc(*w_).Images->GetItem(0));
  Key(*w_, Qt::Key_Delete);
  EXPECT_EQ(Doc(*w_).Images->Count(), 2);
  EXPECT_EQ(Doc(*w_).Images->IndexOfImage(first), -1);
}

// The reference side "CD": a loaded picture is anchored to "CD" and to the closing
// side, which it names "DA" while the combos list it as "AD". The combo shows the
// name as the picture has it, and an offset typed beside it moves the picture
// from that side.
TEST_F(ArtRibbonWindow, AnAnchorOnTheClosingSideShowsAndTakesItsOffset) {
  Doc(*w_).LineRaskroy = "CD";
  PictureFiles files;
  prompter_.QueueFile(files.Write("photo.bmp", Picture(80, 60)));
  ClickButton("BLBLoadImage");
  ASSERT_EQ(Doc(*w_).Images->Count(), 1);
  const CImageEdit* image = Doc(*w_).Images->GetItem(0);
  ASSERT_EQ(image->AnchorSide1, "CD");
  ASSERT_EQ(image->AnchorSide2, "DA");
  ASSERT_GT(image->Offset2, 100);

  Click(Px(Centre(image).X, Centre(image).Y));
  ASSERT_EQ(Selected(), image);
  EXPECT_EQ(Combo("CBArtLine1").currentText(), "CD");
  EXPECT_EQ(Combo("CBArtLine2").currentText(), "DA");
  EXPECT_EQ(Spin("BSEArtVal2").value(), RoundTo(image->Offset2, -1));

  TypeEnter(Spin("BSEArtVal2"), "100");
  EXPECT_NEAR(Centre(image).Y, 100, 1e-9);
  EXPECT_NEAR(image->Offset2, 100, 1e-9);
  EXPECT_EQ(Spin("BSEArtVal2").value(), 100);
  EXPECT_EQ(Combo("CBArtLine2").currentText(), "DA");
}

// The side combos: a name typed in small letters is taken in capitals; the empty
// entry of the list, or an emptied text, drops the anchor and its offset shows 0;
// a side that gives no foot is dropped again.
TEST_F(ArtRibbonWindow, AnAnchorIsChosenTypedOrCleared) {
  CImageEdit* image = Add(150, 100, 100, 50, Picture(100, 50));
  Click(Px(150, 100));
  ASSERT_EQ(Selected(), image);
  QComboBox& side1 = Combo("CBArtLine1");
  QComboBox& side2 = Combo("CBArtLine2");
  ASSERT_NE(side1.lineEdit(), nullptr);
  ASSERT_NE(side2.lineEdit(), nullptr);
  EXPECT_EQ(side1.currentText(), "");

  TypeEnter(*side1.lineEdit(), "ab");
  EXPECT_EQ(image->AnchorSide1, "AB");
  EXPECT_EQ(side1.currentText(), "AB");
  EXPECT_EQ(Spin("BSEArtVal1").value(), 150);
  ChooseFromList(side2, QStringLiteral("AD"));
  EXPECT_EQ(image->AnchorSide2, "AD");
  EXPECT_EQ(Spin("BSEArtVal2").value(), 100);
  EXPECT_EQ(side1.count(), 5);  // the empty entry and the four sides: nothing typed was added

  TypeEnter(Spin("BSEArtVal1"), "120");
  EXPECT_NEAR(Centre(image).X, 120, 1e-9);
  EXPECT_EQ(Spin("BSEArtVal1").value(), 120);
  EXPECT_TRUE(w_->Document().Modified);
  TypeEnter(Spin("BSEArtVal1"), "0");  // a zero moves nothing
  EXPECT_NEAR(Centre(image).X, 120, 1e-9);
  Spin("BSEArtVal2").stepUp();  // the edit's own arrow
  EXPECT_NEAR(Centre(image).Y, 101, 1e-9);
  EXPECT_NEAR(Centre(image).X, 120, 1e-9);

  ChooseFromList(side1, QString());
  EXPECT_EQ(image->AnchorSide1, "");
  EXPECT_EQ(image->Offset1, 0);
  EXPECT_EQ(Spin("BSEArtVal1").value(), 0);
  EXPECT_EQ(side1.currentText(), "");
  TypeEnter(*side2.lineEdit(), "");
  EXPECT_EQ(image->AnchorSide2, "");
  EXPECT_EQ(Spin("BSEArtVal2").value(), 0);
  // Without a side an offset typed moves nothing.
  TypeEnter(Spin("BSEArtVal1"), "50");
  EXPECT_NEAR(Centre(image).X, 120, 1e-9);

  // The centre right of the room's top side "BC" gives no foot on it.
  image->MoveCentreTo(300, 0, CFloatPoint(0, 0), CFloatPoint(400, 300));
  TypeEnter(*side2.lineEdit(), "BC");
  EXPECT_EQ(image->AnchorSide2, "");
  EXPECT_EQ(side2.currentText(), "");
}

// "Обрезать" opens the crop window at once and is never left down: not after the
// window closes, nor, disabled, after New.
TEST_F(ArtRibbonWindow, CropIsAPlainButton) {
  CImageEdit* image = Add(200, 150, 200, 100, Picture(200, 100));
  Click(Px(200, 150));
  ASSERT_EQ(Selected(), image);
  for (const char* answer : {"BApply", "BCancel"}) {
    bool opened = false;
    QTimer::singleShot(0, [answer, &opened] {
      auto* dialog = qobject_cast<TfmCropArt*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      opened = true;
      QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(answer)), Qt::LeftButton);
    });
    ClickButton("BLBArtCrop");
    EXPECT_TRUE(opened) << answer;
    EXPECT_FALSE(Button("BLBArtCrop").isChecked()) << answer;
    EXPECT_FALSE(ToolButton("BLBArtCrop")->isChecked()) << answer;
  }
  prompter_.QueueButton(PromptButton::No);  // the crop changed the design
  w_->Ribbon()->RequireAction(QStringLiteral("dxBarLargeButton1")).trigger();
  EXPECT_FALSE(Button("BLBArtCrop").isEnabled());
  EXPECT_FALSE(ToolButton("BLBArtCrop")->isChecked());
}

// After New and after Open no picture is selected: the art edits show zeros and
// the side combos nothing, not the last picture's values.
TEST_F(ArtRibbonWindow, NewAndOpenLeaveNoPicturesValuesOnShow) {
  const QString design = QStringLiteral(QUODREL_SOURCE_DIR "/tests/ui/shell/designs/client_name_first_save.qdr");
  const char* const edits[] = {"BSERotate", "BSEWidth", "BSEHeight", "BSEArtVal1", "BSEArtVal2"};
  for (const char* command : {"dxBarLargeButton1", "dxBarLargeButton2"}) {
    w_->Ribbon()->SetActiveTab(kPageArt);
    w_->Pages()->setCurrentIndex(kPageArt);
    Button("dxBBZoomAll").trigger();
    CImageEdit* image = Anchored(Add(249, 150, 97, 194, Picture(97, 194)));
    image->SetAngle(15, true);
    Click(Px(249, 150));
    ASSERT_EQ(Selected(), image) << command;
    for (const char* edit : edits) ASSERT_NE(Spin(edit).value(), 0) << command << " " << edit;
    ASSERT_EQ(Combo("CBArtLine1").currentText(), "AB");

    Doc(*w_).Modified = true;
    prompter_.QueueButton(PromptButton::No);
    if (std::string(command) == "dxBarLargeButton2") prompter_.QueueFile(design);
    w_->Ribbon()->RequireAction(QString::fromLatin1(command)).trigger();
    ASSERT_TRUE(prompter_.AllAnswersUsed()) << command;
    for (const char* edit : edits) EXPECT_EQ(Spin(edit).value(), 0) << command << " " << edit;
    for (const char* combo : {"CBArtLine1", "CBArtLine2"}) EXPECT_EQ(Combo(combo).currentText(), "") << command;

    // The next design's room, as a reader would leave it.
    CeilingDocument& doc = Doc(*w_);
    doc.ResultContour = RectangleRoom();
    doc.Cutting.RaskroyUpVector = UpVector();
  }
}

// "Повернуть" pressed for a picture, then New or Open: the button is up as after
// Escape, and the first drag of the next design's first picture moves it, not
// turns it.
TEST_F(ArtRibbonWindow, NewAndOpenReleaseTheTurnButton) {
  const QString design = QStringLiteral(QUODREL_SOURCE_DIR "/tests/ui/shell/designs/client_name_first_save.qdr");
  for (const char* command : {shell_controls::kNewProject, shell_controls::kOpenProject}) {
    SCOPED_TRACE(command);
    CImageEdit* image = Add(200, 150, 100, 60, Picture(100, 60));
    Click(Px(200, 150));
    ASSERT_EQ(Selected(), image);
    ClickButton("BLBArtRotate");
    ASSERT_TRUE(Button("BLBArtRotate").isChecked());

    Doc(*w_).Modified = true;
    prompter_.QueueButton(PromptButton::No);
    if (std::string(command) == shell_controls::kOpenProject) prompter_.QueueFile(design);
    w_->Ribbon()->RequireAction(QString::fromLatin1(command)).trigger();
    ASSERT_TRUE(prompter_.AllAnswersUsed());
    EXPECT_FALSE(Button("BLBArtRotate").isChecked());

    // The next design's room, as a reader would leave it, on the art page again.
    CeilingDocument& doc = Doc(*w_);
    doc.ResultContour = RectangleRoom();
    doc.Cutting.RaskroyUpVector = UpVector();
    w_->Ribbon()->SetActiveTab(kPageArt);
    w_->Pages()->setCurrentIndex(kPageArt);
    Button("dxBBZoomAll").trigger();
    CImageEdit* next = Add(200, 150, 100, 60, Picture(100, 60));
    const QPoint from = Px(200, 150);
    Press(from);
    MoveTo(from + QPoint(40, -40));
    Release(from + QPoint(40, -40));
    EXPECT_EQ(Selected(), next);
    EXPECT_EQ(next->Angle, 0);
    EXPECT_GT(next->GetCentre().X, 200);
    EXPECT_GT(next->GetCentre().Y, 150);
  }
}

// The art view zoomed in, then the window resized: the view shows the whole
// ceiling again, as "Весь чертеж" would.
TEST_F(ArtRibbonWindow, AResizedWindowShowsTheWholeCeilingAgain) {
  w_->resize(1200, 700);
  QApplication::processEvents();
  for (int i = 0; i < 5; ++i) ClickButton("dxBBZoomIn");
  w_->resize(1300, 760);
  QApplication::processEvents();
  const ChartAxes resized = view_->Axes();
  Button("dxBBZoomAll").trigger();
  const ChartAxes& whole = view_->Axes();
  EXPECT_NEAR(resized.Bottom.Minimum(), whole.Bottom.Minimum(), 1e-6);
  EXPECT_NEAR(resized.Bottom.Maximum(), whole.Bottom.Maximum(), 1e-6);
  EXPECT_NEAR(resized.Left.Minimum(), whole.Left.Minimum(), 1e-6);
  EXPECT_NEAR(resized.Left.Maximum(), whole.Left.Maximum(), 1e-6);
  // The whole room is on the view.
  EXPECT_LE(resized.Bottom.Minimum(), 0);
  EXPECT_GE(resized.Bottom.Maximum(), 400);
}

// The window maximised on the art page, restored as small as it goes, maximised
// again and "Весь чертеж": at every size the view's centimetre is as many pixels
// wide as high, so a square picture loaded through "Загрузить" is square.
TEST_F(ArtRibbonWindow, ASquarePictureLoadsSquareAtEverySizeOfTheWindow) {
  PictureFiles files;
  const QString square = files.Write("square.bmp", Picture(1000, 1000));
  const auto unitsPerPixel = [](const ChartAxis& axis) {
    return (axis.Maximum() - axis.Minimum()) / (axis.EndPos() - axis.StartPos());
  };
  const struct {
    const char* what;
    void (*change)(TfmMain& w, QAction& zoomAll);
  } steps[] = {{"maximised", [](TfmMain& w, QAction&) { w.showMaximized(); }},
               {"restored",
                [](TfmMain& w, QAction&) {
                  w.showNormal();
                  w.resize(800, 500);  // no smaller than the window goes
                }},
               {"maximised, the whole drawing", [](TfmMain& w, QAction& zoomAll) {
                  w.showMaximized();
                  QApplication::processEvents();
                  zoomAll.trigger();
                }}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(*w_, Button("dxBBZoomAll"));
    QApplication::processEvents();
    const ChartAxes& axes = view_->Axes();
    EXPECT_NEAR(unitsPerPixel(axes.Bottom) / unitsPerPixel(axes.Left), 1, 1e-12);

    const int count = Doc(*w_).Images->Count();
    prompter_.QueueFile(square);
    ClickButton("BLBLoadImage");
    ASSERT_EQ(Doc(*w_).Images->Count(), count + 1);
    const CFloatPoint size = Doc(*w_).Images->GetItem(count)->GetSize();
    EXPECT_NEAR(size.X, size.Y, 1e-9) << w_->width() << " x " << w_->height() << ": " << size.X << " x " << size.Y;
  }
}

// At 1,200 px the art ribbon hid "Комментарий для фотопечати" and "Масштаб" behind a
// scroll bar. From 1,100 px wide on, every group of the tab is shown whole, with no
// scroll bar, in Russian and in English.
TEST_F(ArtRibbonWindow, EveryGroupOfTheArtRibbonFitsFrom1100PixelsOn) {
  auto* scroller = w_->Ribbon()->findChild<QScrollArea*>(QStringLiteral("dxRibbon1Tab6Scroller"));
  ASSERT_NE(scroller, nullptr);
  for (const int language : {kLangRussian, kLangEnglish}) {
    if (language != kLangRussian) ChooseLanguageInSettings(*w_, language);
    for (const int width : {1100, 1200, 1280, 1600}) {
      SCOPED_TRACE(testing::Message() << "language " << language << ", " << width << " px");
      w_->resize(width, 700);
      QApplication::processEvents();
      ASSERT_EQ(w_->width(), width);
      const QRect shown = scroller->viewport()->rect();
      for (const char* group : {"dxBMBarArtImage", "dxBMBarArtOperations", "dxBMBarArtComment", "dxBMBarArtZoom"}) {
        auto* frame = scroller->findChild<QWidget*>(QString::fromLatin1(group));
        ASSERT_NE(frame, nullptr) << group;
        const QRect at(frame->mapTo(scroller->viewport(), QPoint()), frame->size());
        EXPECT_TRUE(shown.contains(at)) << group << " at " << at.x() << ".." << at.right() << " of " << shown.width();
      }
      EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
      if (const QString folder = qEnvironmentVariable("QUODREL_SHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        const QString name = QStringLiteral("%1/art_ribbon_%2_%3.png").arg(folder).arg(language).arg(width);
        EXPECT_TRUE(w_->Ribbon()->grab().save(name));
      }
    }
  }
}

}  // namespace
}  // namespace quodrel::test
