/*
 * Tests the entry of polygon sides. NewPolygonLists builds corner points named from A with unset
 * coordinates and one side per corner, naming the closing side lower corner first.
 * ApplyPolygonLength, checked against the ceiling contour the fixture fills with three points, can
 * set a side or diagonal length, add a diagonal, remove a cleared one, or refuse a corner the
 * polygon lacks. The tree functions render lines as "name : length" nodes and parse them back, and
 * NumberKey filters the keys typed into the length edit.
 */
#include "shapes/polygon_sides.h"

#include <gtest/gtest.h>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/lines_table.h"
#include "platform/key_filters.h"
#include "quick_build_test_support.h"

namespace quodrel {
namespace {

using test::NamesOf;

class PolygonSidesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto made = NewPolygonLists(4);
    // NewPolygonLists can return nothing, as it does for two corners below, so the fixture stops
    // if it does.
    ASSERT_TRUE(made);
    lists = std::move(*made);
    // Any non-empty contour serves here; the test that passes an empty one shows that nothing
    // happens without it.
    ceiling.AddAutoNamedXY(0, 0, false);
    ceiling.AddAutoNamedXY(0, 300, false);
    ceiling.AddAutoNamedXY(400, 300, false);
  }

  // Keeps the whole outcome in last so a test can read its warning as well as the entry.
  PolygonEntry Apply(const char* name, const char* length, const CPointArray* on = nullptr) {
    last = ApplyPolygonLength(on ? on : &ceiling, *lists.Lines, 4, name, QString::fromUtf8(length), texts);
    return last.Entry;
  }

  LanguageTables texts = test::RussianMainTables();
  PolygonLists lists;
  CPointArray ceiling;
  PolygonEntryOutcome last;
};

