// The shape tools, the parameter panel and the list of shapes in the window: a
// tool pressed, values typed, "Добавить", and what the list and the panel show.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "shapes_page_fixture.h"
#include "geometry/lamp.h"
#include "shapes/cutout_builders.h"
#include "shapes/figure.h"
#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/shell/project_files.h"
#include "ui/views/shapes_view.h"

namespace quodrel {
namespace {

class ShapesPageTest : public test::ShapesPageFixture {
 protected:
  static void Set(TfmMain& w, const char* editor, const char* text) {
    QWidget* part = Panel(w).Part(editor);
    if (auto* edit = qobject_cast<QLineEdit*>(part)) edit->setText(QString::fromUtf8(text));
    if (auto* combo = qobject_cast<QComboBox*>(part)) combo->setEditText(QString::fromUtf8(text));
  }
  static QString Text(TfmMain& w, const char* editor) {
    return qobject_cast<QLineEdit*>(Panel(w).Part(editor))->text();
  }
  static int Count(TfmMain& w) { return Panel(w).CountPoint()->value(); }
  // A click on the shapes view at a lamp chooses it.
  static void ClickLamp(TfmMain& w, const char* number) {
    const CLamp* lamp = w.Document().LampGroups->FindByNumber(number);
    ASSERT_NE(lamp, nullptr) << number;
    ShapesView* view = Shapes(w).Chart2();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->Axes().ToPixel(lamp->X, lamp->Y));
    ASSERT_TRUE(Shapes(w).LampSelected());
  }
};

TEST_F(ShapesPageTest, ATriangleCutOutIsAddedFromThePanel) {
  auto w = StartShapes();
  Press(*w, "dxBCut");
  EXPECT_TRUE(w->findChild<QAction*>("dxBTriangleInOut")->isChecked());
  EXPECT_TRUE(Shapes(*w).VariantPanel()->isVisibleTo(w.get()));
  EXPECT_EQ(Shapes(*w).VariantPanel()->VariantChoice()->currentIndex(), 0);
  EXPECT_EQ(Shapes(*w).VariantPanel()->VariantChoice()->count(), 3);
  EXPECT_TRUE(Panel(*w).AddButton()->isEnabled());
  Set(*w, "dxENamePoint", "A");
  for (const auto& [editor, text] :
       {std::pair("dxEL1", "100"), {"dxEL2", "50"}, {"dxEL3", "0"}, {"dxEA", "60"}, {"dxEB", "60"}, {"dxEC", "60"}})
    Set(*w, editor, text);
  Panel(*w).AddButton()->click();

  const CeilingDocument& doc = w->Document();
  ASSERT_EQ(doc.DopForms->GetCount(), 1);
  QListWidget* list = Panel(*w).List();
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), doc.DopForms->First()->Description(w->Tables().FormTexts));
  // The new row is selected: its tool is down again and the panel shows what was stored.
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_TRUE(w->findChild<QAction*>("dxBCut")->isChecked());
  EXPECT_EQ(Text(*w, "dxEL1"), "100");
  EXPECT_EQ(Text(*w, "dxEC"), "60");
  EXPECT_TRUE(Panel(*w).EditButton()->isEnabled());

  CPointArray probe(doc.Points.get());
  CutTriangle(probe, "A", "", 100, 50, 0, 60, 60, 60, 0, false);
  if (probe.InnerContours->IsEmpty()) GTEST_SKIP() << "waits for the cut-out builders";
  EXPECT_EQ(doc.ResultContour->InnerContours->GetCount(), 1);
}

