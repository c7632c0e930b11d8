#include "measure/step_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure_fixture.h"
#include "outline_rules.h"
#include "random_rooms.h"
#include "shapes/figure.h"
#include "geometry/lamp.h"
#include "measure/contour_turn.h"
#include "model/measure_commands.h"
#include "shapes/manual_cut_hit_test.h"

namespace quodrel {
namespace {

using Answers = std::initializer_list<PromptButton>;

enum class StepBuildOutcome { Finished, Cancelled };
enum class TurnOutcome { Turned, TurnedShapesDropped, Kept };

class StepBuild : public testing::Test, public test::MeasureFixture {
 protected:
  // The rectangle 300 x 400 with the diagonal AC (and more lines when given), built.
  void BuildRectangle(std::initializer_list<std::pair<const char*, double>> more = {}) {
    StartRoom(4);
    for (const auto& [name, length] : {std::pair{"AB", 300}, {"BC", 400}, {"CD", 300}, {"AD", 400}, {"AC", 500}})
      Type(name, length);
    for (const auto& [name, length] : more) Type(name, length);
    ASSERT_TRUE(doc.IsBuilt);
    doc.Modified = false;
    prompter.ClearRecords();
  }
  // The construction as the page runs it: the drawing is shown (with the step
  // picture) before each question; the notice at the end shows the contour again.
  StepBuildOutcome Run(Answers answers) {
    for (PromptButton answer : answers) prompter.QueueButton(answer);
    return Run([this](const PromptMessage& question) { return prompter.Ask(question); });
  }
  StepBuildOutcome Run(const std::function<PromptButton(const PromptMessage&)>& ask) {
    bool finished = false;
    notices.clear();
    Show(editor.Run([&](EditScope& s) {
      StepBuildCommand step(s);
      while (const std::optional<PromptMessage> question = step.NextQuestion()) {
        shown.push_back(true);
        step.Answer(ask(*question));
      }
      finished = step.Finish();
    }));
    if (Fits() > 0) shown.push_back(false);
    return finished ? StepBuildOutcome::Finished : StepBuildOutcome::Cancelled;
  }
  // Each showing of the drawing: true while the step picture is drawn.
  std::vector<bool> shown;
  // The triangles the questions named, in order.
  QStringList Triangles() const {
    QStringList names;
    for (const PromptMessage& m : prompter.Messages()) {
      QString text = m.text;
      names << text.remove(QStringLiteral("Треугольник  ")).remove(QStringLiteral("\nПостроен правильно?"));
    }
    return names;
  }
  const CPoint& Corner(int i) const { return *doc.Points->GetItem(i); }
  void ExpectAt(int i, double x, double y) const {
    EXPECT_NEAR(Corner(i).X, x, 1e-9) << Corner(i).Name;
    EXPECT_NEAR(Corner(i).Y, y, 1e-9) << Corner(i).Name;
  }
};

TEST_F(StepBuild, TheRectangleIsBuiltTriangleByTriangle) {
  BuildRectangle();
  EXPECT_EQ(Run({PromptButton::Yes, PromptButton::Yes}), StepBuildOutcome::Finished);
  EXPECT_EQ(Triangles(), QStringList({"A B C", "A C D"}));
  const PromptMessage question = prompter.Messages()[0];
  EXPECT_EQ(question.text, "Треугольник  A B C\nПостроен правильно?");
  EXPECT_EQ(question.caption, "По шаговое построение");
  EXPECT_EQ(question.icon, PromptIcon::Question);
  EXPECT_EQ(question.buttons, PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
  ExpectAt(0, 0, 0);
  ExpectAt(1, 0, 300);
  ExpectAt(2, 400, 300);
  ExpectAt(3, 400, 0);
  EXPECT_TRUE(Corner(2).HasAlt);
  EXPECT_NEAR(Corner(2).X2, -400, 1e-9);
  // The step picture is shown for each new corner, the finished contour once more.
  EXPECT_EQ(shown, std::vector<bool>({true, true, false}));
  EXPECT_TRUE(doc.Modified);
  EXPECT_DOUBLE_EQ(doc.ResultContour->GetItem(2)->X, 400);
  EXPECT_FALSE(View().CalcErrorVisible);
}

// No shows the mirror image of the triangle; a second No moves on to the next pair
// of lines, the corner keeping the position shown last.
TEST_F(StepBuild, NoShowsTheOtherPointAndThenTheNextPair) {
  BuildRectangle();
  EXPECT_EQ(Run({PromptButton::No, PromptButton::Yes, PromptButton::Yes}), StepBuildOutcome::Finished);
  EXPECT_EQ(Triangles(), QStringList({"A B C", "A B C", "A C D"}));
  ExpectAt(2, -400, 300);

  // With BD measured too, D has three lines: after two No the pair CD, BD follows.
  BuildRectangle({{"BD", 500}});
  EXPECT_EQ(Run({PromptButton::Yes, PromptButton::No, PromptButton::No, PromptButton::Yes}),
            StepBuildOutcome::Finished);
  EXPECT_EQ(Triangles(), QStringList({"A B C", "A C D", "A C D", "B C D"}));
  ExpectAt(3, 400, 0);

  // No twice for the only pair of C: C stays where it was shown last.
  BuildRectangle();
  EXPECT_EQ(Run({PromptButton::No, PromptButton::No, PromptButton::Yes}), StepBuildOutcome::Finished);
  EXPECT_EQ(Triangles(), QStringList({"A B C", "A B C", "A C D"}));
  ExpectAt(2, -400, 300);
}

// Cancel leaves nothing of the construction: the contour, the built mark and the
// area are those from before, and the document is not marked.
TEST_F(StepBuild, CancelPutsTheContourBack) {
  BuildRectangle();
  doc.Points->SetCoords(2, 401, 299);  // a corner dragged by hand
  const double area = doc.BaseArea;
  for (Answers answers :
       {Answers{PromptButton::Cancel}, Answers{PromptButton::Yes, PromptButton::No, PromptButton::Cancel}}) {
    prompter.ClearRecords();
    shown.clear();
    EXPECT_EQ(Run(answers), StepBuildOutcome::Cancelled);
    EXPECT_EQ(prompter.Messages().size(), answers.size());
    ExpectAt(1, 0, 300);
    ExpectAt(2, 401, 299);
    ExpectAt(3, 400, 0);
    EXPECT_TRUE(doc.IsBuilt);
    EXPECT_EQ(doc.BaseArea, area);
    EXPECT_FALSE(doc.Modified);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_FALSE(shown.back());  // the last showing is of the contour put back
  }
}

// A corner that no pair of measured lines to placed corners reaches would be left
// nowhere, the outline no room (saved so, it opened as another design): the user is
// told that the lengths do not close and the corners stay as they were.
TEST_F(StepBuild, ACornerNoPairOfLinesReachesPutsTheCornersBack) {
  StartRoom(4);
  for (const auto& [name, length] : {std::pair{"AB", 300}, {"BC", 400}, {"CD", 300}, {"AC", 500}}) Type(name, length);
  const auto corners = [this] {
    QStringList placed;
    for (const CPoint* corner : *doc.Points)
      placed << (corner->IsUnknown() ? QStringLiteral("?") : QStringLiteral("%1,%2").arg(corner->X).arg(corner->Y));
    return placed;
  };
  const QStringList before = corners();
  doc.Modified = false;
  prompter.ClearRecords();
  EXPECT_EQ(Run({PromptButton::Yes}), StepBuildOutcome::Cancelled);
  ASSERT_EQ(prompter.Messages().size(), 2u);
  EXPECT_TRUE(prompter.Messages()[1].text.startsWith(QStringLiteral("Размеры не сходятся")));
  EXPECT_EQ(corners(), before);
  EXPECT_FALSE(doc.Modified);
  // The lines are never changed.
  EXPECT_EQ(LengthOf("AD"), kUnset);
}

// Rooms typed by their sides and the diagonals from A, built step by step. Answered
// Yes throughout, or with C turned over (the room mirrored) and Yes after, each
// corner is offered where the outline can still end as a room, so the construction
// ends with the room; answered at random with Yes and No, it ends with a room or,
// told that the lengths do not close, puts back the room it had.
TEST_F(StepBuild, EveryAnswerEndsWithARoomOrPutsTheRoomBack) {
  const test::Room lShaped = {{0, 0}, {0, 400}, {300, 400}, {300, 200}, {500, 200}, {500, 0}};
  const std::vector<std::pair<const char*, test::Room>> rooms = {{"L-shaped", lShaped},
                                                                 {"star of 8", test::StarRoom(8)},
                                                                 {"star of 12", test::StarRoom(12, 900, 500)},
                                                                 {"convex", test::ConvexRoom(9)}};
  // Rounds -2 and -1 answer Yes throughout and turn C over; the others at random.
  const int first = test::RandomFirstRound();
  const int rounds = test::RandomRounds(12);
  for (const auto& [name, room] : rooms) {
    SCOPED_TRACE(name);
    TypeRoom(room);
    ASSERT_TRUE(doc.IsBuilt);
    const std::vector<test::Corner> before = test::Corners(*doc.Points);
    for (int round = first == 0 ? -2 : first; round < first + rounds; ++round) {
      SCOPED_TRACE(round);
      prompter.ClearRecords();
      std::mt19937 random(static_cast<unsigned>(round) * 7919u + 17u);
      std::bernoulli_distribution yes(0.7);
      int asked = 0;
      const auto answer = [&](const PromptMessage&) {
        ++asked;
        if (round == -2) return PromptButton::Yes;
        if (round == -1) return asked == 1 ? PromptButton::No : PromptButton::Yes;
        return yes(random) ? PromptButton::Yes : PromptButton::No;
      };
      const StepBuildOutcome outcome = Run(answer);
      EXPECT_TRUE(doc.IsBuilt);
      if (round < 0) ASSERT_EQ(outcome, StepBuildOutcome::Finished);
      if (outcome == StepBuildOutcome::Finished) {
        EXPECT_EQ(test::BrokenRule(*doc.Points), "");
        EXPECT_TRUE(prompter.Messages().empty());
        EXPECT_NEAR(doc.ResultContour->Area(), doc.Points->Area(), 1e-6);
      } else {
        ASSERT_EQ(prompter.Messages().size(), 1u);
        EXPECT_EQ(prompter.Messages()[0].text,
                  "Размеры не сходятся: контур пересекает сам себя или не имеет площади!\n"
                  "Проверьте введенные длины сторон и диагоналей.");
        const std::vector<test::Corner> after = test::Corners(*doc.Points);
        for (size_t i = 0; i < before.size(); ++i) {
          EXPECT_EQ(after[i].x, before[i].x) << i;
          EXPECT_EQ(after[i].y, before[i].y) << i;
        }
      }
      // Back to the room typed in, for the next answers.
      Build();
      ASSERT_TRUE(doc.IsBuilt);
    }
  }
}

class ContourTurn : public StepBuild {
 protected:
  // The turn as the page runs it: the question first when one is due.
  TurnOutcome Turn() {
    bool drop = false;
    if (const std::optional<PromptMessage> question = TurnQuestion(doc.DopForms.get(), texts)) {
      if (prompter.Ask(*question) != PromptButton::Yes) return TurnOutcome::Kept;
      drop = true;
    }
    Show(TurnContour(editor, drop));
    return drop ? TurnOutcome::TurnedShapesDropped : TurnOutcome::Turned;
  }
};

TEST_F(ContourTurn, AQuarterTurnTakesXYToYMinusX) {
  BuildRectangle();
  auto group = std::make_unique<CLampArray>();
  auto lamp = std::make_unique<CLamp>();
  lamp->X = 100;
  lamp->Y = 50;
  group->Add(lamp.release());
  doc.LampGroups->Add(group.release());
  CPoint& c = *doc.Points->GetItem(2);
  c.X2 = -400;
  c.Y2 = 300;
  c.HasAlt = true;
  notices.clear();

  EXPECT_EQ(Turn(), TurnOutcome::Turned);
  ExpectAt(1, 300, 0);
  ExpectAt(2, 300, -400);
  ExpectAt(3, 0, -400);
  EXPECT_NEAR(Corner(2).X2, 300, 1e-9);  // the second position turns too
  EXPECT_NEAR(Corner(2).Y2, 400, 1e-9);
  const CLamp& turned = *doc.LampGroups->GetItem(0)->GetItem(0);
  EXPECT_NEAR(turned.X, 50, 1e-9);
  EXPECT_NEAR(turned.Y, -100, 1e-9);
  EXPECT_NEAR(doc.UpVector.X, 50, 1e-9);
  EXPECT_NEAR(doc.UpVector.Y, 0, 1e-9);
  EXPECT_NEAR(doc.ResultContour->GetItem(2)->Y, -400, 1e-9);
  EXPECT_EQ(LengthOf("AC"), 500);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0] & DocumentChange::NewContour);  // the views drop their zoom and fit
  EXPECT_EQ(Fits(), 1);
  EXPECT_TRUE(doc.Modified);
  EXPECT_TRUE(prompter.Asked().empty());