TEST_F(PolygonSidesTest, FourCornersGiveFourSidesWithTheClosingOneLowerCornerFirst) {
  EXPECT_EQ(NamesOf(*lists.Points), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_TRUE(IsUnset((*lists.Points)[0]->X));
  // The closing side is named AD, not DA.
  EXPECT_EQ(NamesOf(*lists.Lines), (std::vector<std::string>{"AB", "BC", "CD", "AD"}));
  for (const CLine* line : *lists.Lines) EXPECT_TRUE(line->IsLengthUnknown());
  EXPECT_FALSE(NewPolygonLists(2));
}

TEST_F(PolygonSidesTest, OnlyTheFirstSidesExpandUnlessAllLinesAreShown) {
  const auto roots = PolygonTreeRoots(*lists.Lines, 4, false);
  ASSERT_EQ(roots.size(), 4u);
  // Without all lines shown, a side expands only when its first corner has corners after its
  // second. AB has C and D after B, and BC has D, while CD and AD have none.
  const bool expandable[] = {true, true, false, false};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(roots[i].Expandable, expandable[i]) << i;
  for (const auto& root : PolygonTreeRoots(*lists.Lines, 4, true)) EXPECT_TRUE(root.Expandable);
  // A triangle has no diagonals to show.
  auto triangle = NewPolygonLists(3);
  for (const auto& root : PolygonTreeRoots(*triangle->Lines, 3, false)) EXPECT_FALSE(root.Expandable);
}

TEST_F(PolygonSidesTest, DiagonalsAreAddedAndRemovedSidesKeepTheirLengths) {
  EXPECT_EQ(Apply("AB", "350"), PolygonEntry::Set);
  EXPECT_EQ((*lists.Lines)[0]->Length, 350);
  // Setting a length sets both the given and the calculated length.
  EXPECT_EQ((*lists.Lines)[0]->CalcLength, 350);
  // The other corner order edits the same side, which keeps its name.
  EXPECT_EQ(Apply("BA", "360"), PolygonEntry::Set);
  EXPECT_EQ((*lists.Lines)[0]->Name, "AB");
  EXPECT_EQ((*lists.Lines)[0]->Length, 360);

  // AC is not a side, so it is appended as a diagonal.
  EXPECT_EQ(Apply("AC", "500"), PolygonEntry::Set);
  EXPECT_EQ(NamesOf(*lists.Lines), (std::vector<std::string>{"AB", "BC", "CD", "AD", "AC"}));
  // Under a side: the lines from its first corner to the corners after its second
  // one, the measured ones with their lengths; every line from it with all lines.
  const CPointArray corners(4, 0);
  const auto children = [&](const char* side, bool all) {
    return ChildNodeTexts(corners, 4, *lists.Lines, QString::fromLatin1(side), all, false);
  };
  EXPECT_EQ(children("AB", false), (std::vector<QString>{"AC : 500"}));
  // A node text carrying a length suffix still finds the side BC. BD is unmeasured, so it shows
  // only its name.
  EXPECT_EQ(children("BC : 7", false), (std::vector<QString>{"BD"}));
  EXPECT_EQ(children("AD", true), (std::vector<QString>{"AB : 360", "AC : 500"}));

  EXPECT_EQ(Apply("AB", ""), PolygonEntry::Advanced);  // a side is never removed
  EXPECT_EQ((*lists.Lines)[0]->Length, 360);
  // A cleared diagonal is removed, leaving the four sides.
  EXPECT_EQ(Apply("AC", ""), PolygonEntry::Removed);
  EXPECT_EQ(lists.Lines->Count(), 4);
  // An unknown line with an empty text just advances.
  EXPECT_EQ(Apply("AX", ""), PolygonEntry::Advanced);
}

TEST_F(PolygonSidesTest, ADiagonalToAMissingCornerIsRefused) {
  EXPECT_EQ(Apply("AF", "200"), PolygonEntry::Refused);
  ASSERT_TRUE(last.Warning);
  EXPECT_EQ(last.Warning->text, "Угол F не найден!\nПроверьте правильность ввода стороны.");
  EXPECT_EQ(last.Warning->caption, "Предупреждение");
  EXPECT_EQ(last.Warning->icon, PromptIcon::Warning);
  EXPECT_EQ(lists.Lines->Count(), 4);

  // Without a ceiling contour nothing happens at all.
  const CPointArray empty;
  EXPECT_EQ(Apply("AB", "100", &empty), PolygonEntry::Ignored);
  // No length reached the side.
  EXPECT_TRUE((*lists.Lines)[0]->IsLengthUnknown());
}

TEST_F(PolygonSidesTest, AZeroSideShowsOnlyAfterARefresh) {
  Apply("AB", "0");
  Apply("BC", "1.5");
  // Roots built before a refresh: AB, set to 0, shows bare, while BC shows its 1.5.
  const auto roots = PolygonTreeRoots(*lists.Lines, 4, false);
  EXPECT_EQ(roots[0].Text, "AB");
  EXPECT_EQ(roots[1].Text, "BC : 1.5");
  // Rendering a node again reads the line's current length. AB now shows ": 0", and the unmeasured
  // CD loses the stale ": 12".
  EXPECT_EQ(PolygonNodeText(roots[0].Text, *lists.Lines), "AB : 0");
  EXPECT_EQ(PolygonNodeText(QStringLiteral("CD : 12"), *lists.Lines), "CD");

  const struct {
    const char* text;
    const char* name;
    const char* length;
  } nodes[] = {{"BC : 1.5", "BC", "1.5"}, {"AB", "AB", ""}, {"AB : 0", "AB", "0"}, {"XY : 3", "XY", ""}};
  for (const auto& node : nodes) {
    const PolygonNodeEdits edits = PolygonEditsOfNode(QString::fromUtf8(node.text), *lists.Lines);
    EXPECT_EQ(edits.Name, node.name) << node.text;
    EXPECT_EQ(edits.Length, node.length) << node.text;
  }
}

TEST(PolygonLengthKeys, OneCommaFiveGivesOnePointFive) {
  QString text;
  for (QChar key : {QChar('1'), QChar(','), QChar('5'), QChar('.')}) {
    // A comma is replaced by a point, and a point is dropped when the text already has one; a
    // point typed into an empty text is swallowed too.
    const FilteredKey f = NumberKey(key, text);
    if (f.Verdict == KeyVerdict::Pass) text += key;
    if (f.Verdict == KeyVerdict::Replace) text += f.Key;
  }
  EXPECT_EQ(text, "1.5");
  EXPECT_EQ(NumberKey(QChar('.'), QString()).Verdict, KeyVerdict::Swallow);
}

}  // namespace
}  // namespace quodrel
