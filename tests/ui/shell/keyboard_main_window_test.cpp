// The keyboard and the wheel of the main window: the shortcuts work wherever the
// focus is and leave the key to the focused widget, the fields keep to their key
// rules, Enter walks through the inputs, the ribbon edits commit when left.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "art_fixture.h"
#include "built_room_fixture.h"
#include "ui/pages/art_page.h"
#include "ui/pages/key_field_controls.h"
#include "geometry/lamp.h"
#include "ui/views/base_drawing_view.h"
#include "ui/shell/project_files.h"
#include "ui/views/shapes_view.h"
#include "platform/external_links.h"

namespace quodrel {
namespace {

using C = KeyCommandKind;

class WindowKeyboard : public test::BuiltRoomFixture {};

// Every shortcut, once with the focus on the base view and once in the length box.
// On the view each runs its command; in the box only the keypad's zoom keys and
// Escape do: the arrows, Space, Delete and Ctrl+C are the box's own.
TEST_F(WindowKeyboard, ShortcutsReachTheirCommandsUnlessABoxHasTheFocus) {
  auto w = StartRectangle();
  CeilingDocument& doc = Doc(*w);
  RibbonWidget& ribbon = *w->Ribbon();
  MeasureLinesPanel* p = LinesPanel(*w);
  std::vector<KeyCommand> ran;
  w->Keyboard().OnKeyCommand = [&](const KeyCommand& c) { ran.push_back(c); };
  auto* sides = qobject_cast<QComboBox*>(ribbon.Editor("dxBCLineRaskr"));
  sides->addItems({"AB", "BC", "CD"});
  CLamp lamp;
  doc.Images->Add(new CImageEdit);
  doc.Images->Add(new CImageEdit);
  QSignalSpy deleteImage(w->findChild<QAction*>("BLBDelImage"), &QAction::triggered);

  const struct {
    QWidget* focus;
    bool box;
  } cases[] = {{Chart1(*w), false}, {p->ELenLine, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focus->objectName().toStdString());
    c.focus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), c.focus);
    ran.clear();

