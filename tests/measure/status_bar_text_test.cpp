/*
 * Tests the status bar's four panel texts. The fixture loads the main window's texts once per
 * test. Texts first runs UpdatePerimeters, which stores the document's perimeters, with the
 * panel-0 message deciding whether the panel counts as free. It then builds the panels with
 * StatusTextsOf. The expected strings are in Russian, the default language, except in the English
 * test. Perimeters are stored in units of which 100 make a metre.
 */
#include "measure/status_bar_text.h"

#include <gtest/gtest.h>

#include "settings/language_dispatcher.h"
#include "test_support.h"
#include "model/ceiling_document.h"
#include "model/regeneration.h"

namespace quodrel {
namespace {

class StatusBarTextTest : public ::testing::Test {
 protected:
  // The texts come from the source data directory, so each test reads the same files the program
  // ships.
  void SetUp() override {
    TDMLanguage dm(test::SourceDataDir() + "/texts");
    tables_ = LoadLanguageTexts(LanguageScope(dm, kMainWindowScope));
  }

  // The corners run up, right and down from (x0, y0), so the perimeter is 4 × side; 312.5 gives
  // 1250, shown as 12.5 м.
  static void AddSquare(CPointArray& contour, double side, double x0 = 0, double y0 = 0) {
    contour.Add(new CPoint("A", x0, y0));
    contour.Add(new CPoint("B", x0, y0 + side));
    contour.Add(new CPoint("C", x0 + side, y0 + side));
    contour.Add(new CPoint("D", x0 + side, y0));
  }

  // The perimeters as a command leaves them, and the status bar's texts.
  StatusBarTexts Texts(CeilingDocument& doc, const QString& panel0, bool arcPerimUses) const {
    UpdatePerimeters(doc, IsMessagePanelFree(panel0));
    return StatusTextsOf(doc, panel0, tables_, arcPerimUses);
  }