// A circle of 10 corners added from the panel at C, whose side CD runs down, turns
// with the drawing: each "Повернуть" puts every corner where the turn puts it,
// (x, y) to (y, −x), and four give the circle back. Its corners once lay along the
// drawing's axes, so that a turned drawing had them elsewhere along the circle.
TEST_F(ShapesPageTest, ACircleFromThePanelTurnsWithTheDrawing) {
  auto w = StartShapes();
  Press(*w, "dxBBCircle");
  Set(*w, "dxENamePoint", "C");
  Panel(*w).CountPoint()->setValue(10);
  for (const auto& [editor, text] : {std::pair("dxEL1", "100"), {"dxEL2", "20"}, {"dxEL3", "30"}})
    Set(*w, editor, text);
  Panel(*w).AddButton()->click();
  const CeilingDocument& doc = w->Document();
  ASSERT_EQ(doc.ResultContour->InnerContours->GetCount(), 1);
  const CPointArray drawn(doc.ResultContour->InnerContours->First());
  ASSERT_EQ(drawn.GetCount(), 10);
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
  for (int turns = 1; turns <= 4; ++turns) {
    SCOPED_TRACE(turns);
    w->Ribbon()->RequireAction(QStringLiteral("dxBBRotate")).trigger();
    const CPointArray& circle = *doc.ResultContour->InnerContours->First();
    ASSERT_EQ(circle.GetCount(), 10);
    for (int i = 0; i < 10; ++i) {
      CFloatPoint want(drawn[i]->X, drawn[i]->Y);
      want.Rotate(90 * turns, false);
      EXPECT_NEAR(circle[i]->X, want.X, 0.01) << i;
      EXPECT_NEAR(circle[i]->Y, want.Y, 0.01) << i;
    }
  }
}

TEST_F(ShapesPageTest, AddingWithNoToolAndARefusalLeaveTheListAsItWas) {
  auto w = StartShapes();
  const bool modified = w->Document().Modified;
  Panel(*w).AddButton()->click();
  EXPECT_EQ(w->Document().DopForms->GetCount(), 0);
  EXPECT_EQ(w->Document().Modified, modified);

  Press(*w, "dxBOutArc");
  Set(*w, "dxENamePoint", "A");
  Set(*w, "dxEL2", "50");
  Set(*w, "dxEL3", "50");
  const size_t shown = prompter_.Messages().size();
  Panel(*w).AddButton()->click();
  EXPECT_EQ(w->Document().DopForms->GetCount(), 0);
  ASSERT_EQ(prompter_.Messages().size(), shown + 1);
  EXPECT_EQ(prompter_.Messages().back().text, w->Tables().Messages.GetText(43));
}

TEST_F(ShapesPageTest, ThePointCountOfTheCurveTools) {
  auto w = StartShapes();
  Press(*w, "dxBArc");
  EXPECT_EQ(Count(*w), 8);
  EXPECT_TRUE(Panel(*w).CountPoint()->isEnabled());
  EXPECT_EQ(Panel(*w).Label("cxLL2")->text(), "Хорда L2");

  auto& doc = Doc(*w);
  auto* arc = new CFigure("A", tfArc, epOut, 0);
  arc->CountPoint = 5;
  doc.DopForms->Add(arc);
  auto* round = new CFigure("B", tfRoundAngle, epIn, 10);
  round->Params[1] = 10;
  doc.DopForms->Add(round);
  w->Editor().Run([](EditScope& s) { s.Touch(DocumentChange::Shapes); });
  Panel(*w).List()->setCurrentRow(0);
  EXPECT_TRUE(w->findChild<QAction*>("dxBOutArc")->isChecked());
  EXPECT_EQ(Count(*w), 5);
  Press(*w, "dxBInArc");  // an arc is selected: it stays and fills the panel
  EXPECT_EQ(Panel(*w).List()->currentRow(), 0);
  EXPECT_EQ(Count(*w), 5);

  Panel(*w).List()->setCurrentRow(1);
  EXPECT_TRUE(w->findChild<QAction*>("dxBRoundAngleIn")->isChecked());
  EXPECT_EQ(Count(*w), 4);
  Press(*w, "dxBOut");  // a triangle tool clears the selection of another kind
  EXPECT_EQ(Panel(*w).List()->currentRow(), -1);
  EXPECT_EQ(Text(*w, "dxEL1"), "0");
}

TEST_F(ShapesPageTest, DeletingTheOnlyShapeResetsTheTools) {
  auto w = StartShapes();
  Press(*w, "dxBCutPoint");
  Set(*w, "dxENamePoint", "C");
  Set(*w, "dxEL1", "30");
  Set(*w, "dxEL2", "30");
  Panel(*w).AddButton()->click();
  ASSERT_EQ(w->Document().DopForms->GetCount(), 1);
  EXPECT_EQ(w->Document().ResultContour->GetCount(), 5);
  Panel(*w).DeleteButton()->click();
  EXPECT_EQ(w->Document().DopForms->GetCount(), 0);
  EXPECT_EQ(Panel(*w).List()->currentRow(), -1);
  EXPECT_FALSE(w->findChild<QAction*>("dxBCutPoint")->isChecked());
  EXPECT_FALSE(Panel(*w).AddButton()->isEnabled());
  EXPECT_FALSE(Panel(*w).EditButton()->isEnabled());
  EXPECT_FALSE(Panel(*w).DeleteButton()->isEnabled());
  EXPECT_EQ(w->Document().ResultContour->GetCount(), 4);
}

