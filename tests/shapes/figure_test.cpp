/*
 * Checks the shape record and its list: default and constructed field values, that copying a shape
 * or a whole list duplicates its owned lines, points and inner contours, that the shrink
 * correction scales every parameter and can be undone, and how the first level or moved wall is
 * looked up. A shape owns its line and point arrays through unique pointers, so copies must build
 * new arrays rather than share them.
 */
#include <gtest/gtest.h>

#include "shapes/figure.h"
#include "shapes_fixture.h"

namespace quodrel {
namespace {

// The constructor takes name, type, placement and the first parameter; the second shape shows the
// rest of the parameters stay zero.
TEST(CFigure, TheDefaultShapeHasNoChoiceAndZeroes) {
  const CFigure shape;
  EXPECT_EQ(shape.Name, "");
  EXPECT_EQ(shape.Name2, "");
  EXPECT_EQ(shape.CountPoint, 0);
  EXPECT_EQ(shape.TypeOtstup, 0);
  EXPECT_EQ(shape.VariantIndex, -1);
  for (double p : shape.Params) EXPECT_EQ(p, 0);
  EXPECT_EQ(shape.Lines, nullptr);
  EXPECT_EQ(shape.Points, nullptr);
  EXPECT_EQ(shape.Placement, epIn);
  EXPECT_EQ(shape.Type, tfTriangle);

  const CFigure tool("C", tfCutPoint, epNone, 30);
  EXPECT_EQ(tool.Name, "C");
  EXPECT_EQ(tool.Type, tfCutPoint);
  EXPECT_EQ(tool.Placement, epNone);
  EXPECT_EQ(tool.Params[0], 30);
  EXPECT_EQ(tool.Params[1], 0);
  EXPECT_EQ(tool.VariantIndex, -1);
}

// A copy owns its own lines and points (and their inner contours): changing one
// never changes the other.
TEST(CFigure, CopiesAreDeep) {
  CFigure shape("A", tfRazPotolok, epNone, 10);
  shape.Name2 = "B";
  shape.VariantIndex = 1;
  shape.Lines = std::make_unique<CLineArray>();
  shape.Lines->AddLine("AB", 300, false);
  shape.Points = std::make_unique<CPointArray>(test::RoomWithHole());

  CFigureArray list;
  list.Add(new CFigure(shape));
  const CFigureArray copy(&list);
  CFigure assigned;
  assigned = shape;

  // The same checks cover all three ways of copying: the copy constructor, the list constructed
  // from another list, and assignment.
  for (const CFigure* c : std::initializer_list<const CFigure*>{list[0], copy[0], &assigned}) {
    ASSERT_NE(c->Points.get(), shape.Points.get());
    ASSERT_NE(c->Lines.get(), shape.Lines.get());
    EXPECT_EQ(test::Dump(*c->Points), test::Dump(*shape.Points));
    ASSERT_EQ(c->Lines->Count(), 1);
    EXPECT_EQ(c->Lines->First()->Length, 300);
    EXPECT_EQ(c->Name2, "B");
    EXPECT_EQ(c->VariantIndex, 1);
    EXPECT_EQ(c->Params, shape.Params);
  }
  // Only the first list's copy is changed, including a point of an inner contour, so the second
  // list and the original must keep their values.
  list[0]->Points->SetCoords(0, 5, 5);
  list[0]->Points->InnerContours->First()->SetCoords(0, 7, 7);
  list[0]->Lines->First()->Length = 1;
  list[0]->Params[0] = 99;
  EXPECT_EQ(copy[0]->Points->First()->X, 0);
  EXPECT_EQ(copy[0]->Points->InnerContours->First()->First()->X, 100);
  EXPECT_EQ(copy[0]->Lines->First()->Length, 300);
  EXPECT_EQ(copy[0]->Params[0], 10);
  EXPECT_EQ(shape.Points->InnerContours->First()->First()->X, 100);
}

TEST(CFigureArray, ShrinkScalesEveryParameterAndComesBack) {
  const std::array<double, 6> values{100, 50, 12.5, 0, 333.33, 1};
  const auto list = [&values] {
    CFigureArray shapes;
    // A rectangle and a lamp are both scaled, so the shrink does not depend on the shape type.
    for (int type : {tfRect, tfLamp}) {
      auto* shape = new CFigure("A", type, epIn, 0);
      shape->Params = values;
      shapes.Add(shape);
    }
    return shapes;
  };
  const struct {
    int formula;
    double factor;  // there
  } cases[] = {{0, 1 / 1.07}, {1, 0.93}, {2, 1}, {-1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    CFigureArray shapes = list();
    shapes.ApplyShrink(0.07, c.formula, false);
    for (const CFigure* shape : shapes)
      for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(shape->Params[i], values[i] * c.factor, 1e-9);
    // Passing true applies the inverse, which must restore every value to within 1e-9.
    shapes.ApplyShrink(0.07, c.formula, true);
    for (const CFigure* shape : shapes)
      for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(shape->Params[i], values[i], 1e-9);
  }
}

TEST(CFigureArray, TheFirstLevelOrMovedWallIsFound) {
  const struct {
    std::vector<int> kinds;
    int index;
  } cases[] = {{{tfTriangle, tfMoveLine, tfUroven}, 1}, {{tfRect, tfUroven}, 1}, {{}, -1}, {{tfTriangle, tfRect}, -1}};
  for (const auto& c : cases) {
    CFigureArray shapes;
    for (int kind : c.kinds) shapes.Add(new CFigure("A", kind, epNone, 0));
    EXPECT_EQ(shapes.FindUrovenOrMoveWall(), c.index) << c.kinds.size();
  }
}

}  // namespace
}  // namespace quodrel