    ribbon.SetActiveTab(kPageBaseDrawing);
    Chart1(*w)->Zoom().ZoomFactor = 1.0;
    Key(*w, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(Chart1(*w)->Zoom().ZoomFactor, 1.2);
    Key(*w, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(Chart1(*w)->Zoom().ZoomFactor, 0.8);
    Key(*w, Qt::Key_Plus);  // not the keypad's
    EXPECT_DOUBLE_EQ(Chart1(*w)->Zoom().ZoomFactor, 0.8);

    ribbon.SetActiveTab(kPageCutting);
    sides->setCurrentIndex(2);
    Key(*w, Qt::Key_Space);
    EXPECT_EQ(sides->currentText(), c.box ? "CD" : "AB");  // after the last item the first

    ribbon.SetActiveTab(kPageShapes);
    w->PageOf<ShapesPage>().SelectLamp(&lamp);
    w->PageOf<ShapesPage>().SetDragFigure(0);
    Key(*w, Qt::Key_Delete);
    Key(*w, Qt::Key_Right);
    w->PageOf<ShapesPage>().SelectLamp(nullptr);
    w->PageOf<ShapesPage>().SetDragFigure(-1);

    ribbon.SetActiveTab(kPageArt);
    w->PageOf<ArtPage>().SelectImage(nullptr);
    Key(*w, Qt::Key_Space);
    EXPECT_EQ(w->PageOf<ArtPage>().SelectedImage(), c.box ? nullptr : doc.Images->GetItem(0));
    Key(*w, Qt::Key_Space);
    EXPECT_EQ(w->PageOf<ArtPage>().SelectedImage(), c.box ? nullptr : doc.Images->GetItem(1));
    w->PageOf<ArtPage>().SelectImage(doc.Images->GetItem(1));
    Key(*w, Qt::Key_Left);
    ribbon.Action("BLBArtRotate")->setChecked(true);
    Key(*w, Qt::Key_Escape);
    EXPECT_FALSE(ribbon.Action("BLBArtRotate")->isChecked());
    Key(*w, Qt::Key_C, Qt::ControlModifier);
    Key(*w, Qt::Key_Delete);

    std::vector<C> kinds;
    for (const KeyCommand& command : ran) kinds.push_back(command.Kind);
    if (c.box) {
      EXPECT_EQ(kinds, std::vector<C>({C::ZoomIn, C::ZoomOut, C::ReleaseArtTools}));
    } else {
      EXPECT_EQ(kinds, std::vector<C>({C::ZoomIn, C::ZoomOut, C::NextReferenceSide, C::DeleteLamp, C::MoveFigure,
                                       C::SelectFirstImage, C::NextImage, C::MoveImage, C::ReleaseArtTools,
                                       C::DuplicateImage, C::DeleteImage}));
      ASSERT_EQ(ran.size(), 11u);
      EXPECT_EQ(ran[7].Dx, -1);
      EXPECT_EQ(ran[4].Dx, 0);  // neither the move nor the turn button is down
    }
    EXPECT_EQ(QApplication::focusWidget(), c.focus);
  }
  EXPECT_EQ(deleteImage.count(), 1);

  // Keypad plus on the order tab runs the zoom, which has nothing to zoom there.
  ASSERT_TRUE(ribbon.SelectTab(kPageOrder));
  Chart1(*w)->Zoom().ZoomFactor = 1.0;
  Key(*w, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(Chart1(*w)->Zoom().ZoomFactor, 1.0);
}

// Space on the area tab (the cutting view clicked) and Enter in the side combo lay
// the strips out at once from the side the combo then shows, and mark the design
// modified as a choice from the list does; Enter on the stored side lays them out
// again and changes nothing.
TEST_F(WindowKeyboard, SpaceAndEnterLayTheStripsOutFromTheSideShown) {
  auto w = StartRectangle();
  GiveFilm(*w);
  Doc(*w).CurrentColor = std::make_unique<CColorFactura>();
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageCutting));
  const CeilingDocument& doc = w->Document();
  auto* side = qobject_cast<QComboBox*>(w->Ribbon()->Editor("dxBCLineRaskr"));
  ASSERT_EQ(side->currentText(), "AB");
  // The layout turns the ceiling so that its reference side lies along the X axis.
  const auto laidFrom = [&doc](const char* a, const char* b) {
    return SameValue(doc.ResultContour->FindByName(a)->Y, doc.ResultContour->FindByName(b)->Y);
  };
  ASSERT_TRUE(laidFrom("A", "B"));
  ASSERT_FALSE(laidFrom("B", "C"));
  QTest::mouseClick(Chart3(*w), Qt::LeftButton, {}, Chart3(*w)->rect().center());
  ASSERT_EQ(QApplication::focusWidget(), Chart3(*w));

  Doc(*w).Modified = false;
  Key(*w, Qt::Key_Space);
  EXPECT_EQ(side->currentText(), "BC");
  EXPECT_EQ(doc.LineRaskroy, "BC");
  EXPECT_TRUE(laidFrom("B", "C"));
  EXPECT_TRUE(doc.Modified);

  Doc(*w).Modified = false;
  side->setFocus();
  side->lineEdit()->selectAll();
  Type(*w, "cd");
  Key(*w, Qt::Key_Return);
  EXPECT_EQ(side->currentText(), "CD");
  EXPECT_EQ(doc.LineRaskroy, "CD");
  EXPECT_TRUE(laidFrom("C", "D"));
  EXPECT_TRUE(doc.Modified);

