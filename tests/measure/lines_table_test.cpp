/*
 * Tests the texts for the lines grid and the lines tree. Grid rows number the lines with their
 * lengths. Tree nodes put the sides on top, with the diagonals under the side that starts at the
 * same first corner. A node text reads "name : length => calculated (error)", and LineNameOfNode
 * recovers the name from it, so RefreshedNodeText can rebuild a node from the document. The
 * fixture starts a five-corner room.
 */
#include "measure/lines_table.h"

#include <gtest/gtest.h>

#include "geometry/line_array.h"
#include "measure_fixture.h"

namespace quodrel {
namespace {

class LinesTable : public testing::Test, public test::MeasureFixture {
 protected:
  LinesTable() { StartRoom(5); }
  QStringList Texts(const std::vector<QString>& texts) { return QStringList(texts.begin(), texts.end()); }
};

// Rows are numbered from 1 in array order, and an unmeasured line shows an empty length.
TEST_F(LinesTable, GridRowsNumberTheLines) {
  Type("AB", "250");
  Type("AC", "410.5");
  const std::vector<LinesGridRow> rows = LinesGridRows(doc);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].Number, "1");
  EXPECT_EQ(rows[0].Name, "AB");
  EXPECT_EQ(rows[0].Length, "250");
  EXPECT_EQ(rows[1].Length, "");
  EXPECT_EQ(rows[4].Name, "AE");
  EXPECT_EQ(rows[5].Name, "AC");
  EXPECT_EQ(rows[5].Length, "410.5");

  // A document without lines still gives one blank row.
  CeilingDocument empty;
  EXPECT_EQ(LinesGridRows(empty).size(), 1u);  // one empty row under the header
}

TEST_F(LinesTable, NodeTextsCarryTheLineNameFirst) {
  const std::pair<const char*, const char*> cases[] = {
      {"AB : 250 => 249.87 (+0.05)", "AB"}, {"AB", "AB"}, {"EA : 300", "EA"}, {"A1B1 : 2", "A1B1"}, {":", ""}};
  // The name is the text before " : ". A bare ":" gives an empty name.
  for (const auto& [text, name] : cases) EXPECT_EQ(LineNameOfNode(text), name) << text;

  CLine line("AB", 250);
  line.CalcLength = 249.87;
  line.Error = 0.052;
  // Error 0.052 is shown signed and rounded as +0.05, and the calculated part appears only when
  // the flag is true.
  EXPECT_EQ(LineNodeText("AB", line, true), "AB : 250 => 249.87 (+0.05)");
  EXPECT_EQ(LineNodeText("AB", line, false), "AB : 250");
}

TEST_F(LinesTable, SidesOnTopAndTheDiagonalsFromTheirFirstCorner) {
  Type("AB", "250");
  Type("AD", "0.5");
  // Without the flag, a side can expand only if a diagonal runs from its first corner to a later
  // corner. A has AC and AD, B has BD and BE, C has CE, and D and E have none.
  const std::vector<LinesTreeNode> sides = SideNodes(doc, false);
  ASSERT_EQ(sides.size(), 5u);
  const char* texts[] = {"AB : 250", "BC", "CD", "DE", "EA"};
  const bool expandable[] = {true, true, true, false, false};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(sides[size_t(i)].Text, texts[i]);
    EXPECT_EQ(sides[size_t(i)].Expandable, expandable[i]) << i;
  }
  EXPECT_EQ(Texts(ChildNodeTexts(doc, "AB : 250", false)), QStringList({"AC", "AD : 0.5"}));
  EXPECT_EQ(Texts(ChildNodeTexts(doc, "BC", false)), QStringList({"BD", "BE"}));
  EXPECT_EQ(Texts(ChildNodeTexts(doc, "CD", false)), QStringList({"CE"}));

  // Every line from the side's first corner, except its own.
  for (const LinesTreeNode& node : SideNodes(doc, true)) EXPECT_TRUE(node.Expandable);
  // With the flag, every line from the side's first corner is listed except the side itself. Each
  // is named from that corner, so AB shows as BA.
  EXPECT_EQ(Texts(ChildNodeTexts(doc, "BC", true)), QStringList({"BA : 250", "BD", "BE"}));
  EXPECT_EQ(Texts(ChildNodeTexts(doc, "EA", true)), QStringList({"EB", "EC", "ED"}));
  EXPECT_EQ(Texts(ChildNodeTexts(doc, "AB : 250", true)), QStringList({"AC", "AD : 0.5", "AE"}));
}

TEST_F(LinesTable, RefreshedTextsShowLengthAndError) {
  Type("AB", "250");
  CLine* ab = doc.Lines->FindByName("AB");
  ab->CalcLength = 251;
  ab->Error = 0.4;
  EXPECT_EQ(RefreshedNodeText(doc, "AB"), "AB : 250 => 251 (+0.4)");
  // The text is rebuilt from the name alone. The stale ": 7" goes because AE has no length.
  EXPECT_EQ(RefreshedNodeText(doc, "EA : 7"), "EA");
  doc.Lines->FindByName("AE")->Length = 0;  // a length of 0 shows after a refresh
  EXPECT_EQ(RefreshedNodeText(doc, "EA"), "EA : 0");
  EXPECT_EQ(SideNodes(doc, false)[4].Text, "EA");  // but not after a rebuild
}

}  // namespace
}  // namespace quodrel
