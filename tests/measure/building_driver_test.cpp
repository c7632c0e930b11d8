#include "measure/building_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure_fixture.h"
#include "outline_rules.h"
#include "platform/numbers.h"
#include "random_rooms.h"
#include "time_limit.h"

namespace quodrel {
namespace {

class BuildingDriver : public testing::Test, public test::MeasureFixture {
 protected:
  // The rectangle 300 x 400 with the diagonal AC, typed side by side.
  void TypeRectangle() {
    StartRoom(4);
    for (const auto& [name, length] : {std::pair{"AB", 300}, {"BC", 400}, {"CD", 300}, {"AD", 400}, {"AC", 500}})
      Type(name, length);
  }
  const CPoint& Corner(int i) const { return *doc.Points->GetItem(i); }
};

TEST_F(BuildingDriver, RectangleBuildsExactlyWithAAtTheOriginAndABUp) {
  notices.clear();
  TypeRectangle();
  ASSERT_TRUE(doc.IsBuilt);
  EXPECT_NEAR(Corner(0).X, 0, 1e-9);
  EXPECT_NEAR(Corner(0).Y, 0, 1e-9);
  EXPECT_NEAR(Corner(1).X, 0, 1e-9);
  EXPECT_NEAR(Corner(1).Y, 300, 1e-9);
  EXPECT_NEAR(std::fabs(Corner(2).X), 400, 1e-9);
  EXPECT_EQ(doc.Lines->CalcErrors(*doc.Points, 0), 0);
  EXPECT_FALSE(View().CalcErrorVisible);
  EXPECT_FALSE(View().UnknownPointsVisible);
  EXPECT_TRUE(View().BuildCommandsEnabled);
  EXPECT_NEAR(doc.BaseArea, 120000, 1e-6);
  EXPECT_NEAR(doc.Perimeter, 1400, 1e-9);
  EXPECT_EQ(View().StatusPanels[0], "");
  EXPECT_EQ(View().StatusPanels[1], "Периметр: 14 м");
  EXPECT_EQ(Fits(), 1);
  ASSERT_NE(doc.ResultContour, nullptr);
  EXPECT_EQ(doc.ResultContour->GetCount(), 4);
  EXPECT_EQ(doc.UpVector.Y, 50);
  EXPECT_TRUE(prompter.Asked().empty());
}

TEST_F(BuildingDriver, TooFewLinesOrTheSwitchOffLeaveTheCornersUnplaced) {
  StartRoom(4);
  for (const auto& [name, length] : {std::pair{"AB", 300}, {"BC", 400}, {"CD", 300}, {"AD", 400}}) {
    const test::TypedLine r = Type(name, length);
    EXPECT_EQ(r.Build, BuildOutcome::NotTriggered) << name;
  }
  doc.AutoBuild = false;
  EXPECT_EQ(Type("AC", 500).Build, BuildOutcome::NotTriggered);
  EXPECT_FALSE(doc.IsBuilt);
  for (const CPoint* corner : *doc.Points) EXPECT_TRUE(corner->IsUnknown());
  EXPECT_TRUE(prompter.Asked().empty());
  EXPECT_EQ(View().StatusPanels[1], "Периметр: 0 м");

  // Ticking the switch builds from the lines entered so far.
  doc.AutoBuild = true;
  EXPECT_EQ(Build(), BuildOutcome::Built);
}

TEST_F(BuildingDriver, TheMirrorToggleIsReleasedWhileBuildingAndPutBack) {
  TypeRectangle();
  doc.Inverted = true;
  notices.clear();
  ASSERT_EQ(Build(), BuildOutcome::Built);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0] & DocumentChange::Mirror);  // the views follow the toggle, which is down again
  EXPECT_TRUE(doc.Inverted);
  // Without a build the toggle stays released, and the views follow it.
  doc.AutoBuild = false;
  Build();
  EXPECT_FALSE(doc.Inverted);
  EXPECT_TRUE(notices.back() & DocumentChange::Mirror);
}