  Doc(*w).Modified = false;
  Doc(*w).Cutting.IsRaskroyDone = false;
  Key(*w, Qt::Key_Return);
  EXPECT_TRUE(doc.Cutting.IsRaskroyDone);
  EXPECT_EQ(doc.LineRaskroy, "CD");
  EXPECT_FALSE(doc.Modified);
}

// The cursor in a box of the shapes page with a lamp selected, and in the side
// box of the area page: Delete and Space act on the box's text, no lamp goes and
// the side stays. A click on the view gives the keys back to the page: Delete
// deletes the lamp clicked, Space steps the side.
TEST_F(WindowKeyboard, DeleteAndSpaceInABoxActOnItsTextNotOnTheDesign) {
  auto w = StartActive();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  if (w->Document().Modified) prompter_.QueueButton(PromptButton::No);
  ASSERT_TRUE(w->Files().OpenProjectFile(QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/designs/sample_3.qdr")));
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  const CeilingDocument& doc = w->Document();
  ASSERT_EQ(doc.LampGroups->CountLamps(), 2);
  ShapesView* view = w->PageOf<ShapesPage>().Chart2();
  const auto clickLamp = [&](const char* number) {
    const CLamp* lamp = doc.LampGroups->FindByNumber(number);
    ASSERT_NE(lamp, nullptr);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->Axes().ToPixel(lamp->X, lamp->Y));
    ASSERT_TRUE(w->PageOf<ShapesPage>().LampSelected());
  };
  clickLamp("1");
  auto* corner = w->findChild<QComboBox*>("dxENamePoint");
  QTest::mouseClick(corner->lineEdit(), Qt::LeftButton);
  ASSERT_TRUE(corner->lineEdit()->hasFocus());
  corner->setEditText("AB");
  Key(*w, Qt::Key_Home);
  Key(*w, Qt::Key_Delete);
  EXPECT_EQ(corner->currentText(), "B");
  EXPECT_EQ(doc.LampGroups->CountLamps(), 2);
  EXPECT_TRUE(w->PageOf<ShapesPage>().LampSelected());

  clickLamp("1");
  EXPECT_EQ(QApplication::focusWidget(), view);
  Key(*w, Qt::Key_Delete);
  EXPECT_EQ(doc.LampGroups->CountLamps(), 1);

  GiveFilm(*w);
  Doc(*w).CurrentColor = std::make_unique<CColorFactura>();
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageCutting));
  auto* side = qobject_cast<QComboBox*>(w->Ribbon()->Editor("dxBCLineRaskr"));
  ASSERT_GE(side->count(), 2);
  const QString first = side->currentText();
  QTest::mouseClick(side->lineEdit(), Qt::LeftButton);
  ASSERT_TRUE(side->lineEdit()->hasFocus());
  Key(*w, Qt::Key_Space);
  EXPECT_EQ(side->currentText(), first);
  EXPECT_EQ(doc.LineRaskroy, first.toStdString());

  QTest::mouseClick(Chart3(*w), Qt::LeftButton, {}, Chart3(*w)->rect().center());
  Key(*w, Qt::Key_Space);
  EXPECT_NE(side->currentText(), first);
  EXPECT_EQ(doc.LineRaskroy, side->currentText().toStdString());
}

// The focused box gets the keys that edit its text, and the window runs no
// shortcut for them: a lamp selected on the shapes tab stays.
TEST_F(WindowKeyboard, TheFocusedFieldKeepsTheKey) {
  auto w = StartRectangle();
  MeasureLinesPanel* p = LinesPanel(*w);
  std::vector<C> ran;
  w->Keyboard().OnKeyCommand = [&](const KeyCommand& c) { ran.push_back(c.Kind); };
  w->Ribbon()->SetActiveTab(kPageShapes);
  CLamp lamp;
  w->PageOf<ShapesPage>().SelectLamp(&lamp);
  p->ELenLine->setFocus();
  p->ELenLine->setText("123");
  p->ELenLine->setCursorPosition(0);
  Key(*w, Qt::Key_Delete);
  EXPECT_EQ(p->ELenLine->text(), "23");
  EXPECT_EQ(ran, std::vector<C>());
  Key(*w, Qt::Key_Right);
  EXPECT_EQ(p->ELenLine->cursorPosition(), 1);
  w->PageOf<ShapesPage>().SelectLamp(nullptr);
}

