// The details the manufacturer's sheets share: the seam-direction text, the areas
// per texture, the perimeters and corners, the art list and the film-size copies.
#include <gtest/gtest.h>

#include "art/image_edit.h"
#include "production/art_list.h"
#include "production/ceiling_counts.h"
#include "production/film_size.h"
#include "production/seam_direction.h"
#include "production/sheet_frame.h"
#include "production/texture_areas.h"
#include "production_fixture.h"
#include "shapes/figure.h"

namespace quodrel::test {
namespace {

class SheetDetails : public ::testing::Test, public ProductionFixture {};

// The placement captions in button order: placement 1 prints the first caption, 2 the second and 4
// the fourth. Placement 0 prints none, which is why that case's line ends in ", ".
const std::array<QString, 6> kCaptions = {"Полотна параллельны отрезку", "Полотна перпендикулярны отрезку",
                                          "Полотно по центру отрезка",   "Шов по центру отрезка",
                                          "Полотно по центру помещения", "Шов по центру помещения"};

// The expected frame is cut from page edges: R is 793 − 37 = 756 and B is 1122 − 37 = 1085. With
// offsets 5 and 7, R becomes 756 − 2·5 = 746 and B becomes 1085 − 2·7 = 1071, while L stays 37.
TEST_F(SheetDetails, TheFrameAtThePreviewsResolution) {
  RecordingCanvas canvas;
  const ProductionFrame f = ProductionFrameOf(canvas, 0, 0);
  EXPECT_EQ(f.PageWidth, 793);
  EXPECT_EQ(f.PageHeight, 1122);
  EXPECT_EQ(f.L, 37);
  EXPECT_EQ(f.T, 37);
  EXPECT_EQ(f.ValueColumn, 171);
  EXPECT_EQ(f.AreaColumn, 275);
  EXPECT_EQ(f.R, 756);
  EXPECT_EQ(f.B, 1085);
  EXPECT_EQ(f.WrapLimit(), 497);
  // A printer's unprintable offsets move the right and bottom edges in twice.
  const ProductionFrame printer = ProductionFrameOf(canvas, 5, 7);
  EXPECT_EQ(printer.R, 746);
  EXPECT_EQ(printer.B, 1071);
  EXPECT_EQ(printer.L, 37);
}

TEST_F(SheetDetails, SeamDirectionLinesAndTheCentringNote) {
  // lineVector picks the words for the shift: 0 says Вверх/Вниз, and 1 says Влево/Вправо for the
  // same up and down texts. centred is expected true when any offset text is non-zero or the
  // placement is 4, and false otherwise.
  struct Case {
    const char* p1;
    const char* p2;
    const char* up;
    const char* down;
    int placement;
    int lineVector;
    QStringList lines;
    bool centred;
  } cases[] = {
      // Both point offsets and a shift up: the shift starts a second line.
      {"10",
       "20",
       "5",
       "0",
       1,
       0,
       {"Отрезок AB, Отступ от точки A=10 см, Отступ от точки B=20 см",
        "Отступ от отрезка 5 см Вверх, Полотна параллельны отрезку"},
       true},
      // One point offset and a shift: the placement stands alone.
      {"10",
       "0",
       "5",
       "0",
       1,
       0,
       {"Отрезок AB, Отступ от точки A=10 см, Отступ от отрезка 5 см Вверх", "Полотна параллельны отрезку"},
       true},
      {"0", "0", "0", "0", 1, 0, {"Отрезок AB, Полотна параллельны отрезку"}, false},
      // "0.0" is no offset; the texts are printed as typed.
      {"0.0", "0.00", "0.0", "0", 2, 0, {"Отрезок AB, Полотна перпендикулярны отрезку"}, false},
      {"0", "7.50", "0", "0", 1, 0, {"Отрезок AB, Отступ от точки B=7.50 см, Полотна параллельны отрезку"}, true},
      // Seams along Y say left and right.
      {"0", "0", "5", "0", 1, 1, {"Отрезок AB, Отступ от отрезка 5 см Влево, Полотна параллельны отрезку"}, true},
      {"0", "0", "0", "2.5", 1, 1, {"Отрезок AB, Отступ от отрезка 2.5 см Вправо, Полотна параллельны отрезку"}, true},
      {"0", "0", "0", "2.5", 1, 0, {"Отрезок AB, Отступ от отрезка 2.5 см Вниз, Полотна параллельны отрезку"}, true},
      // A centred placement is noted; no placement button down ends with ", ".
      {"0", "0", "0", "0", 4, 0, {"Отрезок AB, Шов по центру отрезка"}, true},
      {"0", "0", "0", "0", 0, 0, {"Отрезок AB, "}, false},
  };
  for (const Case& c : cases) {
    LayoutChoices choices;
    choices.OtstupP1Text = c.p1;
    choices.OtstupP2Text = c.p2;
    choices.OtstupUpText = c.up;
    choices.OtstupDownText = c.down;
    choices.PlacementType = c.placement;
    // The offset texts go in as strings, so the expected lines check both the zero test ("0.0"
    // counts as none) and that non-zero texts such as "7.50" are copied unchanged.
    const SeamDirectionText text = SeamDirectionOf(choices, c.lineVector, texts, kCaptions);
    EXPECT_EQ(text.Lines, c.lines) << c.p1 << " " << c.p2 << " " << c.up << " " << c.down;
    EXPECT_EQ(text.Centred, c.centred) << c.lines.join('|').toStdString();
  }
}

// Strips of several textures, filled by hand: 1 m² of waste is free, half of the
// rest is paid.
TEST_F(SheetDetails, AreasPerTexture) {
  // Each entry's index is its position in the list and its value is the texture, with −1 as the
  // base texture; the three areas are in cm².
  const auto entry = [](CIndexMultiFactureArray& list, int value, double room, double film, double cut) {
    auto* e = new CIndexMultiFacture(list.GetCount(), value);
    e->RoomArea = room;
    e->RollArea = film;
    e->PieceArea = cut;
    list.Add(e);
  };
  CIndexMultiFactureArray strips;
  entry(strips, 0, 30000, 40000, 35000);  // texture 0, waste 5000 ...
  entry(strips, -1, 20000, 25000, 24000);
  entry(strips, 0, 20000, 30000, 25000);  // ... + 5000: exactly the free 10000 cm²
  entry(strips, 1, 50000, 70000, 59999);  // 1 cm² beyond it
  // Sums come out in the order each texture value first appears in the strips (0, −1, 1), not
  // sorted by value. Texture 0's two room areas add to 30000 + 20000 = 50000.
  const std::vector<TextureSums> sums = SumTextureAreas(strips, 1.0, 50);
  ASSERT_EQ(sums.size(), 3u);
  EXPECT_EQ(sums[0].Value, 0);
  EXPECT_EQ(sums[0].Room, 50000);
  EXPECT_EQ(sums[0].Pay, 50000);
  EXPECT_EQ(sums[1].Value, -1);
  EXPECT_EQ(sums[2].Value, 1);
  EXPECT_DOUBLE_EQ(sums[2].Pay, 50000.5);
  EXPECT_EQ(strips.GetCount(), 4);  // read, not changed

  // The first area is shown in brackets after the second, and only when the flag is set and the
  // two differ. Here 51000 cm² shows as 5.1 and 50000 as 5.
  EXPECT_EQ(TextureAreaText(50000, 51000, true, texts), "5.1 (5) кв. м");
  EXPECT_EQ(TextureAreaText(50000, 51000, false, texts), "5.1 кв. м");
  EXPECT_EQ(TextureAreaText(50000, 50000, true, texts), "5 кв. м");

  CMultiFacturaArray textures;
  auto red = std::make_unique<CMultiFactura>();
  red->Material->Name = "MSD";
  red->Material->Width = 320;
  red->Color->Name = "Красный";
  textures.Add(std::move(red));
  auto plain = std::make_unique<CMultiFactura>();
  plain->Material->Name = "Pongs";
  plain->Material->Width = 250;
  textures.Add(std::move(plain));
  // A texture's value indexes this list, so 0 is the red MSD film and 1 is Pongs, which has no
  // colour name to print. The red line has no brackets because its pay equals its room area. Pongs
  // pays 50000.5 against a room area of 50000, so both figures show, and both round to 5. The base
  // line comes last, from texture −1's 20000 cm².
  EXPECT_EQ(
      TextureAreaLines(sums, &textures, true, texts),
      (QStringList{"Фактура: Красный, MSD, Ширина полотна=320, Площадь: 5 кв. м",
                   "Фактура: Pongs, Ширина полотна=250, Площадь: 5 (5) кв. м", "Площадь базовой фактуры: 2 кв. м"}));
  // Every strip in the base texture: the base line only.
  CIndexMultiFactureArray base;
  entry(base, -1, 20000, 25000, 24000);
  EXPECT_EQ(TextureAreaLines(SumTextureAreas(base, 1.0, 50), &textures, true, texts),
            QStringList{"Площадь базовой фактуры: 2 кв. м"});
}

TEST_F(SheetDetails, CornersAndPerimeters) {
  // The rectangle has a square cut-out whose third corner lies at X 140; its contour and the
  // cut-out give 4 + 4 corners.
  PrintRoom room(400, 300, true, 100, 100);
  doc.ResultContour = std::make_unique<CPointArray>(&room.Contour);
  doc.Points = std::make_unique<CPointArray>(&room.Contour);
  EXPECT_EQ(ProductionCornerCount(doc), 8);  // 4 and the hole's 4
  auto arc = std::make_unique<CFigure>();
  arc->Type = tfArc;
  arc->CountPoint = 12;
  doc.DopForms->Add(std::move(arc));
  EXPECT_EQ(ProductionCornerCount(doc), 8);  // an arc no longer on the contour takes nothing
  // ArcPointCount is subtracted from the corner count: 8 − 10 would be −2, and the count stops at
  // 0.
  doc.ArcPointCount = 10;
  EXPECT_EQ(ProductionCornerCount(doc), 0);  // 10 fewer, never below 0
  // Sixteen added points make 24 − 10 = 14. CurvePointCount 3 then gives 11, and the ellipse's 5
  // points bring it to 6. The arc figure's 12 points never came off.
  for (int i = 0; i < 16; ++i) doc.ResultContour->AddPoint("X", 500 + i, 0);
  EXPECT_EQ(ProductionCornerCount(doc), 14);
  doc.CurvePointCount = 3;
  EXPECT_EQ(ProductionCornerCount(doc), 11);
  auto ellipse = std::make_unique<CFigure>();
  ellipse->Type = tfEllipse;
  ellipse->CountPoint = 5;
  doc.DopForms->Add(std::move(ellipse));
  EXPECT_EQ(ProductionCornerCount(doc), 6);
  doc.ExtraCurvePerimeter = 100;  // a base figure: its corners do not count
  EXPECT_EQ(ProductionCornerCount(doc), 2);

  doc.ResultContour = std::make_unique<CPointArray>(&room.Contour);
  doc.ExtraCurvePerimeter = 0;
  using Lines = std::vector<std::pair<QString, QString>>;
  // The perimeters are in cm and printed in metres: 2·(400 + 300) = 1400 cm is 14 m, and the
  // cut-out's 160 cm is 1.6 m.
  EXPECT_EQ(PerimeterLines(doc, texts), (Lines{{"Периметр помещения:", "14 м"}, {"Периметр вырезов:", "1.6 м"}}));
  // With a curved cut-out perimeter set, the 160 cm of cut-outs splits into 100 cm straight and 60
  // cm curved. The curve perimeter 125 cm appears as its own line, 1.25 m.
  doc.CutoutCurvePerimeter = 60;
  doc.CurvePerimeter = 125;
  EXPECT_EQ(PerimeterLines(doc, texts), (Lines{{"Периметр помещения:", "14 м"},
                                               {"Периметр прямолинейных вырезов:", "1 м"},
                                               {"Периметр криволинейных вырезов:", "0.6 м"},
                                               {"Периметр вырезов:", "1.6 м"},
                                               {"Периметр кривых:", "1.25 м"}}));
}

TEST_F(SheetDetails, TheArtList) {
  CImageArray images;
  const auto add = [&](const char* name, double w, double h, double angle, const char* s1, double o1, const char* s2,
                       double o2) {
    auto image = std::make_unique<CImageEdit>();
    image->FileName = name;
    image->Width = w;
    image->Height = h;
    image->Angle = angle;
    image->AnchorSide1 = s1;
    image->Offset1 = o1;
    image->AnchorSide2 = s2;
    image->Offset2 = o2;
    images.Add(std::move(image));
  };
  add("sky", 120.125, 80, 0, "", 0, "", 0);
  add("sea", 100, 50.5, 12.345, "AB", 12.25, "", 0);
  add("sun", 10, 10, 0, "", 0, "BC", 7.35);
  add("moon", 10, 10, -90, "AB", 0, "BC", 0);
  // In the expected texts, sizes and angle keep up to two decimals and offsets one. The angle part
  // appears only when the angle is non-zero. An anchor part appears for a named side with a
  // non-zero offset. The texts are compared exactly, trailing characters included.
  EXPECT_EQ(ArtListTexts(images, ", Угол поворота="),
            (QStringList{"sky (W=120.12; H=80)", "sea (W=100; H=50.5), Угол поворота=12.34, AB=12.2  ",
                         "sun (W=10; H=10), BC=7.4", "moon (W=10; H=10), Угол поворота=-90, "}));
}

TEST_F(SheetDetails, FilmSizeCopiesLeaveTheDocumentAtRoomSize) {
  PrintRoom room(400, 300, true, 100, 100);
  doc.ResultContour = std::make_unique<CPointArray>(&room.Contour);
  doc.Cutting.ShrinkKoefX = 0.07;
  doc.Cutting.ShrinkKoefY = 0.05;
  doc.Rulers->Add(std::make_unique<CRuler>(0, 0, 107, 0));
  // With mode 0 each coordinate is divided by one plus its shrink: corner 2 at X 400 becomes
  // 400/1.07 ≈ 373.8, and the ruler's 107 becomes 100.
  const FilmSizeCopies film = FilmSizeCopiesOf(doc, 0);
  ASSERT_TRUE(film.Contour);
  EXPECT_DOUBLE_EQ(film.Contour->GetItem(2)->X, 400 / 1.07);
  EXPECT_DOUBLE_EQ(film.Contour->GetItem(2)->Y, 300 / 1.05);
  EXPECT_DOUBLE_EQ(film.Contour->InnerContours->GetItem(0)->GetItem(2)->X, 140 / 1.07);
  EXPECT_NEAR(film.Rulers->GetItem(0)->CurX2, 100, 1e-9);
  // The copies are separate from the document, whose contour, cut-out and ruler keep their
  // room-size values.
  EXPECT_EQ(doc.ResultContour->GetItem(2)->X, 400);
  EXPECT_EQ(doc.ResultContour->InnerContours->GetItem(0)->GetItem(2)->X, 140);
  EXPECT_EQ(doc.Rulers->GetItem(0)->CurX2, 107);
  EXPECT_FALSE(film.ShovLines);  // the document has none
  // Mode 1 multiplies by one minus the shrink instead, so 400 becomes 372.
  const FilmSizeCopies times = FilmSizeCopiesOf(doc, 1);
  EXPECT_DOUBLE_EQ(times.Contour->GetItem(2)->X, 400 * 0.93);
}

}  // namespace
}  // namespace quodrel::test
