// A design in user film sheets turned by 90 degrees through the editor's commands:
// each piece keeps the strip-laying record the user gave it (its side the same two
// corners under their new names), so that its strips and the area to pay stay as
// they were; saved and reopened, the sheets come back as they were shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cutting_fixture.h"
#include "editor_fixture.h"
#include "cutting/cutting_results.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "files/project_file.h"
#include "geometry/shared_functions.h"
#include "model/layout_commands.h"
#include "model/measure_commands.h"
#include "model/shape_commands.h"
#include "model/user_sheet_commands.h"
#include "project_samples.h"
#include "turn_keeps_layout.h"

namespace quodrel::test {
namespace {

constexpr int kPage = 3;  // the area-calculation page

Ring Rectangle(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}; }

// A sheet drawn over the room, of a texture of that roll and stretch.
struct DrawnSheet {
  Ring Polygon;
  double Roll = 0;
  double Koef = 0;
};

// A piece given its record through the ribbon: the piece of the sheet (-1: the
// remainder) at that place in its list, or (Piece -1) the one of about that area
// (0: any) that has both corners of the side.
struct PieceChoice {
  int Sheet = -1;
  int Piece = -1;
  std::string Side;
  int Button = 1;  // placement type 1 to 6
  double Area = 0;
  double ShiftUp = 0;
  double OffsetP1 = 0;
};

// A level or a moved wall added on the two-corner page of the shape panel: from
// the first corner at offset 0 to the second at the offset.
struct WallShape {
  ShapeTool Tool;
  const char* From;
  const char* To;
  const char* Offset;
  bool VariantsShown = false;
  int Variant = 0;
};

struct TurnDesign {
  const char* Name;
  Ring Room;
  std::vector<WallShape> Shapes;
  double Roll;  // the document's texture, of the remainder
  double Koef;
  const char* KoefX;  // the document's stretch
  const char* KoefY;
  int Formula;  // TypeCalcUsadca
  std::vector<DrawnSheet> Sheets;
  std::vector<PieceChoice> Choices;
  double PayArea;  // m², before and after the turn and once reopened
};

class UserSheetTurnTest : public ::testing::Test, public EditorFixture {
 protected:
  int Texture(double roll, double koef) {
    for (int i = 0; i < state.Materials.GetCount(); ++i)
      if (state.Materials[i]->Width == roll && state.Materials[i]->KoefY == koef) return i;
    auto* m = new CMaterial;
    m->ID = QString::number(state.Materials.GetCount() + 100);
    m->Name = QStringLiteral("Roll ") + QString::number(roll);
    m->Width = roll;
    m->KoefX = m->KoefY = koef;
    state.Materials.Add(m);
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
    return state.Materials.GetCount() - 1;
  }

  UserSheetContext Sheets() { return {editor, state, prompter, texts, panel}; }

  void Draw(const TurnDesign& d) {
    program.TypeCalcUsadca = d.Formula;
    program.IgnorPolMinWidth = true;
    const int k = Texture(d.Roll, d.Koef);
    editor.Run([&](EditScope& s) {
      CeilingDocument& doc = s.Doc;
      doc.Points = MakeContour(d.Room);
      doc.PointCount = static_cast<int>(d.Room.size());
      doc.IsBuilt = true;
      doc.CurrentMaterial = std::make_unique<CMaterial>(*state.Materials[k]);
      doc.CurrentColor = std::make_unique<CColorFactura>();
      doc.KoefRasXText = QString::fromLatin1(d.KoefX);
      doc.KoefRasYText = QString::fromLatin1(d.KoefY);
      doc.KoefRasX = TextToFloat(doc.KoefRasXText);
      doc.KoefRasY = TextToFloat(doc.KoefRasYText);
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
    });
    for (const WallShape& shape : d.Shapes) {
      ShapePanelValues values;
      values.Tool = shape.Tool;
      values.P1 = QString::fromLatin1(shape.From);
      values.P2 = QString::fromLatin1(shape.To);
      values.EL1 = QStringLiteral("0");
      values.EL2 = QString::fromLatin1(shape.Offset);
      values.VariantBoxVisible = shape.VariantsShown;
      values.Variant = shape.Variant;
      ASSERT_TRUE(AddFigure(editor, values).Done) << shape.From << shape.To;
    }
    auto c = Sheets();
    SwitchOnUserSeams(c);
    for (const DrawnSheet& sheet : d.Sheets) {
      for (const auto& [x, y] : sheet.Polygon) doc.UserPolotnoPoints->AddAutoNamedXY(x, y, false);
      state.CBFacturaUserPol.Select(Texture(sheet.Roll, sheet.Koef));
      AddUserSheet(c);
    }
    for (const PieceChoice& choice : d.Choices) Choose(choice);
    MakeLayout(editor, kPage);
  }

