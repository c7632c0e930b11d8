// Edits of a design in user film sheets taken back with "Отменить": the sheets come
// back as they lay, and the saved file with them, byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "files/project_file.h"
#include "measure/measure_undo.h"
#include "model/measure_commands.h"
#include "user_sheet_design_fixture.h"

namespace quodrel::test {
namespace {

// The first line at which two project files differ, as each reads ("" when they do
// not differ).
std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
  if (a == b) return {};
  const auto lines = [](const QByteArray& bytes) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2).split('\n');
  };
  const QStringList la = lines(a), lb = lines(b);
  for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
    const QString x = i < la.size() ? la[i] : QStringLiteral("(end)");
    const QString y = i < lb.size() ? lb[i] : QStringLiteral("(end)");
    if (x != y) return "line " + std::to_string(i + 1) + ": " + x.toStdString() + " | " + y.toStdString();
  }
  return "same lines, other bytes";
}

class UserSheetUndo : public UserSheetDesignFixture {};

// sheet_a_hair_off_wall: sheet 0 was drawn onto CD, which lies 0.07-0.09 cm below
// its edge; its piece lays from the edge and remembers the whole wall
// (w000000000003,0,35000 on line 2 of its record). Corners dragged, then a length
// typed, which builds the drawing anew from the lengths and takes the drags off
// the undo stack: "Отменить" builds the drawing before the drags, and gives back
// the sheets as they lay on it, the side they remember with them (it was emptied).
// A second "Отменить" has nothing left to take back.
TEST_F(UserSheetUndo, DragsThenALengthUndoneGiveTheFileBack) {
  const struct {
    const char* Name;
    std::vector<std::tuple<const char*, double, double>> Drags;
    const char* Line;
    const char* Length;
  } cases[] = {
      {"D dragged, CD typed 380", {{"D", -0.979, 3.89}}, "CD", "380"},
      {"D and B dragged, CD typed 380", {{"D", -0.979, 3.89}, {"B", 2.5, -1.5}}, "CD", "380"},
      {"A dragged, BC typed", {{"A", 1.5, -2}}, "BC", "300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Open("sheet_a_hair_off_wall.qdr");
    Layout();
    const QByteArray saved = WriteProjectFile(doc);
    const std::string laid = Design();
    for (const auto& [corner, dx, dy] : c.Drags) {
      Drag(corner, dx, dy);
      Layout();
    }
    ASSERT_EQ(EnterLine(editor, c.Line, QString::fromLatin1(c.Length)).Entry.Action, LineEntryAction::Changed);
    Layout();
    ASSERT_NE(Design(), laid);
    EXPECT_EQ(UndoMeasurement(editor), UndoStep::Length);
    Layout();
    EXPECT_EQ(UndoMeasurement(editor), UndoStep::None);
    Layout();
    EXPECT_EQ(Design(), laid);
    EXPECT_EQ(FirstDifference(WriteProjectFile(doc), saved), "");
  }
}

}  // namespace
}  // namespace quodrel::test
