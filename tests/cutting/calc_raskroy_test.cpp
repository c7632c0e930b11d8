// The cutting layout on placed rooms: the worked rectangle, the placement types,
// offsets, narrow pieces, the order of the strips, the refusals and the missing
// reference side.

#include <gtest/gtest.h>

#include "cutting/first_seam.h"
#include "cutting/seam_walk.h"
#include "cutting/strip_width.h"
#include "cutting_fixture.h"
#include "platform/text_codec.h"

namespace quodrel::test {
namespace {

std::vector<std::pair<double, double>> CornersOf(const CPointArray& contour) {
  std::vector<std::pair<double, double>> corners;
  for (const CPoint* p : contour) corners.push_back({p->X + 0.0, p->Y + 0.0});  // + 0.0: no minus zero
  return corners;
}

// Every point of a point list or a list of them, as text, to compare layouts.
std::string Flatten(const CFloatPointArray& list) {
  std::string text;
  for (const CFloatPoint* p : list)
    text += p->Name + "(" + FloatToStr8(p->X) + "," + FloatToStr8(p->Y) + (p->Flag ? ")* " : ") ");
  return text;
}
std::string Flatten(const CFloatPointArrayArray& lists) {
  std::string text;
  for (const CFloatPointArray* list : lists) text += Flatten(*list) + "| ";
  return text;
}

// Records whether the contour counted as built while each message was shown.
class WatchingPrompter : public ScriptedPrompter {
 public:
  explicit WatchingPrompter(const test::LayoutDocument& doc) : doc_(doc) {}
  PromptButton Ask(const PromptMessage& message) override {
    builtDuringMessages.push_back(doc_.IsBuilt);
    return ScriptedPrompter::Ask(message);
  }
  std::vector<bool> builtDuringMessages;

