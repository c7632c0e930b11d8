// The commands of the list of shapes: adding from the panel's values, editing,
// deleting, with the anchors of manual cut-outs and the lamp groups.

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "geometry/float_point.h"
#include "model/manual_cut_commands.h"
#include "model/shape_commands.h"
#include "shapes/cutout_builders.h"
#include "shapes/manual_cut_hit_test.h"
#include "shapes/shape_readers.h"

namespace quodrel {
namespace {

CPointArray Ring(std::initializer_list<std::pair<double, double>> corners) {
  CPointArray ring;
  for (const auto& [x, y] : corners) ring.AddPoint(CPointArray::NameOfIndex(ring.GetCount()), x, y);
  return ring;
}

// The cut-out builders make holes (they are filled in step by step).
bool CutoutBuildersMakeHoles() {
  CPointArray room = Ring({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
  CutTriangle(room, "A", "", 50, 50, 0, 60, 60, 60, 0, false);
  return !room.InnerContours->IsEmpty();
}

class ShapeCommands : public testing::Test, public test::EditorFixture {
 protected:
  void SetUp() override {
    doc.Points = std::make_unique<CPointArray>(Ring({{0, 0}, {0, 300}, {400, 300}, {400, 0}}));
    doc.IsBuilt = true;
    editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); });
    doc.Modified = false;
  }

  static ShapePanelValues Panel(ShapeTool tool) {
    ShapePanelValues p;
    p.Tool = tool;
    p.NamePoint = "B";
    return p;
  }

  // A manual cut-out with its own square outline at (x, y) and its anchor.
  void AddManualCut(double x, double y) {
    auto* f = new CFigure("A", tfManualCut, epNone, 0);
    f->TypeOtstup = kManualCutOffset;
    f->Points = std::make_unique<CPointArray>(Ring({{x, y}, {x, y + 20}, {x + 20, y + 20}, {x + 20, y}}));
    doc.DopForms->Add(f);
    doc.FigureAnchors->AddPointCopy(CFloatPoint(x + 10, y + 10), false);
  }