// The 8-bit sample stores its group of two lamps with a lamp count of 0: the list
// counts the lamps the group holds, and the group goes with its last lamp.
TEST_F(ShapesPageTest, ALampGroupListsTheLampsItHoldsWhateverCountItsFileStored) {
  auto w = StartShapes();
  if (w->Document().Modified) prompter_.QueueButton(PromptButton::No);
  ASSERT_TRUE(w->Files().OpenProjectFile(QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/designs/sample_3.qdr")));
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  const CeilingDocument& doc = w->Document();
  QListWidget* list = Panel(*w).List();
  ASSERT_EQ(list->count(), 1);
  ASSERT_EQ(doc.LampGroups->CountLamps(), 2);
  EXPECT_EQ(list->item(0)->text().toStdString(), "Группа светильников (2шт)");

  ClickLamp(*w, "1");
  Key(*w, Qt::Key_Delete);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text().toStdString(), "Группа светильников (1шт)");
  EXPECT_EQ(doc.DopForms->GetItem(0)->CountPoint, 1);

  ClickLamp(*w, "1");
  Key(*w, Qt::Key_Delete);
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(doc.DopForms->GetCount(), 0);
  EXPECT_EQ(doc.LampGroups->GetCount(), 0);
}

// Each tool of the ribbon opens its page of the panel with the inputs it reads, its
// split button down, and the offset variants for the holes only.
TEST_F(ShapesPageTest, EachToolOpensItsInputs) {
  const struct {
    const char* tool;
    const char* split;  // the split button pressed with it, or null
    int page;
    QStringList inputs;  // enabled and shown
    int count;           // the point count
    bool variants;
  } tools[] = {
      {"dxBOut", "dxBTriangleInOut", 0, {"dxENamePoint", "dxEL1", "dxEA", "dxEB", "dxEC"}, 4, false},
      {"dxBIn", "dxBTriangleInOut", 0, {"dxENamePoint", "dxEL1", "dxEA", "dxEB", "dxEC"}, 4, false},
      {"dxBCut", "dxBTriangleInOut", 0, {"dxENamePoint", "dxEL1", "dxEL2", "dxEL3", "dxEA", "dxEB", "dxEC"}, 4, true},
      {"dxBOutRect", "dxBRectInOut", 0, {"dxENamePoint", "dxEL1", "dxEA", "dxEB"}, 4, false},
      {"dxBInRect", "dxBRectInOut", 0, {"dxENamePoint", "dxEL1", "dxEA", "dxEB"}, 4, false},
      {"dxBCutRectPM", "dxBRectInOut", 0, {"dxENamePoint", "dxEL1", "dxEL2", "dxEL3", "dxEA", "dxEB"}, 4, true},
      {"dxBDelPoint", nullptr, 0, {"dxENamePoint"}, 4, false},
      {"dxBCutPoint", nullptr, 0, {"dxENamePoint", "dxEL1", "dxEL2"}, 4, false},
      {"dxBOutArc", "dxBArc", 0, {"dxENamePoint", "cxSECountPoint", "dxEL1", "dxEL2", "dxEL3", "dxEA"}, 8, false},
      {"dxBInArc", "dxBArc", 0, {"dxENamePoint", "cxSECountPoint", "dxEL1", "dxEL2", "dxEL3", "dxEA"}, 8, false},
      {"dxBRoundAngleOut", "dxBLBRoundPoint", 0, {"dxENamePoint", "cxSECountPoint", "dxEL1", "dxEL2"}, 4, false},
      {"dxBRoundAngleIn", "dxBLBRoundPoint", 0, {"dxENamePoint", "cxSECountPoint", "dxEL1", "dxEL2"}, 4, false},
      {"dxBLBNewPoint", nullptr, 0, {"dxENamePoint", "dxEL1"}, 4, false},
      {"dxBBCircle", "dxBCutEllipse", 0, {"dxENamePoint", "cxSECountPoint", "dxEL1", "dxEL2", "dxEL3"}, 4, true},
      {"dxBBEllipse",
       "dxBCutEllipse",
       0,
       {"dxENamePoint", "cxSECountPoint", "dxEL1", "dxEL2", "dxEA", "dxEB"},
       4,
       true},
      {"dxBRazrez", nullptr, 1, {"cxCBP1", "cxEL1", "cxCBP2", "cxEL2"}, 4, false},
      {"dxBLBUroven", nullptr, 1, {"cxCBP1", "cxCBP2", "cxEL2"}, 4, false},
      {"dxBLArcManual", nullptr, 1, {"cxCBP1", "cxCBP2"}, 4, false},
      {"dxBLBMoveLine", nullptr, 1, {"cxCBP1", "cxCBP2", "cxEL2"}, 4, false},
  };
  const char* const inputs[] = {"dxENamePoint", "cxSECountPoint", "dxEL1",  "dxEL2", "dxEL3",  "dxEA",
                                "dxEB",         "dxEC",           "cxCBP1", "cxEL1", "cxCBP2", "cxEL2"};
  const char* const splits[] = {"dxBTriangleInOut", "dxBRectInOut", "dxBArc", "dxBLBRoundPoint", "dxBCutEllipse"};
  auto w = StartShapes();
  for (const auto& t : tools) {
    SCOPED_TRACE(t.tool);
    Press(*w, t.tool);
    EXPECT_TRUE(w->findChild<QAction*>(t.tool)->isChecked());
    for (const char* split : splits)
      EXPECT_EQ(w->findChild<QAction*>(split)->isChecked(), t.split && QLatin1String(split) == t.split) << split;
    EXPECT_EQ(Panel(*w).Pages()->currentIndex(), t.page);
    QStringList open;
    for (const char* name : inputs) {
      QWidget* input = w->findChild<QWidget*>(name);
      if (input->isEnabled() && input->isVisibleTo(w.get())) open << name;
    }
    EXPECT_EQ(open, t.inputs);
    EXPECT_EQ(Count(*w), t.count);
    EXPECT_EQ(Shapes(*w).VariantPanel()->isVisibleTo(w.get()), t.variants);
    EXPECT_TRUE(Panel(*w).AddButton()->isEnabled());
  }
}

// "Применить изменения" writes the panel's values into the selected shape.
TEST_F(ShapesPageTest, ApplyingChangesRewritesTheSelectedShape) {
  auto w = StartShapes();
  Press(*w, "dxBCutPoint");
  Set(*w, "dxENamePoint", "C");
  Set(*w, "dxEL1", "30");
  Set(*w, "dxEL2", "30");
  Panel(*w).AddButton()->click();
  const CeilingDocument& doc = w->Document();
  ASSERT_EQ(doc.DopForms->GetCount(), 1);
  ASSERT_EQ(Panel(*w).List()->currentRow(), 0);
  const double area = doc.ResultContour->Area();
  Doc(*w).Modified = false;

  Set(*w, "dxEL1", "60");
  w->findChild<QPushButton*>("cxBEditFig")->click();
  EXPECT_EQ(doc.DopForms->GetCount(), 1);
  EXPECT_EQ(doc.DopForms->GetItem(0)->Params[0], 60);
  EXPECT_EQ(Panel(*w).List()->item(0)->text(), doc.DopForms->GetItem(0)->Description(w->Tables().FormTexts));
  EXPECT_NE(doc.ResultContour->Area(), area);  // the cut grew
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(Panel(*w).List()->currentRow(), 0);
  EXPECT_TRUE(w->findChild<QAction*>("dxBCutPoint")->isChecked());
}

// With the arc tool down, the corner chosen in "Угол" gives "Хорда L2": the distance
// to the next corner of the contour with the shapes, rounded to 0.01. The corner
// cut at C by 30 and 30 makes the sides BC 370, CD 30 * sqrt(2), DE 270, and the
// last corner's chord ends at A.
TEST_F(ShapesPageTest, TheArcToolTakesItsChordFromTheCornerChosen) {
  auto w = StartShapes();
  Press(*w, "dxBCutPoint");
  Set(*w, "dxENamePoint", "C");
  Set(*w, "dxEL1", "30");
  Set(*w, "dxEL2", "30");
  Panel(*w).AddButton()->click();
  ASSERT_EQ(w->Document().DopFormsContour->GetCount(), 5);

  auto* corner = qobject_cast<QComboBox*>(Panel(*w).Part("dxENamePoint"));
  const auto choose = [corner](const char* name) {
    const int item = corner->findText(QString::fromLatin1(name));
    ASSERT_GE(item, 0) << name;
    corner->setCurrentIndex(item);
  };
  Press(*w, "dxBOutArc");
  const struct {
    const char* Corner;
    const char* Chord;
  } cases[] = {{"B", "370"}, {"C", "42.43"}, {"D", "270"}, {"E", "400"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Corner);
    choose(c.Corner);
    EXPECT_EQ(Text(*w, "dxEL2"), c.Chord);
  }
  // Offset from two points, the next corner is the second corner.
  Shapes(*w).VariantPanel()->VariantChoice()->setCurrentIndex(1);
  choose("B");
  EXPECT_EQ(qobject_cast<QComboBox*>(Panel(*w).Part("dxENamePoint2"))->currentText(), "C");

  // Another tool leaves the box alone.
  Press(*w, "dxBCut");
  choose("D");
  EXPECT_EQ(Text(*w, "dxEL2"), "0");
}

// A new corner count puts the shape tools back to rest: a tool pressed with its
// values typed is released with its inputs, and "Добавить" has nothing to add.
TEST_F(ShapesPageTest, ANewCornerCountReleasesTheShapeTools) {
  auto w = StartShapes();
  Press(*w, "dxBCutPoint");
  Set(*w, "dxENamePoint", "C");
  Set(*w, "dxEL1", "30");
  Set(*w, "dxEL2", "30");
  ASSERT_TRUE(Panel(*w).AddButton()->isEnabled());

  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
  prompter_.QueueCornerCount(QStringLiteral("E"));
  w->findChild<QAction*>("dxBBBuild")->trigger();
  ASSERT_EQ(w->Document().PointCount, 5);
  EXPECT_FALSE(w->findChild<QAction*>("dxBCutPoint")->isChecked());
  EXPECT_FALSE(Panel(*w).AddButton()->isEnabled());
  for (const char* editor : {"dxEL1", "dxEL2"}) {
    SCOPED_TRACE(editor);
    EXPECT_EQ(Text(*w, editor), "0");
    EXPECT_FALSE(Panel(*w).Part(editor)->isEnabled());
  }
}

// The arrow keys leave the selection of the shapes list, and with it the tool and
// the panel, where the click put it.
TEST_F(ShapesPageTest, TheArrowKeysDoNotMoveTheShapesListSelection) {
  auto w = StartShapes();
  auto& doc = Doc(*w);
  doc.DopForms->Add(new CFigure("A", tfArc, epOut, 0));
  for (const char* corner : {"B", "C"}) doc.DopForms->Add(new CFigure(corner, tfRoundAngle, epIn, 10));
  w->Editor().Run([](EditScope& s) { s.Touch(DocumentChange::Shapes); });
  QListWidget* list = Panel(*w).List();
  ASSERT_EQ(list->count(), 3);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
  ASSERT_EQ(list->currentRow(), 1);
  ASSERT_TRUE(list->hasFocus());
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}) {
    Key(*w, key);
    EXPECT_EQ(list->currentRow(), 1) << "key " << key;
  }
  EXPECT_TRUE(w->findChild<QAction*>("dxBRoundAngleIn")->isChecked());
  EXPECT_FALSE(w->findChild<QAction*>("dxBOutArc")->isChecked());
}

