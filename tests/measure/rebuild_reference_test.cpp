// The building driver against the copy of itself from before the search was made
// cheaper: rooms measured with a tape, where no contour fits every length, must
// come out with the same corners, misfit, accuracy text, unplaced list and line
// errors, to the last bit; but for those it used to take with an outline no room
// can have.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "outline_rules.h"
#include "room_fixtures.h"
#include "geometry/float_point_array.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/building_driver.h"
#include "measure/measurements.h"
#include "platform/progress.h"
#include "reference_driver.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "test_support.h"

namespace quodrel {
namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A room typed in as the line entry keeps it: the sides in contour order, then the
// diagonals from A and a few others; lengths to 0.01 as typed, and the disagreeing
// ones off by 0.5 to 4 cm. Now and then a diagonal is left unmeasured.
struct TypedRoom {
  int corners = 0;
  CLineArray lines;
};

TypedRoom RandomTypedRoom(std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  TypedRoom typed;
  const int n = 10 + static_cast<int>(random() % 91);
  typed.corners = n;
  const test::Room room = random() % 4 == 0 ? test::StarRoom(n, 500 + 600 * unit(random), 500 + 600 * unit(random))
                                            : test::RandomConvexRoom(n, random);
  const auto typedLength = [&](int i, int j) { return RoundTo(test::Span(room, i, j), -2); };
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    typed.lines.AddLine(test::LineName(std::min(i, j), std::max(i, j)), typedLength(i, j), false);
  }
  for (int j = 2; j < n - 1; ++j) typed.lines.AddLine(test::LineName(0, j), typedLength(0, j), false);
  const int extra = static_cast<int>(random() % 4);
  for (int e = 0; e < extra; ++e) {
    const int i = 1 + static_cast<int>(random() % (n - 3));
    const int j = i + 2 + static_cast<int>(random() % (n - i - 2));
    if (typed.lines.IndexOfName(test::LineName(i, j)) < 0)
      typed.lines.AddLine(test::LineName(i, j), typedLength(i, j), false);
  }
  // One to three lengths that disagree with the others.
  const int disagreeing = 1 + static_cast<int>(random() % 3);
  for (int d = 0; d < disagreeing; ++d) {
    CLine* line = typed.lines[static_cast<int>(random() % typed.lines.GetCount())];
    const double off = (0.5 + 3.5 * unit(random)) * (random() % 2 ? 1 : -1);
    line->Length = RoundTo(line->Length + off, -2);
  }
  if (random() % 6 == 0) typed.lines[n + static_cast<int>(random() % (typed.lines.GetCount() - n))]->Length = kUnset;
  return typed;
}

struct DriverOutput {
  BuildReport report;
  CPointArray corners;
  bool built = false;
  double misfit = 0;
  QString accuracy;
  CLineArray lines;
};

void CopyLines(const CLineArray& from, CLineArray& to) {
  for (const CLine* line : from) to.AddLineCopy(*line);
}

template <class Driver>
void RunDriver(Driver driver, const TypedRoom& typed, const ProgramSettings& program, const LanguageTables& texts,
               DriverOutput& out) {
  Measurements m;
  m.PointCount = typed.corners;
  m.Lines = std::make_unique<CLineArray>();
  CopyLines(typed.lines, *m.Lines);
  m.Points = std::make_unique<CPointArray>(typed.corners, 0);
  out.report = driver(m, program, texts, ProgressSink::Null());
  out.corners = CPointArray(m.Points.get());
  out.built = m.IsBuilt;
  out.misfit = BuildAccuracy(m.Lines.get(), m.Points.get(), program.ErrorType);
  out.accuracy = AccuracyText(out.misfit, texts);
  CopyLines(*m.Lines, out.lines);
}

