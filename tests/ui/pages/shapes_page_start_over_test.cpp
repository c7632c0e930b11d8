// The shapes page after its shapes were dropped with the ceiling they stood on (a
// base built by "Построить Эллипс" or "Построить Полуэллипс") and after Open: it
// shows as with no shapes, as in a new window: no row chosen, no tool down, the
// panel's sizes cleared and disabled, no mode buttons of a manual cut-out.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "shapes_page_fixture.h"
#include "shapes/figure.h"
#include "shapes/manual_cut_hit_test.h"
#include "ui/pages/shapes_page_controls.h"
#include "ui/shell/project_files.h"

namespace quodrel {
namespace {

class ShapesPageStartOver : public test::ShapesPageFixture {
 protected:
  template <class T>
  static T* Find(TfmMain& w, const char* name) {
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // A manual cut-out of the rectangle tool, sides a and b, added from the panel.
  static void AddManualCutOut(TfmMain& w, const char* a, const char* b) {
    Press(w, "dxBCutRectPM");
    auto* variant = Find<QComboBox>(w, "CBoxTypeOtstup");
    variant->setCurrentIndex(kManualCutOffset);
    emit variant->activated(kManualCutOffset);
    Find<QLineEdit>(w, "dxEA")->setText(QString::fromLatin1(a));
    Find<QLineEdit>(w, "dxEB")->setText(QString::fromLatin1(b));
    Panel(w).AddButton()->click();
  }
  // Every tool button of the ribbon's shapes tab that is down.
  static QStringList ToolsDown(TfmMain& w) {
    QStringList down;
    for (const char* name : shapes_controls::ToolButtons())
      if (const QAction* action = w.findChild<QAction*>(QString::fromLatin1(name)); action && action->isChecked())
        down << QString::fromLatin1(name);
    return down;
  }
  // The page shows as with no shapes.
  static void ExpectAtRest(TfmMain& w) {
    ShapeParamPanel& panel = Panel(w);
    EXPECT_EQ(panel.List()->currentRow(), -1);
    EXPECT_EQ(panel.List()->selectedItems().size(), 0);
    EXPECT_EQ(ToolsDown(w), QStringList());
    for (const char* editor : {"dxEL1", "dxEL2", "dxEL3", "dxEA", "dxEB", "dxEC"}) {
      EXPECT_EQ(Find<QLineEdit>(w, editor)->text(), "0") << editor;
      EXPECT_FALSE(Find<QLineEdit>(w, editor)->isEnabled()) << editor;
    }
    for (QPushButton* button : {panel.AddButton(), panel.EditButton(), panel.DeleteButton()})
      EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    for (const char* mode : {"BCutLock", "BCutMove", "BCutRotate"})
      EXPECT_FALSE(Find<QToolButton>(w, mode)->isVisibleTo(&w)) << mode;
    EXPECT_FALSE(Shapes(w).FigureDragged());
  }
};

// A manual cut-out 80 x 50 added to the rectangle (its row chosen, its mode buttons
// offered), then a curved base built from radii 200 and 150: the shapes went with
// the old ceiling, and the page shows none of them.
TEST_F(ShapesPageStartOver, ACurvedBaseLeavesThePageAsWithNoShapes) {
  for (const char* build : {"dxBBuildByCircle", "dxBBuildByPolCircle"}) {
    SCOPED_TRACE(build);
    auto w = StartShapes();
    AddManualCutOut(*w, "80", "50");
    ASSERT_EQ(w->Document().DopForms->GetCount(), 1);
    ASSERT_EQ(Panel(*w).List()->currentRow(), 0);
    ASSERT_EQ(Find<QLineEdit>(*w, "dxEA")->text(), "80");
    ASSERT_TRUE(Find<QToolButton>(*w, "BCutLock")->isVisibleTo(w.get()));
    ASSERT_TRUE(Panel(*w).DeleteButton()->isEnabled());

    ASSERT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
    Find<QSpinBox>(*w, "dxBCountPointByEllipse")->setValue(12);
    Find<QLineEdit>(*w, "dxBR1ByEllipse")->setText(QStringLiteral("200"));
    Find<QLineEdit>(*w, "dxBR2ByEllipse")->setText(QStringLiteral("150"));
    Press(*w, build);
    ASSERT_TRUE(w->Document().IsBuilt);
    ASSERT_EQ(w->Document().DopForms->GetCount(), 0);

    ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
    EXPECT_EQ(Panel(*w).List()->count(), 0);
    ExpectAtRest(*w);
  }
}

// A design of two shapes saved; then a row of its list chosen, or "Круг" pressed,
// and the design opened again: no row is highlighted and no tool is down, on the
// ribbon as in its actions, as after New.
TEST_F(ShapesPageStartOver, OpenReleasesEveryToolAndChoosesNoRow) {
  auto w = StartShapes();
  AddManualCutOut(*w, "80", "50");
  Press(*w, "dxBBCircle");
  qobject_cast<QComboBox*>(Panel(*w).Part("dxENamePoint"))->setEditText(QStringLiteral("C"));
  for (const auto& [editor, text] : {std::pair("dxEL1", "100"), {"dxEL2", "20"}, {"dxEL3", "30"}})
    Find<QLineEdit>(*w, editor)->setText(QString::fromLatin1(text));
  Panel(*w).AddButton()->click();
  ASSERT_EQ(w->Document().DopForms->GetCount(), 2);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("two_shapes.qdr"));
  ASSERT_TRUE(w->Files().WriteProject(path));

  const struct {
    const char* what;
    void (*before)(TfmMain& w);
  } cases[] = {{"a row chosen", [](TfmMain& w) { Panel(w).List()->setCurrentRow(1); }},
               {"the circle tool down", [](TfmMain& w) { Press(w, "dxBBCircle"); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.before(*w);
    ASSERT_TRUE(Panel(*w).List()->currentRow() == 1 || !ToolsDown(*w).isEmpty());
    ASSERT_TRUE(w->Files().OpenProjectFile(path));
    ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
    EXPECT_EQ(Panel(*w).List()->count(), 2);
    ExpectAtRest(*w);
    for (const char* tool : {"dxBCutEllipse", "dxBBCircle"})
      if (auto* button = w->Ribbon()->findChild<QToolButton*>(QString::fromLatin1(tool)))
        EXPECT_FALSE(button->isChecked() || button->isDown()) << tool;
  }
}

}  // namespace
}  // namespace quodrel
