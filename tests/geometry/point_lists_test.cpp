// Point lists, lists of point lists and the clipper records.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/clip_polygon.h"
#include "geometry/point_array.h"

namespace quodrel {
namespace {

// Equality is exact, so the expected coordinates must match to the last bit.
struct XY {
  double x, y;
  bool operator==(const XY& o) const { return x == o.x && y == o.y; }
};

std::vector<XY> Coords(const CFloatPointArray& list) {
  std::vector<XY> out;
  for (const CFloatPoint* p : list) out.push_back({p->X, p->Y});
  return out;
}

std::vector<std::string> Names(const CFloatPointArray& list) {
  std::vector<std::string> out;
  for (const CFloatPoint* p : list) out.push_back(p->Name);
  return out;
}

// Returns a new list on the heap that the caller must hand to an owner. Its points are added
// without the duplicate check.
CFloatPointArray* List(std::initializer_list<XY> points) {
  auto* list = new CFloatPointArray;
  for (const XY& p : points) list->AddPoint(p.x, p.y, "", false);
  return list;
}

// A square ring at (x, y) with side s; its first point flagged when it is a hole.
void AddSquare(CFloatPointArray& list, double x, double y, double s, bool hole) {
  // AddPoint returns the new point's index, which marks where this ring starts in a list that may
  // already hold rings.
  const int first = list.AddPoint(x, y, "", false);
  list.AddPoint(x + s, y, "", false);
  list.AddPoint(x + s, y + s, "", false);
  list.AddPoint(x, y + s, "", false);
  list[first]->Flag = hole;
}

// A copy keeps the point's Flag and Name. Both copying and AddUniquePoint refuse a point at the
// same hundredths with -1. A point made by AddUniquePoint starts unflagged.
TEST(PointList, AddingCopiesAndDuplicates) {
  CFloatPointArray list;
  CFloatPoint flagged(1, 2, "P");
  flagged.Flag = true;
  EXPECT_EQ(list.AddPointCopy(flagged, true), 0);
  EXPECT_TRUE(list[0]->Flag);
  EXPECT_EQ(list[0]->Name, "P");
  EXPECT_EQ(list.AddPointCopy(CFloatPoint(1.004, 2), true), -1);
  EXPECT_EQ(list.AddUniquePoint(1.004, 2, "Q"), -1);
  EXPECT_EQ(list.AddUniquePoint(1.01, 2, "Q"), 1);
  EXPECT_FALSE(list[1]->Flag);

  CFloatPointArray other;
  other.AddPoint(5, 5, "A", false);
  other.AddPoint(5.001, 5, "B", false);  // the same place at 0.01
  other.AddPoint(1, 2, "C", false);      // already in the list
  // Points are also checked against those added earlier in the same call. So B at 5.001 is dropped
  // after A, and C meets the existing P.
  list.AddMissingPoints(other);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"P", "Q", "A"}));
}

// Index 0, which is between the last point and the first, appends at the end. A point already
// there at hundredths is not added again, and its index is returned. An index inside the ring
// inserts with no check, so D repeats P0.
TEST(PointList, InsertAtClosesTheRingAtTheEnd) {
  CFloatPointArray list;
  list.AddPoint(0, 0, "P0", false);
  list.AddPoint(10, 0, "P1", false);
  list.AddPoint(10, 10, "P2", false);
  EXPECT_EQ(list.InsertAt(0, CFloatPoint(0, 10, "N")), 3);
  EXPECT_EQ(list[3]->Name, "N");
  EXPECT_EQ(list.InsertAt(-1, CFloatPoint(0.001, 10, "M")), 3);  // already there
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.InsertAt(1, CFloatPoint(0, 0, "D")), 1);  // no check inside the ring
  EXPECT_EQ(Names(list), (std::vector<std::string>{"P0", "D", "P1", "P2", "N"}));
  EXPECT_THROW(list.InsertAt(9, CFloatPoint()), EListError);

  // NextCyclic and PrevCyclic wrap around the ends, and on an empty list they throw.
  EXPECT_EQ(list.NextCyclic(4), list[0]);
  EXPECT_EQ(list.PrevCyclic(0), list[4]);
  EXPECT_THROW(CFloatPointArray().NextCyclic(0), EListError);
}

// Mirroring is inside the box 0..10 by 0..5. Type 2 flips x to 10 - x, type 1 flips y to 5 - y,
// type 3 does both and type 0 leaves the points as they are.
TEST(PointList, MirrorInsideTheBox) {
  const auto mirrored = [](int type) {
    std::unique_ptr<CFloatPointArray> list(List({{0, 0}, {10, 0}, {10, 5}}));
    list->Mirror(type);
    return Coords(*list);
  };
  EXPECT_EQ(mirrored(3), (std::vector<XY>{{10, 5}, {0, 5}, {0, 0}}));
  EXPECT_EQ(mirrored(2), (std::vector<XY>{{10, 0}, {0, 0}, {0, 5}}));
  EXPECT_EQ(mirrored(1), (std::vector<XY>{{0, 5}, {10, 5}, {10, 0}}));
  EXPECT_EQ(mirrored(0), (std::vector<XY>{{0, 0}, {10, 0}, {10, 5}}));
}