TEST_F(BuildingDriver, UnplacedCornersAreListedAndTheirTrianglesReported) {
  program.ErrorTriangle = true;
  notices.clear();
  StartRoom(4);
  // B is 600 from A but only 150 from C, which is 150 from A: no construction places it.
  for (const auto& [name, length] : {std::pair{"AB", 600}, {"BC", 150}, {"CD", 100}, {"AD", 500}, {"AC", 150}})
    Type(name, length);
  EXPECT_FALSE(doc.IsBuilt);
  EXPECT_TRUE(View().UnknownPointsVisible);
  EXPECT_EQ(View().UnknownPoints, "Не рассчитанные точки: B ");
  EXPECT_EQ(View().StatusPanels[0], "Не рассчитанные точки:B ");
  EXPECT_EQ(View().StatusPanels[1], "Периметр: 0 м");
  EXPECT_FALSE(View().BuildCommandsEnabled);
  EXPECT_EQ(Fits(), 1);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text, "Ошибки в треугольниках:\nABC");
  EXPECT_EQ(prompter.Messages()[0].caption, "Ошибка");
  EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Error);

  // Without the setting the triangles are not reported.
  program.ErrorTriangle = false;
  prompter.ClearRecords();
  Type("AC", 150);
  EXPECT_TRUE(prompter.Messages().empty());
  EXPECT_EQ(View().StatusPanels[0], "Не рассчитанные точки:B ");
}

// No construction is valid, and the last resort places every corner on one line:
// the contour is shown, but it is not a built contour and the user is told.
TEST_F(BuildingDriver, ALastResortWithoutAreaIsNotTakenAsBuilt) {
  notices.clear();
  StartRoom(4);
  test::TypedLine last;
  for (const auto& [name, length] : {std::pair{"AB", 100}, {"BC", 200}, {"CD", 600}, {"AD", 100}, {"AC", 150}})
    last = Type(name, length);
  EXPECT_EQ(last.Build, BuildOutcome::NotClosed);
  EXPECT_FALSE(doc.IsBuilt);
  for (const CPoint* corner : *doc.Points) EXPECT_FALSE(corner->IsUnknown());
  EXPECT_NEAR(doc.Points->Area(), 0, 1e-9);
  EXPECT_EQ(Corner(0).X, 0);
  EXPECT_EQ(Corner(0).Y, 0);
  EXPECT_NEAR(Corner(1).X, 0, 1e-9);
  EXPECT_NEAR(Corner(1).Y, 112.5, 1e-9);
  EXPECT_EQ(Fits(), 1);
  EXPECT_EQ(doc.ResultContour, nullptr);
  EXPECT_FALSE(View().BuildCommandsEnabled);
  EXPECT_EQ(View().StatusPanels[1], "Периметр: 0 м");
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text,
            "Размеры не сходятся: контур пересекает сам себя или не имеет площади!\n"
            "Проверьте введенные длины сторон и диагоналей.");
  EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Warning);

  // Corrected, the same room builds.
  prompter.ClearRecords();
  Type("CD", 180);
  EXPECT_TRUE(doc.IsBuilt);
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST(BuildCascade, TheSolverKeepsTiesAndTheABBuilderWinsThem) {
  const auto candidate = [](double misfit, bool bad) {
    BuildCandidate c;
    c.Misfit = bad ? kUnset : misfit;
    c.Bad = bad;
    return c;
  };
  EXPECT_FALSE(SequentialReplaces(candidate(0.5, false), candidate(0.5, false)));
  EXPECT_TRUE(SequentialReplaces(candidate(0.5, false), candidate(0.4, false)));
  EXPECT_FALSE(SequentialReplaces(candidate(0.5, false), candidate(0, true)));
  EXPECT_TRUE(SequentialReplaces(candidate(0, true), candidate(0, true)));  // a bad solver result always goes
  EXPECT_TRUE(ABReplaces(candidate(0.5, false), candidate(0.5, false)));
  EXPECT_FALSE(ABReplaces(candidate(0.5, false), candidate(0.6, false)));
  EXPECT_FALSE(ABReplaces(candidate(0.5, false), candidate(0, true)));
  EXPECT_TRUE(ABReplaces(candidate(0, true), candidate(0, true)));
}

// Lengths the entry refuses can still stand in the list (kept from elsewhere): a
// corner the arithmetic leaves without a finite position is not placed, and the
// contour is not built.
TEST_F(BuildingDriver, ACornerWithoutAFinitePositionIsNotPlaced) {
  StartRoom(3);
  for (CLine* line : *doc.Lines) line->Length = 1e300;
  EXPECT_EQ(Build(), BuildOutcome::Unplaced);
  EXPECT_FALSE(doc.IsBuilt);
  for (const CPoint* corner : *doc.Points) {
    EXPECT_TRUE(corner->IsUnknown() || (std::isfinite(corner->X) && std::isfinite(corner->Y))) << corner->Name;
  }
  EXPECT_TRUE(View().UnknownPointsVisible);
}