 private:
  const test::LayoutDocument& doc_;
};

std::string LayoutText(const test::LayoutDocument& doc) {
  std::string text;
  for (const CPoint* p : *doc.ResultContour) text += p->Name + FloatToStr8(p->X) + "," + FloatToStr8(p->Y) + " ";
  for (const CPoint* p : *doc.RaskroyContour) text += p->Name + "/" + p->Label + " ";
  text += Flatten(*doc.Cutting.Polotna) + Flatten(*doc.Cutting.PolotnoSheets) + Flatten(*doc.ShovLines);
  for (const CFloatPoint* p : *doc.RaskroyPoints) text += p->Name + " ";
  text += FloatToStr8(doc.Cutting.PolotnaArea) + " " + FloatToStr8(doc.Cutting.FilmLength);
  return text;
}

TEST_F(CuttingTest, RectangleAlongSideAB) {
  SetRoom(kRectangle);
  const CalcRaskroyOutcome outcome = Lay();
  ASSERT_TRUE(outcome.Done);
  EXPECT_FALSE(outcome.SideReplaced);
  // Turned by 90 degrees: A stays at the origin, the ceiling lies below the X axis.
  EXPECT_EQ(CornersOf(*doc_.ResultContour), (Ring{{0, 0}, {300, 0}, {300, -400}, {0, -400}}));
  EXPECT_EQ(SeamHeights(*doc_.RaskroyContour), (std::vector<double>{0, -321}));
  // At room size, in the layout frame: 300 × 321, then 300 × 79.
  EXPECT_EQ(SizesOf(*doc_.Cutting.PolotnoSheets), (Ring{{300, 321}, {300, 79}}));
  // At film size in their own frames: 300 / 1.07 long, 321 / 1.07 and 79 / 1.07 high.
  EXPECT_EQ(SizesOf(*doc_.Cutting.Polotna),
            (Ring{{RoundTo(300 / 1.07, -6), 300}, {RoundTo(300 / 1.07, -6), RoundTo(79 / 1.07, -6)}}));
  EXPECT_NEAR(doc_.Cutting.FilmLength, 2 * 300 / 1.07, 1e-9);
  EXPECT_NEAR(doc_.Cutting.FilmArea, 2 * 300 / 1.07 * 300, 1e-6);
  EXPECT_NEAR(doc_.Cutting.PolotnaArea, 300 / 1.07 * (300 + 79 / 1.07), 1e-6);
  EXPECT_TRUE(doc_.Cutting.IsRaskroyDone);
  EXPECT_EQ(doc_.Cutting.ShrinkKoefX, 0.07);
  // One seam inside the ceiling, 300 cm in the room.
  EXPECT_EQ(doc_.Cutting.ShovLength, RoundTo(300 / 1.07, -2));
  // Labels: four sides per strip, room lengths rounded to 0.1; one dimension line each.
  std::vector<std::string> lengths;
  for (const CFloatPoint* p : *doc_.RaskroyPoints) lengths.push_back(p->Name);
  EXPECT_EQ(lengths, (std::vector<std::string>{"300", "321", "300", "321", "300", "79", "300", "79"}));
  ASSERT_EQ(doc_.Cutting.PolotnoPieces->GetCount(), 2);
  EXPECT_EQ((*doc_.Cutting.PolotnoPieces)[0]->Last()->Name, "280.4");
  EXPECT_EQ(doc_.Cutting.PolotnoPoints->First()->Name, "280.4");
}

TEST_F(CuttingTest, BottomStripTurnedByHalfATurnInItsFrame) {
  SetRoom(kRectangle);
  params_.PrintProizvRotate = false;
  ASSERT_TRUE(Lay().Done);
  const CFloatPointArrayArray straight(doc_.Cutting.Polotna.get());
  const std::string sheetsStraight = Flatten(*doc_.Cutting.PolotnoSheets);
  const std::string labelsStraight = Flatten(*doc_.Cutting.PolotnoPieces);
  params_.PrintProizvRotate = true;
  ASSERT_TRUE(Lay().Done);
  // The top strip is as it was; every named point of the bottom one lies at the
  // opposite place of its frame.
  EXPECT_EQ(Flatten(*(*doc_.Cutting.Polotna)[0]), Flatten(*straight[0]));
  const CFloatPointArray& turned = *(*doc_.Cutting.Polotna)[1];
  const CFloatPointArray& plain = *straight[1];
  const CFloatPoint size = BoxSize(plain);
  ASSERT_EQ(turned.GetCount(), plain.GetCount());
  for (const CFloatPoint* p : turned) {
    const CFloatPoint* q = nullptr;
    for (const CFloatPoint* c : plain)
      if (c->Name == p->Name) q = c;
    ASSERT_NE(q, nullptr) << p->Name;
    EXPECT_NEAR(p->X, size.X - q->X, 1e-9) << p->Name;
    EXPECT_NEAR(p->Y, size.Y - q->Y, 1e-9) << p->Name;
  }
  // The layout-frame copy and the labels keep the strip where it lies in the ceiling.
  EXPECT_EQ(Flatten(*doc_.Cutting.PolotnoSheets), sheetsStraight);
  EXPECT_EQ(Flatten(*doc_.Cutting.PolotnoPieces), labelsStraight);
}

TEST_F(CuttingTest, RectangleAcrossSideABTurnsByHalfATurn) {
  SetRoom(kRectangle);
  doc_.PlacementType = 2;
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(CornersOf(*doc_.ResultContour), (Ring{{0, 0}, {0, -300}, {-400, -300}, {-400, 0}}));
  // The first seam passes through A, now at the top; one strip of 400 along AB's normal.
  EXPECT_EQ(SeamHeights(*doc_.RaskroyContour), (std::vector<double>{0}));
  EXPECT_EQ(SizesOf(*doc_.Cutting.PolotnoSheets), (Ring{{400, 300}}));
}

TEST(FirstSeamTest, PlacementTypes) {
  // Side corners at heights 100 and 40, S1 at 90, contour from -500 to 100, w = 321.
  const struct {
    int type;
    double y0;
  } cases[] = {{1, 90}, {2, 90}, {3, 100 + (160.5 - 30)}, {4, 100 - 30}, {5, -500 + (300 - 160.5)}, {6, -200}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(FirstSeamY({c.type, 90, 100, 40, -500, 100, 321}), c.y0) << "type " << c.type;
}

TEST(FirstSeamTest, StartsWithinOneWidthAboveTheCeiling) {
  EXPECT_DOUBLE_EQ(StartAboveCeiling(-700, 0, 321), 263);   // moved up past the top
  EXPECT_DOUBLE_EQ(StartAboveCeiling(0, 0, 321), 321);      // a line on the top moves up
  EXPECT_DOUBLE_EQ(StartAboveCeiling(800, 100, 321), 158);  // a far line comes back down
  EXPECT_DOUBLE_EQ(StartAboveCeiling(421, 100, 321), 421);  // exactly one width stays
  EXPECT_DOUBLE_EQ(StartAboveCeiling(1e7 + 0.5, 0, 321), StartAboveCeiling(std::fmod(1e7 + 0.5, 321), 0, 321));
  // Brought back down, 249.71 + 480.11 - 480.11 is 249.71000000000004: on the top
  // as the walk rounds its crossings, so the line stays one width up.
  EXPECT_DOUBLE_EQ(StartAboveCeiling(249.71, 249.71, 480.11), 249.71 + 480.11);
  EXPECT_DOUBLE_EQ(StartAboveCeiling(100.00004, 100, 321), 421.00004);
  EXPECT_DOUBLE_EQ(StartAboveCeiling(100.0001, 100, 321), 100.0001);
  EXPECT_DOUBLE_EQ(StartBelowCeiling(-249.71, -249.71, 480.11), -249.71 - 480.11);
}

TEST(StripWidthTest, WidthOffsetsAndCoefficients) {
  EXPECT_EQ(StripWidthInRoom(300, 0.07, 0), 321);
  EXPECT_EQ(StripWidthInRoom(300, 0.07, 1), RoundTo(300 / 0.93, -2));
  EXPECT_FALSE(IsUsableStripWidth(StripWidthInRoom(300, 1, 1)));
  EXPECT_FALSE(IsUsableStripWidth(StripWidthInRoom(300, 1.5, 1)));
  EXPECT_FALSE(IsUsableStripWidth(StripWidthInRoom(-300, 0.07, 0)));
  EXPECT_DOUBLE_EQ(ReduceSeamOffset(2.5 * 321, 321), 0.5 * 321);
  EXPECT_DOUBLE_EQ(ReduceSeamOffset(321, 321), 321);
  EXPECT_DOUBLE_EQ(ReduceSeamOffset(100, 321), 100);
  EXPECT_NEAR(ReduceSeamOffset(kUnset, 321), std::fmod(kUnset, 321), 1e-6);
  const SeamShift upZero = ReadSeamShift(QStringLiteral("0"), QStringLiteral("0"));
  EXPECT_FALSE(upZero.Up);
  EXPECT_EQ(upZero.Offset, 0);
  const SeamShift down = ReadSeamShift(QStringLiteral("0"), QStringLiteral("12,5"));
  EXPECT_FALSE(down.Up);
  EXPECT_EQ(down.Offset, 12.5);
  EXPECT_TRUE(ReadSeamShift(QStringLiteral("3"), QStringLiteral("12")).Up);
  const ShrinkKoefs percent = ReadShrinkKoefs(QStringLiteral("7"), QStringLiteral("5"), 1);
  EXPECT_DOUBLE_EQ(percent.Kx, 0.07);
  EXPECT_DOUBLE_EQ(percent.Ky, 0.05);
}

TEST_F(CuttingTest, SeamShiftUpAndDown) {
  SetRoom(kRectangle);
  doc_.OtstupUpText = QString::number(2.5 * 321);  // used as half a width
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(SeamHeights(*doc_.RaskroyContour), (std::vector<double>{-160.5}));
  doc_.OtstupUpText = QStringLiteral("321");  // a whole width: the seams of no shift
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(SeamHeights(*doc_.RaskroyContour), (std::vector<double>{0, -321}));
  doc_.OtstupUpText = QStringLiteral("0");
  doc_.OtstupDownText = QStringLiteral("100");
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(SeamHeights(*doc_.RaskroyContour), (std::vector<double>{-100}));
  EXPECT_EQ(SizesOf(*doc_.Cutting.PolotnoSheets), (Ring{{300, 100}, {300, 300}}));
}

TEST_F(CuttingTest, FirstLineFarAboveTheCeilingIsBroughtBack) {
  // A short side AB at the top with a strip centred on it, shifted up by 300: the
  // first line lies 435.5 above the ceiling, more than one width.
  SetRoom({{0, 1000}, {0, 950}, {-20, 0}, {400, 0}, {400, 1000}});
  doc_.PlacementType = 3;
  doc_.OtstupUpText = QStringLiteral("300");
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(SeamHeights(*doc_.RaskroyContour), (std::vector<double>{1000 - 206.5, 793.5 - 321, 472.5 - 321}));
  double covered = 0;
  for (const CFloatPointArray* piece : *doc_.Cutting.PolotnoSheets) covered += piece->Area(true);
  EXPECT_NEAR(covered, doc_.ResultContour->Area(), 1e-6);
}

TEST_F(CuttingTest, PointOffsetsMoveTheReferencePointsAlongTheContour) {
  // A trapezoid whose side AB leans: the point offset on B moves S2 along BC.
  SetRoom({{0, 0}, {100, 300}, {400, 300}, {400, 0}});
  doc_.PlacementType = 1;
  ASSERT_TRUE(Lay().Done);
  const std::string straight = LayoutText(doc_);
  doc_.OtstupP1Text = QStringLiteral("-5");  // 0 or less leaves the corner itself
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(LayoutText(doc_), straight);
  doc_.OtstupP1Text = QStringLiteral("0");
  doc_.OtstupP2Text = QStringLiteral("300");  // S2 = (400, 300): AB's line becomes A to C
  ASSERT_TRUE(Lay().Done);
  EXPECT_NE(LayoutText(doc_), straight);
  // Turned so that A-(400, 300) runs along X: corner C lies on the X axis.
  const CPoint* c = doc_.ResultContour->FindByName("C");
  EXPECT_NEAR(c->Y, 0, 0.005);
  EXPECT_NEAR(c->X, 500, 0.005);
}

TEST_F(CuttingTest, SeamPointsNamedInReadingOrderAfterTheHoles) {
  // A hole E..H in the middle; the seams at 0 and -321 cross only the outline.
  SetRoom(kRectangle, {{{100, 100}, {100, 200}, {200, 200}, {200, 100}}});
  ASSERT_TRUE(Lay().Done);
  const CPointArray& seams = *doc_.RaskroyContour;
  ASSERT_EQ(seams.GetCount(), 4);
  // On corners A and B: no name, the edge as label; then I and J left to right.
  EXPECT_EQ(seams[0]->Name, "");
  EXPECT_EQ(seams[0]->Label, "DA");
  EXPECT_EQ(seams[1]->Name, "");
  EXPECT_EQ(seams[1]->Label, "BC");
  EXPECT_EQ(seams[2]->Name, "I");
  EXPECT_EQ(seams[2]->X, 0);
  EXPECT_EQ(seams[3]->Name, "J");
  // The hole lies inside the top strip as its inner run.
  const CFloatPointArray& top = *(*doc_.Cutting.PolotnoSheets)[0];
  ASSERT_EQ(top.GetCount(), 8);
  EXPECT_TRUE(top[4]->Flag);
  EXPECT_NEAR(top.Area(true), 300 * 321 - 100 * 100, 1e-6);
  EXPECT_EQ(doc_.ShovLines->GetCount(), 2);
}

TEST_F(CuttingTest, NarrowPiecesAndStripOrder) {
  // 324 wide: the bottom strip is exactly 3 cm, the narrowest piece kept by default.
  SetRoom({{0, 0}, {0, 300}, {324, 300}, {324, 0}});
  params_.PrintProizvRotate = false;
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(doc_.Cutting.PolotnoSheets->GetCount(), 1);
  params_.IgnorPolMinWidth = false;
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(SizesOf(*doc_.Cutting.PolotnoSheets), (Ring{{300, 321}, {300, 3}}));
  params_.TypeNamePolotna = 1;
  ASSERT_TRUE(Lay().Done);
  EXPECT_NEAR(BoxSize(*(*doc_.Cutting.Polotna)[0]).Y, 3 / 1.07, 1e-9);  // the bottom strip first
  EXPECT_EQ(BoxSize(*(*doc_.Cutting.Polotna)[1]).Y, 300);
}

TEST_F(CuttingTest, StripFramesMeasureXFromTheSideTheFilmIsCutFrom) {
  SetRoom({{0, 0}, {0, 300}, {400, 300}, {400, 50}});  // D lower than A: the strip is not a rectangle
  params_.PrintProizvRotate = false;
  const auto pointC = [&] {
    for (const CFloatPoint* p : *(*doc_.Cutting.Polotna)[1])
      if (p->Name == "C") return CFloatPoint(p->X, p->Y);
    return CFloatPoint(-1, -1);
  };
  ASSERT_TRUE(Lay().Done);  // face side, not mirrored: X from the right
  const CFloatPoint fromRight = pointC();
  doc_.Inverted = true;
  ASSERT_TRUE(Lay().Done);
  const CFloatPoint fromLeft = pointC();
  EXPECT_NEAR(fromRight.X + fromLeft.X, BoxSize(*(*doc_.Cutting.Polotna)[1]).X, 1e-9);
  EXPECT_NE(fromRight.X, fromLeft.X);
  params_.TypeRaskroy = 1;  // the back side, mirrored: from the right again
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(pointC().X, fromRight.X);
  // Every strip's box starts at the origin.
  for (const CFloatPointArray* strip : *doc_.Cutting.Polotna) {
    CFloatPoint min, max;
    strip->BoundingBox(min, max);
    EXPECT_NEAR(min.X, 0, 1e-9);
    EXPECT_NEAR(min.Y, 0, 1e-9);
  }
}

TEST_F(CuttingTest, SeamsAlongYTurnTheFinishedLayout) {
  SetRoom(kRectangle);
  doc_.KoefRasXText = QStringLiteral("0.05");
  ASSERT_TRUE(Lay().Done);
  const std::string seamsAlongX = Flatten(CFloatPointArrayArray(doc_.ShovLines.get()));
  const double shov = doc_.Cutting.ShovLength;
  params_.TypeLineVector = 1;
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(doc_.Cutting.ShrinkKoefX, 0.07);
  EXPECT_EQ(doc_.Cutting.ShrinkKoefY, 0.05);
  // (x, y) becomes (-y, x); the seam points keep the frame of the walk.
  Ring corners = CornersOf(*doc_.ResultContour);
  for (auto& [x, y] : corners) x = RoundTo(x, -9), y = RoundTo(y, -9);
  EXPECT_EQ(corners, (Ring{{0, 0}, {0, 300}, {400, 300}, {400, 0}}));
  EXPECT_EQ(doc_.RaskroyContour->GetItem(2)->Y, -321);
  const CFloatPointArray& seam = *(*doc_.ShovLines)[1];
  EXPECT_NEAR(seam[0]->X, 321, 1e-9);
  EXPECT_NEAR(seam[0]->Y, 0, 1e-9);
  EXPECT_NE(Flatten(*doc_.ShovLines), seamsAlongX);
  // The seam is measured along Y with the exchanged coefficients: the same length.
  EXPECT_EQ(doc_.Cutting.ShovLength, shov);
}

TEST_F(CuttingTest, PayAreaOnlyFromTheAreaCalculationPageOn) {
  SetRoom(kRectangle);
  doc_.TotalArea = 120000;
  params_.NotPayS = 0;
  params_.ProcPay = 50;
  params_.ActivePage = 3;
  CalcRaskroyOutcome outcome = Lay();
  ASSERT_TRUE(outcome.PayAreaComputed);
  CPointArray film(doc_.ResultContour.get());
  film.ApplyShrink(0.07, 0.07, 0, false);
  const double waste = doc_.Cutting.PolotnaArea - film.Area();
  EXPECT_EQ(doc_.Cutting.PayArea, RoundTo((120000 + waste * 0.5) * 0.0001, -2));
  EXPECT_EQ(outcome.PayAreaText,
            QStringLiteral("Площадь к оплате    ") + FloatToStr(doc_.Cutting.PayArea) + QStringLiteral(" кв. м"));
  const double shown = doc_.Cutting.PayArea;
  params_.ActivePage = 2;
  doc_.TotalArea = 0;
  outcome = Lay();
  EXPECT_TRUE(outcome.Done);
  EXPECT_FALSE(outcome.PayAreaComputed);
  EXPECT_EQ(doc_.Cutting.PayArea, shown);
}

// A level on BC by 20, with CD (the wall after C) running back across the step:
// the outline crosses itself at (190,320), and the loop (190,320) (200,320) C,
// 100 cm² of the room that the ring goes round twice, is no ceiling as the
// layouts read it (even-odd). The waste is the film less
// what the outline encloses that way, 146,300 cm²: with all of it charged and no
// stretch, the area to pay is the film laid.
TEST_F(CuttingTest, PayAreaReadsAnOutlineThatCrossesItselfEvenOdd) {
  SetRoom({{0, 0}, {0, 300}, {0, 320}, {200, 320}, {200, 300}, {150, 400}, {400, 400}, {400, 0}});
  SetTexture(320, "0");
  doc_.TotalArea = 146300;
  params_.NotPayS = 0;
  params_.ProcPay = 100;
  params_.ActivePage = 3;
  ASSERT_TRUE(Lay().PayAreaComputed);
  EXPECT_GT(doc_.Cutting.PolotnaArea, 146300);
  EXPECT_EQ(doc_.Cutting.PayArea, RoundTo(doc_.Cutting.PolotnaArea * 0.0001, -2));
}

TEST_F(CuttingTest, PreconditionsChangeNothingAndSayNothing) {
  SetRoom(kRectangle);
  ASSERT_TRUE(Lay().Done);
  const std::string before = LayoutText(doc_);
  const auto refused = [&] {
    const CalcRaskroyOutcome o = Lay();
    return !o.Done && LayoutText(doc_) == before && prompter_.Messages().empty();
  };
  doc_.CurrentMaterial->Width = 0;
  EXPECT_TRUE(refused());
  doc_.CurrentMaterial->Width = 300;
  doc_.IsBuilt = false;
  EXPECT_TRUE(refused());
  doc_.IsBuilt = true;
  auto material = std::move(doc_.CurrentMaterial);
  EXPECT_TRUE(refused());
  doc_.CurrentMaterial = std::move(material);
  ASSERT_TRUE(Lay().Done);
}

// What a refused layout leaves of the rectangle's: its corners unturned, no seam
// point, no strip, no film.
const std::string kRectangleNotLaid = "A0,0 B0,300 C400,300 D400,0 0 0";

TEST_F(CuttingTest, StripWidthOfNoneIsRefusedWithAWarningAndNoLayoutIsLeft) {
  SetRoom(kRectangle);
  ASSERT_TRUE(Lay().Done);
  const struct {
    int formula;
    const char* ky;
    double roll;
    const char* message;
  } cases[] = {{1, "1", 300, "Задан слишком большой коэффициент растяжения!"},
               {1, "1.2", 300, "Задан слишком большой коэффициент растяжения!"},
               {0, "-1", 300, "Задан слишком большой коэффициент растяжения!"},
               {1, "abc", 300, "Задан слишком большой коэффициент растяжения!"},
               {0, "0.07", -300, "Выбранная фактура: Satin\nШирина полотна: -300 см"}};
  for (const auto& c : cases) {
    prompter_.ClearRecords();
    params_.TypeCalcUsadca = c.formula;
    doc_.KoefRasYText = QString::fromLatin1(c.ky);
    doc_.CurrentMaterial->Width = c.roll;
    EXPECT_FALSE(Lay().Done) << c.ky;
    ASSERT_EQ(prompter_.Messages().size(), 1u) << c.ky;
    EXPECT_EQ(prompter_.Messages()[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(prompter_.Messages()[0].icon, PromptIcon::Warning);
    EXPECT_EQ(LayoutText(doc_), kRectangleNotLaid) << c.ky;
    EXPECT_FALSE(doc_.Cutting.IsRaskroyDone) << c.ky;
  }
}

TEST_F(CuttingTest, StripWidthNoWiderThanTheNarrowestPieceKeptIsRefused) {
  SetRoom(kRectangle);
  SetTexture(300, "0");
  ASSERT_TRUE(Lay().Done);
  params_.MinWidthPol = 3;
  const struct {
    double roll;
    bool laid;
  } cases[] = {{0.05, false}, {3, false}, {3.01, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll);
    prompter_.ClearRecords();
    doc_.CurrentMaterial->Width = c.roll;
    EXPECT_EQ(Lay().Done, c.laid);
    if (c.laid) continue;
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].text, "Выбранная фактура: Satin\nШирина полотна: " + FloatToStr(c.roll) + " см");
    EXPECT_EQ(LayoutText(doc_), kRectangleNotLaid);
  }
}

TEST_F(CuttingTest, MissingSideGivesTheLayoutOfSideAB) {
  SetRoom(kRectangle, {{{100, 100}, {100, 200}, {200, 200}, {200, 100}}});
  doc_.PlacementType = 3;
  ASSERT_TRUE(Lay().Done);
  const std::string ab = LayoutText(doc_);

  doc_.LineRaskroy = "CD";  // another layout first, to be replaced
  doc_.PlacementType = 1;
  ASSERT_TRUE(Lay().Done);
  ASSERT_NE(LayoutText(doc_), ab);
  doc_.PlacementType = 3;
  doc_.LineRaskroy = "XY";
  WatchingPrompter prompter(doc_);
  const CalcRaskroyOutcome outcome = Lay(prompter);
  EXPECT_FALSE(outcome.Done);
  EXPECT_TRUE(outcome.SideReplaced);
  EXPECT_EQ(doc_.LineRaskroy, "AB");
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(
      prompter.Messages()[0].text,
      QStringLiteral("Сторона с углом X отсутствует!\nЗначение XY в поле \"Относительно отрезка\" заменено на AB."));
  EXPECT_EQ(prompter.Messages()[0].caption, QStringLiteral("Внимание"));
  // The message comes once the layout is complete, so a view repainted meanwhile
  // draws the finished layout of side AB.
  EXPECT_EQ(prompter.builtDuringMessages, std::vector<bool>{true});
  EXPECT_TRUE(doc_.IsBuilt);
  EXPECT_EQ(LayoutText(doc_), ab);
}

TEST_F(CuttingTest, MissingSideABTooLeavesAnEmptyLayout) {
  SetRoom(kRectangle);
  ASSERT_TRUE(Lay().Done);
  // The corners renamed so that neither the side nor A exists.
  for (CPoint* p : *doc_.DopFormsContour) p->Name = "P" + p->Name;
  doc_.LineRaskroy = "CD";
  const CalcRaskroyOutcome outcome = Lay();
  EXPECT_FALSE(outcome.Done);
  EXPECT_TRUE(outcome.SideReplaced);
  EXPECT_EQ(doc_.LineRaskroy, "AB");
  ASSERT_EQ(prompter_.Messages().size(), 2u);
  EXPECT_TRUE(prompter_.Messages()[1].text.startsWith(QStringLiteral("Сторона с углом A отсутствует!")));
  // No list of the earlier layout survives; the contour is the unturned copy.
  EXPECT_FALSE(doc_.Cutting.IsRaskroyDone);
  EXPECT_EQ(doc_.RaskroyContour->GetCount(), 0);
  EXPECT_EQ(doc_.RaskroyPoints->GetCount(), 0);
  EXPECT_EQ(doc_.ShovLines->GetCount(), 0);
  EXPECT_EQ(doc_.Cutting.Polotna->GetCount(), 0);
  EXPECT_EQ(doc_.Cutting.PolotnoSheets->GetCount(), 0);
  EXPECT_EQ(doc_.Cutting.PolotnoPoints->GetCount(), 0);
  EXPECT_EQ(doc_.Cutting.PolotnoPieces->GetCount(), 0);
  EXPECT_EQ(CornersOf(*doc_.ResultContour), kRectangle);
}

TEST_F(CuttingTest, StripFramesSkippedForTheUnifiedSheetOnThePrintPage) {
  SetRoom(kRectangle);
  params_.SheetUnified = true;
  params_.ActivePage = 5;
  params_.PrintProizvRotate = false;
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(Flatten(*doc_.Cutting.Polotna), Flatten(*doc_.Cutting.PolotnoSheets));
  params_.ActivePage = 4;  // the art page makes the frames all the same
  ASSERT_TRUE(Lay().Done);
  EXPECT_NE(Flatten(*doc_.Cutting.Polotna), Flatten(*doc_.Cutting.PolotnoSheets));
}

class BottomStripTest : public CuttingTest {
 protected:
  // Lays the rectangle with the bottom strip as it is, keeps its strips, then lays it
  // with the strip turned: the layout-frame copy and the labels stay where they were.
  void LayUnturnedThenTurned() {
    SetRoom(kRectangle);
    params_.PrintProizvRotate = false;
    ASSERT_TRUE(Lay().Done);
    unturned_ = std::make_unique<CFloatPointArrayArray>(doc_.Cutting.Polotna.get());
    const std::string sheets = Flatten(*doc_.Cutting.PolotnoSheets);
    const std::string labels = Flatten(*doc_.Cutting.PolotnoPieces);
    params_.PrintProizvRotate = true;
    ASSERT_TRUE(Lay().Done);
    EXPECT_EQ(Flatten(*doc_.Cutting.PolotnoSheets), sheets);
    EXPECT_EQ(Flatten(*doc_.Cutting.PolotnoPieces), labels);
  }
  std::unique_ptr<CFloatPointArrayArray> unturned_;
};

TEST_F(BottomStripTest, TurnedAlsoWhenTheStripFramesAreSkipped) {
  params_.SheetUnified = true;
  params_.ActivePage = 5;
  LayUnturnedThenTurned();
  // Still in the layout frame: the bottom strip lies turned about its origin.
  ASSERT_EQ(doc_.Cutting.Polotna->GetCount(), 2);
  EXPECT_EQ(Flatten(*(*doc_.Cutting.Polotna)[0]), Flatten(*(*unturned_)[0]));
  const CFloatPointArray& turned = *(*doc_.Cutting.Polotna)[1];
  const CFloatPointArray& plain = *(*unturned_)[1];
  ASSERT_EQ(turned.GetCount(), plain.GetCount());
  for (int i = 0; i < turned.GetCount(); ++i) {
    EXPECT_EQ(turned[i]->Name, plain[i]->Name);
    EXPECT_NEAR(turned[i]->X, -plain[i]->X, 1e-9) << plain[i]->Name;
    EXPECT_NEAR(turned[i]->Y, -plain[i]->Y, 1e-9) << plain[i]->Name;
  }
}

TEST_F(CuttingTest, ByStripsSheetTurnsTheCheckedStrips) {
  SetRoom(kRectangle);
  params_.PrintProizvRotate = false;
  params_.ActivePage = 5;
  params_.SheetByStrips = true;
  ASSERT_TRUE(Lay().Done);
  const CFloatPointArrayArray plain(doc_.Cutting.Polotna.get());
  params_.RotateStrips = {true, false};
  ASSERT_TRUE(Lay().Done);
  EXPECT_NE(Flatten(*(*doc_.Cutting.Polotna)[0]), Flatten(*plain[0]));
  EXPECT_EQ(Flatten(*(*doc_.Cutting.Polotna)[1]), Flatten(*plain[1]));
  // Listed bottom up, item 0 is the first strip of the list: the bottom one.
  params_.TypeNamePolotna = 1;
  ASSERT_TRUE(Lay().Done);
  EXPECT_NE(Flatten(*(*doc_.Cutting.Polotna)[0]), Flatten(*plain[1]));
  EXPECT_EQ(Flatten(*(*doc_.Cutting.Polotna)[1]), Flatten(*plain[0]));
}

}  // namespace
}  // namespace quodrel::test