  QString MessageText(int id) const { return texts.Messages.GetText(id); }
};

TEST_F(ShapeCommands, AddingWithNoToolChangesNothing) {
  const int corners = doc.ResultContour->GetCount();
  const ShapeCommandOutcome out = AddFigure(editor, ShapePanelValues{});
  EXPECT_FALSE(out.Done);
  EXPECT_EQ(doc.DopForms->GetCount(), 0);
  EXPECT_EQ(doc.ResultContour->GetCount(), corners);
  EXPECT_FALSE(doc.Modified);
}

// Adding records only the fields of the tool's row: a hole's second corner only
// in the variant "От двух точек", the in and out shapes no L2 and L3.
TEST_F(ShapeCommands, AddingRecordsTheFieldsOfTheToolOnly) {
  ShapePanelValues cut = Panel(ShapeTool::TriangleCut);
  cut.NamePoint = "A", cut.NamePoint2 = "C", cut.L1 = "12,5", cut.L2 = "50";
  cut.A = "60", cut.B = "60", cut.C = "60";
  ASSERT_TRUE(AddFigure(editor, cut).Done);
  const CFigure& hole = *doc.DopForms->Last();
  EXPECT_EQ(hole.Type, tfTriangle);
  EXPECT_EQ(hole.Placement, epCut);
  EXPECT_EQ(hole.Name2, "");
  EXPECT_DOUBLE_EQ(hole.Params[0], 12.5);
  EXPECT_TRUE(doc.Modified);

  ShapePanelValues out = Panel(ShapeTool::TriangleOut);
  out.L1 = "10", out.L2 = "70", out.L3 = "80", out.A = "50", out.B = "40", out.C = "40";
  ASSERT_TRUE(AddFigure(editor, out).Done);
  const CFigure& bay = *doc.DopForms->Last();
  EXPECT_EQ(bay.Placement, epOut);
  EXPECT_EQ(bay.Params[1], 0);
  EXPECT_EQ(bay.Params[2], 0);
  EXPECT_EQ(bay.Params[3], 50);

  ShapePanelValues level = Panel(ShapeTool::Uroven);
  level.P1 = "A", level.P2 = "C", level.EL1 = "7", level.EL2 = "15";
  ASSERT_TRUE(AddFigure(editor, level).Done);
  EXPECT_EQ(doc.DopForms->Last()->Params[0], 15);  // the distance is the second editor's
  EXPECT_EQ(doc.DopForms->Last()->Name2, "C");
}

TEST_F(ShapeCommands, ARefusedAddChangesNothingAndReportsTheMessage) {
  ShapePanelValues arc = Panel(ShapeTool::ArcOut);
  arc.L2 = "50", arc.L3 = "50";
  const ShapeCommandOutcome out = AddFigure(editor, arc);
  EXPECT_FALSE(out.Done);
  ASSERT_EQ(out.Result.Messages.size(), 1u);
  EXPECT_EQ(out.Result.Messages[0].text, MessageText(43));
  EXPECT_EQ(doc.DopForms->GetCount(), 0);
  EXPECT_FALSE(doc.Modified);
}

// A manual cut-out the builder cannot make is not added (it used to be added
// empty, its anchor at the unset point).
TEST_F(ShapeCommands, AManualCutOutThatCannotBeBuiltIsRefused) {
  ShapePanelValues p = Panel(ShapeTool::TriangleCut);
  p.VariantBoxVisible = true, p.Variant = 2;
  p.A = "10", p.B = "10", p.C = "100";  // no triangle
  const ShapeCommandOutcome out = AddFigure(editor, p);
  EXPECT_FALSE(out.Done);
  ASSERT_EQ(out.Result.Messages.size(), 1u);
  EXPECT_EQ(out.Result.Messages[0].text, MessageText(41));
  EXPECT_EQ(doc.DopForms->GetCount(), 0);
  EXPECT_EQ(doc.FigureAnchors->GetCount(), 0);
}

// A shape of the panel that would put a corner beyond the reach of any room is
// refused with the tool's message, placed on a wall or by hand: saved, the design
// could not be opened again.
TEST_F(ShapeCommands, AShapeReachingBeyondAnyRoomIsRefused) {
  struct Case {
    const char* what;
    ShapeTool tool;
    int variant;  // 2: "Ручной вырез"
    int message;
  } cases[] = {
      {"ellipse by hand", ShapeTool::Ellipse, 2, 58},  // "Не удалось построить эллипс!"
      {"rectangle by hand", ShapeTool::RectCut, 2, 38},
      {"ellipse from a corner", ShapeTool::Ellipse, 0, -1},
      {"rectangle out of a wall", ShapeTool::RectOut, 0, -1},
  };
  const int corners = doc.ResultContour->GetCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShapePanelValues p = Panel(c.tool);
    p.VariantBoxVisible = true, p.Variant = c.variant;
    p.NamePoint = "A", p.CountPoint = 30;
    p.L1 = "10", p.L2 = "10", p.A = "1000000000000", p.B = "1000000000000";
    const ShapeCommandOutcome out = AddFigure(editor, p);
    EXPECT_FALSE(out.Done);
    ASSERT_EQ(out.Result.Messages.size(), 1u);
    if (c.message >= 0) EXPECT_EQ(out.Result.Messages[0].text, MessageText(c.message));
    EXPECT_EQ(doc.DopForms->GetCount(), 0);
    EXPECT_EQ(doc.FigureAnchors->GetCount(), 0);
    EXPECT_EQ(doc.ResultContour->GetCount(), corners);
    EXPECT_FALSE(doc.Modified);
  }
}

TEST_F(ShapeCommands, AManualCutOutGetsItsAnchorInTheMiddleOfItsOutline) {
  if (!CutoutBuildersMakeHoles()) GTEST_SKIP() << "waits for the cut-out builders";
  ShapePanelValues p = Panel(ShapeTool::RectCut);
  p.VariantBoxVisible = true, p.Variant = 2;
  p.A = "40", p.B = "20";
  ASSERT_TRUE(AddFigure(editor, p).Done);
  const CFigure& cut = *doc.DopForms->Last();
  EXPECT_EQ(cut.Type, tfManualCut);
  EXPECT_EQ(cut.TypeOtstup, kManualCutOffset);
  ASSERT_TRUE(cut.Points && cut.Points->GetCount() == 4);
  ASSERT_EQ(doc.FigureAnchors->GetCount(), 1);
  CFloatPoint min, max;
  cut.Points->BoundingBox(min, max);
  EXPECT_DOUBLE_EQ(doc.FigureAnchors->GetItem(0)->X, (min.X + max.X) / 2);
  EXPECT_DOUBLE_EQ(doc.FigureAnchors->GetItem(0)->Y, (min.Y + max.Y) / 2);
}

