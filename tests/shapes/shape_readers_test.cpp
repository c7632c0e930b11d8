// The parameter readers: the checks of the panel's values in their order, the
// messages they give, and values that are no numbers.

#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "shapes/corner_shapes.h"
#include "shapes/shape_readers.h"
#include "shapes_fixture.h"
#include "test_support.h"

namespace quodrel {
namespace {

using test::Room;
using test::RoomWithHole;

// The language and its tables are built on the first call and reused by every test, so each
// expected message is formatted from the same tables the readers are given.
const LanguageTables& Texts() {
  static TDMLanguage language{test::SourceDataDir() + "/texts"};
  static const LanguageTables tables = LoadLanguageTexts(LanguageScope(language, kMainWindowScope));
  return tables;
}

// Runs ReadFigureParams on the given contour and panel, with the other file's contour as
// FigureWorkContour; it stays null unless a test passes one, which is how the tools that need
// another ceiling are shown refusing.
ReadResult Read(const CPointArray* contour, const ShapePanelValues& panel, const CPointArray* other = nullptr) {
  ReaderContext c{contour, panel, Texts()};
  c.FigureWorkContour = other;
  return ReadFigureParams(c);
}

// One row of the ordered check: a description for the trace, the panel as filled in, and the
// expected outcome.
struct ReaderCase {
  const char* What;
  ShapePanelValues Panel;
  int Message;                   // -1: accepted; 0: refused without a message
  const char* Corner = nullptr;  // the corner the message names; none: the corner editor's
};

// Every case starts from the same panel: the tool, corner B as the named point, and A and C as the
// two section corners. Fields a case does not list keep the defaults of ShapePanelValues.
ShapePanelValues Values(ShapeTool tool,
                        std::initializer_list<std::pair<QString ShapePanelValues::*, const char*>> set) {
  ShapePanelValues p;
  p.Tool = tool;
  p.NamePoint = "B";
  p.P1 = "A", p.P2 = "C";
  // Each pair writes its text into the field its member pointer names, so a case lists only the
  // values it changes, e.g. {&P::L3, "0"} sets only L3 to "0".
  for (const auto& [field, text] : set) p.*field = QString::fromUtf8(text);
  return p;
}

using P = ShapePanelValues;

// Every case is read against the same room, so a refusal comes only from the panel's values and
// the corners they name.
TEST(ShapeReaders, CheckTheValuesInOrder) {
  const ReaderCase cases[] = {
      {"arc by its height", Values(ShapeTool::ArcOut, {{&P::L2, "100"}, {&P::L3, "0"}, {&P::A, "20"}}), -1},
      {"arc no longer than its chord", Values(ShapeTool::ArcIn, {{&P::L2, "50"}, {&P::L3, "50"}}), 43},
      {"arc without chord", Values(ShapeTool::ArcOut, {{&P::L2, "0"}, {&P::A, "20"}}), 42},
      {"arc at a missing corner", Values(ShapeTool::ArcOut, {{&P::NamePoint, "Z"}, {&P::L2, "9"}}), 100},
      {"rounded corner of length 0", Values(ShapeTool::RoundOut, {{&P::L1, "0"}, {&P::L2, "30"}}), 0},
      {"cut corner with offsets", Values(ShapeTool::CutPoint, {{&P::L1, "12,5"}, {&P::L2, "20"}}), -1},
      {"cut corner, offset no number", Values(ShapeTool::CutPoint, {{&P::L1, "abc"}, {&P::L2, "20"}}), 25},
      {"new point too far", Values(ShapeTool::NewPoint, {{&P::L1, "401"}}), 28},
      {"new point, no offset", Values(ShapeTool::NewPoint, {{&P::L1, "0"}}), 27},
      {"triangle with a side of 0", Values(ShapeTool::TriangleOut, {{&P::A, "10"}, {&P::B, "0"}, {&P::C, "10"}}), 39},
      {"rectangle at a missing corner", Values(ShapeTool::RectIn, {{&P::NamePoint, "Q"}}), 98},
      {"circle without radius", Values(ShapeTool::Circle, {{&P::L3, "0"}}), 60},
      {"ellipse without radii", Values(ShapeTool::Ellipse, {{&P::A, "10"}}), 57},
      {"level, distance from the second editor", Values(ShapeTool::Uroven, {{&P::EL1, "0"}, {&P::EL2, "15"}}), -1},
      {"level of no number", Values(ShapeTool::Uroven, {{&P::EL2, "x"}}), 56},
      {"moved wall of 0", Values(ShapeTool::MoveLine, {{&P::EL2, "0"}}), 59},
      {"curved section, second corner missing", Values(ShapeTool::ArcManual, {{&P::P2, "Z"}}), 101, "Z"},
      {"slit at a missing corner", Values(ShapeTool::Razrez, {{&P::P1, "Z"}}), 48, "Z"},
      {"deleting a missing corner", Values(ShapeTool::DelPoint, {{&P::NamePoint, "Z"}}), 94},
      // Values at or above 10,000,000 (the unset value), and infinite ones, are
      // refused like values of 0.
      {"circle of radius 1e300", Values(ShapeTool::Circle, {{&P::L3, "1e300"}}), 60},
      {"rectangle of 10,000,000", Values(ShapeTool::RectCut, {{&P::A, "10000000"}, {&P::B, "50"}}), 36},
      {"triangle of an infinite side", Values(ShapeTool::TriangleIn, {{&P::A, "inf"}, {&P::B, "9"}, {&P::C, "9"}}), 39},
      {"ellipse of 1e8", Values(ShapeTool::Ellipse, {{&P::A, "10"}, {&P::B, "1e8"}}), 57},
      {"level of 1e300", Values(ShapeTool::Uroven, {{&P::EL2, "1e300"}}), 56},
      {"arc of a chord of 1e300", Values(ShapeTool::ArcOut, {{&P::L2, "1e300"}, {&P::A, "20"}}), 42},
      {"arc of a height of 1e300", Values(ShapeTool::ArcOut, {{&P::L2, "50"}, {&P::A, "1e300"}}), 42},
      {"cut corner of 9,999,999", Values(ShapeTool::CutPoint, {{&P::L1, "9999999"}, {&P::L2, "20"}}), 26},
      {"cut corner of 1e7", Values(ShapeTool::CutPoint, {{&P::L1, "1e7"}, {&P::L2, "20"}}), 25},
  };
  const CPointArray room = Room();
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.What);
    const ReadResult r = Read(&room, c.Panel);
    // A case of 0 expects Ok false and no message, while any positive number expects both a
    // refusal and that message.
    EXPECT_EQ(r.Ok, c.Message < 0);
    // ASSERT stops at the first case whose message presence differs, before a wrong text is
    // compared.
    ASSERT_EQ(r.Message.has_value(), c.Message > 0);
    // The message is formatted with the case's own corner when it gives one, e.g. Z for the slit's
    // P1. Otherwise it uses the panel's NamePoint, B by default.
    const QString corner = c.Corner ? QString::fromLatin1(c.Corner) : c.Panel.NamePoint;
    if (r.Message) {
      EXPECT_EQ(r.Message->text, Texts().Messages.FormatText(c.Message, corner)) << r.Message->text.toStdString();
    }
  }
}