  for (int i = 0; i < 3; ++i) Turn();
  ExpectAt(2, 400, 300);
  EXPECT_NEAR(doc.UpVector.Y, 50, 1e-9);
}

// A subtraction of another ceiling cannot follow the turn: the user decides.
TEST_F(ContourTurn, ASubtractedCeilingIsDroppedOnlyWhenTheUserAgrees) {
  BuildRectangle();
  doc.DopForms->Add(new CFigure("A", kFigureSubtractCeiling, 2, 0));
  prompter.QueueButton(PromptButton::No);
  EXPECT_EQ(Turn(), TurnOutcome::Kept);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  const PromptMessage question = prompter.Messages()[0];
  EXPECT_EQ(question.text, "Дополнительные формы будут сброшены!\nПродолжить поворот чертежа?");
  EXPECT_EQ(question.caption, "Предупреждение");
  EXPECT_EQ(question.icon, PromptIcon::Warning);
  EXPECT_EQ(question.buttons, PromptButton::Yes | PromptButton::No);
  ExpectAt(2, 400, 300);
  EXPECT_EQ(doc.DopForms->Count(), 1);
  EXPECT_FALSE(doc.Modified);

  prompter.QueueButton(PromptButton::Yes);
  EXPECT_EQ(Turn(), TurnOutcome::TurnedShapesDropped);
  EXPECT_TRUE(doc.DopForms->IsEmpty());
  ExpectAt(2, 300, -400);

  // Other shapes turn with the drawing without a question.
  doc.DopForms->Add(new CFigure("A", 1, 0, 50));
  prompter.ClearRecords();
  EXPECT_EQ(Turn(), TurnOutcome::Turned);
  EXPECT_TRUE(prompter.Asked().empty());
  EXPECT_EQ(doc.DopForms->Count(), 1);
}

// A cut-out placed by hand lies where the user dropped it in the drawing: it turns
// with the drawing, its anchor too, and stays in the room.
TEST_F(ContourTurn, ACutOutPlacedByHandTurnsWithTheDrawing) {
  BuildRectangle();
  auto cutout = std::make_unique<CFigure>("A", tfManualCut, epNone, 0);
  cutout->TypeOtstup = kManualCutOffset;
  cutout->Points = std::make_unique<CPointArray>();
  for (const auto& [x, y] : {std::pair{100.0, 100.0}, {100.0, 150.0}, {150.0, 150.0}, {150.0, 100.0}})
    cutout->Points->AddAutoNamedXY(x, y, false);
  doc.DopForms->Add(std::move(cutout));
  doc.FigureAnchors->AddPoint(125, 125, "", false);

  EXPECT_EQ(Turn(), TurnOutcome::Turned);
  const CPointArray& hole = *doc.DopForms->GetItem(0)->Points;
  EXPECT_NEAR(hole[0]->X, 100, 1e-9);
  EXPECT_NEAR(hole[0]->Y, -100, 1e-9);
  EXPECT_NEAR(hole[2]->X, 150, 1e-9);
  EXPECT_NEAR(hole[2]->Y, -150, 1e-9);
  EXPECT_NEAR((*doc.FigureAnchors)[0]->X, 125, 1e-9);
  EXPECT_NEAR((*doc.FigureAnchors)[0]->Y, -125, 1e-9);
  // The ceiling keeps its hole, turned.
  ASSERT_EQ(doc.ResultContour->InnerContours->GetCount(), 1);
  const CPointArray& cut = *(*doc.ResultContour->InnerContours)[0];
  double minY = 0;
  for (const CPoint* p : cut) minY = std::min(minY, p->Y);
  EXPECT_NEAR(minY, -150, 1e-9);
}

}  // namespace
}  // namespace quodrel
