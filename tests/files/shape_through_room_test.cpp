// A shape that makes a ring of the ceiling cross itself, cut-outs included, takes
// no effect: added through the shape panel it is refused with the message of a
// wall moved through the room; held in a design that is opened, it stays in the
// list without effect and is reported once. Either way the ceiling, its layout
// and the area to pay are what they are without it.
//
// level_on_cutout_corners.qdr: the quadrilateral A(0,0) B(0,679.8) C(851.26,553.35)
// D(773.67,-7.11) with a triangle cut-out E(0,450) F(60,587.48) G(149.06,466.78) and
// a manual cut-out of 48 corners at A. A level from E to G by 30 moves EF and FG
// 30 into the triangle: its side G -> E then crosses two of the others, the hole
// runs round three loops and the area to pay went from 49.48 to 50.12 m² though
// the cut-out moved inwards.

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "files/open_project.h"
#include "files/project_file.h"
#include "model/layout_commands.h"
#include "model/shape_commands.h"
#include "project_samples.h"
#include "shapes/figure.h"

namespace quodrel::test {
namespace {

constexpr int kPage = 3;  // the area-calculation page

// The corners of the triangle cut-out as the ceiling holds them.
std::string Triangle(const CeilingDocument& d) {
  std::string text;
  for (const CPoint* p : *d.DopFormsContour->InnerContours->First())
    text += p->Name + '(' + FloatToStr8(RoundTo(p->X, -2)) + ',' + FloatToStr8(RoundTo(p->Y, -2)) + ") ";
  return text;
}

class ShapeThroughRoom : public ::testing::Test, public EditorFixture {
 protected:
  CommandResult Open(std::unique_ptr<CeilingDocument> read) { return editor.OpenDocument(std::move(read)); }

  CommandResult OpenDesign() {
    OpenOutcome opened =
        OpenProjectFile(QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/shape_designs/level_on_cutout_corners.qdr"),
                        catalogue.View, TestSettings());
    EXPECT_TRUE(opened.Read.Ok()) << opened.Read.Failure.toStdString();
    return Open(std::move(opened.Read.Document));
  }

  double PayArea() {
    EXPECT_TRUE(MakeLayout(editor, kPage).Layout.Done);
    return doc.Cutting.PayArea;
  }

  static ShapePanelValues Level() {
    ShapePanelValues level;
    level.Tool = ShapeTool::Uroven;
    level.P1 = "E", level.EL1 = "0", level.P2 = "G", level.EL2 = "30";
    return level;
  }

  SampleCatalogue catalogue;
};

TEST_F(ShapeThroughRoom, ALevelThatMakesACutOutCrossItselfIsRefusedAndLeftWithoutEffect) {
  EXPECT_TRUE(OpenDesign().Messages.empty());
  EXPECT_DOUBLE_EQ(PayArea(), 49.48);
  const std::string triangle = Triangle(doc);
  EXPECT_EQ(triangle, "E(0,450) F(60,587.48) G(149.06,466.78) ");
  const double area = doc.TotalArea;

  // Added on the shape panel: refused with the message, nothing changes.
  const ShapeCommandOutcome added = AddFigure(editor, Level());
  EXPECT_FALSE(added.Done);
  ASSERT_EQ(added.Result.Messages.size(), 1u);
  EXPECT_EQ(added.Result.Messages[0].text,
            "Форма «Задание уровня (P1=E; P2=G; H=30)» проводит стену сквозь помещение: контур выворачивается или "
            "пересекает сам себя!");
  EXPECT_EQ(doc.DopForms->GetCount(), 2);
  EXPECT_EQ(Triangle(doc), triangle);
  EXPECT_DOUBLE_EQ(PayArea(), 49.48);

  // A design that holds it, opened: the level stays in the list, is reported and
  // cuts nothing.
  auto level = std::make_unique<CFigure>("E", tfUroven, epNone, 30);
  level->Name2 = "G";
  doc.DopForms->Add(std::move(level));
  ProjectReadResult read = ReadProjectBytes(WriteProjectFile(doc), catalogue.View, TestSettings());
  ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
  const CommandResult opened = Open(std::move(read.Document));
  ASSERT_EQ(opened.Messages.size(), 1u);
  EXPECT_EQ(opened.Messages[0].text,
            "Эти дополнительные формы оставлены без действия:\n3. Форма «Задание уровня (P1=E; P2=G; H=30)» проводит "
            "стену сквозь помещение: контур выворачивается или пересекает сам себя!");
  EXPECT_EQ(doc.DopForms->GetCount(), 3);
  EXPECT_EQ(Triangle(doc), triangle);
  EXPECT_EQ(doc.TotalArea, area);
  EXPECT_TRUE(doc.InnerContours->IsEmpty());  // no former course of the walls
  EXPECT_DOUBLE_EQ(PayArea(), 49.48);
}

}  // namespace
}  // namespace quodrel::test