TEST_F(ShapeCommands, TurningAShapeIntoAManualCutOutInsertsItsAnchorInOrder) {
  if (!CutoutBuildersMakeHoles()) GTEST_SKIP() << "waits for the cut-out builders";
  auto* first = new CFigure("C", tfCutPoint, epNone, 30);
  first->Params[1] = 30;
  doc.DopForms->Add(first);
  auto* second = new CFigure("A", tfRect, epCut, 50);
  second->Params = {50, 30, 0, 40, 20, 0};
  doc.DopForms->Add(second);
  AddManualCut(300, 200);
  ShapePanelValues p = Panel(ShapeTool::RectCut);
  p.VariantBoxVisible = true, p.Variant = 2;
  ASSERT_TRUE(EditFigure(editor, 1, p).Done);
  EXPECT_EQ(doc.DopForms->GetItem(1)->Type, tfManualCut);
  ASSERT_EQ(doc.FigureAnchors->GetCount(), 2);
  EXPECT_EQ(doc.FigureAnchors->GetItem(1)->X, 310);  // the third shape's anchor comes second
  EXPECT_NE(doc.FigureAnchors->GetItem(0)->X, 310);
}

// A circle on CD, which runs down, turned into a manual cut-out keeps the corners
// it was drawn with, as the design's version lays them: from its side in a design
// of this version, along the drawing's axes in one of version 1.26.
TEST_F(ShapeCommands, ACircleTurnedIntoAManualCutOutKeepsItsCorners) {
  for (const char* build : {"27", "26"}) {
    SCOPED_TRACE(build);
    doc.DocVersionBuild = build;
    doc.DopForms->Clear();
    doc.FigureAnchors->Clear();
    auto* circle = new CFigure("C", tfCircle, epNone, 0);
    circle->CountPoint = 10;
    circle->Params = {100, 20, 30, 0, 0, 0};
    doc.DopForms->Add(circle);
    editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); });
    ASSERT_EQ(doc.ResultContour->InnerContours->GetCount(), 1);
    const CPointArray drawn(doc.ResultContour->InnerContours->First());
    ShapePanelValues p = Panel(ShapeTool::Circle);
    p.VariantBoxVisible = true, p.Variant = 2;
    ASSERT_TRUE(EditFigure(editor, 0, p).Done);
    const CFigure& cut = *doc.DopForms->GetItem(0);
    ASSERT_EQ(cut.Type, tfManualCut);
    ASSERT_EQ(cut.Points->GetCount(), 10);
    for (int i = 0; i < 10; ++i) {
      EXPECT_NEAR((*cut.Points)[i]->X, drawn[i]->X, 1e-9) << i;
      EXPECT_NEAR((*cut.Points)[i]->Y, drawn[i]->Y, 1e-9) << i;
    }
  }
}

// A refused edit leaves the shape and the contour as they were: the reader judges
// on a scratch copy of the shapes before the edited one.
TEST_F(ShapeCommands, ARefusedOrMismatchedEditLeavesTheDocumentAsItWas) {
  auto* cut = new CFigure("C", tfCutPoint, epNone, 30);
  cut->Params[1] = 40;
  doc.DopForms->Add(cut);
  auto* arc = new CFigure("A", tfArc, epOut, 0);
  arc->Params = {0, 100, 0, 20, 0, 0};
  doc.DopForms->Add(arc);
  editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); });
  doc.Modified = false;
  const int corners = doc.DopFormsContour->GetCount();

  ShapePanelValues bad = Panel(ShapeTool::ArcIn);
  bad.NamePoint = "A", bad.L2 = "50", bad.L3 = "50";
  EXPECT_FALSE(EditFigure(editor, 1, bad).Done);
  ShapePanelValues other = Panel(ShapeTool::TriangleIn);  // not the shape's tool
  other.A = other.B = other.C = "10";
  EXPECT_FALSE(EditFigure(editor, 1, other).Done);

  EXPECT_EQ(doc.DopForms->GetItem(1)->Placement, epOut);
  EXPECT_EQ(doc.DopForms->GetItem(1)->Params[3], 20);
  EXPECT_EQ(doc.DopFormsContour->GetCount(), corners);
  EXPECT_FALSE(doc.Modified);
}

