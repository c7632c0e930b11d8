// The polygon entered by its sides, in the window: its tool, the corner count, the
// tree on the polygon page, the preview and the shape it adds.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "recording_paint_device.h"
#include "shapes_page_fixture.h"
#include "geometry/line_array.h"
#include "shapes/figure.h"
#include "ui/pages/offset_help_pictures.h"
#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/polygon_figure_tree.h"
#include "ui/pages/shape_param_panel.h"

namespace quodrel {
namespace {

class PolygonToolTest : public test::ShapesPageFixture {
 protected:
  static QSpinBox* Count(TfmMain& w) { return qobject_cast<QSpinBox*>(Panel(w).Part("cxSECountPointByPolygon")); }
  static QStringList Roots(TfmMain& w) {
    QStringList texts;
    QTreeWidget* tree = Shapes(w).PolygonTree()->Tree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) texts << tree->topLevelItem(i)->text(0);
    return texts;
  }
  // The node of a line chosen in the tree (a diagonal under its side, which is opened
  // first), its length typed into the length edit and taken with Enter or the button.
  static void Enter(TfmMain& w, const char* side, const char* diagonal, const char* length, bool button = false) {
    QTreeWidget* tree = w.findChild<QTreeWidget*>("TVLinesByPolygon");
    QTreeWidgetItem* node = nullptr;
    for (int i = 0; i < tree->topLevelItemCount() && !node; ++i)
      if (tree->topLevelItem(i)->text(0).section(' ', 0, 0) == QLatin1String(side)) node = tree->topLevelItem(i);
    ASSERT_NE(node, nullptr) << side;
    if (diagonal) {
      node->setExpanded(true);
      QTreeWidgetItem* child = nullptr;
      for (int i = 0; i < node->childCount() && !child; ++i)
        if (node->child(i)->text(0).section(' ', 0, 0) == QLatin1String(diagonal)) child = node->child(i);
      ASSERT_NE(child, nullptr) << diagonal;
      node = child;
    }
    tree->setCurrentItem(node);
    auto* name = w.findChild<QLineEdit*>("ENameLineByPolygon");
    EXPECT_EQ(name->text(), QLatin1String(diagonal ? diagonal : side));
    auto* edit = w.findChild<QLineEdit*>("ELenLineByPolygon");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(length));
    if (button)
      QTest::mouseClick(w.findChild<QToolButton*>("cxBApplyByPolygon"), Qt::LeftButton);
    else
      QTest::keyClick(edit, Qt::Key_Return);
  }
};

