// The texts of the client sheet's details: the wrapped side and diagonal lists,
// the seam direction, the textures' lines and the corner count.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "print/client_sheet_texts.h"
#include "settings/material_arrays.h"
#include "shapes/figure.h"

namespace quodrel::test {
namespace {

// One pixel per character.
int Chars(const QString& text) { return static_cast<int>(text.size()); }

TEST(ClientSheetTexts, LineItemsEndInASemicolonAndABlank) {
  CLineArray lines;
  lines.AddLine("AB", 350, false);
  lines.AddLine("BC", 400, false);
  lines.AddLine("AC", 531.5, false);
  // A length left at kUnset is written as 0, as the fourth item below shows.
  lines.AddLine("BD", kUnset, false);
  // LineItems takes the lines from the first index up to, but not including, the second, giving
  // one "name=length; " item each, so an empty range gives an empty list.
  EXPECT_EQ(LineItems(lines, 0, 2), (QStringList{"AB=350; ", "BC=400; "}));
  // WrapItems puts one more blank between items, so two items meet with two blanks and the line
  // keeps the last item's trailing blank.
  EXPECT_EQ(WrapItems(LineItems(lines, 0, 2), 1000, Chars), QStringList{"AB=350;  BC=400; "});
  EXPECT_EQ(LineItems(lines, 2, 4), (QStringList{"AC=531.5; ", "BD=0; "}));
  EXPECT_EQ(LineItems(lines, 4, 4), QStringList{});
}

TEST(ClientSheetTexts, ItemsWrapAtTheWidthLimit) {
  const QStringList items{"AB=350; ", "BC=400; ", "CD=350; "};  // 8 characters each
  struct Case {
    int width;
    QStringList lines;
  };
  // With one pixel per character, width 100 takes all three items as one 26-character line; at 15
  // no two items fit together, so each stands alone.
  for (const Case& c : {Case{100, {"AB=350;  BC=400;  CD=350; "}},
                        Case{17, {"AB=350;  BC=400; ", "CD=350; "}},  // 8 + 8 fits, the blank not counted
                        Case{15, {"AB=350; ", "BC=400; ", "CD=350; "}},
                        // An item wider than the limit alone is preceded by an empty line.
                        Case{5, {"", "AB=350; ", "BC=400; ", "CD=350; "}}})
    EXPECT_EQ(WrapItems(items, c.width, Chars), c.lines) << c.width;
  // No items still give one empty line rather than an empty list.
  EXPECT_EQ(WrapItems({}, 10, Chars), QStringList{""});
}

class SeamDirectionTest : public ::testing::Test, public EditorFixture {
 protected:
  // Each case starts from side AB with all four offset texts "0" and a placement caption, then
  // overrides only what it tests.
  SeamDirectionInput Input() {
    SeamDirectionInput in;
    in.Side = "AB";
    in.P1Caption = "Отступ от точки A";
    in.P2Caption = "Отступ от точки B";
    in.P1Text = in.P2Text = in.UpText = in.DownText = "0";
    in.PlacementCaption = "Полотна параллельны отрезку";
    return in;
  }
};

TEST_F(SeamDirectionTest, OffsetsAndPlacement) {
  struct Case {
    const char* name;
    QString p1, p2, up, down;
    int vector;
    QStringList lines;
  };
  const QString placed = "Полотна параллельны отрезку";
  // The cases show the rules: "0.0" reads as unset; point offsets keep their text as written
  // ("10.0") while a shift is printed as a number ("5.50" becomes "5.5"); with TypeLineVector 0
  // the up and down shifts read Вверх and Вниз, with 1 they read Влево and Вправо; the placement
  // caption follows ", " on the last line, or stands alone when the shift already ended a line.
  const std::vector<Case> cases = {
      {"nothing set", "0", "0", "0", "0", 0, {"Отрезок AB, " + placed}},
      {"zero written otherwise is not set", "0.0", "0", "0.0", "0", 0, {"Отрезок AB, " + placed}},
      {"both point offsets and a shift break after the second",
       "10",
       "20",
       "5",
       "0",
       0,
       {"Отрезок AB, Отступ от точки A=10 см, Отступ от точки B=20 см", "Отступ от отрезка 5 см Вверх, " + placed}},
      {"one point offset and a shift break after the shift",
       "10",
       "0",
       "0",
       "7.5",
       0,
       {"Отрезок AB, Отступ от точки A=10 см, Отступ от отрезка 7.5 см Вниз", placed}},
      {"point offsets alone stay on one line",
       "10.0",
       "20",
       "0",
       "0",
       0,
       {"Отрезок AB, Отступ от точки A=10.0 см, Отступ от точки B=20 см, " + placed}},
      {"vertical seams shift left",
       "0",
       "0",
       "5.50",
       "0",
       1,
       {"Отрезок AB, Отступ от отрезка 5.5 см Влево, " + placed}},
      {"vertical seams shift right", "0", "0", "0", "3", 1, {"Отрезок AB, Отступ от отрезка 3 см Вправо, " + placed}},
  };
  // A fresh Input() per case keeps one case's texts from leaking into the next.
  for (const Case& c : cases) {
    SeamDirectionInput in = Input();
    in.P1Text = c.p1;
    in.P2Text = c.p2;
    in.UpText = c.up;
    in.DownText = c.down;
    in.TypeLineVector = c.vector;
    const SeamDirectionText text = SeamDirection(in, texts);
    EXPECT_EQ(text.Lines, c.lines) << c.name;
    EXPECT_TRUE(text.Centred) << c.name;
  }
  // Without a placement caption the first line keeps its trailing ", " and the text is no longer
  // centred.
  SeamDirectionInput none = Input();
  none.PlacementCaption.clear();
  const SeamDirectionText plain = SeamDirection(none, texts);
  EXPECT_EQ(plain.Lines, QStringList{"Отрезок AB, "});
  EXPECT_FALSE(plain.Centred);
}

TEST_F(SeamDirectionTest, TextureLinesSumTheStripsOfEachTexture) {
  CMultiFacturaArray films;
  CMaterial satin;
  satin.Name = "Satin";
  satin.Width = 320;
  CColorFactura blue;
  blue.Name = "Blue";
  films.Add(std::make_unique<CMultiFactura>(satin, blue));
  // Three strips of the texture and two of the base film; the texture's waste
  // (30000 - 20000 - 10000 free = 0) is free, the base film's is charged.
  const std::vector<TextureStrip> strips = {{0, 10000, 6000, 6000},
                                            {-1, 30000, 5000, 10000},
                                            {0, 10000, 6000, 7000},
                                            {-1, 30000, 5000, 10000},
                                            {0, 10000, 5000, 7000}};
  // Traced through the strips: the first field picks the texture, -1 being the base film; the
  // texture's area is the third fields of its strips, 6000 + 6000 + 5000 = 17000, shown as 1.7
  // square metres, and the base film's 5000 + 5000 = 10000 is the figure in brackets, shown while
  // VisibleRealPlochad is true.
  PayRule pay{1.0, 50, true};
  EXPECT_EQ(TextureLines(strips, films, pay, texts),
            (QStringList{"Фактура: Blue, Satin, Ширина полотна=320, Площадь: 1.7 кв. м",
                         // waste 60000 - 20000 = 40000, 30000 charged at 50 %: 10000 + 15000
                         "Площадь базовой фактуры: 2.5 (1) кв. м"}));
  pay.VisibleRealPlochad = false;
  EXPECT_EQ(TextureLines(strips, films, pay, texts)[1], "Площадь базовой фактуры: 2.5 кв. м");
  // With the colour's name cleared the texture line leaves it out, and the first strip alone gives
  // 6000, that is 0.6 square metres.
  films[0]->Color->Name.clear();
  EXPECT_EQ(TextureLines({strips[0]}, films, pay, texts),
            QStringList{"Фактура: Satin, Ширина полотна=320, Площадь: 0.6 кв. м"});
}

TEST(ClientSheetTexts, CornerCountLeavesOutCurvePoints) {
  CPointArray base, result;
  for (const char* n : {"A", "B", "C", "D"}) base.AddPoint(n, 0, 0);
  for (int i = 0; i < 40; ++i) result.AddPoint(CPointArray::NameOfIndex(i), i, 0);
  auto hole = std::make_unique<CPointArray>();
  for (const char* n : {"E", "F", "G"}) hole->AddPoint(n, 0, 0);
  // The hole's three corners count along with the result contour's forty, making the 43 corners
  // the expected counts start from.
  result.InnerContours->Add(std::move(hole));
  CFigureArray shapes;
  auto arc = std::make_unique<CFigure>();
  arc->Type = tfArc;
  arc->CountPoint = 12;
  shapes.Add(std::move(arc));
  auto ellipse = std::make_unique<CFigure>();
  ellipse->Type = tfEllipse;
  ellipse->CountPoint = 8;
  shapes.Add(std::move(ellipse));
  // 43 corners, less the arc's 10 points on the contour, 8 of the ellipse and 5
  // measured curve points.
  EXPECT_EQ(ClientCornerCount(result, base, shapes, 0, 5, 10), 20);
  // An arc that later shapes took off the contour leaves its corners counted.
  EXPECT_EQ(ClientCornerCount(result, base, shapes, 0, 5, 0), 30);
  // The base contour's corners are the base ellipse's points.
  EXPECT_EQ(ClientCornerCount(result, base, shapes, 120, 5, 10), 16);
  // Subtracting more curve points than there are corners gives 0, not a negative count.
  EXPECT_EQ(ClientCornerCount(result, base, shapes, 0, 100, 10), 0);
}

}  // namespace
}  // namespace quodrel::test
