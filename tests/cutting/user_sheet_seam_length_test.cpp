// The seams of the user film sheets on the rectangle 400 × 300: the seams between
// each piece's strips, only where they run inside the piece, and the lines where
// the pieces of two sheets meet, each once, all at the film size of the pieces.

#include <gtest/gtest.h>

#include "cutting/cutting_results.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "cutting_fixture.h"
#include "settings/materials.h"

namespace quodrel::test {
namespace {

struct SheetDesign {
  std::unique_ptr<CPointArray> DopFormsContour;
  std::unique_ptr<CPointArray> Points;  // none: the sheets turn with the ceiling's first side
  std::unique_ptr<COptionPointArray> InnerContours = std::make_unique<COptionPointArray>();
  std::unique_ptr<CLampArrayArray> LampGroups = std::make_unique<CLampArrayArray>();
  std::unique_ptr<CMaterial> CurrentMaterial = std::make_unique<CMaterial>();
  std::unique_ptr<CColorFactura> CurrentColor = std::make_unique<CColorFactura>();
  bool Inverted = false;
  std::unique_ptr<CUserPolotnoArray> UserPolotna;
  std::unique_ptr<CPointArray> ResultContour;
  std::unique_ptr<CPointArray> RaskroyContour;
  std::unique_ptr<CFloatPointArrayArray> UserPolotnoOutlines;
  CuttingResults Cutting;
};

struct SheetOf {
  Ring Polygon;
  double Roll = 500;
  double Koef = 0;
};

// A 100 × 100 cut-out on the lines y = 200 and x = 200.
const Ring kHole = {{150, 150}, {150, 250}, {250, 250}, {250, 150}};
const Ring kLeftHalf = {{-10, -10}, {-10, 310}, {200, 310}, {200, -10}};
// A narrow cut-out whose tip reaches 0.06 past the line x = 200: the piece left of
// the line holds a sliver of it, from the points where its sides cross the line
// 0.017 apart down along its side.
const Ring kTip = {{200.06, 150}, {130, 60}, {130, 40}};

TEST(UserSheetSeamLength, SeamsInsideThePiecesAndLinesWhereSheetsMeet) {
  const struct {
    const char* Name;
    std::vector<Ring> Holes;
    std::vector<SheetOf> Sheets;  // drawn by the user; the remainder takes the rest
    double Roll, KoefX, KoefY;    // the remainder's
    double Length;
    int Seams;  // the seams drawn
  } cases[] = {
      // The remainder's strips, 100 wide, run along its first side DA: seams at
      // y = 100 and 200 (the line on wall DA is no seam).
      {"two seams", {}, {}, 100, 0, 0, 800, 2},
      // The seam at y = 200 runs 100 cm across the cut-out: two seams of 150.
      {"a seam across a cut-out", {kHole}, {}, 100, 0, 0, 700, 3},
      // Along the strips the film is 400 / 1.07 long, also once the room is turned
      // and its strips run along Y.
      {"film stretched along the strips", {}, {}, 100, 0.07, 0, 747.66, 2},
      // Each piece in one strip: no seams but the line x = 200 where the sheets meet,
      // once.
      {"two sheets", {}, {{kLeftHalf}}, 500, 0, 0, 300, 0},
      {"a sheet along three walls", {}, {{{{0, 0}, {0, 300}, {200, 300}, {200, 0}}}}, 500, 0, 0, 300, 0},
      {"two sheets meeting across a cut-out", {kHole}, {{kLeftHalf}}, 500, 0, 0, 200, 0},
      // The line less the 0.017 the cut-out takes of it; the piece's edge that runs
      // from the line into the cut-out, beside the sliver, meets nothing.
      {"two sheets meeting at the tip of a cut-out", {kTip}, {{kLeftHalf}}, 500, 0, 0, 299.98, 0},
      // The line is 300 / 1.07 long in the sheet's film and 300 in the remainder's:
      // half of each.
      {"films of two stretches", {}, {{kLeftHalf, 500, 0.07}}, 500, 0, 0, 290.19, 0},
  };
  for (const auto& c : cases) {
    SheetDesign d;
    d.DopFormsContour = MakeContour(kRectangle, c.Holes);
    d.CurrentMaterial->Name = QStringLiteral("Rest");
    d.CurrentMaterial->Width = c.Roll;
    d.CurrentMaterial->KoefX = c.KoefX;
    d.CurrentMaterial->KoefY = c.KoefY;
    const UserSheetSource source = UserSheetSourceOf(d, 0, 0);
    UserSheetTarget target = UserSheetTargetOf(d);
    ASSERT_TRUE(CalcRaskroyUserSheets(source, target, false)) << c.Name;
    CUserPolotnoArray& sheets = *d.UserPolotna;
    if (!c.Sheets.empty()) {
      sheets.DeleteSheet(sheets.GetCount() - 1);
      for (const SheetOf& drawn : c.Sheets) {
        const std::unique_ptr<CPointArray> polygon = MakeContour(drawn.Polygon);
        auto sheet = std::make_unique<CUserPolotno>(*polygon);
        sheet->Outline = sheets.OutlineOf(*polygon);
        CVectorShov& model = *sheet->Shovs->Template;
        model.Width = drawn.Roll;
        model.KoefX = model.KoefY = drawn.Koef;
        ASSERT_TRUE(sheets.AddSheet(std::move(sheet))) << c.Name;
      }
      ASSERT_TRUE(AddRemainderSheet(source, sheets, *d.ResultContour, nullptr)) << c.Name;
      // Each piece in one strip centred on it, whichever its first side.
      for (CUserPolotno* sheet : sheets)
        for (CVectorShov* record : *sheet->Shovs) record->TypeRaskroy = 4;
      ASSERT_TRUE(CalcRaskroyUserSheets(source, target, false)) << c.Name;
    }
    EXPECT_NEAR(d.Cutting.ShovLength, c.Length, 0.005) << c.Name;

    // The seams drawn run inside the room, none into the cut-out.
    ASSERT_EQ(d.UserPolotnoOutlines->GetCount(), c.Seams) << c.Name;
    for (const CFloatPointArray* seam : *d.UserPolotnoOutlines)
      for (int i = 0; i + 1 < seam->GetCount(); ++i) {
        const double x = ((*seam)[i]->X + (*seam)[i + 1]->X) / 2;
        const double y = ((*seam)[i]->Y + (*seam)[i + 1]->Y) / 2;
        EXPECT_TRUE(x > 0.01 && x < 399.99 && y > 0.01 && y < 299.99) << c.Name << ": " << x << "," << y;
        if (!c.Holes.empty()) EXPECT_FALSE(x > 150 && x < 250 && y > 150 && y < 250) << c.Name << ": " << x << "," << y;
      }

    // The drawing turned by 90 degrees: the remainder's pieces keep their sides
    // (named after the room's corners) and their strips.
    if (!c.Sheets.empty()) continue;
    d.DopFormsContour->Rotate(90, false);
    ASSERT_TRUE(CalcRaskroyUserSheets(source, target, true)) << c.Name;
    EXPECT_NEAR(d.Cutting.ShovLength, c.Length, 0.005) << c.Name << " turned";
    EXPECT_EQ(d.UserPolotnoOutlines->GetCount(), c.Seams) << c.Name << " turned";
  }
}

}  // namespace
}  // namespace quodrel::test
