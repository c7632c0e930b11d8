// Contours: construction, automatic names, duplicates, look-ups, renaming, sorts.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "geometry/point_array.h"

namespace quodrel {
namespace {

std::vector<std::string> Names(const CPointArray& contour) {
  std::vector<std::string> names;
  for (const CPoint* corner : contour) names.push_back(corner->Name);
  return names;
}

using V = std::vector<std::string>;

// Corners built from an offset are named NameOfIndex(offset + i): offset 26 gives A1, B1, C1. A
// contour built from a start name hands out NextName of the previous name, so "Z" continues with
// A1 and "Y1" with Z1, A2, B2.
TEST(ContourModel, ConstructorsNameCornersFromTheirOffset) {
  const CPointArray four(4, 0);
  EXPECT_EQ(Names(four), (V{"A", "B", "C", "D"}));
  for (const CPoint* corner : four) EXPECT_TRUE(corner->IsUnknown());
  EXPECT_EQ(Names(CPointArray(3, 26)), (V{"A1", "B1", "C1"}));

  struct Case {
    const char* start;
    V names;
  } cases[] = {{"E", {"F", "G", "H"}}, {"", {"A", "B", "C"}}, {"Z", {"A1", "B1", "C1"}}, {"Y1", {"Z1", "A2", "B2"}}};
  for (const Case& c : cases) {
    CPointArray contour(c.start);
    // The last argument false makes each corner a named one; with true the corner stays unnamed
    // and takes no name from the sequence.
    for (int i = 0; i < 3; ++i) contour.AddAutoNamedXY(i * 100, 0, false);
    EXPECT_EQ(Names(contour), c.names) << c.start;
  }
  // A start name outside the scheme starts at A.
  CPointArray free("foo");
  free.AddAutoNamedXY(1, 1, false);
  EXPECT_EQ(free[0]->Name, "A");
}

TEST(ContourModel, AddAutoNamedRoundsAndSkipsPlacedDuplicates) {
  CPointArray contour;
  // AddAutoNamed rounds coordinates to 0.0001 (1.23456 becomes 1.2346), keeps the label and leaves
  // the corner without a second position.
  CPoint* a = contour.AddAutoNamed(CFloatPoint(1.23456, 2.0), false, "label");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->X, 1.2346);
  EXPECT_EQ(a->Y, 2.0);
  EXPECT_EQ(a->Label, "label");
  EXPECT_FALSE(a->HasAlt);

  // Both round to (10.0, 5.0) at 0.1: a placed corner there keeps the new one out.
  CPointArray placed;
  placed.AddAutoNamedXY(10.0, 5.04, false);
  // A rejected duplicate returns nullptr and leaves the count unchanged.
  EXPECT_EQ(placed.AddAutoNamedXY(10.02, 5.0, false), nullptr);
  EXPECT_EQ(placed.GetCount(), 1);

  // The only corner there is unplaced (no name): the new corner goes in.
  CPointArray unplaced;
  unplaced.AddAutoNamedXY(10.0, 5.04, true);
  EXPECT_NE(unplaced.AddAutoNamedXY(10.02, 5.0, false), nullptr);
  // The first corner found decides: it is the unplaced one, so a third corner goes
  // in although the placed one matches as well.
  EXPECT_NE(unplaced.AddAutoNamedXY(10.0, 5.0, false), nullptr);
  // The unnamed first corner used no name, so the two named corners after it get A and B.
  EXPECT_EQ(Names(unplaced), (V{"", "A", "B"}));