// Delete, with the cursor at the start of the text, takes the first character away
// in every box that keeps to a key rule, as Backspace and the arrows edit it: the
// desktop gives Delete the text U+007F, which no rule judges as a typed character.
TEST_F(WindowKeyboard, DeleteEditsTheTextOfEveryBoxWithAKeyRule) {
  auto w = StartRectangle();
  GiveFilm(*w);
  Doc(*w).CurrentColor = std::make_unique<CColorFactura>();
  Doc(*w).CurrentColor->Art = true;
  CeilingDocument& doc = Doc(*w);
  MeasureLinesPanel* p = LinesPanel(*w);
  RibbonWidget& ribbon = *w->Ribbon();
  const auto tab = [&ribbon](int page) { return [&ribbon, page] { ASSERT_TRUE(ribbon.SelectTab(page)); }; };
  const auto tool = [&](const char* name) {
    return [&, name] {
      ASSERT_TRUE(ribbon.SelectTab(kPageShapes));
      ribbon.RequireAction(QString::fromLatin1(name)).trigger();
    };
  };
  const struct {
    const char* box;
    std::function<void()> show;
    const char* text;  // the box's text before Delete; Delete leaves it without its first character
  } cases[] = {
      {"ELenLine", tab(kPageBaseDrawing), "345"},
      {"ENameLine", tab(kPageBaseDrawing), "ABC"},
      {"dxBR1ByEllipse", tab(kPageBaseDrawing), "345"},
      {"dxBR2ByEllipse", tab(kPageBaseDrawing), "345"},
      {"EAngle",
       [&] {
         ASSERT_TRUE(ribbon.SelectTab(kPageBaseDrawing));
         p->PCLines->setCurrentIndex(MeasureLinesPanel::kAnglesPage);
         p->SGPointsAngle->setCurrentCell(1, 1);
       },
       "345"},
      {"BSEWidth",
       [&] {
         ASSERT_TRUE(ribbon.SelectTab(kPageArt));
         doc.Images->Add(test::PlacedImage(200, 150, 100, 50, test::Picture(200, 100)).release());
         w->PageOf<ArtPage>().SelectImage(doc.Images->GetItem(0));
         w->PageOf<ArtPage>().RefreshArtControls();
       },
       "345"},
      {"BSEHeight", tab(kPageArt), "345"},
      {"dxBCLineRaskr", tab(kPageCutting), "XAB"},
      {"cxTEWidthFact",
       [&] {
         ASSERT_TRUE(ribbon.SelectTab(kPageCutting));
         ribbon.RequireAction("dxBLBMultiFactura").trigger();
         auto* textures = w->findChild<QComboBox*>("CBFacturaMF");
         textures->setCurrentIndex(0);
         emit textures->activated(0);
       },
       "345"},
      {"dxENamePoint", tool("dxBOutRect"), "ABC"},
      {"dxEL1", tab(kPageShapes), "345"},
      {"cxEL1", tool("dxBRazrez"), "345"},
      {"dxEL1ByPolygon", tool("dxBBPolygonUser"), "345"},
      {"ELenLineByPolygon", tab(kPageShapes), "345"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    c.show();
    auto* box = w->findChild<QWidget*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled());
    auto* edit = qobject_cast<QLineEdit*>(box);
    if (auto* combo = qobject_cast<QComboBox*>(box)) edit = combo->lineEdit();
    if (!edit) edit = box->findChild<QLineEdit*>();  // a spin box's
    ASSERT_NE(edit, nullptr);
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    edit->setText(QString::fromLatin1(c.text));
    edit->setCursorPosition(0);
    Key(*w, Qt::Key_Delete);
    EXPECT_EQ(edit->text().toStdString(), std::string(c.text + 1));
  }
}

TEST_F(WindowKeyboard, FieldsKeepToTheirKeyRules) {
  auto w = StartRoom("D");
  MeasureLinesPanel* p = LinesPanel(*w);
  p->ELenLine->setFocus();
  p->ELenLine->clear();
  Type(*w, "12,5.,7x");
  EXPECT_EQ(p->ELenLine->text(), "12.57");
  p->ELenLine->clear();
  Type(*w, ".,5");
  EXPECT_EQ(p->ELenLine->text(), "5");

  // A name: capitals, no digit first; typing clears the tree's selection.
  p->TVSLine->setCurrentItem(p->TVSLine->topLevelItem(1));
  p->ENameLine->setFocus();
  p->ENameLine->clear();
  Type(*w, "1b-d");
  EXPECT_EQ(p->ENameLine->text(), "BD");
  EXPECT_EQ(p->TVSLine->currentItem(), nullptr);
  p->ENameLine->clear();
  Type(*w, "a1");
  EXPECT_EQ(p->ENameLine->text(), "A1");
  // Enter in the name goes on to the length.
  Key(*w, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), p->ELenLine);

  // The ribbon's fields: the radii are numbers, the reference side a name.
  auto* r1 = w->findChild<QLineEdit*>("dxBR1ByEllipse");
  r1->setFocus();
  r1->selectAll();
  Type(*w, "2,5a");
  EXPECT_EQ(r1->text(), "2.5");
  EXPECT_EQ(Doc(*w).EllipseR1Text, "2.5");
  auto* side = qobject_cast<QComboBox*>(w->Ribbon()->Editor("dxBCLineRaskr"));
  w->Ribbon()->SetActiveTab(kPageCutting);
  side->setFocus();
  side->lineEdit()->clear();
  Type(*w, "b2c");
  EXPECT_EQ(side->currentText(), "B2C");
}

