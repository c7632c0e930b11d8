/*
 * Tests FormatArgs, which puts arguments into "%s" places in order, and CMessageTextArray, a table
 * of texts added under IDs. The table turns each stored backslash-n pair into a line break and
 * fills "%s" places through FormatText.
 */
#include <gtest/gtest.h>

#include "settings/message_text.h"

namespace quodrel {
namespace {

// Only the pair "%s" is a place; "%d", "%%" and a lone "%" stay as written. A missing argument
// leaves the place empty, and extra arguments are ignored. Text that has been inserted is not
// scanned again.
TEST(FormatArgs, FillsPlaceholdersInOrderAndNeverFails) {
  struct Case {
    const char* text;
    QStringList args;
    const char* expected;
  } cases[] = {
      {"Save changes %s?", {"New.qdr"}, "Save changes New.qdr?"},
      {"Selected film: %s\nWidth:%s cm", {"Satin", "320"}, "Selected film: Satin\nWidth:320 cm"},
      {"No placeholder, 100% sure", {"x"}, "No placeholder, 100% sure"},
      {"%d and %% stay", {"x"}, "%d and %% stay"},
      {"%s and %s", {"one"}, "one and "},    // a missing argument leaves the place empty
      {"%s", {"a", "b", "c"}, "a"},          // surplus arguments are ignored
      {"%s%s%s", {"a", "%s", "c"}, "a%sc"},  // an argument is not searched again
      {"", {}, ""},
      {"%", {"x"}, "%"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatArgs(c.text, c.args), c.expected) << c.text;
}

TEST(CMessageTextArray, AddGetFormatAndPositions) {
  CMessageTextArray table;
  table.AddText(0, "one\\ntwo\\nthree");
  // A doubled backslash is not an escape: in the last four characters the first backslash stays,
  // and the second one together with n becomes a line break.
  table.AddText(1, "lone \\ backslash and n, \\\\n");
  table.AddText(2, "Сторона с углом %s отсутствует!\\nЗначение %s заменено на AB.");
  // A repeated ID adds a second entry; GetText gives the first one, and the second is reached only
  // by position.
  table.AddText(2, "second entry with ID 2");
  EXPECT_EQ(table.GetText(0), "one\ntwo\nthree");
  EXPECT_EQ(table.GetText(1), "lone \\ backslash and n, \\\n");
  EXPECT_EQ(table.GetText(2), "Сторона с углом %s отсутствует!\nЗначение %s заменено на AB.");
  EXPECT_EQ(table.GetText(9), "");
  EXPECT_EQ(table.FormatText(2, "AE", "AE"), "Сторона с углом AE отсутствует!\nЗначение AE заменено на AB.");
  EXPECT_EQ(table.FormatText(2, QStringList{"AE"}), "Сторона с углом AE отсутствует!\nЗначение  заменено на AB.");
  EXPECT_EQ(table.FormatText(0, "ignored"), "one\ntwo\nthree");
  EXPECT_EQ(table.FormatText(9, "x"), "");
  // TextAt counts entries in the order they were added, from 0. A position outside the table,
  // including -1, gives "".
  EXPECT_EQ(table.TextAt(3), "second entry with ID 2");
  EXPECT_EQ(table.TextAt(4), "");
  EXPECT_EQ(table.TextAt(-1), "");
}

}  // namespace
}  // namespace quodrel