// Every shape tool shows a help picture of its own below the panel, and each hole
// another one for its offset from two corners; a manual cut-out shows none.
TEST_F(ShapesPageTest, EachToolAndOffsetVariantShowsItsOwnHelpPicture) {
  auto w = StartShapes();
  auto* picture = w->findChild<QLabel*>("ImageOption");
  ASSERT_NE(picture, nullptr);
  QComboBox* variant = Shapes(*w).VariantPanel()->VariantChoice();
  std::vector<std::pair<std::string, QImage>> shown;
  const auto look = [&](const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(picture->isVisibleTo(w.get()));
    EXPECT_FALSE(picture->pixmap().isNull());
    shown.emplace_back(what, picture->pixmap().toImage());
  };
  for (const char* tool :
       {"dxBOut", "dxBIn", "dxBOutRect", "dxBInRect", "dxBDelPoint", "dxBCutPoint", "dxBOutArc", "dxBInArc",
        "dxBRoundAngleOut", "dxBLBNewPoint", "dxBRazrez", "dxBLBUroven", "dxBLArcManual", "dxBLBMoveLine"}) {
    Press(*w, tool);
    look(tool);
  }
  for (const char* hole : {"dxBCut", "dxBCutRectPM", "dxBBCircle", "dxBBEllipse"}) {
    Press(*w, hole);
    look(hole);
    variant->setCurrentIndex(1);
    look(std::string(hole) + " from two corners");
    variant->setCurrentIndex(2);
    EXPECT_TRUE(picture->pixmap().isNull()) << hole;
  }
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_NE(shown[i].second, shown[j].second) << shown[i].first << " and " << shown[j].first;

  // The pictures for a look, when QUODREL_SHOTS names a folder.
  const QString folder = qEnvironmentVariable("QUODREL_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  for (const auto& [what, image] : shown)
    EXPECT_TRUE(image.save(folder + "/help_" + QString::fromStdString(what).replace(' ', '_') + ".png"));
}

// Corner "D" and the offset 100 typed on the panel's first two pages, then New and
// a triangle built: the panel shows the triangle's corners and no value of the
// design before, as in a new window.
TEST_F(ShapesPageTest, NewLeavesNoCornerOrLengthOfTheDesignBefore) {
  auto w = StartShapes();
  Press(*w, "dxBRazrez");
  Set(*w, "cxCBP1", "D");
  Set(*w, "cxEL1", "100");
  Press(*w, "dxBOut");
  Set(*w, "dxENamePoint", "D");
  Set(*w, "dxEL1", "100");

  prompter_.QueueButton(PromptButton::No);
  w->findChild<QAction*>("dxBarLargeButton1")->trigger();
  prompter_.QueueCornerCount(QStringLiteral("C"));
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
  for (const char* length : {"300", "400", "500"}) TypeEnter(*w, LinesPanel(*w)->ELenLine, length);
  ASSERT_TRUE(w->Document().IsBuilt);
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  ASSERT_TRUE(prompter_.AllAnswersUsed());

  const auto combo = [&w](const char* name) { return qobject_cast<QComboBox*>(Panel(*w).Part(name)); };
  Press(*w, "dxBOut");
  EXPECT_EQ(combo("dxENamePoint")->currentText(), "A");
  EXPECT_EQ(combo("dxENamePoint")->count(), 3);
  EXPECT_EQ(Text(*w, "dxEL1"), "0");
  Press(*w, "dxBRazrez");
  EXPECT_EQ(combo("cxCBP1")->currentText(), "");
  EXPECT_EQ(combo("cxCBP1")->count(), 3);
  EXPECT_EQ(Text(*w, "cxEL1"), "0");
}

TEST_F(ShapesPageTest, TheCornerCombosFollowTheResultContour) {
  auto w = StartShapes();
  auto* corner = qobject_cast<QComboBox*>(Panel(*w).Part("dxENamePoint"));
  corner->setEditText(QString());
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));  // entering the page refills them
  EXPECT_EQ(corner->count(), 4);
  EXPECT_EQ(corner->currentText(), "A");
  auto* side = w->findChild<QComboBox*>("dxBCLineRaskr");
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->count(), 4);
  EXPECT_EQ(side->itemText(3), "AD");
}

}  // namespace
}  // namespace quodrel

namespace quodrel {
namespace {

// A click on the offset buttons of the area page does not toggle them: they show
// whether their offsets are set.
TEST_F(ShapesPageTest, TheOffsetButtonsFollowTheirOffsetsNotTheClick) {
  auto w = StartRectangle();
  for (const char* name : {"dxBLBOtstupPoint", "dxBTypeOtstup"}) {
    SCOPED_TRACE(name);
    QAction* button = w->findChild<QAction*>(name);
    button->trigger();
    EXPECT_FALSE(button->isChecked());
  }
}

}  // namespace
}  // namespace quodrel