TEST_F(ShapeCommands, EditingStoresTheSecondCornerAndEveryNumber) {
  auto* hole = new CFigure("A", tfTriangle, epCut, 50);
  hole->Params = {50, 50, 0, 60, 60, 60};
  doc.DopForms->Add(hole);
  ShapePanelValues p = Panel(ShapeTool::TriangleCut);
  p.NamePoint = "A", p.NamePoint2 = "C", p.L1 = "40", p.L2 = "40", p.L3 = "9";
  p.A = "60", p.B = "60", p.C = "60";
  ASSERT_TRUE(EditFigure(editor, 0, p).Done);
  EXPECT_EQ(hole->Name2, "C");
  EXPECT_EQ(hole->Params[2], 9);
  EXPECT_TRUE(doc.Modified);
}

TEST_F(ShapeCommands, DeletingALampShapeRenumbersTheOtherGroups) {
  for (int i = 0; i < 2; ++i) {
    doc.DopForms->Add(new CFigure("", tfLamp, epNone, 0));
    auto* group = new CLampArray;
    group->FigureIndex = i;
    group->NumberOffset = 10 * i;
    doc.LampGroups->Add(group);
  }
  ASSERT_TRUE(DeleteFigure(editor, 0).Done);
  ASSERT_EQ(doc.LampGroups->GetCount(), 1);
  EXPECT_EQ(doc.LampGroups->GetItem(0)->FigureIndex, 0);
  EXPECT_EQ(doc.LampGroups->GetItem(0)->NumberOffset, 10);
  EXPECT_EQ(doc.DopForms->GetCount(), 1);
}

// Overlapping cut-outs: each deletion takes the anchor of its own cut-out.
TEST_F(ShapeCommands, DeletingOverlappingManualCutOutsRemovesEachItsOwnAnchor) {
  AddManualCut(100, 100);
  AddManualCut(105, 105);
  AddManualCut(100, 100);
  ASSERT_TRUE(DeleteFigure(editor, 1).Done);
  ASSERT_EQ(doc.FigureAnchors->GetCount(), 2);
  EXPECT_EQ(doc.FigureAnchors->GetItem(0)->X, 110);
  EXPECT_EQ(doc.FigureAnchors->GetItem(1)->X, 110);
  ASSERT_TRUE(DeleteFigure(editor, 0).Done);
  ASSERT_EQ(doc.FigureAnchors->GetCount(), 1);
  EXPECT_EQ(doc.DopForms->GetCount(), 1);
}

}  // namespace
}  // namespace quodrel

