// An offset counts as set by its value, as the cutting layout reads it.
#include <gtest/gtest.h>

#include "print/offset_rule.h"

namespace quodrel {
namespace {

TEST(OffsetRule, PointOffsetsAbove0AndShiftsOtherThan0AreSet) {
  struct Case {
    const char* text;
    bool point;
    bool shift;
  } cases[] = {{"0", false, false},  {"0.0", false, false}, {"0,00", false, false}, {"", true, true},
               {"12.5", true, true}, {"-3", false, true},   {" 7 ", true, true},    {"abc", true, true}};
  // Text that is no number reads as the unset value, as the layout reads it.
  for (const Case& c : cases) {
    EXPECT_EQ(PointOffsetSet(QString::fromLatin1(c.text)), c.point) << c.text;
    EXPECT_EQ(SeamShiftSet(QString::fromLatin1(c.text)), c.shift) << c.text;
  }
}

}  // namespace
}  // namespace quodrel