  std::array<QString, kLangTextCount>& texts_ = tables_.LangTexts;
  LanguageTables tables_;
};

TEST(StatusBarPanel, FreeWhenEmptyOrShowingTheAreaLine) {
  EXPECT_TRUE(IsMessagePanelFree(""));
  EXPECT_TRUE(IsMessagePanelFree("Общая площадь 0 кв. м"));
  EXPECT_FALSE(IsMessagePanelFree("Не рассчитанных точек нет"));
  EXPECT_FALSE(IsMessagePanelFree("Area"));
}

TEST_F(StatusBarTextTest, EmptyDocumentShowsZeroPerimeters) {
  CeilingDocument doc;
  const StatusBarTexts t = Texts(doc, "", false);
  EXPECT_EQ(t.Panel0, "");
  EXPECT_EQ(t.Panel1, "Периметр: 0 м");
  EXPECT_EQ(t.Panel2, "Периметр кривых: 0 м");
  EXPECT_EQ(t.Panel3, "Периметр вырезов: 0 м");
}

TEST_F(StatusBarTextTest, BuiltContourShowsItsPerimeterInMetres) {
  CeilingDocument doc;
  AddSquare(*doc.Points, 312.5);
  doc.IsBuilt = true;
  const StatusBarTexts t = Texts(doc, "Общая площадь 0 кв. м", false);
  EXPECT_EQ(t.Panel0, "");  // the area line gives way
  EXPECT_EQ(doc.Perimeter, 1250);
  EXPECT_EQ(t.Panel1, "Периметр: 12.5 м");

  // The result contour wins once it exists; its holes are the cut-outs.
  doc.ResultContour = std::make_unique<CPointArray>();
  // A 400 square gives 1600, shown as 16 м. The 50 hole gives 200, which goes only into the
  // cut-out perimeter, shown as 2 м.
  AddSquare(*doc.ResultContour, 400);
  auto* hole = new CPointArray();
  AddSquare(*hole, 50, 100, 100);
  doc.ResultContour->InnerContours->Add(hole);
  const StatusBarTexts r = Texts(doc, "Не рассчитанных точек нет", false);
  EXPECT_EQ(r.Panel0, "Не рассчитанных точек нет");  // a message stays
  EXPECT_EQ(r.Panel1, "Периметр: 16 м");
  EXPECT_EQ(r.Panel3, "Периметр вырезов: 2 м");
  EXPECT_EQ(doc.CutoutPerimeter, 200);
}

// A contour whose corners are not all placed has no perimeter to show.
TEST_F(StatusBarTextTest, UnplacedCornersShowNoPerimeter) {
  CeilingDocument doc;
  doc.Points->Add(new CPoint("A", 0, 0));
  doc.Points->Add(new CPoint("B", 0, 300));
  doc.Points->Add(new CPoint("C", kUnset, kUnset));
  doc.Points->Add(new CPoint("D", 400, 0));
  // While corner C holds kUnset, neither value of IsBuilt yields a perimeter.
  for (bool isBuilt : {false, true}) {
    doc.IsBuilt = isBuilt;
    const StatusBarTexts t = Texts(doc, "", false);
    EXPECT_EQ(doc.Perimeter, 0);
    EXPECT_EQ(t.Panel1, "Периметр: 0 м");
  }
  // Placed but not (yet) built: nothing either.
  doc.Points->GetItem(2)->X = 400;
  doc.Points->GetItem(2)->Y = 300;
  doc.IsBuilt = false;
  EXPECT_EQ(Texts(doc, "", false).Panel1, "Периметр: 0 м");
  // With a message in panel 0 only a result contour is shown.
  doc.IsBuilt = true;
  EXPECT_EQ(Texts(doc, "X", false).Panel1, "Периметр: 0 м");
  // Once C is at (400, 300) the contour is a 300 × 400 rectangle: 1400, shown as 14 м. With "X" in
  // panel 0 the panel is not free, so the figure is not shown.
  EXPECT_EQ(Texts(doc, "", false).Panel1, "Периметр: 14 м");
}

// An unbuilt contour shows no perimeter at all, curves and cut-outs included.
TEST_F(StatusBarTextTest, AnUnbuiltContourShowsZeroEverywhere) {
  CeilingDocument doc;
  doc.CurvePerimeter = 120;
  doc.ExtraCurvePerimeter = 1000;
  doc.CutoutPerimeter = 50;
  // StatusTextsOf is called without UpdatePerimeters, so the preset values stay in the document
  // and only IsBuilt being false hides them.
  const StatusBarTexts t = StatusTextsOf(doc, "", tables_, false);
  EXPECT_EQ(t.Panel2, "Периметр кривых: 0 м");
  EXPECT_EQ(t.Panel3, "Периметр вырезов: 0 м");
}

TEST_F(StatusBarTextTest, CurvePerimeterAddsTheEllipseOutlineUnlessArcsAreMeasured) {
  CeilingDocument doc;
  doc.IsBuilt = true;
  doc.CurvePerimeter = 120;
  doc.ExtraCurvePerimeter = 1000;
  // Without arc measurement the two add: 120 + 1000 = 1120, shown as 11.2 м. With it, only 120
  // counts, shown as 1.2 м.
  EXPECT_EQ(Texts(doc, "", false).Panel2, "Периметр кривых: 11.2 м");
  EXPECT_EQ(Texts(doc, "", true).Panel2, "Периметр кривых: 1.2 м");
}

TEST_F(StatusBarTextTest, EnglishTexts) {
  TDMLanguage dm(test::SourceDataDir() + "/texts");
  dm.SetActiveLanguage(kLangEnglish);
  // A fresh loader with English active; only LangTexts of the local tables is filled, which is all
  // StatusTextsOf reads here.
  const auto english = LoadLanguageTexts(LanguageScope(dm, kMainWindowScope)).LangTexts;
  CeilingDocument doc;
  LanguageTables tables;
  tables.LangTexts = english;
  const StatusBarTexts t = StatusTextsOf(doc, "", tables, false);
  EXPECT_EQ(t.Panel1, "Perimeter: 0 m");
  EXPECT_EQ(t.Panel3, "Length cutouts: 0 m");
}

}  // namespace
}  // namespace quodrel
