// Any edit in the shown main window that leaves a shape without effect tells it
// once, in the words an opened design uses, naming the shape: another shape applied
// again or deleted, a length typed under a shape its builder no longer takes, a
// manual cut-out dragged off the ceiling. Nothing is told while the shape stays
// without effect.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "shapes_page_fixture.h"
#include "geometry/line_array.h"
#include "shapes/figure.h"
#include "shapes/inert_shape_texts.h"
#include "shapes/manual_cut_hit_test.h"
#include "ui/shell/project_files.h"
#include "ui/views/shapes_view.h"

namespace quodrel::test {
namespace {

class ShapeLeftByAnyEdit : public ShapesPageFixture {
 protected:
  static void Set(TfmMain& w, const char* name, const char* text) {
    QWidget* part = Panel(w).Part(name);
    if (auto* combo = qobject_cast<QComboBox*>(part))
      combo->setEditText(QString::fromLatin1(text));
    else
      qobject_cast<QLineEdit*>(part)->setText(QString::fromLatin1(text));
  }
  // The shape of the tool with its corner and values, added with "Добавить".
  static void Add(TfmMain& w, const char* tool, std::initializer_list<std::pair<const char*, const char*>> values,
                  int count = 0) {
    Press(w, tool);
    for (const auto& [name, text] : values) Set(w, name, text);
    if (count > 0) Panel(w).CountPoint()->setValue(count);
    Panel(w).AddButton()->click();
  }
  // The L-shaped room typed into the lines panel: AB 400, BC 200, CD 200, DE 300,
  // EF 200, AF 500 and the diagonals from A.
  std::unique_ptr<TfmMain> StartLRoom() {
    auto w = StartRoom("F");
    MeasureLinesPanel* p = LinesPanel(*w);
    for (const char* length : {"400", "200", "200", "300", "200", "500"}) TypeEnter(*w, p->ELenLine, length);
    for (const auto& [line, length] : {std::pair("AC", "447.21"), {"AD", "282.84"}, {"AE", "538.52"}}) {
      TypeEnter(*w, p->ENameLine, line);
      TypeEnter(*w, p->ELenLine, length);
    }
    EXPECT_TRUE(Doc(*w).IsBuilt);
    EXPECT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
    return w;
  }
  // What the window told since the last look, and the report that names the shape
  // at index left without effect for the reason.
  QStringList Told() {
    QStringList told;
    for (const PromptMessage& m : prompter_.Messages()) told << m.text;
    prompter_.ClearRecords();
    return told;
  }
  static QString Report(TfmMain& w, int index, InertReason reason) {
    return InertShapesReport(*w.Document().DopForms, {{index, reason}}, w.Tables()).text;
  }
};

// A circle cut at D (8 corners: its hole G to N) and its corner N deleted; the
// circle made of 6 corners has no N, then of 8 again, then deleted.
TEST_F(ShapeLeftByAnyEdit, AShapeAppliedAgainOrDeletedThatTakesAnotherOnesEffectTellsIt) {
  auto w = StartLRoom();
  const CeilingDocument& doc = w->Document();
  Add(*w, "dxBBCircle", {{"dxENamePoint", "D"}, {"dxEL1", "100"}, {"dxEL2", "20"}, {"dxEL3", "30"}}, 8);
  ASSERT_EQ(doc.DopForms->GetCount(), 1);
  ASSERT_EQ(doc.ResultContour->InnerContours->GetCount(), 1);
  ASSERT_EQ(doc.ResultContour->InnerContours->GetItem(0)->GetCount(), 8);
  Add(*w, "dxBDelPoint", {{"dxENamePoint", "N"}});
  ASSERT_EQ(doc.DopForms->GetCount(), 2);
  ASSERT_EQ(doc.ResultContour->InnerContours->GetItem(0)->GetCount(), 7);
  ASSERT_EQ(Told(), QStringList());
  const QString told = Report(*w, 1, InertReason::NotApplied);
  ASSERT_TRUE(told.contains(doc.DopForms->GetItem(1)->Description(w->Tables().FormTexts))) << told.toStdString();

  const struct {
    const char* what;
    int count;  // of the circle's corners, applied again; 0: the circle deleted
    int holeCorners;
    bool told;
  } edits[] = {
      {"6 corners", 6, 6, true},
      {"5 corners", 5, 5, false},  // still without effect
      {"8 corners again", 8, 7, false},
      {"the circle deleted", 0, 0, true},
  };
  for (const auto& c : edits) {
    SCOPED_TRACE(c.what);
    Panel(*w).List()->setCurrentRow(0);
    if (c.count > 0) {
      Panel(*w).CountPoint()->setValue(c.count);
      Panel(*w).EditButton()->click();
    } else {
      Panel(*w).DeleteButton()->click();
    }
    const int holes = doc.ResultContour->InnerContours->GetCount();
    EXPECT_EQ(holes > 0 ? doc.ResultContour->InnerContours->GetItem(0)->GetCount() : 0, c.holeCorners);
    EXPECT_EQ(Told(),
              c.told ? QStringList{c.count > 0 ? told : Report(*w, 0, InertReason::NotApplied)} : QStringList());
  }
}

// The design of user sheets saved after a length, its ellipse deleted and its
// corner I cut by 240 cm each way; AE typed 290 leaves the walls beside I shorter
// than the cut (230 cm).
TEST_F(ShapeLeftByAnyEdit, ALengthTypedUnderACutCornerThatNoLongerFitsTellsIt) {
  auto w = StartShapes();
  prompter_.QueueButton(PromptButton::No);  // the built room is not saved
  ASSERT_TRUE(w->Files().OpenProjectFile(
      QStringLiteral(QUODREL_SOURCE_DIR "/tests/ui/pages/designs/sheets_saved_after_a_length.qdr"), false));
  const CeilingDocument& doc = w->Document();
  int ellipse = -1;
  for (int i = 0; i < doc.DopForms->GetCount(); ++i)
    if (doc.DopForms->GetItem(i)->Type == tfEllipse) ellipse = i;
  ASSERT_GE(ellipse, 0);
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  Panel(*w).List()->setCurrentRow(ellipse);
  Panel(*w).DeleteButton()->click();
  const int corners = doc.ResultContour->GetCount();
  Add(*w, "dxBCutPoint", {{"dxENamePoint", "I"}, {"dxEL1", "240"}, {"dxEL2", "240"}});
  const int cut = doc.DopForms->GetCount() - 1;
  ASSERT_EQ(doc.DopForms->GetItem(cut)->Type, tfCutPoint);
  ASSERT_EQ(doc.ResultContour->GetCount(), corners + 1);
  Told();

  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
  MeasureLinesPanel* p = LinesPanel(*w);
  for (const char* length : {"290", "289"}) {
    SCOPED_TRACE(length);
    TypeEnter(*w, p->ENameLine, "AE");
    TypeEnter(*w, p->ELenLine, length);
    ASSERT_EQ(doc.Lines->FindByName("AE")->Length, QString::fromLatin1(length).toDouble());
    EXPECT_EQ(doc.ResultContour->GetCount(), corners);
    ASSERT_EQ(doc.InertShapes, (std::vector<InertShape>{{cut, InertReason::NotApplied}}));
    EXPECT_EQ(Told(),
              length == std::string("290") ? QStringList{Report(*w, cut, InertReason::NotApplied)} : QStringList());
  }
}

// A round manual cut-out of radius 40 dragged in three steps of 200 cm off the
// ceiling with "BCutMove": its hole goes, told once, when it is let go.
TEST_F(ShapeLeftByAnyEdit, AManualCutOutDraggedOffTheCeilingTellsItWhenLetGo) {
  auto w = StartShapes();
  const CeilingDocument& doc = w->Document();
  Press(*w, "dxBBCircle");
  auto* variant = w->findChild<QComboBox*>("CBoxTypeOtstup");
  variant->setCurrentIndex(kManualCutOffset);
  emit variant->activated(kManualCutOffset);
  Set(*w, "dxEL3", "40");
  Panel(*w).AddButton()->click();
  ASSERT_EQ(doc.DopForms->GetCount(), 1);
  ASSERT_EQ(doc.ResultContour->InnerContours->GetCount(), 1);
  CFloatPoint min, max;
  doc.DopForms->GetItem(0)->Points->BoundingBox(min, max);
  const QPointF from((min.X + max.X) / 2 + 15, (min.Y + max.Y) / 2);  // off the anchor

  ShapesView* view = Shapes(*w).Chart2();
  const auto at = [view](QPointF p) { return view->Axes().ToPixel(p.x(), p.y()); };
  QTest::mouseClick(view, Qt::LeftButton, {}, at(from));  // chosen: the mode buttons show
  QTest::mouseClick(w->findChild<QToolButton*>("BCutMove"), Qt::LeftButton);
  Told();
  QTest::mousePress(view, Qt::LeftButton, {}, at(from));
  for (int step = 1; step <= 3; ++step) {
    const QPoint to = at(from + QPointF(200 * step, 0));
    QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &move);
  }
  EXPECT_EQ(doc.ResultContour->InnerContours->GetCount(), 0);
  EXPECT_EQ(Told(), QStringList());  // not while it is dragged
  QTest::mouseRelease(view, Qt::LeftButton, {}, at(from + QPointF(600, 0)));
  EXPECT_EQ(Told(), QStringList{Report(*w, 0, InertReason::Outside)});
  // Dragged further while it has no effect: nothing.
  const QPoint further = at(from + QPointF(700, 0));
  QTest::mousePress(view, Qt::LeftButton, {}, at(from + QPointF(600, 0)));
  QMouseEvent move(QEvent::MouseMove, QPointF(further), view->mapToGlobal(QPointF(further)), Qt::NoButton,
                   Qt::LeftButton, {});
  QCoreApplication::sendEvent(view, &move);
  QTest::mouseRelease(view, Qt::LeftButton, {}, further);
  CFloatPoint movedMin, movedMax;
  doc.DopForms->GetItem(0)->Points->BoundingBox(movedMin, movedMax);
  EXPECT_NEAR(movedMin.X, min.X + 700, 5);
  EXPECT_EQ(Told(), QStringList());
}

}  // namespace
}  // namespace quodrel::test