  // An unplaced corner at the unset position does not block the next.
  CPointArray unset;
  // A corner made from a name only sits at the unset position; two such corners do not block each
  // other.
  unset.AddUnique(std::make_unique<CPoint>("A"), true);
  EXPECT_NE(unset.AddUnique(std::make_unique<CPoint>("B"), true), nullptr);
  // A placed corner found first blocks; without the check anything goes in.
  unset.AddPoint("C", 3, 3);
  // (3.04, 2.96) rounds to (3.0, 3.0) at 0.1 and matches C, so the check rejects it; with the
  // check off the same corner is appended, giving four corners.
  EXPECT_EQ(unset.AddUnique(std::make_unique<CPoint>("D", 3.04, 2.96), true), nullptr);
  EXPECT_NE(unset.AddUnique(std::make_unique<CPoint>("D", 3.04, 2.96), false), nullptr);
  EXPECT_EQ(unset.GetCount(), 4);
}

TEST(ContourModel, UnnamedCornersDoNotUseUpNames) {
  CPointArray contour;
  contour.AddAutoNamedXY(0, 0, true);
  contour.AddAutoNamedXY(0, 100, true);
  contour.AddAutoNamedXY(100, 100, false);
  EXPECT_EQ(Names(contour), (V{"", "", "A"}));
  // UnnamedCount counts the corners added without a name.
  EXPECT_EQ(contour.UnnamedCount, 2);

  CPointArray dropped;
  dropped.AddAutoNamedXY(5, 5, false);
  EXPECT_EQ(dropped.AddAutoNamedXY(5, 5, true), nullptr);  // a duplicate: not counted
  dropped.AddAutoNamedXY(50, 5, false);
  EXPECT_EQ(Names(dropped), (V{"A", "B"}));
  EXPECT_EQ(dropped.UnnamedCount, 0);
}

// The copy constructor gives the copy its own new corner objects. It resets NameOffset,
// UnnamedCount and every Angle to zero. It keeps names and second positions. The inner contours it
// copies carry no inner contours of their own.
TEST(ContourModel, DeepCopyLosesAnglesAndCopiesOneLevelOfInnerContours) {
  CPointArray source("C");
  source.AddAutoNamedXY(0, 0, false);
  source.AddAutoNamedXY(0, 100, true);
  source[0]->Angle = 90;
  source[0]->HasAlt = true;
  source[0]->X2 = 7;
  auto inner = std::make_unique<CPointArray>();
  inner->AddPoint("H1", 10, 10)->Angle = 45;
  inner->InnerContours->Add(new CPointArray(2, 0));
  source.InnerContours->Add(std::move(inner));

  const CPointArray copy(&source);
  EXPECT_EQ(copy.NameOffset, 0);
  EXPECT_EQ(copy.UnnamedCount, 0);
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_NE(copy[0], source[0]);
  // The source started from "C", so its first auto-named corner is D.
  EXPECT_EQ(copy[0]->Name, "D");
  EXPECT_EQ(copy[0]->Angle, 0);
  EXPECT_TRUE(copy[0]->HasAlt);
  EXPECT_EQ(copy[0]->X2, 7);
  ASSERT_EQ(copy.InnerContours->GetCount(), 1);
  const CPointArray* innerCopy = copy.InnerContours->GetItem(0);
  EXPECT_EQ(innerCopy->GetItem(0)->Name, "H1");
  EXPECT_EQ(innerCopy->GetItem(0)->Angle, 0);
  EXPECT_EQ(innerCopy->InnerContours->GetCount(), 0);
}

TEST(ContourModel, InsertNewPointNamesAfterThePreviousCorner) {
  const auto abc = [] {
    auto contour = std::make_unique<CPointArray>();
    contour->AddPoint("A", 0, 0);
    contour->AddPoint("B", 0, 100);
    contour->AddPoint("C", 100, 100);
    return contour;
  };
  auto front = abc();
  // Inserting at 0 gives the new corner the name A and returns 1, the index where the former first
  // corner now sits.
  EXPECT_EQ(front->InsertNewPoint(0, -50, 0), 1);
  EXPECT_EQ(Names(*front), (V{"A", "A", "B", "C"}));
  EXPECT_EQ(front->GetItem(0)->X, -50);

  auto middle = abc();
  // Inserting at 2 names the new corner C, NextName of the corner before it (B), so names repeat.
  // The returned 3 is the shifted position of the old C.
  EXPECT_EQ(middle->InsertNewPoint(2, 10, 10), 3);
  EXPECT_EQ(Names(*middle), (V{"A", "B", "C", "C"}));
  EXPECT_EQ(middle->GetItem(2)->X, 10);
  EXPECT_FALSE(middle->GetItem(2)->HasAlt);

  // (0.04, 99.96) matches B at 0.1, so nothing is inserted and the index of the existing B is
  // returned.
  EXPECT_EQ(middle->InsertNewPoint(1, 0.04, 99.96), 1);  // taken at 0.1
  EXPECT_EQ(middle->GetCount(), 4);
  EXPECT_THROW(middle->InsertNewPoint(9, 500, 500), EListError);
}

TEST(ContourModel, RenameFromContinuesIntoTheInnerContours) {
  CPointArray contour;
  contour.AddPoint("C", 0, 0);
  contour.AddPoint("A", 0, 100);
  contour.AddPoint("X", 100, 0);
  auto inner = std::make_unique<CPointArray>();
  inner->AddPoint("P", 10, 10);
  inner->AddPoint("Q", 20, 10);
  contour.InnerContours->Add(std::move(inner));

  // From -1 the whole contour is renamed from A in order and the naming continues through the
  // inner contours. The call returns the last name given.
  EXPECT_EQ(contour.RenameFrom(-1), "E");
  EXPECT_EQ(Names(contour), (V{"A", "B", "C"}));
  EXPECT_EQ(Names(*contour.InnerContours->GetItem(0)), (V{"D", "E"}));

  contour[1]->Name = "Y1";
  // Renaming starts after index 1, so that corner keeps Y1, the next gets Z1, and the inner
  // contour continues with A2 and B2.
  EXPECT_EQ(contour.RenameFrom(1), "B2");
  EXPECT_EQ(Names(contour), (V{"A", "Y1", "Z1"}));
  EXPECT_EQ(Names(*contour.InnerContours->GetItem(0)), (V{"A2", "B2"}));

  CPointArray plain;
  plain.AddPoint("K", 0, 0);
  // With no corner after index 0, the corner's own name comes back; an index past the end throws.
  EXPECT_EQ(plain.RenameFrom(0), "K");  // nothing after it
  EXPECT_THROW(plain.RenameFrom(1), EListError);
}

TEST(ContourModel, NameOfIndexAndNextName) {
  // The letter is the index mod 26 and the number is the index divided by 26, omitted when it is
  // zero; 26 gives A1.
  EXPECT_EQ(CPointArray::NameOfIndex(0), "A");
  EXPECT_EQ(CPointArray::NameOfIndex(25), "Z");
  EXPECT_EQ(CPointArray::NameOfIndex(26), "A1");
  struct Case {
    const char* name;
    const char* next;
  } cases[] = {{"", "A"}, {"A", "B"}, {"Z", "A1"}, {"Z1", "A2"}, {"A27", "B27"}, {"b", "C"}, {"A0", "A"}, {"foo", "A"}};
  for (const Case& c : cases) EXPECT_EQ(CPointArray::NextName(c.name), c.next) << c.name;
}

TEST(ContourModel, SortNamesOrdersBytesBetweenUnnamedCorners) {
  CPointArray contour;
  for (const char* name : {"B", "A1", "A10", "A2"}) contour.AddPoint(name, 0, 0);
  contour[0]->X = 42;
  contour.SortNames();
  // Names compare byte by byte, so A10 precedes A2. Only names are exchanged: the X of 42 stays at
  // index 0.
  EXPECT_EQ(Names(contour), (V{"A1", "A10", "A2", "B"}));
  EXPECT_EQ(contour[0]->X, 42);  // positions stay

  // An unnamed corner is never exchanged; Cyrillic bytes (0xC0 and up) sort last.
  CPointArray runs;
  for (const char* name : {"C", "\xC0", "", "B", "A"}) runs.AddPoint(name, 0, 0);
  runs.SortNames();
  // The unnamed corner splits the contour into two runs sorted apart: C before the high byte in
  // the first run, then A, B after it.
  EXPECT_EQ(Names(runs), (V{"C", "\xC0", "", "A", "B"}));
}

TEST(ContourModel, LookupsByNameCoordinatesAndPosition) {
  CPointArray contour;
  contour.AddPoint("A", 0, 0);
  contour.AddPoint("B", 0, 100);
  contour.AddPoint("C", 100.004, 100);
  contour.AddPoint("D", kUnset, kUnset);
  EXPECT_EQ(contour.FindByName("C"), contour[2]);
  EXPECT_EQ(contour.IndexOfName("D"), 3);
  EXPECT_EQ(contour.IndexOfName("c"), -1);  // byte for byte
  EXPECT_EQ(contour.FindByName("E"), nullptr);
  // 0.04 rounds to 0.0 at 0.1 and finds B; 0.06 rounds to 0.1 and finds nothing.
  EXPECT_EQ(contour.FindByCoords(0.04, 99.96), contour[1]);
  EXPECT_EQ(contour.FindByCoords(0.06, 100), nullptr);
  EXPECT_EQ(contour.FindByCoords(kUnset, kUnset), contour[3]);  // unplaced take part

  EXPECT_EQ(contour.NextCyclic(3), contour[0]);
  EXPECT_EQ(contour.PrevCyclic(0), contour[3]);
  EXPECT_EQ(contour.NextCyclic(1), contour[2]);
  EXPECT_THROW(contour.NextCyclic(4), EListError);
  EXPECT_THROW(contour.PrevCyclic(-1), EListError);
  EXPECT_THROW(CPointArray().NextCyclic(0), EListError);
  const CPoint stranger("X", 1, 1);
  // A corner that is not in the contour gets the first corner as its next and the last as its
  // previous.
  EXPECT_EQ(contour.NextOf(&stranger), contour[0]);
  EXPECT_EQ(contour.PrevOf(&stranger), contour[3]);
  EXPECT_EQ(contour.NextOf(contour[3]), contour[0]);
  EXPECT_EQ(contour.PrevOf(contour[2]), contour[1]);

  // SelectByXY shares the corners (0.01).
  const CRefArray<CPoint> both = contour.SelectByXY(100, 100, false, false);
  ASSERT_EQ(both.GetCount(), 1);
  EXPECT_EQ(both[0], contour[2]);
  // Ignoring X, Y = 100 matches B and C; ignoring Y, X = 0 matches A and B.
  EXPECT_EQ(contour.SelectByXY(999, 100, true, false).GetCount(), 2);  // Y only
  EXPECT_EQ(contour.SelectByXY(0, 999, false, true).GetCount(), 2);    // X only
  EXPECT_EQ(contour.SelectByXY(0, 0, true, true).GetCount(), 0);
  EXPECT_EQ(contour.SelectByXY(100.01, 100, false, false).GetCount(), 0);
}

TEST(ContourModel, ChangingCornersKeepsObjectsInPlace) {
  CPointArray contour;
  contour.AddPoint("A", 0, 0)->Angle = 30;
  contour.AddPoint("B", 5, 5);
  CPoint* first = contour[0];
  // SwapPoints refuses an index out of range or two equal indexes and returns false.
  EXPECT_FALSE(contour.SwapPoints(0, contour.GetCount()));
  EXPECT_FALSE(contour.SwapPoints(1, 1));
  EXPECT_FALSE(contour.SwapPoints(-1, 0));
  EXPECT_TRUE(contour.SwapPoints(0, 1));
  // A swap exchanges the corners' contents, so pointers held elsewhere keep their slot: slot 0 now
  // holds B, and A's angle of 30 moved to slot 1.
  EXPECT_EQ(contour[0], first);
  EXPECT_EQ(first->Name, "B");
  EXPECT_EQ(contour[1]->Angle, 30);

  CPoint replacement("Z", 9, 8);
  replacement.Angle = 12;
  replacement.Label = "L";
  // SetPoint copies name, angle and label into the existing object at that index.
  contour.SetPoint(1, replacement);
  EXPECT_EQ(contour[1]->Name, "Z");
  EXPECT_EQ(contour[1]->Angle, 12);
  EXPECT_EQ(contour[1]->Label, "L");
  // An unknown name leaves the contour unchanged.
  contour.SetPointByName("missing", CPoint("Q", 1, 1));
  EXPECT_EQ(contour.IndexOfName("Q"), -1);
  contour.SetCoords(0, 3, 4);
  EXPECT_EQ(contour[0]->X, 3);
  EXPECT_THROW(contour.SetCoords(2, 0, 0), EListError);

  CPoint twin("T", 1, 2);
  twin.SwapPositions();  // no second position: nothing
  EXPECT_EQ(twin.X, 1);
  twin.HasAlt = true;
  twin.X2 = 3;
  twin.Y2 = 4;
  // With HasAlt set, X, Y and X2, Y2 are exchanged and Swapped is recorded.
  twin.SwapPositions();
  EXPECT_EQ(twin.X, 3);
  EXPECT_EQ(twin.Y2, 2);
  EXPECT_TRUE(twin.Swapped);
}

TEST(ContourModel, AddFromFloatPointsAddsWithoutChecks) {
  CFloatPointArray points;
  points.AddPoint(1, 1, "P", false);
  points.AddPoint(1, 1, "Q", false);
  CPointArray contour;
  // Every point is appended with its own name, even at equal coordinates, with angle 0 and no
  // second position.
  contour.AddFromFloatPoints(points);
  EXPECT_EQ(Names(contour), (V{"P", "Q"}));
  EXPECT_EQ(contour[1]->Angle, 0);
  EXPECT_FALSE(contour[1]->HasAlt);
}

// The restarting bubble sort the order is defined by, as a reference.
void ReferenceSortByYThenX(std::vector<CPoint>& v) {
  // The first pass orders Y descending, restarting from the front after every swap.
  for (size_t i = 0; i + 1 < v.size();) {
    if (v[i].Y < v[i + 1].Y) {
      std::swap(v[i], v[i + 1]);
      i = 0;
    } else {
      ++i;
    }
  }
  // The second pass orders X ascending between neighbours whose Y agree after rounding to 0.0001,
  // again restarting after each swap.
  for (size_t i = 0; i + 1 < v.size();) {
    if (RoundTo(v[i].Y, -4) == RoundTo(v[i + 1].Y, -4) && v[i].X > v[i + 1].X) {
      std::swap(v[i], v[i + 1]);
      i = 0;
    } else {
      ++i;
    }
  }
}

TEST(ContourModel, SortByYThenXMatchesTheRestartingBubbleSort) {
  CPointArray contour;
  // Traced: the first pass turns A(0,0) B(5,10) C(1,10) D(3,0) into B C A D, and the second pass
  // swaps B and C on equal Y, giving C B A D.
  const double coords[][2] = {{0, 0}, {5, 10}, {1, 10}, {3, 0}};
  for (auto& c : coords) contour.AddAutoNamedXY(c[0], c[1], false);
  CPoint* first = contour[0];
  contour.SortByYThenX();
  EXPECT_EQ(Names(contour), (V{"C", "B", "A", "D"}));
  EXPECT_EQ(contour[0], first);  // contents move, objects stay
  EXPECT_EQ(contour[0]->X, 1);

  // Rows are equal at 0.0001: the second pass orders them by X although their Y differ.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> row(0, 5);
  std::uniform_int_distribution<int> column(0, 20);
  std::uniform_int_distribution<int> noise(0, 3);
  for (int trial = 0; trial < 20; ++trial) {
    CPointArray big;
    std::vector<CPoint> reference;
    for (int i = 0; i < 60; ++i) {
      // Y is a row of 10 plus noise of 0 to 6e-5, so the rounding in the second pass decides which
      // points share a row.
      CPoint p(CPointArray::NameOfIndex(i), column(random), row(random) * 10 + noise(random) * 0.00002);
      reference.push_back(p);
      big.AddPointCopy(p);
    }
    ReferenceSortByYThenX(reference);
    big.SortByYThenX();
    for (int i = 0; i < 60; ++i) {
      // Names and Y must agree at every index, so ties are resolved in the same order as the
      // reference.
      EXPECT_EQ(big[i]->Name, reference[static_cast<size_t>(i)].Name);
      EXPECT_EQ(big[i]->Y, reference[static_cast<size_t>(i)].Y);
    }
  }
}

TEST(InnerContours, SearchesInOrder) {
  COptionPointArray inner;
  CFloatPointArray none;
  // An empty set of inner contours reports false even for an empty list of points, while a
  // non-empty set reports true for that same empty list.
  EXPECT_FALSE(inner.ContainsAllPoints(none));
  int contourIndex = 5;
  int cornerIndex = 5;
  EXPECT_EQ(inner.Locate("A", contourIndex, cornerIndex), nullptr);

  auto first = std::make_unique<CPointArray>();
  first->AddPoint("A", 0, 0);
  first->AddPoint("B", 10, 0);
  auto second = std::make_unique<CPointArray>();
  second->AddPoint("C", 50, 50);
  second->AddPoint("B", 60, 50);
  second->AddPoint("D", 60, 60);
  inner.Add(std::move(first));
  inner.Add(std::move(second));

  // Contours are searched in order, so B is found in the first contour although the second has one
  // too.
  EXPECT_EQ(inner.FindByName("B"), inner[0]->GetItem(1));
  EXPECT_EQ(inner.FindByCoords(60.04, 60), inner[1]->GetItem(2));
  EXPECT_EQ(inner.FindByName("Z"), nullptr);
  // Locate reports the contour and corner indexes of the match; on a miss it returns nullptr and
  // sets the corner index to -1.
  EXPECT_EQ(inner.Locate("D", contourIndex, cornerIndex), inner[1]->GetItem(2));
  EXPECT_EQ(contourIndex, 1);
  EXPECT_EQ(cornerIndex, 2);
  EXPECT_EQ(inner.Locate("Z", contourIndex, cornerIndex), nullptr);
  EXPECT_EQ(cornerIndex, -1);

  EXPECT_TRUE(inner.ContainsAllPoints(none));
  CFloatPointArray pts;
  pts.AddPoint(50.02, 50, "", false);
  pts.AddPoint(60, 59.96, "", false);
  // Every point must match a corner of one single contour at 0.1. Adding (0, 0), which lies only
  // in the first contour, makes the check fail.
  EXPECT_TRUE(inner.ContainsAllPoints(pts));
  pts.AddPoint(0, 0, "", false);  // in the first contour only
  EXPECT_FALSE(inner.ContainsAllPoints(pts));
}

}  // namespace
}  // namespace quodrel
