// The shapes view on its page: the Delete key on the selected lamp, the preview of
// the file polygon the list has selected, a cut-out held by the mouse on New.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "built_room_fixture.h"
#include "drawing/view_interaction.h"
#include "geometry/float_point_array.h"
#include "geometry/lamp.h"
#include "platform/chart_axes.h"
#include "shapes/manual_cut_hit_test.h"
#include "shapes/figure.h"
#include "ui/pages/shape_param_panel.h"
#include "drawing/view_fit.h"
#include "ui/views/shapes_view.h"

namespace quodrel {
namespace {

class ShapesViewPage : public test::BuiltRoomFixture {
 protected:
  // The rectangle with a lamp shape of three lamps, on the shapes tab.
  std::unique_ptr<TfmMain> StartWithLamps() {
    auto w = StartRectangle();
    w->Editor().Run([](EditScope& s) {
      auto* shape = new CFigure("", tfLamp, epNone, 0);
      shape->CountPoint = 3;
      const int index = s.Doc.DopForms->Add(shape);
      CFloatPoint min, max;
      s.Doc.Points->BoundingBox(min, max);
      s.Doc.LampGroups->AddGroup(3, min, max, index);
      s.Touch(DocumentChange::Shapes);
      s.Rebuild(Stage::Result);
    });
    EXPECT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
    return w;
  }
  static ShapesPage& Shapes(TfmMain& w) { return w.PageOf<ShapesPage>(); }
  template <class W>
  static W* Find(TfmMain& w, const char* name) {
    return w.findChild<W*>(QString::fromLatin1(name));
  }
  // A round manual cut-out of radius 40 added with the circle tool; the centre of
  // its box.
  static QPointF AddRoundCutOut(TfmMain& w) {
    Find<QAction>(w, "dxBBCircle")->trigger();
    auto* variant = Find<QComboBox>(w, "CBoxTypeOtstup");
    variant->setCurrentIndex(kManualCutOffset);
    emit variant->activated(kManualCutOffset);
    Find<QLineEdit>(w, "dxEL3")->setText("40");
    Find<QPushButton>(w, "cxBAddFig")->click();
    const CFigureArray& shapes = *w.Document().DopForms;
    EXPECT_GT(shapes.GetCount(), 0);
    return BoxCentre(*shapes.GetItem(shapes.GetCount() - 1));
  }
  static QPointF BoxCentre(const CFigure& shape) {
    CFloatPoint min, max;
    shape.Points->BoundingBox(min, max);
    return {(min.X + max.X) / 2, (min.Y + max.Y) / 2};
  }
  // A left drag on the shapes view from one model point to another.
  static void Drag(TfmMain& w, QPointF from, QPointF to) {
    ShapesView* view = Shapes(w).Chart2();
    const QPoint a = view->Axes().ToPixel(from.x(), from.y());
    const QPoint b = view->Axes().ToPixel(to.x(), to.y());
    QTest::mousePress(view, Qt::LeftButton, {}, a);
    QMouseEvent move(QEvent::MouseMove, QPointF(b), view->mapToGlobal(QPointF(b)), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, b);
  }
};

TEST_F(ShapesViewPage, DeleteRemovesTheSelectedLampAndMarksTheDocument) {
  auto w = StartWithLamps();
  const CLampArrayArray& groups = *w->Document().LampGroups;
  const CLamp* lamp = groups.FindByNumber("2");
  Drag(*w, QPointF(lamp->X, lamp->Y), QPointF(lamp->X, lamp->Y));  // a click on the lamp chooses it
  ASSERT_TRUE(Shapes(*w).LampSelected());
  Doc(*w).Modified = false;
  Key(*w, Qt::Key_Delete);
  EXPECT_EQ(groups.CountLamps(), 2);
  EXPECT_EQ(groups.FindByNumber("3"), nullptr);  // numbered 1, 2 again
  EXPECT_FALSE(Shapes(*w).LampSelected());
  EXPECT_TRUE(w->Document().Modified);
  Key(*w, Qt::Key_Delete);  // nothing selected: nothing goes
  EXPECT_EQ(groups.CountLamps(), 2);
}

TEST_F(ShapesViewPage, TheListsFilePolygonHidesThePreviewUntilAnEditorChanges) {
  auto w = StartRectangle();
  EXPECT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  w->Editor().Run([](EditScope& s) {
    auto* shape = new CFigure("A", tfPolygonFile, epNone, 0);
    shape->Name2 = "B";
    shape->Params[0] = 50, shape->Params[1] = 60, shape->Params[2] = 70;
    shape->Points = std::make_unique<CPointArray>();
    shape->Points->AddPoint("K", 0, 0), shape->Points->AddPoint("L", 40, 0), shape->Points->AddPoint("M", 40, 40);
    s.Doc.DopForms->Add(shape);
    s.Touch(DocumentChange::Shapes);
  });
  QListWidget* list = Shapes(*w).ParamPanel()->List();
  ASSERT_EQ(list->count(), 1);
  list->setCurrentRow(0);
  EXPECT_TRUE(Shapes(*w).ViewMarks().HidePreview);
  qobject_cast<QLineEdit*>(Shapes(*w).ParamPanel()->Part("cxTEL1Raznost"))->setText("55");
  EXPECT_FALSE(Shapes(*w).ViewMarks().HidePreview);
  EXPECT_EQ(Shapes(*w).ViewMarks().DragFigureIndex, -1);  // no cut-out: no anchor circle
}

// The view's hold on a manual cut-out is window state: a new document lets it go.
TEST_F(ShapesViewPage, ANewDocumentLetsGoOfTheCutOutTheMouseHolds) {
  auto w = StartRectangle();
  EXPECT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  w->Editor().Run([](EditScope& s) {
    auto* cut = new CFigure("A", tfManualCut, epNone, 0);
    cut->TypeOtstup = kManualCutOffset;
    cut->Points = std::make_unique<CPointArray>();
    cut->Points->AddPoint("E", 100, 100), cut->Points->AddPoint("F", 100, 120), cut->Points->AddPoint("G", 120, 120),
        cut->Points->AddPoint("H", 120, 100);
    s.Doc.DopForms->Add(cut);
    s.Doc.FigureAnchors->AddPointCopy(CFloatPoint(110, 110), false);
    s.Touch(DocumentChange::Shapes);
    s.Rebuild(Stage::Result);
  });
  ShapesView& view = *Shapes(*w).Chart2();
  ChartAxes& axes = view.Axes();
  axes.SetSize(820, 620);
  FitChart2(w->Document(), axes);
  const QPoint at = axes.ToPixel(105, 105);
  ChartButtonMessage press{ChartMessage::RightDown, at.x(), at.y()};
  view.MouseTools().ButtonMessage(axes, press);
  ASSERT_TRUE(view.MouseTools().CutOutGrabbed());
  w->ResetDocument();
  EXPECT_FALSE(view.MouseTools().CutOutGrabbed());
}

// A round manual cut-out made with the circle tool, chosen again on the view: the
// list selects it and the mode buttons stand ready although the variants are hidden;
// in move mode a left drag carries it along.
TEST_F(ShapesViewPage, AManualCutOutPressedOnTheViewOffersItsModes) {
  auto w = StartRectangle();
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  const QPointF centre = AddRoundCutOut(*w);
  ASSERT_EQ(w->Document().DopForms->GetCount(), 1);
  const CFigure& cut = *w->Document().DopForms->GetItem(0);
  ASSERT_EQ(cut.TypeOtstup, kManualCutOffset);

  Find<QAction>(*w, "dxBOut")->trigger();  // another tool: no shape selected, no mode buttons
  const auto shown = [&w](const char* name) { return Find<QToolButton>(*w, name)->isVisibleTo(w.get()); };
  EXPECT_FALSE(shown("BCutLock"));
  Drag(*w, centre, centre);
  EXPECT_EQ(Shapes(*w).ParamPanel()->List()->currentRow(), 0);
  EXPECT_FALSE(Find<QWidget>(*w, "GBTypeOtstup")->isVisibleTo(w.get()));
  for (const char* name : {"BCutLock", "BCutMove", "BCutRotate"}) EXPECT_TRUE(shown(name)) << name;
  EXPECT_TRUE(Find<QToolButton>(*w, "BCutLock")->isChecked());

  QTest::mouseClick(Find<QToolButton>(*w, "BCutMove"), Qt::LeftButton);
  EXPECT_EQ(Shapes(*w).CutButtons().Down(), CutMode::Move);
  const double x0 = cut.Points->GetItem(0)->X;
  const QPointF offAnchor = centre + QPointF(15, 0);  // the anchor itself would move alone
  Drag(*w, offAnchor, offAnchor + QPointF(50, 0));
  EXPECT_NEAR(cut.Points->GetItem(0)->X, x0 + 50, 2);
  EXPECT_TRUE(w->Document().Modified);

  // The arrow keys move it by a centimetre while it is chosen.
  const CFloatPoint p0(cut.Points->GetItem(0)->X, cut.Points->GetItem(0)->Y);
  Key(*w, Qt::Key_Right);
  Key(*w, Qt::Key_Up);
  EXPECT_NEAR(cut.Points->GetItem(0)->X, p0.X + 1, 1e-9);
  EXPECT_NEAR(cut.Points->GetItem(0)->Y, p0.Y + 1, 1e-9);
}

// A manual cut-out made and moved, then a new ceiling ("Построить Эллипс", the
// half ellipse, a new corner count, "Повернуть" answered Yes): the cut-out's anchor
// goes with the shapes, and a cut-out made on the new ceiling turns about its own
// anchor, not about the old one.
TEST_F(ShapesViewPage, ANewCeilingTakesTheCutOutAnchorsWithTheShapes) {
  const struct {
    const char* command;
    bool built;  // the new ceiling is built at once
  } cases[] = {{"dxBBuildByCircle", true}, {"dxBBuildByPolCircle", true}, {"dxBBBuild", false}, {"dxBBRotate", true}};
  for (const auto& c : cases) {
    auto w = StartRectangle();
    ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
    const QPointF centre = AddRoundCutOut(*w);
    Drag(*w, centre, centre);
    QTest::mouseClick(Find<QToolButton>(*w, "BCutMove"), Qt::LeftButton);
    Drag(*w, centre + QPointF(15, 0), centre + QPointF(65, 50));
    ASSERT_EQ(w->Document().FigureAnchors->GetCount(), 1);

    ASSERT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
    TypeEnter(*w, Find<QLineEdit>(*w, "dxBR1ByEllipse"), "150");
    if (std::string(c.command) == "dxBBBuild") prompter_.QueueCornerCount(QStringLiteral("D"));
    if (std::string(c.command) == "dxBBRotate") {
      // The turn asks first when "Минус потолок" took a corner off the ceiling.
      w->Editor().Run([](EditScope& s) {
        auto* minus = new CFigure("A", tfRazPotolok, epNone, 0);
        minus->Points = std::make_unique<CPointArray>();
        minus->Points->AddPoint("K", -10, -10), minus->Points->AddPoint("L", -10, 20),
            minus->Points->AddPoint("M", 20, 20), minus->Points->AddPoint("N", 20, -10);
        s.Doc.DopForms->Add(minus);
        s.Touch(DocumentChange::Shapes);
        s.Rebuild(Stage::Result);
      });
      prompter_.QueueButton(PromptButton::Yes);
    }
    Find<QAction>(*w, c.command)->trigger();
    ASSERT_TRUE(prompter_.AllAnswersUsed()) << c.command;
    EXPECT_EQ(w->Document().DopForms->GetCount(), 0) << c.command;
    EXPECT_EQ(w->Document().FigureAnchors->GetCount(), 0) << c.command;
    if (!c.built) continue;

    ASSERT_TRUE(w->Document().IsBuilt) << c.command;
    ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
    const QPointF own = AddRoundCutOut(*w);
    Drag(*w, own, own);
    ASSERT_EQ(Shapes(*w).ViewMarks().DragFigureIndex, 0) << c.command;
    QTest::mouseClick(Find<QToolButton>(*w, "BCutRotate"), Qt::LeftButton);
    for (int i = 0; i < 90; ++i) Key(*w, Qt::Key_Right);
    const QPointF turned = BoxCentre(*w->Document().DopForms->GetItem(0));
    EXPECT_NEAR(turned.x(), own.x(), 1) << c.command;
    EXPECT_NEAR(turned.y(), own.y(), 1) << c.command;
  }
}

}  // namespace
}  // namespace quodrel
