// Lengths typed with more digits than a project file keeps: an edit after a save and
// reopen builds the room it builds without them, and the file reads back as it
// was written.

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "files/open_project.h"
#include "files/project_file.h"
#include "geometry/point_array.h"
#include "model/measure_commands.h"
#include "platform/numbers.h"
#include "project_samples.h"
#include "room_fixtures.h"

namespace quodrel::test {
namespace {

class TypedLengthsReopen : public ::testing::Test, public EditorFixture {
 protected:
  // The design written, read back and opened; the file it then writes is the one
  // it was read from.
  void SaveAndReopen() {
    const QByteArray written = WriteProjectFile(doc);
    ProjectReadResult read = ReadProjectBytes(written, catalogue.View, TestSettings());
    ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
    editor.OpenDocument(std::move(read.Document));
    EXPECT_EQ(WriteProjectFile(doc), written);
  }

  SampleCatalogue catalogue;
};

// An eight-corner room typed from its sides and the diagonals from A, each length
// with all 17 digits, then CD typed 115.2 and AB 65.8: 109,959.21 cm² were built,
// but 104,021.36 cm², D on the other side of its diagonal, with a save and reopen
// between the two lengths: the file keeps 15 digits, and the last two decided where
// D went. The lengths are built as the file keeps them.
TEST_F(TypedLengthsReopen, AnEditBuildsTheSameRoomWithOrWithoutASaveAndReopen) {
  const Room room{{0, 0}, {0, 100}, {100, 100}, {100, 200}, {0, 200}, {0, 300}, {300, 300}, {300, 0}};
  std::vector<CPointArray> built;
  for (const bool reopen : {false, true}) {
    SCOPED_TRACE(reopen ? "saved and reopened" : "as typed");
    editor.ResetDocument("room.qdr");
    StartCornerCount(editor, "H", false);
    for (const CLine* line : SidesAndDiagonalsFromA(room))
      EnterLine(editor, line->Name, QString::number(line->Length, 'g', 17));
    EnterLine(editor, "CD", "115.2");
    if (reopen) SaveAndReopen();
    EnterLine(editor, "AB", "65.8");
    ASSERT_TRUE(doc.IsBuilt);
    EXPECT_EQ(RoundTo(doc.BaseArea, -2), 104021.36);
    built.emplace_back(doc.Points.get());
  }
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(built[0][k]->X, built[1][k]->X) << built[0][k]->Name;
    EXPECT_EQ(built[0][k]->Y, built[1][k]->Y) << built[0][k]->Name;
  }
}

}  // namespace
}  // namespace quodrel::test