// Lengths that reach here by another way than the line entry (a design's lines
// as an import or an older program left them) and would put a corner beyond the
// reach of any room leave every corner unplaced, with the longest line named.
TEST_F(BuildingDriver, LengthsThatBuildBeyondReachPlaceNoCorner) {
  StartRoom(3);
  for (CLine* line : *doc.Lines) line->Length = 5000000;
  doc.Lines->GetItem(1)->Length = 5000001;
  prompter.ClearRecords();
  EXPECT_EQ(Build(), BuildOutcome::Unplaced);
  EXPECT_FALSE(doc.IsBuilt);
  for (const CPoint* corner : *doc.Points) EXPECT_TRUE(corner->IsUnknown()) << corner->Name;
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text, "Длина стороны BC задана не верно!");
  EXPECT_EQ(View().UnknownPoints, "Не рассчитанные точки: A B C ");

  // Within reach the same triangle builds.
  for (CLine* line : *doc.Lines) line->Length = 1000000;
  EXPECT_EQ(Build(), BuildOutcome::Built);
}

TEST_F(BuildingDriver, ContoursAreNormalisedOnlyWhenANeedsIt) {
  CPointArray moved;
  moved.AddPoint("A", 10, 20);
  moved.AddPoint("B", 7, 24);  // B - A = (-3, 4)
  moved.AddPoint("C", 20, 30);
  NormaliseContour(moved);
  EXPECT_NEAR(moved[0]->X, 0, 1e-9);
  EXPECT_NEAR(moved[0]->Y, 0, 1e-9);
  EXPECT_NEAR(moved[1]->X, 0, 1e-9);
  EXPECT_NEAR(moved[1]->Y, 5, 1e-9);

  for (const auto& [bx, by] : {std::pair{3.0, 4.0}, {3.0, -4.0}, {-3.0, -4.0}, {0.0, -5.0}}) {
    CPointArray c;
    c.AddPoint("A", 1, 1);
    c.AddPoint("B", 1 + bx, 1 + by);
    NormaliseContour(c);
    EXPECT_NEAR(c[1]->X, 0, 1e-9) << bx << " " << by;
    EXPECT_NEAR(c[1]->Y, 5, 1e-9) << bx << " " << by;
  }

  CPointArray atOrigin;
  atOrigin.AddPoint("A", 0, 0);
  atOrigin.AddPoint("B", 3, 4);
  NormaliseContour(atOrigin);
  EXPECT_EQ(atOrigin[1]->X, 3);
  EXPECT_EQ(atOrigin[1]->Y, 4);
}

TEST_F(BuildingDriver, SelfCrossing) {
  const auto ring = [](std::initializer_list<std::pair<double, double>> points) {
    CPointArray c;
    for (const auto& [x, y] : points) c.AddPoint(CPointArray::NameOfIndex(c.GetCount()), x, y);
    return c;
  };
  EXPECT_FALSE(ContourSelfIntersects(ring({{0, 0}, {0, 100}, {100, 100}, {100, 0}})));
  EXPECT_FALSE(ContourSelfIntersects(ring({{0, 0}, {0, 500}, {200, 500}, {200, 300}, {400, 300}, {400, 0}})));
  EXPECT_TRUE(ContourSelfIntersects(ring({{0, 0}, {0, 100}, {100, 0}, {130, 140}})));  // BC crosses DA
}

TEST_F(BuildingDriver, AccuracyLabelIsRedOnlyAboveTheLimit) {
  TypeRectangle();
  ASSERT_TRUE(doc.IsBuilt);
  // AC measured 515 while the contour has 500: 3 % off.
  doc.Lines->FindByName("AC")->Length = 515;
  program.ErrorMax = 2.91;
  const double misfit = BuildAccuracy(doc.Lines.get(), doc.Points.get(), program.ErrorType);
  EXPECT_EQ(AccuracyText(misfit, texts), "Погрешность: 2.91%");
  EXPECT_FALSE(AccuracyAboveLimit(misfit, program));
  program.ErrorMax = 2.9;
  EXPECT_TRUE(AccuracyAboveLimit(misfit, program));
  EXPECT_EQ(AccuracyText(0, texts), "");  // an exact contour shows no label
}