// The rectangle tool's inputs on the shapes page: the corner, L1 and the sides A
// and B. Enter passes over the hidden second corner and the disabled inputs.
TEST_F(WindowKeyboard, EnterWalksToTheNextEnabledShapeInput) {
  auto w = StartRectangle();
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  w->findChild<QAction*>("dxBOutRect")->trigger();
  auto* corner = w->findChild<QComboBox*>("dxENamePoint");
  auto* l1 = w->findChild<QLineEdit*>("dxEL1");
  auto* a = w->findChild<QLineEdit*>("dxEA");
  auto* b = w->findChild<QLineEdit*>("dxEB");
  l1->setText("12");
  corner->setFocus();
  Key(*w, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), l1);
  EXPECT_EQ(l1->selectedText(), "12");
  Type(*w, "1,5x.");  // the offset takes a number
  EXPECT_EQ(l1->text(), "1.5");
  Key(*w, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), a);
  Key(*w, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), b);
  b->setText("7");
  Key(*w, Qt::Key_Return);  // none after it is enabled: B keeps the focus and its text
  EXPECT_EQ(QApplication::focusWidget(), b);
  EXPECT_EQ(b->text(), "7");
}

// The slit's two corners and offsets, and the hand-entered polygon's inputs: Enter
// walks on to the next input, the offsets take numbers only.
TEST_F(WindowKeyboard, TheTwoCornerAndPolygonInputsMoveOnWithEnter) {
  auto w = StartRectangle();
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  const auto focus = [] { return QApplication::focusWidget(); };
  const auto walk = [&](std::initializer_list<const char*> inputs) {
    auto* first = w->findChild<QWidget*>(*inputs.begin());
    first->setFocus();
    for (auto it = inputs.begin() + 1; it != inputs.end(); ++it) {
      Key(*w, Qt::Key_Return);
      EXPECT_EQ(focus()->objectName(), *it);
    }
  };
  w->findChild<QAction*>("dxBRazrez")->trigger();
  walk({"cxCBP1", "cxEL1", "cxCBP2", "cxEL2"});
  Key(*w, Qt::Key_Return);  // the last one keeps the focus
  EXPECT_EQ(focus()->objectName(), "cxEL2");
  auto* offset = w->findChild<QLineEdit*>("cxEL2");
  offset->selectAll();
  Type(*w, "2,5x.");
  EXPECT_EQ(offset->text(), "2.5");

  w->findChild<QAction*>("dxBBPolygonUser")->trigger();
  walk({"cxCBPointByPolygon", "cxSECountPointByPolygon", "dxEL1ByPolygon", "dxEL2ByPolygon", "dxEL3ByPolygon",
        "ELenLineByPolygon"});
  auto* l3 = w->findChild<QLineEdit*>("dxEL3ByPolygon");
  l3->setFocus();
  l3->selectAll();
  Type(*w, "1a,2");
  EXPECT_EQ(l3->text(), "1.2");
}

TEST_F(WindowKeyboard, ARibbonEditHoldsTheTypedTextUntilItIsLeft) {
  auto w = StartRoom("D");
  auto* r2 = w->findChild<QLineEdit*>("dxBR2ByEllipse");
  r2->setFocus();
  r2->selectAll();
  Type(*w, "40,5");
  EXPECT_TRUE(w->Keyboard().HasPendingText);
  EXPECT_EQ(w->Keyboard().PendingText, "40.5");
  LinesPanel(*w)->ELenLine->setFocus();
  EXPECT_FALSE(w->Keyboard().HasPendingText);
  EXPECT_EQ(w->Keyboard().PendingText, "");
  EXPECT_EQ(r2->text(), "40.5");
  EXPECT_EQ(Doc(*w).EllipseR2Text, "40.5");
}

