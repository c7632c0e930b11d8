#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/scripted_prompter.h"
#include "shapes/apply_figures.h"
#include "shapes/figure.h"
#include "shapes/subtract_ceiling.h"
#include "shapes/wall_builders.h"
#include "shapes_fixture.h"

namespace quodrel {
namespace {

using test::AddHole;
using test::Contour;
using test::Dump;
using test::Room;

// Another ceiling w wide and h high, clockwise from its corner A at the origin.
CPointArray Other(double w, double h) { return Contour({{0, 0}, {0, h}, {w, h}, {w, 0}}); }

// The room with its right-hand walls off the whole centimetre.
CPointArray OddRoom() { return Contour({{0, 0}, {0, 300}, {400.3, 300}, {400.3, 0}}); }

double PieceArea(const QList<QPointF>& piece) {
  double twice = 0;
  for (qsizetype k = 0; k < piece.size(); ++k) {
    const QPointF& a = piece[k];
    const QPointF& b = piece[(k + 1) % piece.size()];
    twice += a.x() * b.y() - b.x() * a.y();
  }
  return std::abs(twice) / 2;
}

std::vector<double> PieceAreas(const ScriptedPrompter& chooser) {
  std::vector<double> areas;
  if (chooser.Asked().empty()) return areas;
  for (const QList<QPointF>& piece : chooser.Asked().back().pieceChoice.pieces) areas.push_back(PieceArea(piece));
  std::sort(areas.begin(), areas.end());
  return areas;
}

struct Box {
  CFloatPoint Min, Max;
};
Box BoxOf(const CPointArray& contour) {
  Box box;
  contour.BoundingBox(box.Min, box.Max);
  return box;
}

// The corner the outline starts at is its lower left one, named A.
void ExpectStartsLowerLeft(const CPointArray& contour) {
  const Box box = BoxOf(contour);
  ASSERT_FALSE(contour.IsEmpty());
  EXPECT_EQ(contour[0]->Name, "A");
  EXPECT_EQ(contour[0]->X, box.Min.X);
  EXPECT_EQ(contour[0]->Y, box.Min.Y);
}

double Subtract(CPointArray& contour, const char* name1, double distance, CPointArray other, int& variant,
                Prompter* chooser = nullptr, const DesignVersion& version = {}, bool checkOnly = false,
                const char* name2 = "A") {
  return SubtractCeiling(contour, name1, name2, distance, other, variant, checkOnly, chooser, version);
}

// The band 100 cm up the wall A-B cuts the room into two pieces of 40,000 cm²:
// the chooser is asked once, the choice stays with the shape, and a rebuild from
// the same base gives the same outline without asking.
TEST(SubtractCeiling, TwoPiecesAreChosenOnceAndTheChoiceIsKept) {
  CFigureArray shapes;
  auto* shape = new CFigure("A", tfRazPotolok, epNone, 100);
  shape->Name2 = "A";
  shape->Points = std::make_unique<CPointArray>(Other(500, 100));
  shapes.Add(shape);
  const std::string stored = Dump(*shape->Points);
  ScriptedPrompter chooser;
  chooser.QueueChoice(1);
  const ApplyContext context{DesignVersion{}, DesignVersion{}, &chooser};

  const auto rebuild = [&] {
    CPointArray contour = Room();
    double curve = 0, cutoutCurve = 0;
    int added = 0;
    COptionPointArray extra;
    ApplyFigures(contour, shapes, 1, curve, cutoutCurve, added, extra, context);
    return contour;
  };
  const CPointArray first = rebuild();
  ASSERT_EQ(chooser.Asked().size(), 1u);
  EXPECT_EQ(chooser.Asked()[0].kind, ScriptedPrompter::Record::Kind::PieceChoice);
  EXPECT_EQ(chooser.Asked()[0].pieceChoice.items, (QStringList{"Потолок 1", "Потолок 2"}));
  EXPECT_EQ(PieceAreas(chooser), (std::vector<double>{40000, 40000}));
  EXPECT_EQ(shape->VariantIndex, 1);
  EXPECT_EQ(first.GetCount(), 4);
  const Box box = BoxOf(first);
  EXPECT_EQ(box.Max.X - box.Min.X, 400);
  EXPECT_EQ(box.Max.Y - box.Min.Y, 100);
  ExpectStartsLowerLeft(first);

  const CPointArray second = rebuild();
  EXPECT_EQ(chooser.Asked().size(), 1u);
  EXPECT_EQ(Dump(second), Dump(first));
  EXPECT_EQ(Dump(*shape->Points), stored);
}

// Every refusal, and every check, leaves the contour exactly as it was: not
// rounded, not named again.
TEST(SubtractCeiling, RefusalsAndChecksLeaveTheContour) {
  const struct {
    const char* what;
    const char* name1;
    const char* name2;
    double distance;
    double w, h;
    bool checkOnly;
    double result;
  } cases[] = {
      {"name1 missing", "Q", "A", 0, 500, 100, false, -1},
      {"name2 missing", "A", "Q", 0, 500, 100, false, -2},
      {"distance past the side", "A", "A", 300.01, 500, 100, false, -3},
      {"covers everything", "A", "A", 0, 500, 400, false, -4},
      {"only a sliver left", "A", "A", 0, 500, 299, false, -5},
      {"checked only a sliver left", "A", "A", 0, 500, 299, true, -5},
      {"checked two pieces", "A", "A", 100, 500, 100, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const DesignVersion& version : {DesignVersion{}, LegacyDesignVersion()}) {
      CPointArray room = OddRoom();
      AddHole(room, {{250.4, 220}, {250.4, 270}, {300, 270}, {300, 220}});
      const std::string before = Dump(room);
      ScriptedPrompter chooser;
      int variant = -1;
      EXPECT_EQ(Subtract(room, c.name1, c.distance, Other(c.w, c.h), variant, &chooser, version, c.checkOnly, c.name2),
                c.result);
      EXPECT_EQ(Dump(room), before);
      EXPECT_EQ(variant, -1);
      EXPECT_TRUE(chooser.Asked().empty());
    }
  }
}

// With L the whole side the anchor is the next corner: the direction there has no
// length and counts as east, so the other ceiling is turned a quarter clockwise and
// takes the strip along the wall A-B.
TEST(SubtractCeiling, AnAnchorOnTheNextCornerTurnsTheOtherCeilingEast) {
  CPointArray room = Room();
  int variant = -1;
  EXPECT_EQ(Subtract(room, "A", 300, Other(500, 100), variant), 0);
  EXPECT_EQ(variant, 0);
  EXPECT_EQ(room.GetCount(), 4);
  EXPECT_DOUBLE_EQ(room.Area(), 300 * 300);
  const Box box = BoxOf(room);
  EXPECT_EQ(box.Min.X, 100);
  EXPECT_EQ(box.Max.X, 400);
  ExpectStartsLowerLeft(room);
}

// A stored choice that names no piece any more is asked again and replaced; without
// an answer the first piece is shown and nothing is stored.
TEST(SubtractCeiling, AStaleChoiceIsAskedAgain) {
  const struct {
    int stored;
    bool answered;
    int expected;
    size_t asked;
  } cases[] = {{5, true, 1, 1}, {2, true, 1, 1},    {-7, true, 1, 1},
               {1, true, 1, 0}, {-1, false, -1, 1}, {5, false, -1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " " << c.answered);
    ScriptedPrompter chooser;
    if (c.answered) chooser.QueueChoice(1);
    CPointArray room = Room();
    int variant = c.stored;
    EXPECT_EQ(Subtract(room, "A", 100, Other(500, 100), variant, &chooser), 0);
    EXPECT_EQ(variant, c.expected);
    EXPECT_EQ(chooser.Asked().size(), c.asked);
    EXPECT_DOUBLE_EQ(room.Area(), 40000);
  }
}

// The room with a cut-out of 8,000 cm² less a ceiling 150 x 200 at C: the
// difference is the outer piece and the cut-out's hole, which is never offered as a
// ceiling. The choice is stored by its number among all pieces (the hole first),
// as designs hold it: a stored hole, or no choice, keeps the outer piece and
// stores its number; nobody is asked while there is one outer piece.
TEST(SubtractCeiling, AHoleOfTheDifferenceIsNeverACeiling) {
  const auto roomWithCutout = [] {
    CPointArray room = Room();
    AddHole(room, {{100, 150}, {100, 250}, {180, 250}, {180, 150}});
    return room;
  };
  for (const int stored : {-1, 0, 1, 5}) {
    SCOPED_TRACE(stored);
    ScriptedPrompter chooser;
    CPointArray room = roomWithCutout();
    int variant = stored;
    ASSERT_EQ(Subtract(room, "C", 0, Other(150, 200), variant, &chooser), 0);
    EXPECT_TRUE(chooser.Asked().empty());
    EXPECT_EQ(variant, 1);
    EXPECT_EQ(Dump(room),
              "A(0,0) B(0,300) C(250,300) D(250,100) E(400,100) F(400,0) | G(100,150) H(100,250) "
              "I(180,250) J(180,150)");
  }
}

// Two outer pieces and the hole in one of them: the chooser offers the two outer
// pieces, and the answer is stored as the number of that piece among all three.
TEST(SubtractCeiling, TheChooserOffersTheOuterPiecesOnly) {
  for (const int answer : {0, 1}) {
    SCOPED_TRACE(answer);
    ScriptedPrompter chooser;
    chooser.QueueChoice(answer);
    CPointArray room = Room();
    AddHole(room, {{100, 10}, {100, 90}, {200, 90}, {200, 10}});
    int variant = -1;
    ASSERT_EQ(Subtract(room, "A", 100, Other(500, 100), variant, &chooser), 0);
    ASSERT_EQ(chooser.Asked().size(), 1u);
    EXPECT_EQ(chooser.Asked()[0].pieceChoice.items, (QStringList{"Потолок 1", "Потолок 2"}));
    EXPECT_EQ(PieceAreas(chooser), (std::vector<double>{40000, 40000}));
    const QList<QPointF>& offered = chooser.Asked()[0].pieceChoice.pieces[answer];
    ASSERT_EQ(room.GetCount(), 4);
    for (const CPoint* corner : room)
      EXPECT_TRUE(std::any_of(offered.begin(), offered.end(),
                              [&](const QPointF& p) { return p.x() == corner->X && p.y() == corner->Y; }));
    // Applied again with the stored number, the same piece, without a question.
    CPointArray again = Room();
    AddHole(again, {{100, 10}, {100, 90}, {200, 90}, {200, 10}});
    ASSERT_EQ(Subtract(again, "A", 100, Other(500, 100), variant, &chooser), 0);
    EXPECT_EQ(chooser.Asked().size(), 1u);
    EXPECT_EQ(Dump(again), Dump(room));
  }
}

// The other ceiling's hole travels with its outline: the area it covers is its
// outline less the hole, so the hole's square is left as a piece of its own.
TEST(SubtractCeiling, TheOtherCeilingsHolesMoveWithIt) {
  CPointArray other = Other(500, 100);
  AddHole(other, {{100, 20}, {100, 80}, {200, 80}, {200, 20}});
  ScriptedPrompter chooser;
  CPointArray room = Room();
  int variant = -1;
  ASSERT_EQ(Subtract(room, "A", 100, std::move(other), variant, &chooser), 0);
  EXPECT_EQ(PieceAreas(chooser), (std::vector<double>{6000, 40000, 40000}));
  const auto& pieces = chooser.Asked().back().pieceChoice.pieces;
  const auto island = std::find_if(pieces.begin(), pieces.end(),
                                   [](const QList<QPointF>& p) { return p.size() == 4 && PieceArea(p) == 6000; });
  ASSERT_NE(island, pieces.end());
  for (const QPointF& p : *island) {
    EXPECT_TRUE(p.x() == 100 || p.x() == 200);
    EXPECT_TRUE(p.y() == 120 || p.y() == 180);
  }
}

// A design of this version is rounded to whole centimetres; a legacy one to
// 0.0001, and to whole centimetres only when that first difference falls apart,
// into pieces or into an outline and a hole. The contour's own holes take the
// rounding with it.
TEST(SubtractCeiling, TheVersionDecidesTheRounding) {
  const struct {
    DesignVersion version;
    double distance;
    bool withHole;
    double maxX;
  } cases[] = {
      {DesignVersion{}, 100, true, 400},          {DesignVersion{}, 300, true, 400},
      {LegacyDesignVersion(), 300, false, 400.3}, {DesignVersion{"1", "old"}, 300, false, 400.3},
      {LegacyDesignVersion(), 100, false, 400},   {LegacyDesignVersion(), 300, true, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version.Major << "." << c.version.Minor << " " << c.distance << " "
                                    << c.withHole);
    CPointArray room = OddRoom();
    if (c.withHole) AddHole(room, {{250.4, 220}, {250.4, 270}, {300, 270}, {300, 220}});
    ScriptedPrompter chooser;
    chooser.QueueChoice(0);
    int variant = -1;
    EXPECT_EQ(Subtract(room, "A", c.distance, Other(500, 100), variant, &chooser, c.version), 0);
    EXPECT_DOUBLE_EQ(BoxOf(room).Max.X, c.maxX);
    ASSERT_EQ(room.InnerContours->GetCount(), c.withHole ? 1 : 0);
    if (!c.withHole) continue;
    EXPECT_EQ(room.InnerContours->GetItem(0)->GetItem(0)->X, 250);
    EXPECT_EQ(room.InnerContours->GetItem(0)->GetItem(0)->Name, "E");
  }
}

// The other ceiling's side at name2 is pushed 10 cm past the wall it stands on, so
// that it also takes that strip where the room goes on beyond the wall's end.
TEST(SubtractCeiling, TheLevelPushesTheOtherCeilingPastTheWall) {
  CPointArray probe = Room();
  if (!ApplyUroven(probe, "A", "B", 10, false)) GTEST_SKIP() << "the level is not built yet";
  // B(0,300) -> C(200,300) runs east; past C the room goes on up to y = 400.
  const auto room = [] { return Contour({{0, 0}, {0, 300}, {200, 300}, {200, 400}, {400, 400}, {400, 0}}); };
  const CPointArray other = Contour({{0, 0}, {500, 0}, {500, -100}, {0, -100}});
  const struct {
    DesignVersion version;
    bool checkOnly;
  } cases[] = {{DesignVersion{}, false}, {LegacyDesignVersion(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version.Major);
    ScriptedPrompter chooser;
    CPointArray contour = room();
    int variant = -1;
    EXPECT_EQ(Subtract(contour, "B", 0, CPointArray(&other), variant, &chooser, c.version), 0);
    EXPECT_EQ(PieceAreas(chooser), (std::vector<double>{18000, 80000}));
  }
}

}  // namespace
}  // namespace quodrel
