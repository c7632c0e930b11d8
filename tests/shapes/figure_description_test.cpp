/*
 * Checks the text a shape gives for itself, built from the form texts of a language read from the
 * source data's text tables. Each expectation fixes the wording per shape type and placement,
 * which parameters are printed and how they are rounded, and what remains when a form text is
 * absent. Shapes are built by one helper on corner A with second corner C, so only type,
 * placement, parameters and point count vary between cases.
 */
#include <gtest/gtest.h>

#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "settings/message_text.h"
#include "shapes/figure.h"
#include "test_support.h"

namespace quodrel {
namespace {

class FigureDescription : public ::testing::Test {
 protected:
  // Reads the text tables for the given language and keeps only the form texts of the main window
  // scope; the language must be set active before loading or the texts of another language would
  // come back.
  static CMessageTextArray FormTexts(int language) {
    TDMLanguage dm(test::SourceDataDir() + "/texts");
    dm.SetActiveLanguage(language);
    return std::move(LoadLanguageTexts(LanguageScope(dm, kMainWindowScope)).FormTexts);
  }

  // Params are value-initialised past the given ones, so {100, 50} leaves the other four at zero,
  // which is why those print as 0 below.
  static CFigure Shape(int type, int placement, std::array<double, 6> params, int count = 0) {
    CFigure shape("A", type, placement, 0);
    shape.Name2 = "C";
    shape.Params = params;
    shape.CountPoint = count;
    return shape;
  }

  // Loaded once per test object, so every case in a test compares against the same Russian texts.
  const CMessageTextArray russian_ = FormTexts(kLangRussian);
};

// Most types print parameters with one decimal (12.34 as 12.3, 0.25 as 0.2, 0.75 as 0.8, 40.05 as
// 40), while the polygon types keep 12.34 and 1.25 whole. The rectangle prints five parameters and
// ignores the sixth (9), and unknown types 18 and -1 give an empty text.
TEST_F(FigureDescription, EveryKindInRussian) {
  const struct {
    CFigure shape;
    const char* text;
  } cases[] = {
      {Shape(tfTriangle, epIn, {100, 50}), "Треугольник-внутренний от угла: A(l1=100; l2=50; l3=0; A=0; B=0; C=0)"},
      {Shape(tfTriangle, epOut, {1, 2, 3, 4, 5, 6}), "Треугольник-внешний от угла: A(l1=1; l2=2; l3=3; A=4; B=5; C=6)"},
      {Shape(tfRect, epCut, {12.34, 0.25, 0.75, 40, 20, 9}),
       "Прямоугольник-вырез от угла: A(l1=12.3; l2=0.2; l3=0.8; A=40; B=20)"},
      {Shape(tfRect, epNone, {}), "Прямоугольник-вырез от угла: A(l1=0; l2=0; l3=0; A=0; B=0)"},
      {Shape(tfDelPoint, epNone, {}), "Удален угол-A"},
      {Shape(tfCutPoint, epNone, {30, 40.05}), "Срезанный угол-A(l1=30; l2=40)"},
      {Shape(tfArc, epIn, {10, 100, 0, 20}, 12),
       "Дуга-внутренняя от угла: A Количество точек: 12(l1=10; l2=100; l3=0; A=20)"},
      {Shape(tfArc, epOut, {10, 100, 0, 20}, 12),
       "Дуга-внешняя от угла: A Количество точек: 12(l1=10; l2=100; l3=0; A=20)"},
      {Shape(tfArc, epCut, {10, 100, 0, 20}, 12), "Дуга- от угла: A Количество точек: 12(l1=10; l2=100; l3=0; A=20)"},
      {Shape(tfCircle, epCut, {10, 20, 30}), "Круг вырез от угла A(l1=10; l2=20; R=30)"},
      {Shape(tfRazrez, epIn, {10, 20.26}), "Разрез полотна (X1=A; l1=10; X2=C; l2=20.3)"},
      {Shape(tfUroven, epNone, {12.34}), "Задание уровня (P1=A; P2=C; H=12.3)"},
      {Shape(tfArcManual, epNone, {}), "Криволинейный участок (P1=A; P2=C)"},
      {Shape(tfPolygon, epNone, {12.34, 0.25, 100}, 5),
       "Многоугольный вырез от угла A (Количество углов=5; L1=12.34; L2=0.25; L3=100)"},
      {Shape(tfRoundAngle, epOut, {20, 30}, 7), "Скругленный угол-A, Количество точек: 7(l1=20; l2=30)"},
      {Shape(tfNewPoint, epNone, {50}), "Новая точка-A(l1=50)"},
      {Shape(tfEllipse, epCut, {1, 2, 3, 40, 60}), "Эллипс - вырез от угла A(l1=1; l2=2; l3=3; R1=40; R2=60)"},
      {Shape(tfMoveLine, epNone, {50}), "Сдвиг стороны (P1=A; P2=C; H=50)"},
      {Shape(tfRazPotolok, epNone, {10}), "Минус потолок P1=A, P2=C"},
      {Shape(tfPolygonFile, epNone, {1.25, 2, 3}), "Многоугольный вырез из файла от угла A ( ; L1=1.25; L2=2; L3=3)"},
      {Shape(tfLamp, epNone, {}, 4), "Группа светильников (4шт)"},
      {Shape(tfManualCut, epNone, {}), "Вырез с ручным редактированием"},
      {Shape(18, epNone, {1}), ""},
      {Shape(-1, epNone, {1}), ""},
  };
  // Streaming the type names the failing case, since the table rows carry no label of their own.
  for (const auto& c : cases) EXPECT_EQ(c.shape.Description(russian_), QString::fromUtf8(c.text)) << c.shape.Type;
}

// Only the words change with the language; the parameter list and point count keep the same
// layout.
TEST_F(FigureDescription, OtherLanguagesTakeTheirOwnWords) {
  const CMessageTextArray english = FormTexts(kLangEnglish);
  EXPECT_EQ(Shape(tfArc, epOut, {10, 100, 0, 20}, 12).Description(english),
            "Arch-external From the angle: A Nr of points: 12(l1=10; l2=100; l3=0; A=20)");
  EXPECT_EQ(Shape(tfLamp, epNone, {}, 3).Description(english), "Light fittings group (3pcs.)");
}

// Before the language is loaded, or where a translation lacks a text, the other
// pieces still make the description.
TEST_F(FigureDescription, AMissingFormTextLeavesTheOtherPieces) {
  const CFigure triangle = Shape(tfTriangle, epIn, {100, 50});
  // With no form texts at all, only the fixed dash and separators remain around the corner name
  // and parameters.
  EXPECT_EQ(triangle.Description(CMessageTextArray()), "- : A(l1=100; l2=50; l3=0; A=0; B=0; C=0)");
  CMessageTextArray withoutFromCorner;
  // Text 4 is the one that gives "от угла" in the Russian expectation above, so dropping it shows
  // that one missing piece removes just its own words.
  for (const CMessageText* text : russian_)
    if (text->ID != 4) withoutFromCorner.AddText(text->ID, text->Text);
  EXPECT_EQ(triangle.Description(withoutFromCorner),
            QString::fromUtf8("Треугольник-внутренний : A(l1=100; l2=50; l3=0; A=0; B=0; C=0)"));
}

}  // namespace
}  // namespace quodrel