TEST_F(BuildingDriver, ElevenCornersShowTheProgressWindow) {
  TypeRoom(test::ConvexRoom(11));
  ASSERT_TRUE(doc.IsBuilt);
  ASSERT_FALSE(progress.Starts.isEmpty());
  EXPECT_EQ(progress.Starts[0], "Подождите / Идет построение чертежа...");
  EXPECT_FALSE(progress.Shown);
  progress.Starts.clear();
  TypeRoom(test::ConvexRoom(10));
  EXPECT_TRUE(progress.Starts.isEmpty());
}

// A six-corner room typed to 0.01 cm, its sides and then the diagonals from A: the
// constructions put a corner on the wrong side of its diagonal (BC crossed FA and
// that outline was taken as built); the room is built as it was measured.
TEST_F(BuildingDriver, ARoomTheLengthsFitIsBuiltWhereTheConstructionsCrossIt) {
  const test::Room room{{211.3, 248.5}, {257.3, 172.5}, {235, 366.6}, {535.1, 173.9}, {115.3, 94.9}, {19.3, 539.5}};
  StartRoom(6);
  for (const CLine* line : test::SidesAndDiagonalsFromA(room)) Type(line->Name, RoundTo(line->Length, -2));
  ASSERT_TRUE(doc.IsBuilt);
  EXPECT_EQ(test::BrokenRule(*doc.Points), "");
  EXPECT_LE(test::LargestDistanceError(room, *doc.Points), 0.02);
  EXPECT_FALSE(View().CalcErrorVisible);
  EXPECT_TRUE(prompter.Messages().empty());
}

// Random convex rooms typed in side by side, then the diagonals from A.
TEST_F(BuildingDriver, RandomConvexRoomsBuildCongruent) {
  std::mt19937 random(20240611);
  for (int n = 4; n <= 30; ++n) {
    const test::Room room = test::RandomConvexRoom(n, random);
    TypeRoom(room);
    ASSERT_TRUE(doc.IsBuilt) << n;
    EXPECT_LE(test::LargestDistanceError(room, *doc.Points), 0.01) << n;
    EXPECT_NEAR(doc.Points->GetItem(0)->X, 0, 1e-9);
    EXPECT_NEAR(doc.Points->GetItem(1)->X, 0, 1e-9);
    EXPECT_GT(doc.Points->GetItem(1)->Y, 0);
  }
  EXPECT_TRUE(prompter.Asked().empty());
}

// ---- Rooms typed with one typo

// Whether the sides and the diagonals from A (as listed by SidesAndDiagonalsFromA)
// fit a room: every triangle of A with a side exists, and of the two ways each can
// lie against the one before, some choice gives an outline that breaks no rule.
bool FanFitsARoom(const std::vector<double>& sides, const std::vector<double>& fromA) {
  const size_t n = sides.size();
  // Distances from A to corners 1 .. n - 1: AB, the diagonals, the closing side.
  std::vector<double> reach{sides[0]};
  reach.insert(reach.end(), fromA.begin(), fromA.end());
  reach.push_back(sides[n - 1]);
  std::vector<double> turn;  // the angle at A of each triangle
  for (size_t k = 1; k + 1 < n; ++k) {
    const double a = reach[k - 1], b = reach[k], c = sides[k];
    const double cosine = (a * a + b * b - c * c) / (2 * a * b);
    if (std::fabs(cosine) > 1) return false;
    turn.push_back(std::acos(cosine));
  }
  for (unsigned choice = 0; choice < (1u << (n - 3)); ++choice) {
    std::vector<test::Corner> corners{{0, 0}, {0, reach[0]}};
    double heading = M_PI / 2;
    for (size_t k = 0; k < turn.size(); ++k) {
      heading += (k == 0 || !(choice & (1u << (k - 1))) ? -1 : 1) * turn[k];
      corners.push_back({reach[k + 1] * std::cos(heading), reach[k + 1] * std::sin(heading)});
    }
    if (test::BrokenRule(corners).empty()) return true;
  }
  return false;
}

// A length as typed to 0.01 cm, with the typo given: 0 multiplied by 10, 1 divided
// by 10, 2 a digit dropped, 3 a digit typed twice.
QString Mistyped(double length, int typo, std::mt19937& random) {
  if (typo == 0) return FloatToStr(RoundTo(length * 10, -2));
  if (typo == 1) return FloatToStr(RoundTo(length, -2) / 10);
  QString text = FloatToStr(RoundTo(length, -2));
  std::vector<int> digits;
  for (int i = 0; i < text.size(); ++i)
    if (text[i].isDigit()) digits.push_back(i);
  const int at = digits[random() % digits.size()];
  if (typo == 2) return text.remove(at, 1);
  return text.insert(at, text[at]);
}

