#include <gtest/gtest.h>

#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "shapes/corner_shapes.h"
#include "shapes_fixture.h"
#include "test_support.h"

namespace quodrel {
namespace {

using test::Dump;
using test::Room;
using test::RoomWithHole;

// ---------------------------------------------------------------- cut corner

// Newer designs store the two lengths the other way round; a version that is no
// whole number is a legacy file's and keeps the stored order, without an error.
TEST(CutCorner, TheDesignVersionDecidesWhichSideTakesWhichLength) {
  const std::string newer = "A(0,0) B(0,300) C(360,300) D(400,270) E(400,0)";
  const std::string older = "A(0,0) B(0,300) C(370,300) D(400,260) E(400,0)";
  const struct {
    DesignVersion version;
    const std::string& expected;
  } cases[] = {
      {{"1", "25"}, newer}, {{"1", "26"}, newer},    {{"2", "0"}, newer}, {{"0", "10"}, newer}, {{"1", "20"}, older},
      {{"1", "24"}, older}, {{"old", "old"}, older}, {{"1", ""}, older},  {{"", "25"}, older},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version.Major + "." + c.version.Minor);
    CPointArray room = Room();
    EXPECT_DOUBLE_EQ(CutCorner(room, "C", 30, 40, false, c.version), -600);
    EXPECT_EQ(Dump(room), c.expected);
  }
}

// The exchange is made again at each level of the search, so on a hole corner the
// stored order holds: Params[0] towards the corner before, Params[1] after.
TEST(CutCorner, OnAHoleCornerTheStoredOrderHoldsAndTheCeilingGrows) {
  CPointArray room = RoomWithHole();
  EXPECT_DOUBLE_EQ(CutCorner(room, "G", 30, 40, false, {"1", "25"}), 600);
  EXPECT_EQ(Dump(room), "A(0,0) B(0,300) C(400,300) D(400,0) | E(100,100) F(100,200) G(170,200) H(200,160) I(200,100)");
}

TEST(CutCorner, CutOnTheFirstCornerNamesFromA) {
  CPointArray room = Room();
  EXPECT_DOUBLE_EQ(CutCorner(room, "A", 30, 40, false, {"1", "20"}), -600);
  EXPECT_EQ(Dump(room), "A(30,0) B(0,40) C(0,300) D(400,300) E(400,0)");
}

// The side before is compared as shown (rounded to 0.01), the side after as it is.
TEST(CutCorner, TheSideBeforeIsComparedRoundedTheSideAfterExactly) {
  // B to C is 399.996 long (shown as 400), C to D 299.996 (also shown as 300).
  CPointArray room = test::Contour({{0, 0}, {0.004, 300}, {400, 300}, {400, 0.004}});
  const DesignVersion old{"1", "20"};
  EXPECT_EQ(CutCorner(room, "C", 400, 100, true, old), 0);
  EXPECT_EQ(CutCorner(room, "C", 400.01, 100, true, old), -2);
  EXPECT_EQ(CutCorner(room, "C", 100, 299.99, true, old), 0);
  EXPECT_EQ(CutCorner(room, "C", 100, 300, true, old), -2);
}

TEST(CutCorner, RefusalsAndDegenerateCutsChangeNothing) {
  const std::string room = Dump(Room());
  const struct {
    const char* name;
    double l1, l2;
    bool checkOnly;
    double result;
  } cases[] = {
      {"C", 401, 40, false, -2},  // longer than the side before
      {"C", 30, 301, false, -2},  // longer than the side after
      {"C", 0, 40, false, 0},     // a zero length cuts nothing
      {"C", 30, 40, true, 0},     // check only
      {"X", 30, 40, false, 0},    // no such corner
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + std::string(" ") + std::to_string(c.l1) + " " + std::to_string(c.l2));
    CPointArray contour = Room();
    EXPECT_EQ(CutCorner(contour, c.name, c.l1, c.l2, c.checkOnly, {"old", "old"}), c.result);
    EXPECT_EQ(Dump(contour), room);
  }
  // A straight corner (180 degrees) is left as it is.
  CPointArray straight = test::Contour({{0, 0}, {0, 300}, {200, 300}, {400, 300}, {400, 0}});
  const std::string before = Dump(straight);
  EXPECT_EQ(CutCorner(straight, "C", 30, 40, false, {"1", "25"}), 0);
  EXPECT_EQ(Dump(straight), before);
}

TEST(CutCorner, AHoleCornerLengthPastItsSideIsReportedAsForTheOutline) {
  CPointArray room = RoomWithHole();
  const std::string before = Dump(room);
  EXPECT_EQ(CutCorner(room, "G", 30, 140, true, {"1", "20"}), -2);
  EXPECT_EQ(Dump(room), before);
}