void ExpectSame(const DriverOutput& expected, const DriverOutput& actual) {
  EXPECT_EQ(expected.report.Outcome, actual.report.Outcome);
  EXPECT_EQ(expected.report.Unplaced, actual.report.Unplaced);
  ASSERT_EQ(expected.report.Messages.size(), actual.report.Messages.size());
  for (size_t i = 0; i < expected.report.Messages.size(); ++i)
    EXPECT_EQ(expected.report.Messages[i].text, actual.report.Messages[i].text);
  EXPECT_EQ(expected.built, actual.built);
  EXPECT_TRUE(SameBits(expected.misfit, actual.misfit)) << expected.misfit << " " << actual.misfit;
  EXPECT_EQ(expected.accuracy, actual.accuracy);
  ASSERT_EQ(expected.corners.GetCount(), actual.corners.GetCount());
  for (int k = 0; k < expected.corners.GetCount(); ++k) {
    const CPoint& e = *expected.corners[k];
    const CPoint& a = *actual.corners[k];
    SCOPED_TRACE(e.Name);
    EXPECT_EQ(e.Name, a.Name);
    EXPECT_TRUE(SameBits(e.X, a.X) && SameBits(e.Y, a.Y)) << e.X << "," << e.Y << " " << a.X << "," << a.Y;
    EXPECT_TRUE(SameBits(e.X2, a.X2) && SameBits(e.Y2, a.Y2) && e.HasAlt == a.HasAlt && e.Swapped == a.Swapped);
  }
  ASSERT_EQ(expected.lines.GetCount(), actual.lines.GetCount());
  for (int l = 0; l < expected.lines.GetCount(); ++l) {
    SCOPED_TRACE(expected.lines[l]->Name);
    EXPECT_TRUE(SameBits(expected.lines[l]->CalcLength, actual.lines[l]->CalcLength));
    EXPECT_TRUE(SameBits(expected.lines[l]->Error, actual.lines[l]->Error));
  }
}

// The rooms that come out otherwise than before. Each was taken as built, or shown
// without being built, with an outline no room can have (crossed, folded or flat);
// now the driver builds a room, or tells that the lengths do not close.
struct Rebuilt {
  int room;
  BuildOutcome outcome;
  const char* accuracy;
};
constexpr Rebuilt kRebuilt[] = {
    {19, BuildOutcome::NotClosed, "Погрешность: 2.4%"},
    {24, BuildOutcome::Built, "Погрешность: 10.6%"},
    {56, BuildOutcome::Built, ""},  // its lengths fit a star-shaped room: found now
    {77, BuildOutcome::Built, "Погрешность: 0.04%"},
    {92, BuildOutcome::Built, ""},
    {96, BuildOutcome::Built, "Погрешность: 6695.34%"},
    {105, BuildOutcome::Built, ""},
    {113, BuildOutcome::Built, ""},
    {116, BuildOutcome::Built, ""},
    {122, BuildOutcome::Built, ""},
    {135, BuildOutcome::Built, ""},
    {146, BuildOutcome::Built, ""},
    {186, BuildOutcome::Built, ""},
};

void ExpectRebuilt(const Rebuilt& rebuilt, const DriverOutput& before, const DriverOutput& now) {
  EXPECT_NE(test::BrokenRule(before.corners), "");
  EXPECT_EQ(now.report.Outcome, rebuilt.outcome);
  EXPECT_EQ(now.accuracy, QString::fromUtf8(rebuilt.accuracy));
  if (rebuilt.outcome == BuildOutcome::Built) {
    EXPECT_TRUE(now.built);
    EXPECT_EQ(test::BrokenRule(now.corners), "");
    EXPECT_TRUE(now.report.Messages.empty());
  } else {
    EXPECT_FALSE(now.built);
    ASSERT_EQ(now.report.Messages.size(), 1u);
    EXPECT_EQ(now.report.Messages[0].text,
              "Размеры не сходятся: контур пересекает сам себя или не имеет площади!\n"
              "Проверьте введенные длины сторон и диагоналей.");
  }
}