// Rooms of 4 to 12 corners, convex and star-shaped, typed side by side and then
// the diagonals from A, one length with a typo. After every length, an outline
// taken as built is one a room can have; and when the lengths as typed fit a room,
// the room is built.
TEST_F(BuildingDriver, RoomsTypedWithATypoAreBuiltOnlyAsRooms) {
  std::mt19937 random(920611);
  const int rounds = test::RandomRounds(1000);
  int fitting = 0;
  int built = 0;
  for (int round = 0; round < rounds; ++round) {
    const int n = 4 + static_cast<int>(random() % 9);
    const test::Room room = random() % 2 ? test::RandomConvexRoom(n, random) : test::RandomStarRoom(n, random);
    const CLineArray lines = test::SidesAndDiagonalsFromA(room);
    const int mistyped = static_cast<int>(random() % lines.GetCount());
    const QString typo = Mistyped(lines[mistyped]->Length, static_cast<int>(random() % 4), random);
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << n << " corners, " << lines[mistyped]->Name
                                    << " typed " << typo.toStdString());
    StartRoom(n);
    std::vector<double> typed;
    for (int i = 0; i < lines.GetCount(); ++i) {
      const CLine* line = lines[i];
      const QString text = i == mistyped ? typo : FloatToStr(RoundTo(line->Length, -2));
      typed.push_back(TextToFloat(text));
      Type(line->Name, text);
      if (doc.IsBuilt) ASSERT_EQ(test::BrokenRule(*doc.Points), "") << "after " << line->Name;
    }
    const std::vector<double> sides(typed.begin(), typed.begin() + n);
    const std::vector<double> fromA(typed.begin() + n, typed.end());
    if (!FanFitsARoom(sides, fromA)) continue;
    ++fitting;
    EXPECT_TRUE(doc.IsBuilt);
    if (doc.IsBuilt) ++built;
  }
  EXPECT_EQ(built, fitting);
  EXPECT_GT(fitting, rounds / 10);  // the typos that still fit a room are tried too
}

// ---- Star-shaped rooms of many corners

// A star-shaped room of n corners drawn by the generator, its sides and then the
// diagonals from A typed to 0.01 cm; AJ off by offAJ.
void TypeStarRoom(test::MeasureFixture& f, std::mt19937& random, int n, double offAJ = 0) {
  const test::Room room = test::MeasuredStarRoom(n, random);
  f.StartRoom(n);
  for (const CLine* line : test::SidesAndDiagonalsFromA(room))
    f.Type(line->Name, RoundTo(line->Length + (line->Name == "AJ" ? offAJ : 0), -2));
}

// The constructions cross many of these rooms, and the search for a room that fits
// every length gave up on one in fourteen of them at 36 corners and more: the user
// was told that the lengths do not close. Each one is built, as a room, every length
// reading as typed.
TEST_F(BuildingDriver, StarShapedRoomsOfManyCornersAreBuiltAsTyped) {
  const int first = test::RandomFirstRound();
  for (int round = first; round < first + test::RandomRounds(3); ++round) {
    std::mt19937 random(20261216u + static_cast<unsigned>(round));
    const int n = 36 + static_cast<int>(random() % 65);
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << n << " corners");
    prompter.ClearRecords();
    TypeStarRoom(*this, random, n);
    EXPECT_TRUE(doc.IsBuilt);
    if (!doc.IsBuilt) continue;
    EXPECT_EQ(test::BrokenRule(*doc.Points), "");
    EXPECT_EQ(doc.Lines->CalcErrors(*doc.Points, 0), 0);
    EXPECT_TRUE(prompter.Messages().empty());
  }
}

// A room of 100 corners with AJ typed 5 cm too long: no room fits every length, and
// the search for one has to give up before the construction that fits best is
// taken. It ends in good time (only a hang fails this; how fast it is, bench/
// measures).
TEST_F(BuildingDriver, ASearchThatFindsNoRoomEnds) {
  std::mt19937 random(20261216u);
  EXPECT_TRUE(test::EndsWithin(test::HangBudget(), [&] { TypeStarRoom(*this, random, 100, 5); }));
}

}  // namespace
}  // namespace quodrel
