// Line, shape and lamp-group records: their written lines and what the readers
// make of the older layouts.

#include <gtest/gtest.h>

#include "files/line_records.h"
#include "files/shape_records.h"
#include "project_samples.h"

namespace quodrel {
namespace {

using test::FileLines;

// Writes one shape record to memory and splits it back into lines, so tests compare lines rather
// than bytes.
QStringList ShapeLines(const CFigure& shape) {
  ByteWriter bytes;
  LineSink out(bytes);
  WriteShapeRecord(shape, out);
  return FileLines(bytes.Data());
}

// AtEnd checks that the reader consumed exactly the given lines; a reader taking too few or too
// many fails.
std::unique_ptr<CFigure> ReadShape(const QByteArray& bytes, CLampArrayArray& groups, LineForm form) {
  ByteReader reader(bytes);
  LineSource in(reader, form);
  auto shape = std::make_unique<CFigure>();
  ReadShapeRecord(*shape, in, groups);
  EXPECT_TRUE(in.AtEnd());
  return shape;
}

TEST(LineRecords, NamesAndLengthsComeBackAsLines) {
  ByteWriter bytes;
  LineSink out(bytes);
  CLineArray lines;
  lines.AddLine("AB", 350.5, false);
  lines.AddLine("BC", kUnset, false);
  WriteLineRecords(lines, out);
  // The unset length is written as "10000000".
  EXPECT_EQ(FileLines(bytes.Data()), (QStringList{"AB", "350.5", "BC", "10000000"}));

  struct Case {
    QString name, length;
    std::string p1, p2;
    double value;
  } cases[] = {{"BA", "12", "A", "B", 12}, {"AB", "350,5", "A", "B", 350.5}, {"CD", "abc", "C", "D", kUnset}};
  for (const Case& c : cases) {
    const QByteArray file = test::Utf16File({c.name, c.length}, false);
    ByteReader reader(file);
    LineSource in(reader, LineForm::Utf16);
    CLineArray read;
    ReadLineRecords(read, in, 1);
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.GetItem(0)->P1, c.p1);
    EXPECT_EQ(read.GetItem(0)->P2, c.p2);
    EXPECT_EQ(read.GetItem(0)->Name, c.p1 + c.p2);
    EXPECT_EQ(read.GetItem(0)->Length, c.value) << c.length.toStdString();
  }
}

TEST(LineRecords, EightBitNamesOfEighteenCharactersAreReadWhole) {
  const QByteArray file = test::AnsiFile({"A1B12345678901234", "5"});
  ByteReader reader(file);
  LineSource in(reader, LineForm::Ansi);
  CLineArray read;
  ReadLineRecords(read, in, 1);
  // The length after the long name still reads as 5, so the name line was read whole.
  EXPECT_EQ(read.GetItem(0)->Length, 5);
}

TEST(ShapeRecords, TriangleWithoutOwnLinesIsSixteenLines) {
  CFigure triangle;
  triangle.Name = "A";
  triangle.Name2 = "B";
  triangle.CountPoint = 3;
  triangle.Params = {12.3456, 10, 0.125, 0.375, -2.005, 0};
  const QStringList lines = ShapeLines(triangle);
  // Sixteen lines; parameters come out rounded to two decimals: 12.3456 becomes 12.35, 0.125
  // becomes 0.12, 0.375 becomes 0.38, and -2.005 becomes -2.
  EXPECT_EQ(lines, (QStringList{"A", "Ver4", "B", "0", "B", "3", "Ver3", "0", "12.35", "10", "0.12", "0.38", "-2", "0",
                                "0", "0"}));
}

TEST(ShapeRecords, PolygonFromFileKeepsItsPointsAndVariant) {
  CFigure polygon;
  polygon.Type = 15;
  polygon.VariantIndex = 2;
  polygon.Points = std::make_unique<CPointArray>();
  const double xy[5][2] = {{10.123456, 0}, {100, 0}, {100.04, 0.03}, {100, 100}, {0, 100}};
  for (const auto& p : xy) {
    auto corner = std::make_unique<CPoint>();
    corner->X = p[0];
    corner->Y = p[1];
    polygon.Points->Add(std::move(corner));
  }
  const QStringList lines = ShapeLines(polygon);
  // After the 16 fixed lines: the point count, ten coordinates in full precision, then the
  // variant.
  EXPECT_EQ(lines.mid(16),
            (QStringList{"5", "10.123456", "0", "100", "0", "100.04", "0.03", "100", "100", "0", "100", "2"}));
  CLampArrayArray groups;
  const auto read = ReadShape(test::Utf16File(lines, false), groups, LineForm::Utf16);
  ASSERT_EQ(read->Points->GetCount(), 4);  // (100.04, 0.03) is (100, 0) to a tenth
  // The reader keeps four decimals, 10.123456 giving 10.1235, and names the corners in order, so
  // the fourth is D.
  EXPECT_EQ(read->Points->GetItem(0)->X, 10.1235);
  EXPECT_EQ(read->Points->GetItem(3)->Name, "D");
  EXPECT_EQ(read->VariantIndex, 2);
}

TEST(ShapeRecords, OlderLayoutsAreRead) {
  struct Case {
    const char* what;
    QStringList lines;
    std::string name2;
    int lineCount, typeOtstup, countPoint;
  } cases[] = {
      {"untagged", {"A", "4", "1", "2", "3", "4", "5", "6", "0", "1"}, "", 0, 0, 4},
      {"Ver2", {"A", "Ver2", "C", "4", "Ver3", "1", "1", "2", "3", "4", "5", "6", "0", "1"}, "C", 0, 1, 4},
      {"Ver3", {"A", "Ver3", "1", "BA", "7", "D", "4", "1", "2", "3", "4", "5", "6", "0", "1"}, "D", 1, 0, 4},
      {"Ver4 with lines",
       {"A", "Ver4", "B", "2", "AB", "1", "BC", "2", "B", "5", "Ver3", "2", "1", "2", "3", "4", "5", "6", "0", "1"},
       "B",
       2,
       2,
       5},
  };
  // Every older layout must give Type 1 and sixth parameter 6 whatever else it carries.
  for (const Case& c : cases) {
    CLampArrayArray groups;
    const auto shape = ReadShape(test::Utf16File(c.lines, false), groups, LineForm::Utf16);
    EXPECT_EQ(shape->Name2, c.name2) << c.what;
    EXPECT_EQ(shape->Lines ? shape->Lines->GetCount() : 0, c.lineCount) << c.what;
    EXPECT_EQ(shape->TypeOtstup, c.typeOtstup) << c.what;
    EXPECT_EQ(shape->CountPoint, c.countPoint) << c.what;
    EXPECT_EQ(shape->Params[5], 6) << c.what;
    EXPECT_EQ(shape->Type, 1) << c.what;
  }
}

TEST(ShapeRecords, LampShapesOfOlderFilesCarryTheirGroupsInline) {
  // A lamp shape head ending in 3 and 16; one tail is tagged "Ver4" and carries side names, the
  // other is untagged and has none.
  const QStringList head{"L", "0", "0", "0", "0", "0", "0", "0", "3", "16"};
  struct Case {
    QStringList tail;
    std::string side1;
  } cases[] = {{{"Ver4", "1", "1", "4", "2", "7", "1.5", "2.5", "AB", "BC"}, "AB"},
               {{"1", "1", "4", "2", "7", "1.5", "2.5"}, ""}};
  for (const Case& c : cases) {
    CLampArrayArray groups;
    const auto shape = ReadShape(test::AnsiFile(head + c.tail), groups, LineForm::Ansi);
    ASSERT_EQ(groups.GetCount(), 1);
    const CLampArray* group = groups.GetItem(0);
    // FigureIndex 4, NumberOffset 2, lamp number 7 and Y 2.5 come from the tail's values.
    EXPECT_EQ(group->FigureIndex, 4);
    EXPECT_EQ(group->NumberOffset, 2);
    EXPECT_EQ(group->GetItem(0)->Number, 7);
    EXPECT_EQ(group->GetItem(0)->Y, 2.5);
    EXPECT_EQ(group->GetItem(0)->Side1, c.side1);
  }
  CLampArrayArray none;
  // With the "Ver5" tag no inline group is read.
  ReadShape(test::Utf16File(head + QStringList{"Ver5"}, false), none, LineForm::Utf16);
  EXPECT_EQ(none.GetCount(), 0);
}

TEST(ShapeRecords, ShapeListIsFollowedByTheLampBlock) {
  CFigureArray shapes;
  auto lampShape = std::make_unique<CFigure>();
  lampShape->Type = 16;
  shapes.Add(std::move(lampShape));
  CLampArrayArray groups;
  auto group = std::make_unique<CLampArray>();
  group->FigureIndex = 0;
  auto lamp = std::make_unique<CLamp>();
  lamp->Number = 1;
  // The written text is shorter than the full value: "-0.033333333333333".
  lamp->X = -0.0333333333333333;  // 19 characters in full
  lamp->Y = 2;
  group->Add(std::move(lamp));
  groups.Add(std::move(group));
  ByteWriter bytes;
  LineSink out(bytes);
  WriteShapeRecords(shapes, groups, out);
  const QStringList lines = FileLines(bytes.Data());
  // The 16 lines of the lamp shape are followed by the "Ver5" tag and then the lamp block.
  EXPECT_EQ(lines.mid(16),
            (QStringList{"Ver5", "VerLamp", "1", "1", "0", "0", "1", "-0.033333333333333", "2", "", ""}));

  ByteReader reader(bytes.Data());
  LineSource in(reader, LineForm::Utf16);
  CFigureArray readShapes;
  CLampArrayArray readGroups;
  // Reading shapes and lamp block back must consume every written line.
  ReadShapeRecords(readShapes, in, 1, readGroups);
  EXPECT_TRUE(in.AtEnd());
  ASSERT_EQ(readGroups.GetCount(), 1);
  EXPECT_EQ(readGroups.GetItem(0)->GetItem(0)->Y, 2);
}

}  // namespace
}  // namespace quodrel