TEST_F(WindowKeyboard, TheSiteCommandsOpenWebPagesOnly) {
  auto w = Start();
  QList<QUrl> opened;
  SetUrlOpener([&](const QUrl& url) {
    opened << url;
    return true;
  });
  for (const char* site : {"www.maker.example/ceilings", "https://maker.example", "file:///etc/passwd",
                           "mailto:x@maker.example", "/usr/bin/xterm"}) {
    w->Settings().Program.SiteUrl = site;
    w->findChild<QAction*>("dxBLBSite")->trigger();
  }
  w->findChild<QAction*>("dxBarLargeButton13")->trigger();
  SetUrlOpener(nullptr);
  EXPECT_EQ(opened, QList<QUrl>({QUrl("http://www.maker.example/ceilings"), QUrl("https://maker.example"),
                                 QUrl(QString::fromLatin1(kProductWebPage))}));
}

// "Справка" opens the help file of the program folder; "О программе..." shows the
// About window over the main window, with the version in its caption.
TEST_F(WindowKeyboard, TheHelpMenuOpensTheHelpFileAndTheAboutWindow) {
  auto w = Start();
  QList<QUrl> opened;
  SetUrlOpener([&](const QUrl& url) {
    opened << url;
    return true;
  });
  w->findChild<QAction*>("dxBarLargeButton11")->trigger();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(w->Settings().ExeDir + "/" + QString::fromLatin1(kHelpFileName)));

  QString title, version;
  QTimer::singleShot(0, [&] {
    QWidget* about = QApplication::activeModalWidget();
    ASSERT_NE(about, nullptr);
    title = about->windowTitle();
    version = about->findChild<QLabel*>("LVersion")->text();
    QTest::mouseClick(about->findChild<QLabel*>("Label2"), Qt::LeftButton);  // the web page
    about->close();
  });
  w->findChild<QAction*>("dxBarLargeButton12")->trigger();
  SetUrlOpener(nullptr);
  const QString number = QString::fromStdString(w->Settings().ProgVersion + "." + w->Settings().ProgBuild);
  EXPECT_EQ(title, "О программе, Версия " + number);
  EXPECT_EQ(version, "Версия " + number);
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[1], QUrl(QString::fromLatin1(kProductWebPage)));
}

TEST_F(WindowKeyboard, TheWheelMovesTheGridRowOverThePanelAndZoomsElsewhere) {
  auto w = StartRectangle();
  MeasureLinesPanel* p = LinesPanel(*w);
  p->SGLines->setCurrentCell(1, 1);
  const QPoint overGrid = p->SGLines->mapTo(w.get(), p->SGLines->rect().center());
  Wheel(*w, overGrid, false);
  EXPECT_EQ(p->SGLines->currentRow(), 2);
  EXPECT_EQ(p->ENameLine->text(), "CD");
  Wheel(*w, overGrid, true);
  Wheel(*w, overGrid, true);
  EXPECT_EQ(p->SGLines->currentRow(), 0);
  Wheel(*w, overGrid, true);  // the first row stays
  EXPECT_EQ(p->SGLines->currentRow(), 0);
  EXPECT_EQ(Chart1(*w)->Zoom().ZoomFactor, 1.0);

  p->PCLines->setCurrentIndex(MeasureLinesPanel::kTreePage);
  const QPoint overTree = p->TVSLine->mapTo(w.get(), p->TVSLine->rect().center());
  Wheel(*w, overTree, false);
  EXPECT_EQ(Chart1(*w)->Zoom().ZoomFactor, 1.0);

  const QPoint overView = Chart1(*w)->mapTo(w.get(), Chart1(*w)->rect().center());
  Wheel(*w, overView, true);
  EXPECT_DOUBLE_EQ(Chart1(*w)->Zoom().ZoomFactor, 1.2);
  Wheel(*w, overView, false);
  EXPECT_DOUBLE_EQ(Chart1(*w)->Zoom().ZoomFactor, 0.8);
}

}  // namespace
}  // namespace quodrel
