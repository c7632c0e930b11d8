// Star-shaped rooms of 36 and 56 corners, their sides and then the diagonals from A
// typed to 0.01 cm on the lines panel of the shown window: the room is built and
// every length reads as typed. The constructions cross these rooms, and the search
// for a room that fits every length used to give up on them, so the user was told
// that the lengths do not close.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTextStream>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "built_room_fixture.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "geometry/room_outline.h"
#include "geometry/shared_functions.h"

namespace quodrel {
namespace {

// A room as its file gives it: the last corner and the lines in the order typed.
struct TypedRoom {
  std::string LastCorner;
  std::vector<std::pair<std::string, std::string>> Lines;  // name, length
};

TypedRoom ReadRoom(const char* file) {
  QFile in(QStringLiteral(QUODREL_SOURCE_DIR "/tests/ui/pages/rooms/") + QString::fromLatin1(file));
  EXPECT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text)) << file;
  TypedRoom room;
  QTextStream text(&in);
  while (!text.atEnd()) {
    const QStringList words = text.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 2 && words[0] == QLatin1String("corners"))
      room.LastCorner = PointNameByNumber(words[1].toInt());
    else if (words.size() == 3 && words[0] == QLatin1String("line"))
      room.Lines.push_back({words[1].toStdString(), words[2].toStdString()});
  }
  return room;
}

using ExactStarRooms = test::BuiltRoomFixture;

TEST_F(ExactStarRooms, AreBuiltWithEveryLengthAsTyped) {
  for (const char* file : {"exact_star_36_corners.txt", "exact_star_56_corners.txt"}) {
    SCOPED_TRACE(file);
    const TypedRoom room = ReadRoom(file);
    ASSERT_FALSE(room.Lines.empty());
    auto w = StartRoom(room.LastCorner.c_str());
    MeasureLinesPanel* p = LinesPanel(*w);
    prompter_.ClearRecords();
    for (const auto& [name, length] : room.Lines) {
      TypeEnter(*w, p->ENameLine, name.c_str());
      TypeEnter(*w, p->ELenLine, length.c_str());
    }
    for (const PromptMessage& m : prompter_.Messages()) ADD_FAILURE() << m.text.toStdString();
    const CeilingDocument& doc = Doc(*w);
    ASSERT_TRUE(doc.IsBuilt);
    EXPECT_TRUE(IsRoomOutline(*doc.Points));
    ASSERT_EQ(doc.Lines->GetCount(), static_cast<int>(room.Lines.size()));
    for (const CLine* line : *doc.Lines) EXPECT_EQ(line->CalcLength, line->Length) << line->Name;
    EXPECT_FALSE(p->LCalcError->isVisible());
  }
}

}  // namespace
}  // namespace quodrel