// Each x is the point's original index, so the coordinates show which points survived: 0, 1, 3 and
// 5.
TEST(PointList, RemoveDuplicateNamesKeepsTheFirstAndEveryUnnamed) {
  CFloatPointArray list;
  for (const char* name : {"A", "B", "A", "", "A", ""}) list.AddPoint(list.GetCount(), 0, name, false);
  list.RemoveDuplicateNames();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B", "", ""}));
  EXPECT_EQ(Coords(list), (std::vector<XY>{{0, 0}, {1, 0}, {3, 0}, {5, 0}}));
}

// Sorting is by Y falling, then by X rising. The points' contents are exchanged rather than their
// pointers, so item 0 is still the same object, now holding (1, 10) and that point's flag.
TEST(PointList, SortsExchangeContents) {
  std::unique_ptr<CFloatPointArray> list(List({{0, 0}, {5, 10}, {1, 10}, {3, 0}}));
  CFloatPoint* first = list->GetItem(0);
  list->GetItem(2)->Flag = true;
  list->SortByYThenX();
  EXPECT_EQ(Coords(*list), (std::vector<XY>{{1, 10}, {5, 10}, {0, 0}, {3, 0}}));
  EXPECT_EQ(list->GetItem(0), first);
  EXPECT_TRUE(first->Flag);  // the flag travels with the point

  list->SortByX();
  EXPECT_EQ(Coords(*list), (std::vector<XY>{{0, 0}, {1, 10}, {3, 0}, {5, 10}}));

  // SwapPoints ignores an index out of range and a swap of an index with itself.
  list->SwapPoints(0, 3);
  EXPECT_EQ(list->GetItem(0)->X, 5);
  list->SwapPoints(0, 4);  // invalid: nothing
  list->SwapPoints(2, 2);
  EXPECT_EQ(list->GetItem(0)->X, 5);
}

// With holes on, each flagged point starts a ring that is subtracted from the area. That gives
// 10000 - 10*10 - 20*20 = 9500, whichever hole comes first.
TEST(PointList, AreaSubtractsFlaggedRings) {
  CFloatPointArray square;
  AddSquare(square, 0, 0, 100, false);
  EXPECT_DOUBLE_EQ(square.Area(false), 10000);
  EXPECT_DOUBLE_EQ(square.Area(true), 10000);

  for (bool smallFirst : {true, false}) {
    CFloatPointArray holed;
    AddSquare(holed, 0, 0, 100, false);
    AddSquare(holed, smallFirst ? 10 : 50, 10, smallFirst ? 10 : 20, true);
    AddSquare(holed, smallFirst ? 50 : 10, 10, smallFirst ? 20 : 10, true);
    EXPECT_DOUBLE_EQ(holed.Area(true), 9500) << smallFirst;
  }
  // Fewer than 3 points and collinear points have no area.
  std::unique_ptr<CFloatPointArray> line(List({{0, 0}, {10, 0}, {20, 0}}));
  EXPECT_EQ(line->Area(false), 0);
  // Half the product of the legs: 3 * 4 / 2 = 6.
  EXPECT_EQ(CFloatPointArray::TriangleArea(CFloatPoint(0, 0), CFloatPoint(3, 0), CFloatPoint(0, 4)), 6);
  EXPECT_EQ(CFloatPointArray::TriangleArea(CFloatPoint(0, 0), CFloatPoint(1, 0), CFloatPoint(2, 0)), 0);
}

TEST(PointList, TurnMoveShrinkAndBox) {
  std::unique_ptr<CFloatPointArray> list(List({{1, 0}, {300, 300}}));
  // A turn by 0 does nothing and returns false. A turn by 90 maps (x, y) to (y, -x), so (1, 0)
  // goes to (0, -1).
  EXPECT_FALSE(list->Rotate(0, false));
  EXPECT_TRUE(list->Rotate(90, false));
  EXPECT_NEAR(list->GetItem(0)->X, 0, 1e-12);
  EXPECT_NEAR(list->GetItem(0)->Y, -1, 1e-12);
  list->Rotate(-90, false);
  // Shift subtracts x and adds y here: (1, 0) becomes (0, 1).
  list->Shift(1, -1);
  EXPECT_NEAR(list->GetItem(0)->X, 0, 1e-12);
  EXPECT_NEAR(list->GetItem(0)->Y, 1, 1e-12);
  list->GetItem(1)->X = 300;
  list->GetItem(1)->Y = 300;
  // In this mode the coordinate grows by the factor: 300 * 1.07 = 321.
  list->ApplyShrink(0.07, 0.07, 0, true);
  EXPECT_DOUBLE_EQ(list->GetItem(1)->X, 321);

  CFloatPoint min, max;
  // An empty list gives kUnset for both corners of the box.
  CFloatPointArray().BoundingBox(min, max);
  EXPECT_EQ(min.X, kUnset);
  EXPECT_EQ(max.Y, kUnset);
}