// The help picture of "Ручной ввод" showed L1 and L2 only, so L3 stayed at 0 and
// the polygon could not be built. It names the three offsets, from one corner and
// from two, and L3 reaches the polygon's second corner: the end of its first side.
TEST_F(PolygonToolTest, TheHelpPictureShowsTheThreeOffsetsAndWhatL3Measures) {
  auto w = StartShapes();
  w->findChild<QAction*>("dxBBPolygonUser")->trigger();
  auto* picture = w->findChild<QLabel*>("ImageOption");
  ASSERT_NE(picture, nullptr);
  QComboBox* variant = Shapes(*w).VariantPanel()->VariantChoice();
  const QColor measure(30, 90, 200), shape(251, 99, 99);
  for (const int v : {0, 1}) {
    SCOPED_TRACE(v);
    variant->setCurrentIndex(v);
    ASSERT_TRUE(picture->isVisibleTo(w.get()));
    const int index = picture->property("PictureIndex").toInt();
    const QImage shown = picture->pixmap().toImage();
    EXPECT_EQ(shown, OffsetHelpPicture(index).toImage());

    test::RecordingPaintDevice device(shown.width(), shown.height());
    {
      QPainter painter(&device);
      ASSERT_TRUE(PaintOffsetHelpPicture(painter, index));
    }
    QStringList names;
    for (const test::DrawnText& text : device.Texts())
      if (text.Colour == measure) names << text.Text;
    EXPECT_EQ(names, (QStringList{"L1", "L2", "L3"}));
    // The polygon's outline starts with its first side; one offset ends at its end.
    std::optional<QPointF> second;
    int ending = 0;
    for (const test::DrawnSegment& s : device.Segments())
      if (!second && s.Colour == shape && s.By == test::DrawnBy::Polygon) second = s.To;
    ASSERT_TRUE(second);
    for (const test::DrawnSegment& s : device.Segments())
      if (s.Colour == measure && s.By == test::DrawnBy::Line && (s.From == *second || s.To == *second)) ++ending;
    EXPECT_EQ(ending, 1);

    // The picture for a look, when QUODREL_SHOTS names a folder.
    if (const QString folder = qEnvironmentVariable("QUODREL_SHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      EXPECT_TRUE(shown.scaled(shown.size() * 4).save(folder + QStringLiteral("/help_polygon_%1.png").arg(v)));
    }
  }
}

TEST_F(PolygonToolTest, ASquareEnteredByItsSidesIsPreviewedAddedAndShownAgain) {
  auto w = StartShapes();
  w->findChild<QAction*>("dxBBPolygonUser")->trigger();
  EXPECT_TRUE(w->findChild<QAction*>("dxBCutPolygon")->isChecked());
  EXPECT_EQ(Panel(*w).Pages()->currentIndex(), 2);
  EXPECT_TRUE(Panel(*w).AddButton()->isEnabled());
  EXPECT_EQ(Shapes(*w).VariantPanel()->VariantChoice()->count(), 3);
  EXPECT_EQ(Count(*w)->value(), 3);
  EXPECT_EQ(Roots(*w), (QStringList{"AB", "BC", "AC"}));

  Count(*w)->setValue(4);
  EXPECT_EQ(Roots(*w), (QStringList{"AB", "BC", "CD", "AD"}));
  EXPECT_EQ(Count(*w)->minimum(), 3);

  qobject_cast<QComboBox*>(Panel(*w).Part("cxCBPointByPolygon"))->setEditText("A");
  qobject_cast<QLineEdit*>(Panel(*w).Part("dxEL1ByPolygon"))->setText("50");
  qobject_cast<QLineEdit*>(Panel(*w).Part("dxEL2ByPolygon"))->setText("50");
  for (const char* side : {"AB", "BC", "CD"}) Enter(*w, side, nullptr, "100");
  Enter(*w, "AD", nullptr, "100", true);
  Enter(*w, "AB", "AC", "141,42");
  const CeilingDocument& doc = w->Document();
  ASSERT_EQ(doc.FigureLines->Count(), 5);
  ASSERT_TRUE(doc.FigurePoints);
  ASSERT_EQ(doc.FigurePoints->Count(), 4);

  Panel(*w).AddButton()->click();
  ASSERT_EQ(doc.DopForms->GetCount(), 1);
  const CFigure& shape = *doc.DopForms->GetItem(0);
  EXPECT_EQ(shape.Type, tfPolygon);
  EXPECT_EQ(shape.CountPoint, 4);
  ASSERT_TRUE(shape.Lines);
  EXPECT_EQ(shape.Lines->Count(), 5);
  EXPECT_EQ(doc.ResultContour->InnerContours->GetCount(), 1);

  // The added row is selected: the tree shows its lengths, the preview its corners.
  EXPECT_EQ(Panel(*w).List()->currentRow(), 0);
  EXPECT_TRUE(w->findChild<QAction*>("dxBBPolygonUser")->isChecked());
  EXPECT_EQ(Count(*w)->value(), 4);
  EXPECT_EQ(Roots(*w), (QStringList{"AB : 100", "BC : 100", "CD : 100", "AD : 100"}));
  ASSERT_TRUE(doc.FigurePoints);
  EXPECT_EQ(doc.FigurePoints->Count(), 4);
  // That polygon is the shape's own hole already: it is not drawn over it, until
  // the tool is chosen afresh.
  EXPECT_TRUE(Shapes(*w).ViewMarks().HidePreview);
  w->findChild<QAction*>("dxBBPolygonUser")->trigger();
  EXPECT_FALSE(Shapes(*w).ViewMarks().HidePreview);
}

// A triangle of sides 100 placed from corner A with L1 100: an L2 that lies further
// below L3 than the first side is long leaves no run along the wall for the first
// side (no square root to take): the cut-out cannot be built. An L3 further above L2
// than the first side is long is the other message.
TEST_F(PolygonToolTest, AFirstSideThatCannotReachItsOffsetsGivesItsOwnMessage) {
  const struct {
    const char* L2;
    const char* L3;
    const char* Message;
  } cases[] = {
      {"200", "0", "Не удалось построить многоугольный вырез!"},
      {"0", "200", "Отступ L3 не должен превышать сумму отступа и длины первой стороны (L2+AB)!"},
  };
  auto w = StartShapes();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.L2);
    w->findChild<QAction*>("dxBBPolygonUser")->trigger();
    qobject_cast<QComboBox*>(Panel(*w).Part("cxCBPointByPolygon"))->setEditText("A");
    qobject_cast<QLineEdit*>(Panel(*w).Part("dxEL1ByPolygon"))->setText("100");
    qobject_cast<QLineEdit*>(Panel(*w).Part("dxEL2ByPolygon"))->setText(c.L2);
    qobject_cast<QLineEdit*>(Panel(*w).Part("dxEL3ByPolygon"))->setText(c.L3);
    for (const char* side : {"AB", "BC", "AC"}) Enter(*w, side, nullptr, "100");
    prompter_.ClearRecords();
    Panel(*w).AddButton()->click();
    const std::vector<PromptMessage> messages = prompter_.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().text, QString::fromUtf8(c.Message));
    EXPECT_EQ(w->Document().DopForms->GetCount(), 0);
  }
}

}  // namespace
}  // namespace quodrel