  void Choose(const PieceChoice& choice) {
    std::string first, second;
    SplitLineName(choice.Side, first, second);
    const int i = choice.Sheet < 0 ? doc.UserPolotna->GetCount() - 1 : choice.Sheet;
    const CUserPolotno& s = *(*doc.UserPolotna)[i];
    for (int j = 0; j < s.Pieces->GetCount(); ++j) {
      const CFloatPointArray& piece = *(*s.Pieces)[j];
      if (choice.Piece >= 0 && j != choice.Piece) continue;
      if (choice.Area > 0 && std::fabs(piece.Area(true) - choice.Area) > 1) continue;
      bool hasFirst = false, hasSecond = false;
      for (const CFloatPoint* p : piece) hasFirst |= p->Name == first, hasSecond |= p->Name == second;
      if (!hasFirst || !hasSecond) continue;
      panel.Node = UserSheetNode{i, j};
      ChangeSelectedShov(editor, panel, kPage, [&](LayoutChoices& d, CVectorShov* record) {
        SetReferenceSide(d, choice.Side, record);
        SetPlacementType(d, choice.Button, record);
        if (choice.ShiftUp > 0) SetSeamShift(d, true, QString::number(choice.ShiftUp), record);
        if (choice.OffsetP1 > 0) SetPointOffset(d, 1, QString::number(choice.OffsetP1), record);
      });
      return;
    }
    ADD_FAILURE() << "no piece has the side " << choice.Side;
  }

  // The records of the pieces in their order, with the places of their sides.
  static std::string RecordsInOrder(const CeilingDocument& d) {
    std::string text;
    for (const CUserPolotno* sheet : *d.UserPolotna) {
      for (int j = 0; j < sheet->Pieces->GetCount(); ++j) {
        const CFloatPointArray& piece = *(*sheet->Pieces)[j];
        const CVectorShov& record = *(*sheet->Shovs)[j];
        text += std::to_string(std::lround(piece.Area(true))) + " " + record.LineRaskroy + " " +
                std::to_string(record.TypeRaskroy + 1) + "; ";
      }
      text += "| ";
    }
    return text;
  }