// ---------------------------------------------------------------- delete corner

TEST(DeleteCorner, TheCornersAfterTheDeletedOneAreNamedAgain) {
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"A", "A(0,300) B(400,300) C(400,0) | D(100,100) E(100,200) F(200,200) G(200,100)"},
      {"C", "A(0,0) B(0,300) C(400,0) | D(100,100) E(100,200) F(200,200) G(200,100)"},
      {"F", "A(0,0) B(0,300) C(400,300) D(400,0) | E(100,100) F(200,200) G(200,100)"},
      {"E", "A(0,0) B(0,300) C(400,300) D(400,0) | E(100,200) F(200,200) G(200,100)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPointArray room = RoomWithHole();
    EXPECT_EQ(DeleteCorner(room, c.name), 0);
    EXPECT_EQ(Dump(room), c.expected);
  }
}

// A contour or a hole keeps at least three corners.
TEST(DeleteCorner, AContourOfThreeCornersKeepsThem) {
  CPointArray triangle = test::Contour({{0, 0}, {0, 300}, {400, 0}});
  test::AddHole(triangle, {{50, 50}, {50, 100}, {100, 50}});
  const std::string before = Dump(triangle);
  EXPECT_EQ(DeleteCorner(triangle, "B"), kDeleteLeavesTooFewCorners);
  EXPECT_EQ(DeleteCorner(triangle, "E"), kDeleteLeavesTooFewCorners);
  EXPECT_EQ(Dump(triangle), before);
  EXPECT_EQ(DeleteCorner(triangle, "X"), -1);
}

TEST(DeleteCorner, TheRefusalHasItsMessageInRussianAndEnglish) {
  TDMLanguage dm(test::SourceDataDir() + "/texts");
  const struct {
    int language;
    const char* text;
  } cases[] = {
      {kLangRussian, "Угол B не может быть удален: у контура должно остаться не меньше трех углов."},
      {kLangEnglish, "The corner B cannot be deleted: a contour must keep at least three corners."},
  };
  for (const auto& c : cases) {
    dm.SetActiveLanguage(c.language);
    const LanguageTables texts = LoadLanguageTexts(LanguageScope(dm, kMainWindowScope));
    EXPECT_EQ(texts.Messages.FormatText(kMessageKeepThreeCorners, QStringLiteral("B")), QString::fromUtf8(c.text));
  }
}

// ---------------------------------------------------------------- new point

TEST(InsertPointOnSide, ThePointGoesOnTheSideAfterTheCorner) {
  CPointArray room = RoomWithHole();
  EXPECT_EQ(InsertPointOnSide(room, "A", 100, false), 0);
  EXPECT_EQ(Dump(room), "A(0,0) B(0,100) C(0,300) D(400,300) E(400,0) | F(100,100) G(100,200) H(200,200) I(200,100)");

  // On the closing side.
  CPointArray closing = Room();
  EXPECT_EQ(InsertPointOnSide(closing, "D", 150, false), 0);
  EXPECT_EQ(Dump(closing), "A(0,0) B(0,300) C(400,300) D(400,0) E(250,0)");
}

TEST(InsertPointOnSide, APointOnTheNextCornerIsNotInsertedAndOnePastItIsRefused) {
  const std::string room = Dump(Room());
  CPointArray contour = Room();
  EXPECT_EQ(InsertPointOnSide(contour, "A", 300, false), 0);
  EXPECT_EQ(Dump(contour), room);
  EXPECT_EQ(InsertPointOnSide(contour, "A", 300.01, false), -2);
  EXPECT_EQ(InsertPointOnSide(contour, "A", 100, true), 0);
  EXPECT_EQ(InsertPointOnSide(contour, "X", 100, false), -1);
  EXPECT_EQ(Dump(contour), room);
}

TEST(InsertPointOnSide, APointOnASideOfTheSecondHoleLandsInThatHole) {
  CPointArray room = RoomWithHole();
  test::AddHole(room, {{250, 100}, {250, 200}, {350, 200}, {350, 100}});
  EXPECT_EQ(InsertPointOnSide(room, "K", 40, false), 0);
  EXPECT_EQ(Dump(room),
            "A(0,0) B(0,300) C(400,300) D(400,0) | E(100,100) F(100,200) G(200,200) H(200,100)"
            " | I(250,100) J(250,200) K(350,200) L(350,160) M(350,100)");
  EXPECT_EQ(InsertPointOnSide(room, "K", 101, true), -2);
}

}  // namespace
}  // namespace quodrel
