/*
 * Checks the plain data classes and their lists one behaviour at a time: how a line name is split
 * into its two corners and stored, what a point copy keeps, how the owning lists treat bad
 * indexes, deletes past the end, taking and removing items, and what each class holds right after
 * construction. It also checks three small list kinds: undo records, keyed strip entries and
 * material/colour pairs. The material/colour pairs hold their own copy of the material.
 */
#include <gtest/gtest.h>

#include "geometry/float_point_array.h"
#include "cutting/index_multi_facture.h"
#include "geometry/line_array.h"
#include "settings/material_arrays.h"
#include "geometry/point_array.h"
#include "cutting/user_polotno.h"
#include "measure/value_line.h"

namespace quodrel {
namespace {

// The name is split into two corner names and stored with the lower one first. "A1B" is stored as
// "BA1", so the order is not plain string order. A single corner leaves P2 empty, an empty name
// leaves all three empty, and "AA" keeps both ends.
TEST(CLine, NameIsStoredLowerCornerFirst) {
  struct Case {
    const char* name;
    const char* stored;
    const char* p1;
    const char* p2;
  } cases[] = {{"BA", "AB", "A", "B"},    {"EA", "AE", "A", "E"},    {"A1B1", "A1B1", "A1", "B1"},
               {"A1B", "BA1", "B", "A1"}, {"B1A", "AB1", "A", "B1"}, {"ba", "ab", "a", "b"},
               {"A", "A", "A", ""},       {"", "", "", ""},          {"AA", "AA", "A", "A"}};
  for (const Case& c : cases) {
    const CLine line(c.name, 250);
    EXPECT_EQ(line.Name, c.stored) << c.name;
    EXPECT_EQ(line.P1, c.p1) << c.name;
    EXPECT_EQ(line.P2, c.p2) << c.name;
  }
  // The length given to the constructor becomes CalcLength, with no error and the flag clear.
  const CLine ba("BA", 250);
  EXPECT_EQ(ba.CalcLength, 250);
  EXPECT_EQ(ba.Error, 0);
  EXPECT_FALSE(ba.Flag);
  const CLine empty;
  EXPECT_TRUE(empty.IsNameEmpty());
  EXPECT_TRUE(empty.IsLengthUnknown());
}

// The copy keeps X2, Y2, HasAlt, Swapped and the name, but Angle comes back as 0.
TEST(CPoint, CopyLosesTheAngleAndPlacementRules) {
  CPoint p("B", 10, 20);
  p.Angle = 45;
  p.X2 = 1;
  p.Y2 = 2;
  p.HasAlt = true;
  p.Swapped = true;
  const CPoint copy(p);
  EXPECT_EQ(copy.Angle, 0);
  EXPECT_EQ(copy.X2, 1);
  EXPECT_EQ(copy.Y2, 2);
  EXPECT_TRUE(copy.HasAlt);
  EXPECT_TRUE(copy.Swapped);
  EXPECT_EQ(copy.Name, "B");

  // A point is unknown when it was given no coordinates, when X is kUnset, or when its name is
  // empty. A default point has Angle kUnset, while a named one starts at 0.
  EXPECT_TRUE(CPoint("A").IsUnknown());
  EXPECT_TRUE(CPoint("A", kUnset, 0).IsUnknown());
  EXPECT_TRUE(CPoint("", 0, 0).IsUnknown());
  EXPECT_FALSE(CPoint("A", 0, 0).IsUnknown());
  EXPECT_EQ(CPoint().Angle, kUnset);
  EXPECT_EQ(CPoint("A").Angle, 0);
}

// GetItem throws EListError for any index outside 0..Count-1. Delete only throws for a negative
// index; at Count or beyond it does nothing.
TEST(ObjectArray, IndexErrorsDeleteBeyondCountAndOwnership) {
  CLineArray lines;
  lines.AddLine("AB", 100, false);
  lines.AddLineCopy(CLine("BC", 200));
  lines.AddLine("CD", kUnset, true);
  EXPECT_EQ(lines.GetCount(), 3);
  EXPECT_THROW(lines.GetItem(3), EListError);
  EXPECT_THROW(lines.GetItem(-1), EListError);
  lines.Delete(3);  // at Count: nothing
  lines.Delete(100);
  EXPECT_EQ(lines.GetCount(), 3);
  EXPECT_THROW(lines.Delete(-1), EListError);
  EXPECT_TRUE(lines.GetItem(2)->Flag);

  // Take hands the line and its ownership to the caller. Remove returns the index the line had, or
  // -1 for a line the list does not hold.
  lines.Move(2, 0);
  EXPECT_EQ(lines[0]->Name, "CD");
  std::unique_ptr<CLine> taken = lines.Take(0);
  EXPECT_EQ(taken->Name, "CD");
  EXPECT_EQ(lines.GetCount(), 2);
  CLine* bc = lines[1];
  EXPECT_EQ(lines.Remove(bc), 1);
  EXPECT_EQ(lines.Remove(taken.get()), -1);

  // CRefArray holds pointers it does not own, so Clear leaves the lines themselves alive.
  CRefArray<CLine> view;
  view.Add(lines[0]);
  view.Clear();  // frees nothing
  EXPECT_EQ(lines[0]->Name, "AB");
}

TEST(ListMembers, ConstructionDefaults) {
  CFloatPointArray points;
  EXPECT_TRUE(points.Flag);
  CVectorShov shov;
  EXPECT_DOUBLE_EQ(shov.KoefX, 0.07);
  EXPECT_DOUBLE_EQ(shov.KoefY, 0.07);
  EXPECT_EQ(shov.MultiFactura->Color->Color, 0xFFFFFF);
  CPointArray contour;
  ASSERT_NE(contour.InnerContours, nullptr);
  EXPECT_EQ(contour.NameOffset, 0);
  // FreeAll empties the outline and the hole list, but the InnerContours object itself stays.
  contour.InnerContours->Add(new CPointArray);
  contour.InnerContours->First()->Add(new CPoint("A", 1, 1));
  contour.Add(new CPoint("B", 2, 2));
  contour.FreeAll();
  EXPECT_EQ(contour.GetCount(), 0);
  ASSERT_NE(contour.InnerContours, nullptr);
  EXPECT_EQ(contour.InnerContours->GetCount(), 0);
  CVectorShovArray shovs;
  ASSERT_NE(shovs.Template, nullptr);
}

// With the unique flag set, a point at the same hundredths is refused with -1. 1.004 meets 1.00,
// and 1.01 does not. Without the flag a repeat is added.
TEST(CFloatPointArray, AddPointUniqueComparesAtHundredths) {
  CFloatPointArray points;
  points.AddPoint(1.0, 2.0, "P", false);
  EXPECT_EQ(points.AddPoint(1.004, 2, "", true), -1);
  EXPECT_EQ(points.AddPoint(1.01, 2, "", true), 1);
  EXPECT_EQ(points.AddPoint(1.0, 2.0, "", false), 2);
  EXPECT_EQ(points.GetCount(), 3);
}

TEST(SmallLists, RecordsEntriesAndPairs) {
  CValueLineArray undo;
  undo.AddLineRecord("AB", -1, 300);
  undo.AddPointRecord("C", CFloatPoint(1, 2, "C"), CFloatPoint(3, 4, "C"));
  EXPECT_FALSE(undo[0]->IsPointMove);
  EXPECT_EQ(undo[0]->OldValue, -1);
  EXPECT_TRUE(undo[1]->IsPointMove);
  EXPECT_EQ(undo[1]->NewPoint.X, 3);

  CIndexMultiFactureArray strips;
  EXPECT_EQ(strips.SumValues(), 0);
  // Entries under one key are both kept. FindByKey returns the first (2), and SumValues adds all
  // (2 + 5 = 7).
  strips.AddEntry(1, 2);
  strips.AddEntry(1, 5);
  EXPECT_EQ(strips.FindByKey(1)->Value, 2);
  EXPECT_EQ(strips.SumValues(), 7);
  EXPECT_EQ(strips.FindByKey(9), nullptr);

  CMaterial m;
  m.Name = "Satin";
  m.Width = 320;
  CColorFactura c;
  c.Name = "White";
  CMultiFacturaArray pairs;
  // The pair keeps its own material, so renaming m afterwards leaves "Satin". SegmentLength is
  // checked on the 3-4-5 triangle.
  pairs.Add(new CMultiFactura(m, c));
  m.Name = "Changed";
  EXPECT_EQ(pairs.GetMaterial(0)->Name, "Satin");
  EXPECT_EQ(SegmentLength(CFloatPoint(0, 0), CFloatPoint(3, 4)), 5);
}

}  // namespace
}  // namespace quodrel