// A corner that cannot be found is reported under the attention caption with the error icon. A bad
// value, such as a radius of -1, gets the warning caption and icon.
TEST(ShapeReaders, ACornerNotFoundIsAnErrorUnderItsOwnCaption) {
  const CPointArray room = Room();
  const ReadResult r = Read(&room, Values(ShapeTool::ArcManual, {{&P::P1, "Z"}}));
  ASSERT_TRUE(r.Message);
  EXPECT_EQ(r.Message->text, Texts().Messages.FormatText(101, QStringLiteral("Z")));
  EXPECT_EQ(r.Message->caption, Texts().Captions.GetText(kCaptionAttention));
  EXPECT_EQ(r.Message->icon, PromptIcon::Error);
  const ReadResult w = Read(&room, Values(ShapeTool::Circle, {{&P::L3, "-1"}}));
  ASSERT_TRUE(w.Message);
  EXPECT_EQ(w.Message->caption, Texts().Captions.GetText(kCaptionWarning));
  EXPECT_EQ(w.Message->icon, PromptIcon::Warning);
}

// The second corner of a hole counts only in the variant "От двух точек".
TEST(ShapeReaders, TwoEqualCornersAreRefusedOnlyFromTwoPoints) {
  // Side A is 0, so in the default variant the reply is the triangle's message 39. With Variant 1
  // the same panel gives 46, the message for two equal corners.
  const CPointArray room = Room();
  ShapePanelValues p = Values(ShapeTool::TriangleCut, {{&P::A, "0"}, {&P::B, "30"}, {&P::C, "30"}});
  p.NamePoint = p.NamePoint2 = "A";
  EXPECT_EQ(Read(&room, p).Message->text, Texts().Messages.GetText(39));
  p.Variant = 1;
  EXPECT_EQ(Read(&room, p).Message->text, Texts().Messages.GetText(46));
}