TEST(PointLists, BoundingBoxOverListsSkipsEmptyOnes) {
  CFloatPointArrayArray lists;
  lists.Add(List({{0, 0}, {10, 10}}));
  lists.Add(new CFloatPointArray);
  lists.Add(List({{5, 5}, {20, 20}}));
  CFloatPoint min, max;
  lists.BoundingBox(min, max);
  EXPECT_EQ((XY{min.X, min.Y}), (XY{0, 0}));
  EXPECT_EQ((XY{max.X, max.Y}), (XY{20, 20}));
  // An empty list at the end does not turn the box into the unset value.
  lists.Add(new CFloatPointArray);
  lists.BoundingBox(min, max);
  EXPECT_EQ((XY{max.X, max.Y}), (XY{20, 20}));
  CFloatPointArrayArray().BoundingBox(min, max);
  EXPECT_EQ(min.X, kUnset);
}

// NormalizeStart starts each outer ring at its lowest point on the box's left edge, then walks the
// ring backwards. (0, 0) comes first, followed by its predecessor (0, 10). In the second list no
// point sits at (0, 0), so (0, 3) leads and the points go back through indexes 2, 1, 0 and 4.
TEST(PointLists, NormalizeStartBeginsAtTheLowestLeftPointAndTurnsBack) {
  CFloatPointArrayArray lists;
  lists.Add(List({{10, 0}, {10, 10}, {0, 10}, {0, 0}}));
  // No point at the box's bottom-left corner: the lowest point on the left edge.
  lists.Add(List({{5, 0}, {10, 10}, {0.04, 8}, {0, 3}, {0.02, 3}}));
  // Only the outer ring moves; the hole stays behind it.
  auto* holed = List({{100, 0}, {100, 100}, {0, 100}, {0, 0}, {40, 40}, {60, 40}, {60, 60}});
  holed->GetItem(4)->Flag = true;
  lists.Add(holed);
  lists.Add(new CFloatPointArray);
  lists.NormalizeStart();
  EXPECT_EQ(Coords(*lists[0]), (std::vector<XY>{{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
  EXPECT_EQ(Coords(*lists[1]), (std::vector<XY>{{0, 3}, {0.04, 8}, {10, 10}, {5, 0}, {0.02, 3}}));
  EXPECT_EQ(Coords(*lists[2]), (std::vector<XY>{{0, 0}, {0, 100}, {100, 100}, {100, 0}, {40, 40}, {60, 40}, {60, 60}}));
  EXPECT_TRUE(lists[2]->GetItem(4)->Flag);
}

TEST(PointLists, DeepCopyAppendAllAndRotate) {
  CFloatPointArrayArray lists;
  EXPECT_FALSE(lists.Rotate(90, false));
  auto* first = List({{1, 2}, {1, 2}});
  first->Flag = false;
  first->GetItem(1)->Name = "N";
  first->GetItem(1)->Flag = true;
  lists.Add(first);
  // Built from a pointer, the copy makes new lists. It keeps each list's Flag, every point
  // including repeats, and the point names and flags.
  const CFloatPointArrayArray copy(&lists);
  ASSERT_EQ(copy.GetCount(), 1);
  EXPECT_NE(copy[0], first);
  EXPECT_FALSE(copy[0]->Flag);
  EXPECT_EQ(copy[0]->GetCount(), 2);  // no duplicate check
  EXPECT_EQ(copy[0]->GetItem(1)->Name, "N");
  EXPECT_TRUE(copy[0]->GetItem(1)->Flag);

  CFloatPointArrayArray more;
  more.Add(List({{3, 3}}));
  CFloatPointArray* moved = more[0];
  // AppendAll moves the lists themselves, so the source is left empty and the same pointer turns
  // up in the target.
  lists.AppendAll(more);
  EXPECT_EQ(more.GetCount(), 0);
  ASSERT_EQ(lists.GetCount(), 2);
  EXPECT_EQ(lists[1], moved);
  // A turn by 180 maps (3, 3) to (-3, -3). The shrink in mode 1 then takes -3 to -1.5.
  EXPECT_TRUE(lists.Rotate(180, false));
  EXPECT_NEAR(moved->GetItem(0)->X, -3, 1e-12);
  lists.ApplyShrink(0.5, 0.5, 1, false);
  EXPECT_NEAR(moved->GetItem(0)->X, -1.5, 1e-12);
}

// ToClipPolygon writes one contour per list and resizes HoleFlags to one 0 per list, whatever it
// held before. Vertices are copied exactly.
TEST(ClipRecords, PointListsRoundTripThroughTheClipperRecord) {
  CFloatPointArrayArray lists;
  auto* named = List({{0, 0}, {100, 0}, {100, 100}});
  named->GetItem(0)->Name = "A";
  named->GetItem(2)->Flag = true;
  lists.Add(named);
  lists.Add(List({{10.5, 10.25}, {20, 10}, {15, -20}, {12, 1e-7}}));

  ClipPolygon polygon;
  polygon.HoleFlags = {1, 1, 1};  // left over from earlier use
  lists.ToClipPolygon(polygon);
  ASSERT_EQ(polygon.ContourCount, 2);
  EXPECT_EQ(polygon.HoleFlags, (std::vector<int>{0, 0}));
  ASSERT_EQ(polygon.Contours.size(), 2u);
  EXPECT_EQ(polygon.Contours[1].VertexCount, 4);
  EXPECT_EQ(polygon.Contours[1].Vertices[0].X, 10.5);

  CFloatPointArrayArray back;
  back.Add(List({{9, 9}}));
  // AddFromClipResult appends one list per contour and returns how many it added. The new lists
  // are flagged, and their points come back unnamed and unflagged.
  EXPECT_EQ(back.AddFromClipResult(polygon.ContourCount, polygon.Contours), 2);
  ASSERT_EQ(back.GetCount(), 3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Coords(*back[i + 1]), Coords(*lists[i]));
    EXPECT_TRUE(back[i + 1]->Flag);
    for (const CFloatPoint* p : *back[i + 1]) {
      EXPECT_TRUE(p->Name.empty());
      EXPECT_FALSE(p->Flag);
    }
  }
  // Counts that claim more than the record holds read only what is there.
  polygon.Contours[0].VertexCount = 50;
  CFloatPointArrayArray guarded;
  guarded.AddFromClipResult(5, polygon.Contours);
  ASSERT_EQ(guarded.GetCount(), 2);
  EXPECT_EQ(guarded[0]->GetCount(), 3);
}

// Reading from the calls below: the first flag takes the outline and the second takes the holes,
// one level deep. D is kept here as a fourth vertex, while ToFloatContours drops it because it
// meets B at hundredths. An empty hole still gives a contour with no vertices.
TEST(ClipRecords, ContourToClipPolygonAndToFloatContours) {
  CPointArray contour;
  contour.AddPoint("A", 0, 0);
  contour.AddPoint("B", 0, 100);
  contour.AddPoint("C", 100, 100);
  contour.AddPoint("D", 0.004, 100);  // the place of B at 0.01
  auto inner = std::make_unique<CPointArray>();
  inner->AddPoint("E", 10, 10);
  inner->AddPoint("F", 20, 10);
  inner->InnerContours->Add(new CPointArray);
  inner->InnerContours->GetItem(0)->AddPoint("G", 12, 12);
  contour.InnerContours->Add(std::move(inner));
  contour.InnerContours->Add(new CPointArray);

  ClipPolygon polygon;
  contour.ToClipPolygon(polygon, true, false);
  ASSERT_EQ(polygon.ContourCount, 1);
  EXPECT_EQ(polygon.Contours[0].VertexCount, 4);
  EXPECT_EQ(polygon.Contours[0].Vertices[3].X, 0.004);
  contour.ToClipPolygon(polygon, true, true);
  ASSERT_EQ(polygon.ContourCount, 3);  // one level of inner contours
  EXPECT_EQ(polygon.Contours[1].Vertices[1].X, 20);
  EXPECT_EQ(polygon.Contours[2].VertexCount, 0);
  EXPECT_EQ(polygon.HoleFlags.size(), 3u);
  contour.ToClipPolygon(polygon, false, true);
  EXPECT_EQ(polygon.ContourCount, 2);

  // ToFloatContours flattens every level: the outline, the hole, the hole's own hole and the empty
  // hole, in that order.
  const CFloatPointArrayArray lists = contour.ToFloatContours();
  ASSERT_EQ(lists.GetCount(), 4);  // outer, inner, its inner (all levels), the empty one
  EXPECT_EQ(Names(*lists[0]), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Names(*lists[1]), (std::vector<std::string>{"E", "F"}));
  EXPECT_EQ(Names(*lists[2]), (std::vector<std::string>{"G"}));
  EXPECT_EQ(lists[3]->GetCount(), 0);
}

}  // namespace
}  // namespace quodrel