TEST(RebuildReference, RoomsWithDisagreeingLengthsComeOutAsBefore) {
  ProgramSettings program;
  program.ErrorTriangle = true;
  TDMLanguage language{test::SourceDataDir() + "/texts"};
  const LanguageTables texts = LoadLanguageTexts(LanguageScope(language, kMainWindowScope));
  std::mt19937 random(4302);
  int built = 0;
  const int rooms = 200;
  const Rebuilt* rebuilt = std::begin(kRebuilt);
  for (int round = 0; round < rooms; ++round) {
    const TypedRoom typed = RandomTypedRoom(random);
    program.ErrorType = round % 3;
    SCOPED_TRACE(testing::Message() << "room " << round << ", " << typed.corners << " corners");
    DriverOutput expected;
    DriverOutput actual;
    RunDriver(reference::BuildContour, typed, program, texts, expected);
    RunDriver(BuildContour, typed, program, texts, actual);
    if (rebuilt != std::end(kRebuilt) && rebuilt->room == round) {
      ExpectRebuilt(*rebuilt++, expected, actual);
    } else {
      ExpectSame(expected, actual);
    }
    if (actual.built) ++built;
    if (HasFailure()) return;
  }
  EXPECT_GT(built, rooms / 2);  // most rooms build despite the disagreement
}

// The crossings of segments with a contour against the copy from before edges
// whose boxes lie apart were passed over: random segments, the contour's own
// sides and diagonals, and rays at the heights of its corners, with every
// combination of the options.
TEST(RebuildReference, SegmentCrossingsComeOutAsBefore) {
  std::mt19937 random(1107);
  std::uniform_real_distribution<double> coordinate(-900, 900);
  for (int round = 0; round < 60; ++round) {
    const int n = 4 + static_cast<int>(random() % 12);
    const test::Room room =
        round % 2 ? test::StarRoom(n, 400 + 400 * (round % 3), 300) : test::RandomConvexRoom(n, random);
    CPointArray contour(n, 0);
    for (int k = 0; k < n; ++k) contour.SetCoords(k, RoundTo(room[k].x, -2), RoundTo(room[k].y, -2));
    std::vector<std::pair<CFloatPoint, CFloatPoint>> segments;
    for (int i = 0; i < 8; ++i)
      segments.emplace_back(CFloatPoint(coordinate(random), coordinate(random)),
                            CFloatPoint(coordinate(random), coordinate(random)));
    for (int k = 0; k < n; ++k) {
      const CFloatPoint corner(contour[k]);
      segments.emplace_back(corner, CFloatPoint(contour.NextCyclic(k)));
      segments.emplace_back(corner, CFloatPoint(contour[(k + 2) % n]));
      segments.emplace_back(CFloatPoint(1.0, corner.Y), CFloatPoint(1000, corner.Y));
      segments.emplace_back(CFloatPoint(corner.X, -1000), CFloatPoint(corner.X, 1000));
    }
    for (const auto& [s1, s2] : segments) {
      for (int options = 0; options < 16; ++options) {
        const bool clip = options & 1;
        const bool dropEnds = options & 2;
        const bool skipOwnEdge = options & 4;
        const bool dropSimilarSpans = options & 8;
        const CFloatPointArray expected =
            reference::SegmentIntersections(contour, s1, s2, clip, dropEnds, skipOwnEdge, dropSimilarSpans);
        const CFloatPointArray actual =
            contour.SegmentIntersections(s1, s2, clip, dropEnds, skipOwnEdge, dropSimilarSpans);
        SCOPED_TRACE(testing::Message() << "round " << round << ", options " << options);
        ASSERT_EQ(expected.GetCount(), actual.GetCount());
        for (int i = 0; i < expected.GetCount(); ++i) {
          EXPECT_EQ(expected[i]->Name, actual[i]->Name);
          EXPECT_TRUE(SameBits(expected[i]->X, actual[i]->X) && SameBits(expected[i]->Y, actual[i]->Y));
        }
      }
    }
  }
}

}  // namespace
}  // namespace quodrel