namespace quodrel {
namespace {

// Moving and turning a manual cut-out (mouse or keys) applies the shapes again and
// marks the document; the anchor goes with a move and stays for a turn.
TEST_F(ShapeCommands, MovingOrTurningAManualCutOutMarksTheDocument) {
  AddManualCut(100, 100);  // anchor (110, 110)
  doc.Modified = false;
  ShiftManualCut(editor, 0, 0, -5, 10);
  const CPointArray& outline = *doc.DopForms->GetItem(0)->Points;
  EXPECT_DOUBLE_EQ(outline[0]->X, 105);
  EXPECT_DOUBLE_EQ(outline[0]->Y, 90);
  EXPECT_DOUBLE_EQ(doc.FigureAnchors->GetItem(0)->X, 115);
  EXPECT_DOUBLE_EQ(doc.FigureAnchors->GetItem(0)->Y, 100);
  EXPECT_TRUE(doc.Modified);

  doc.Modified = false;
  TurnManualCut(editor, 0, 0, 90);  // clockwise about (115, 100)
  EXPECT_NEAR(outline[0]->X, 105, 1e-9);
  EXPECT_NEAR(outline[0]->Y, 110, 1e-9);
  EXPECT_DOUBLE_EQ(doc.FigureAnchors->GetItem(0)->X, 115);
  EXPECT_TRUE(doc.Modified);

  doc.Modified = false;
  ShiftManualCut(editor, 3, 0, 1, 1);  // no such shape
  TurnManualCut(editor, 0, 4, 1);      // no such anchor
  EXPECT_FALSE(doc.Modified);
}

// A shape that would cut nothing, move a wall through the room, reach beyond 10 km
// or have more than 1,000 points is refused when it is entered, with a message
// that names it; the design stays as it was. Editing a shape into one is refused
// the same way.
TEST_F(ShapeCommands, AShapeLeftWithoutEffectIsRefusedWithItsName) {
  ShapePanelValues outside = Panel(ShapeTool::Circle);
  outside.NamePoint = "A", outside.L1 = "2000", outside.L2 = "20", outside.L3 = "50", outside.CountPoint = 20;
  ShapePanelValues moved = Panel(ShapeTool::MoveLine);
  moved.P1 = "B", moved.P2 = "C", moved.EL2 = "400";
  ShapePanelValues far = outside;
  far.L1 = "3000000";
  ShapePanelValues many = Panel(ShapeTool::Circle);
  many.NamePoint = "A", many.L1 = "100", many.L3 = "50", many.CountPoint = 1001;
  const struct {
    const ShapePanelValues& panel;
    int message;
  } cases[] = {{outside, kMessageShapeOutside},
               {moved, kMessageShapeThroughRoom},
               {far, kMessageShapeTooFar},
               {many, kMessageShapeTooManyPoints}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const ShapeCommandOutcome out = AddFigure(editor, c.panel);
    EXPECT_FALSE(out.Done);
    ASSERT_EQ(out.Result.Messages.size(), 1u);
    const QString text = out.Result.Messages[0].text;
    EXPECT_TRUE(text.startsWith(MessageText(c.message).section(QStringLiteral("%s"), 0, 0))) << text.toStdString();
    EXPECT_EQ(doc.DopForms->GetCount(), 0);
    EXPECT_FALSE(doc.Modified);
  }

  ShapePanelValues inside = outside;
  inside.L1 = "100";
  ASSERT_TRUE(AddFigure(editor, inside).Done);
  doc.Modified = false;
  EXPECT_FALSE(EditFigure(editor, 0, outside).Done);
  EXPECT_EQ(doc.DopForms->GetItem(0)->Params[0], 100);
  EXPECT_EQ(doc.DopFormsContour->InnerContours->GetCount(), 1);
  EXPECT_FALSE(doc.Modified);
}

// A design read from a file keeps every shape, the inert ones too (the lamp
// groups' shape numbers and a new save stay as they were); opening it tells once
// which shapes take no effect, and a later rebuild tells nothing.
TEST_F(ShapeCommands, OpeningADesignReportsItsInertShapesOnce) {
  auto opened = std::make_unique<CeilingDocument>();
  opened->Points = std::make_unique<CPointArray>(Ring({{0, 0}, {0, 300}, {400, 300}, {400, 0}}));
  opened->IsBuilt = true;
  auto* outside = new CFigure("A", tfCircle, epCut, 2000);
  outside->Params[2] = 50, outside->CountPoint = 20;
  opened->DopForms->Add(outside);
  auto* moved = new CFigure("B", tfMoveLine, epNone, 400);
  moved->Name2 = "C";
  opened->DopForms->Add(moved);
  opened->DopForms->Add(new CFigure("A", tfLamp, epNone, 0));
  auto* group = new CLampArray;
  group->FigureIndex = 2;
  opened->LampGroups->Add(group);

  const CommandResult result = editor.OpenDocument(std::move(opened));
  ASSERT_EQ(result.Messages.size(), 1u);
  const QString list =
      QStringLiteral("1. ") +
      texts.Messages.FormatText(kMessageShapeOutside, doc.DopForms->GetItem(0)->Description(texts.FormTexts)) +
      QStringLiteral("\n2. ") +
      texts.Messages.FormatText(kMessageShapeThroughRoom, doc.DopForms->GetItem(1)->Description(texts.FormTexts));
  EXPECT_EQ(result.Messages[0].text, texts.Messages.FormatText(kMessageShapesLeftOut, list));
  EXPECT_EQ(doc.DopForms->GetCount(), 3);
  EXPECT_EQ(doc.LampGroups->GetItem(0)->FigureIndex, 2);
  EXPECT_EQ(doc.TotalArea, 120000);
  EXPECT_TRUE(editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); }).Messages.empty());
}

}  // namespace
}  // namespace quodrel
