// Measured lines: look-ups in either corner order, computed lengths, errors and
// the misfit modes, the reordering that puts the sides first, the hit test.
#include <gtest/gtest.h>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "room_fixtures.h"
#include "geometry/lamp.h"

namespace quodrel {
namespace {

using test::Lines;

std::vector<std::string> Names(const CLineArray& lines) {
  std::vector<std::string> names;
  for (const CLine* line : lines) names.push_back(line->Name);
  return names;
}

TEST(MeasuredLines, LookupsInEitherOrder) {
  CLineArray lines = Lines({{"AB", 1}, {"AC", 2}, {"BC", 3}, {"CA", 4}});
  EXPECT_EQ(lines.IndexOfName("CA"), 1);
  EXPECT_EQ(lines.FindByName("CA"), lines[1]);
  EXPECT_EQ(lines.FindByName("AC"), lines[1]);
  EXPECT_EQ(lines.FindByPoints("C", "A"), lines[1]);
  EXPECT_EQ(lines.IndexOfName("AD"), -1);
  EXPECT_EQ(lines.FindByName("AD"), nullptr);
  EXPECT_EQ(lines.FindByPoints("A", "D"), nullptr);
  // Matching uses the corner names, not the stored name.
  lines[0]->Name = "XX";
  EXPECT_EQ(lines.IndexOfName("BA"), 0);

  CRefArray<CLine> throughC = lines.LinesThrough("C");
  ASSERT_EQ(throughC.GetCount(), 3);
  EXPECT_EQ(throughC[0], lines[1]);
  EXPECT_EQ(throughC[1], lines[2]);
  EXPECT_EQ(throughC[2], lines[3]);
  EXPECT_TRUE(lines.LinesThrough("Q").IsEmpty());

  EXPECT_EQ(lines[2]->OtherEnd("B"), "C");
  EXPECT_EQ(lines[2]->OtherEnd("C"), "B");
  EXPECT_EQ(lines[2]->OtherEnd("Z"), "B");  // neither end: P1
}

TEST(MeasuredLines, CalcErrorsPerLine) {
  CPointArray contour;
  contour.AddPoint("A", 0, 0);
  contour.AddPoint("B", 0, 303);
  contour.AddPoint("C", 300.004, 0);
  contour.AddPoint("D", kUnset, kUnset);
  CLineArray lines = Lines({{"AB", 300}, {"AB", kUnset}, {"AC", 300}, {"AD", 300}, {"AE", 300}});
  EXPECT_DOUBLE_EQ(lines.CalcErrors(contour, 0), 1);
  EXPECT_EQ(lines[0]->CalcLength, 303);
  EXPECT_DOUBLE_EQ(lines[0]->Error, 1);
  EXPECT_EQ(lines[1]->CalcLength, 303);
  EXPECT_EQ(lines[1]->Error, 0);         // not measured
  EXPECT_EQ(lines[2]->CalcLength, 300);  // 300.004 at 0.01
  EXPECT_EQ(lines[2]->Error, 0);
  EXPECT_EQ(lines[3]->CalcLength, 0);  // unplaced end
  EXPECT_EQ(lines[3]->Error, 0);
  EXPECT_EQ(lines[4]->CalcLength, 0);  // no such corner
  EXPECT_EQ(lines[4]->Error, 0);
}

TEST(MeasuredLines, MisfitModes) {
  CPointArray contour;
  contour.AddPoint("A", 0, 0);
  contour.AddPoint("B", 0, 101);
  contour.AddPoint("C", 100, 0);
  contour.AddPoint("D", 0, 103);
  // Errors 1, 0 and 3 percent.
  CLineArray lines = Lines({{"AB", 100}, {"AC", 100}, {"AD", 100}});
  struct Case {
    int mode;
    double misfit;
  } cases[] = {{0, 4}, {1, 2}, {2, 3}, {7, 3}};
  for (const Case& c : cases) EXPECT_NEAR(lines.CalcErrors(contour, c.mode), c.misfit, 1e-12) << c.mode;

  CLineArray none;
  EXPECT_EQ(none.CalcErrors(contour, 0), 0);
  EXPECT_EQ(none.CalcErrors(contour, 1), 0);
  EXPECT_EQ(none.CalcErrors(contour, 2), kUnset);
  // No error at all: the mean is 0 and the largest error 0.
  CLineArray exact = Lines({{"AC", 100}});
  EXPECT_EQ(exact.CalcErrors(contour, 1), 0);
  EXPECT_EQ(exact.CalcErrors(contour, 2), 0);
}

TEST(MeasuredLines, SortSidesFirst) {
  struct Case {
    std::vector<const char*> lines;
    int n;
    std::vector<std::string> sorted;
  } cases[] = {
      {{"AC", "CD", "AB", "BD", "BC", "AD"}, 4, {"AB", "BC", "CD", "AD", "BD", "AC"}},
      {{"AD", "CD", "BC", "AB"}, 4, {"AB", "BC", "CD", "AD"}},
      // BC is missing: its position keeps what the moves leave there, and CD, found
      // before its own position, stays where it is.
      {{"AC", "CD", "AB", "AD"}, 4, {"AB", "CD", "AC", "AD"}},
      // Fewer lines than corners: the last position wants A with the k-th corner.
      {{"AC", "BC", "AB"}, 5, {"AB", "BC", "AC"}},
      // Two corners want AB twice; nothing loops.
      {{"CD", "AB"}, 2, {"AB", "CD"}},
  };
  for (const Case& c : cases) {
    CLineArray lines;
    for (const char* name : c.lines) lines.AddLine(name, 100, false);
    lines.SortSidesFirst(c.n);
    EXPECT_EQ(Names(lines), c.sorted) << c.lines.front() << " ... with " << c.n;
  }
}

TEST(MeasuredLines, HitTestOfDimensionLines) {
  CPointArray contour;
  contour.AddPoint("A", 0, 0);
  contour.AddPoint("B", 0, 100);
  auto inner = std::make_unique<CPointArray>();
  inner->AddPoint("H", 200, 0);
  contour.InnerContours->Add(std::move(inner));
  CPointArray second;
  second.AddPoint("K", 200, 100);

  CLampArrayArray lamps;
  auto group = std::make_unique<CLampArray>();
  auto* lamp = new CLamp;
  lamp->X = 100;
  lamp->Y = 0;
  lamp->Number = 3;
  group->Add(lamp);
  lamps.Add(std::move(group));

  CLineArray rulers = Lines({{"AB", 100}});
  rulers.AddLine("A3", 0, false);  // to lamp 3: the name splits into A and 3
  rulers.AddLine("BH", 0, false);
  rulers.AddLine("BK", 0, false);
  ASSERT_EQ(rulers[1]->P2, "3");

  struct Case {
    double x;
    double y;
    int mode;
    bool withLamps;
    int hit;
  } cases[] = {
      {3, 50, 0, false, 0},     // 3 cm beside AB
      {7, 50, 0, false, -1},    // 7 cm beside it
      {50, 3, 1, true, 1},      // beside A-lamp 3
      {50, 3, 1, false, -1},    // lamps not given: that end is not found
      {100, 50, 0, false, 2},   // B to a corner of an inner contour
      {100, 100, 2, false, 3},  // B to a corner of the second contour, mode 2 only
      {100, 100, 1, false, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rulers.HitTest(c.x, c.y, c.mode, &contour, &second, c.withLamps ? &lamps : nullptr), c.hit)
        << c.x << ", " << c.y << " mode " << c.mode;

  EXPECT_EQ(lamps.FindByNumber("3"), lamp);
  EXPECT_EQ(lamps.FindByNumber("4"), nullptr);
  EXPECT_EQ(lamps.FindByNumber("B"), nullptr);
}

}  // namespace
}  // namespace quodrel