// The search reaches the corners of inner contours, so F, a corner of the hole, is found. An
// unknown name or a null contour gives null.
TEST(ShapeReaders, ACornerOfAnInnerContourIsFound) {
  const CPointArray room = RoomWithHole();
  EXPECT_NE(FindCornerByName(&room, "F"), nullptr);
  EXPECT_EQ(FindCornerByName(&room, "Z"), nullptr);
  EXPECT_EQ(FindCornerByName(nullptr, "A"), nullptr);
  EXPECT_TRUE(Read(&room, Values(ShapeTool::CutPoint, {{&P::NamePoint, "F"}, {&P::L1, "10"}, {&P::L2, "10"}})).Ok);
}

// No names are set, so B, the panel's default corner, is the one to delete. A triangle would be
// left with two corners and is refused, while the four-corner room accepts.
TEST(ShapeReaders, ACornerOfAThreeCornerContourIsNotDeleted) {
  const CPointArray triangle = test::Contour({{0, 0}, {0, 300}, {400, 0}});
  const ReadResult r = Read(&triangle, Values(ShapeTool::DelPoint, {}));
  EXPECT_FALSE(r.Ok);
  ASSERT_TRUE(r.Message);
  EXPECT_EQ(r.Message->text, Texts().Messages.FormatText(kMessageKeepThreeCorners, QStringLiteral("B")));
  const CPointArray room = Room();
  EXPECT_TRUE(Read(&room, Values(ShapeTool::DelPoint, {})).Ok);
}

// The preview of another file's ceiling names its corners from A, as the shape
// is named when it is applied: a ceiling whose first corner came unnamed from its
// own shapes is placed by the same corner as the shape will be.
TEST(ShapeReaders, TheOtherFilesPolygonIsNamedFromAForItsPreview) {
  // The other file's first corner is unnamed and the rest run A to C. The preview is expected to
  // be named again from A, not to keep those names.
  const CPointArray room = Room();
  CPointArray other = test::Contour({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
  other[0]->Name = "";
  other[1]->Name = "A", other[2]->Name = "B", other[3]->Name = "C";
  ShapePanelValues p = Values(
      ShapeTool::PolygonFile,
      {{&P::NameP1, "A"}, {&P::NameP2, "A"}, {&P::Raznost1, "100"}, {&P::Raznost2, "250"}, {&P::Raznost3, "150"}});
  // The reader fills this pointer only because the context carries it; without it no preview is
  // made.
  std::unique_ptr<CPointArray> preview;
  ReaderContext c{&room, p, Texts()};
  c.FigureWorkContour = &other;
  c.Preview = &preview;
  ASSERT_TRUE(ReadFigureParams(c).Ok);
  ASSERT_TRUE(preview);
  // Dump begins with the first corner's name, so "A(" shows the unnamed first corner was named A.
  EXPECT_EQ(test::Dump(*preview).substr(0, 2), "A(");
  // Corner A, the ceiling's first, lies 100 from the room's A and 250 from B.
  EXPECT_NEAR(CPointArray::Distance(0, 0, (*preview)[0]->X, (*preview)[0]->Y), 100, 1e-6);
  // Raznost1 (100) and Raznost2 (250) are the preview's distances from the room's corners at (0,0)
  // and (0,300).
  EXPECT_NEAR(CPointArray::Distance(0, 300, (*preview)[0]->X, (*preview)[0]->Y), 250, 1e-6);
}

// The tools that take another project file's ceiling refuse without one.
TEST(ShapeReaders, TheSubtractedCeilingNeedsItsFileAndADistanceOfAtLeastZero) {
  // A distance of 0 is accepted once the other ceiling is given, and -1 is refused with 29.
  // Without the ceiling, both subtraction and PolygonFile get the same message.
  const CPointArray room = Room();
  const CPointArray other = test::Contour({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
  ShapePanelValues p = Values(ShapeTool::RazPotolok, {{&P::NameP1, "A"}, {&P::NameP2, "A"}, {&P::Raznost1, "0"}});
  EXPECT_EQ(Read(&room, p).Message->text, Texts().Messages.GetText(kMessageNoOtherCeiling));
  EXPECT_TRUE(Read(&room, p, &other).Ok);
  p.Raznost1 = "-1";
  EXPECT_EQ(Read(&room, p, &other).Message->text, Texts().Messages.GetText(29));
  ShapePanelValues file =
      Values(ShapeTool::PolygonFile, {{&P::Raznost1, "10"}, {&P::Raznost2, "0"}, {&P::Raznost3, "5"}});
  EXPECT_EQ(Read(&room, file).Message->text, Texts().Messages.GetText(kMessageNoOtherCeiling));
  // With the other ceiling present, PolygonFile now reaches its own values, and a Raznost2 of 0 is
  // refused with 33.
  EXPECT_EQ(Read(&room, file, &other).Message->text, Texts().Messages.GetText(33));
}

}  // namespace
}  // namespace quodrel