  FacturaState state;
  UserSheetPanel panel;
  SampleCatalogue catalogue;
};

const TurnDesign kDesigns[] = {
    // Four sheets over a room of 14 corners, each piece given its side and
    // placement through the ribbon. Turned, the pieces came in another order while
    // the records stayed at their places, renamed to other sides: the area to pay
    // went from 10.32 to 16.14 m².
    {"records moved onto other pieces",
     {{0, 0},
      {24.6, -53.1},
      {-13.8, -77.5},
      {-55.1, -124.6},
      {-105, -89.8},
      {-123.8, -56.4},
      {-157.2, -31.6},
      {-169.7, 6.7},
      {-173.5, 53.7},
      {-152, 99.5},
      {-102.8, 96.8},
      {-63.2, 77},
      {-7.9, 90},
      {-3.6, 32.9}},
     {},
     437,
     0,
     "0",
     "0",
     0,
     {{Rectangle(-170, -100, 40, -70), 252, 0},
      {Rectangle(-120, -90, -100, 100), 409, 0},
      {Rectangle(-150, 0, -40, 120), 252, 0},
      {{{-170, -30}, {-65, 90}, {40, -30}}, 252, 0}},
     {{0, -1, "QR", 5},
      {1, -1, "ST", 4},
      {2, -1, "XY", 1, 5022},
      {2, -1, "B1V", 1, 2957},
      {3, -1, "AD1", 3, 4736},
      {3, -1, "I1J1", 1, 1044},
      {-1, -1, "NC1", 5},
      {-1, -1, "B1A1", 4},
      {-1, -1, "GH1", 3},
      {-1, -1, "RT", 6},
      {-1, -1, "PO", 3}},
     10.32},
    // Found by the random whole flow: turned, the cleaning of the sheets'
    // differences took another sliver off the third sheet, whose piece of 58 cm²
    // then had no like before the turn.
    {"a sliver cleaned off another way once turned",
     {{55.25, -25.64}, {322.78, 144.85}, {408.88, 9.74}, {309.89, -53.35}, {363.19, -136.99}, {194.65, -244.39}},
     {},
     362,
     0.05,
     "0.08",
     "0.07",
     1,
     {{{{243.2, 11.2}, {172.8, -194.5}, {102.4, 11.2}}, 362, 0.05},
      {Rectangle(326.2, -238.3, 26, -110.5), 270, 0.06},
      {Rectangle(334.3, -274, 128.6, -103), 320, 0.07}},
     {{0, 0, "JG", 1, 0, 0, 107.9},
      {1, 0, "QK", 1, 0, 277.8},
      {2, 0, "OR", 1},
      {2, 1, "TK", 1},
      {-1, 0, "SB1", 2},
      {-1, 1, "CD", 5}},
     0},
    // A staircase with three sheets inside the room, one piece each, every record
    // set through the ribbon. Turned, the records took the sides JK, LN, KQ and QS,
    // one of them on another side of its piece: the area to pay went from 36.46 to
    // 38.78 m².
    {"records of pieces without cut-outs",
     {{0, 0}, {0, 700.5}, {133.5, 700.5}, {133.5, 559.5}, {237.1, 559.5}, {237.1, 400.4}, {358.3, 400.4}, {358.3, 0}},
     {},
     312,
     0,
     "0",
     "0",
     0,
     {{Rectangle(20, 320, 280, 680), 172, 0},
      {Rectangle(20, 200, 150, 520), 420, 0},
      {Rectangle(230, 180, 280, 320), 428, 0}},
     {{0, 0, "IJ", 1}, {1, 0, "KP", 3}, {2, 0, "JQ", 2}, {-1, 0, "QJ", 1}},
     36.46},
    // A moved wall and two levels on the shape panel's two-corner page, and two
    // sheets, the second reaching out of the room. Turned, the area to pay went from
    // 37.38 to 39.62 m².
    {"a moved wall and two levels",
     {{0, 0}, {0, 100}, {100, 100}, {100, 200}, {0, 200}, {0, 300}, {300, 300}, {300, 0}},
     {{ShapeTool::MoveLine, "E", "C", "12.5"},
      {ShapeTool::Uroven, "E", "C", "12.5"},
      {ShapeTool::Uroven, "F", "J", "49.99", true, 1}},
     320,
     0.07,
     "0.07",
     "0.07",
     0,
     {{{{278.69, 109.52}, {173.48, 39.99}, {60.66, 96.34}, {53.05, 222.22}, {158.26, 291.75}, {271.08, 235.4}},
       320,
       0.07},
      {{{272.51, -49.72}, {167.3, -119.25}, {54.48, -62.9}, {46.87, 62.98}, {156.49, 59.52}, {200.41, 34.19}},
       320,
       0.07}},
     {},
     22.31},
    // Found by the random whole flow: two sheets meeting the first at two of its
    // corners cut a triangle off the remainder. In one turn the clipper gave it as a
    // hole in the remainder's piece, in the other as a piece of its own, its corners
    // the other way round: the first point offset of its record ran along another
    // side of it, and its strips changed with the turn.
    {"a part of the remainder cut off at two corners",
     {{-157.11, 64.38},
      {38.3, 81.99},
      {221.48, 162.44},
      {590.35, 171.5},
      {358.34, -152.16},
      {332.52, -273.71},
      {404.33, -618.83},
      {98.78, -431.74},
      {-149.76, -446.16},
      {-91.82, -258.62},
      {-167.19, -124.06}},
     {},
     500,
     0.07,
     "0.07",
     "0.07",
     0,
     {{Rectangle(90.6, -404.8, 175.6, -271.4), 500, 0.07},
      {{{203.8, -271.4}, {147.2, -268.6}, {90.6, -271.4}}, 500, 0.07},
      {{{409.8, -404.8}, {292.7, -268.6}, {175.6, -404.8}}, 270, 0.06},
      {{{409.8, -357.3}, {292.7, -404.8}, {175.6, -357.3}}, 200, 0.05}},
     {{-1, -1, "VL", 6, 719, 0, 156.6}},
     60.72},
};

TEST_F(UserSheetTurnTest, RecordsStayWithTheirPiecesThroughATurnAndAReopen) {
  for (const TurnDesign& d : kDesigns) {
    SCOPED_TRACE(d.Name);
    editor.ResetDocument(QStringLiteral("Новый.qdr"));
    Draw(d);
    if (d.PayArea > 0) {
      EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, d.PayArea);
    }
    const std::string drawn = SheetsAsShown(doc, program.TypeCalcUsadca, 0);
    const LayoutBeforeTurn before = LayoutBeforeTurnOf(doc, program.TypeCalcUsadca);

    TurnContour(editor, false);
    MakeLayout(editor, kPage);
    if (d.PayArea > 0) {
      EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, d.PayArea);
    }
    EXPECT_EQ(SheetsAsShown(doc, program.TypeCalcUsadca, 90), drawn);
    EXPECT_EQ(TurnChanges(before, doc, program.TypeCalcUsadca, 90), "");
    const std::string shown = RecordsInOrder(doc);
    const double pay = doc.Cutting.PayArea;

    const ProjectReadResult read = ReadProjectBytes(WriteProjectFile(doc), catalogue.View, TestSettings());
    ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
    DocumentEditor reopened{EditorEnvironment{program, user, texts}};
    reopened.OpenDocument(std::unique_ptr<CeilingDocument>(const_cast<ProjectReadResult&>(read).Document.release()));
    MakeLayout(reopened, kPage);
    EXPECT_DOUBLE_EQ(reopened.Document().Cutting.PayArea, pay);
    EXPECT_EQ(RecordsInOrder(reopened.Document()), shown);
    EXPECT_EQ(SheetsAsShown(reopened.Document(), program.TypeCalcUsadca, 90), drawn);

    // Every further turn keeps them too, back to where they were drawn.
    for (const int turns : {2, 3, 4}) {
      TurnContour(editor, false);
      MakeLayout(editor, kPage);
      EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, pay) << turns << " turns";
      EXPECT_EQ(SheetsAsShown(doc, program.TypeCalcUsadca, 90 * turns), drawn) << turns << " turns";
    }
  }
}

}  // namespace
}  // namespace quodrel::test
