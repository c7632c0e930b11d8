// A design in user film sheets turned by 90 degrees through the editor's commands:
// each piece keeps the strip-laying record the user gave it (its side the same two
// corners under their new names), so that its strips and the area to pay stay as
// they were; saved and reopened, the sheets come back as they were shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "cutting_fixture.h"
#include "editor_fixture.h"
#include "cutting/cutting_results.h"
#include "cutting/strip_frames.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "files/project_file.h"
#include "geometry/shared_functions.h"
#include "model/layout_commands.h"
#include "model/measure_commands.h"
#include "model/user_sheet_commands.h"
#include "project_samples.h"

namespace quodrel::test {
namespace {

constexpr int kPage = 3;  // the area-calculation page

Ring Rectangle(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}; }

std::string Place(double x, double y) {
  std::ostringstream out;
  out << "(" << RoundTo(x, -1) << "," << RoundTo(y, -1) << ")";
  return out.str();
}

class UserSheetTurnTest : public ::testing::Test, public EditorFixture {
 protected:
  int Texture(double roll) {
    for (int i = 0; i < state.Materials.GetCount(); ++i)
      if (state.Materials[i]->Width == roll) return i;
    auto* m = new CMaterial;
    m->ID = QString::number(state.Materials.GetCount() + 100);
    m->Name = QStringLiteral("Roll ") + QString::number(roll);
    m->Width = roll;
    m->KoefX = m->KoefY = 0;
    state.Materials.Add(m);
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
    return state.Materials.GetCount() - 1;
  }

  UserSheetContext Sheets() { return {editor, state, prompter, texts, panel}; }

  // The piece of the sheet (-1: the remainder) of about that area (0: any) with
  // both corners of the side takes the side and the placement button.
  void Choose(int sheet, const std::string& side, int button, double area = 0) {
    std::string first, second;
    SplitLineName(side, first, second);
    const int i = sheet < 0 ? doc.UserPolotna->GetCount() - 1 : sheet;
    const CUserPolotno& s = *(*doc.UserPolotna)[i];
    for (int j = 0; j < s.Pieces->GetCount(); ++j) {
      const CFloatPointArray& piece = *(*s.Pieces)[j];
      if (area > 0 && std::fabs(piece.Area(true) - area) > 1) continue;
      bool hasFirst = false, hasSecond = false;
      for (const CFloatPoint* p : piece) hasFirst |= p->Name == first, hasSecond |= p->Name == second;
      if (!hasFirst || !hasSecond) continue;
      panel.SelectedPolotnoIndex = i;
      panel.SelectedPieceIndex = j;
      ChangeSelectedShov(editor, panel, kPage, [&](LayoutChoices& d, CVectorShov* record) {
        SetReferenceSide(d, side, record);
        SetPlacementType(d, button, record);
      });
      return;
    }
    ADD_FAILURE() << "no piece has the side " << side;
  }

  // Every piece of the document as the user sees it, by sheet and area (cm²,
  // rounded), from the frame `turn` degrees back: the places of its side's corners,
  // its placement type and roll, and its strips as they are cut.
  static std::string Pieces(const CeilingDocument& d, int formula, double turn) {
    std::map<std::pair<int, long>, std::string> views;
    int next = 1000;
    for (int i = 0; i < d.UserPolotna->GetCount(); ++i) {
      const CUserPolotno& sheet = *(*d.UserPolotna)[i];
      for (int j = 0; j < sheet.Pieces->GetCount(); ++j) {
        CFloatPointArray piece;
        for (const CFloatPoint* p : *(*sheet.Pieces)[j]) piece.AddPointCopy(*p, false);
        const CVectorShov& record = *(*sheet.Shovs)[j];
        LaidPiece laid = LayPiece(piece, record, formula, next);
        PutStripsIntoFrames(laid.TurnedStrips, {record.KoefX, record.KoefY, formula, false});
        piece.Rotate(-turn, false);
        std::string first, second;
        SplitLineName(record.LineRaskroy, first, second);
        std::string view = "side ";
        for (const std::string& name : {first, second})
          for (const CFloatPoint* p : piece)
            if (p->Name == name) {
              view += Place(p->X, p->Y);
              break;
            }
        view += " type " + std::to_string(record.TypeRaskroy + 1) + " roll " + std::to_string(record.Width);
        for (const CFloatPointArray* strip : laid.TurnedStrips) {
          view += " [";
          for (const CFloatPoint* p : *strip) view += Place(p->X, p->Y);
          view += "]";
        }
        views[{i, std::lround(piece.Area(true))}] = view;
      }
    }
    std::string text;
    for (const auto& [key, view] : views)
      text += "sheet " + std::to_string(key.first + 1) + ", " + std::to_string(key.second) + " cm²: " + view + "\n";
    return text;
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

// Four sheets over a room of 14 corners, each piece given its side and placement
// through the ribbon. Turned, the pieces came in another order while the records
// stayed at their places, renamed to other sides: the area to pay went from 10.32
// to 16.14 m².
TEST_F(UserSheetTurnTest, RecordsStayWithTheirPiecesThroughATurnAndAReopen) {
  const Ring room = {{0, 0},          {24.6, -53.1},   {-13.8, -77.5}, {-55.1, -124.6}, {-105, -89.8},
                     {-123.8, -56.4}, {-157.2, -31.6}, {-169.7, 6.7},  {-173.5, 53.7},  {-152, 99.5},
                     {-102.8, 96.8},  {-63.2, 77},     {-7.9, 90},     {-3.6, 32.9}};
  program.IgnorPolMinWidth = true;
  const int k = Texture(437);
  editor.Run([&](EditScope& s) {
    CeilingDocument& d = s.Doc;
    d.Points = MakeContour(room);
    d.PointCount = static_cast<int>(room.size());
    d.IsBuilt = true;
    d.CurrentMaterial = std::make_unique<CMaterial>(*state.Materials[k]);
    d.CurrentColor = std::make_unique<CColorFactura>();
    d.KoefRasXText = d.KoefRasYText = QStringLiteral("0");
    s.Rebuild(Stage::Result);
    s.RegenerateNow();
  });
  auto c = Sheets();
  SwitchOnUserSeams(c);
  const std::pair<Ring, double> sheets[] = {{Rectangle(-170, -100, 40, -70), 252},
                                            {Rectangle(-120, -90, -100, 100), 409},
                                            {Rectangle(-150, 0, -40, 120), 252},
                                            {{{-170, -30}, {-65, 90}, {40, -30}}, 252}};
  for (const auto& [polygon, roll] : sheets) {
    for (const auto& [x, y] : polygon) doc.UserPolotnoPoints->AddAutoNamedXY(x, y, false);
    state.CBFacturaUserPol.Select(Texture(roll));
    AddUserSheet(c);
  }
  Choose(0, "QR", 5);
  Choose(1, "ST", 4);
  Choose(2, "XY", 1, 5022);
  Choose(2, "B1V", 1, 2957);
  Choose(3, "AD1", 3, 4736);
  Choose(3, "I1J1", 1, 1044);
  Choose(-1, "NC1", 5);
  Choose(-1, "B1A1", 4);
  Choose(-1, "GH1", 3);
  Choose(-1, "RT", 6);
  Choose(-1, "PO", 3);
  MakeLayout(editor, kPage);
  EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 10.32);
  const auto drawn = Pieces(doc, program.TypeCalcUsadca, 0);
  ASSERT_EQ(std::count(drawn.begin(), drawn.end(), '\n'), 11);

  TurnContour(editor, false);
  MakeLayout(editor, kPage);
  EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 10.32);
  EXPECT_EQ(Pieces(doc, program.TypeCalcUsadca, 90), drawn);
  const std::string shown = RecordsInOrder(doc);

  const ProjectReadResult read = ReadProjectBytes(WriteProjectFile(doc), catalogue.View, TestSettings());
  ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
  DocumentEditor reopened{EditorEnvironment{program, user, texts}};
  reopened.OpenDocument(std::unique_ptr<CeilingDocument>(const_cast<ProjectReadResult&>(read).Document.release()));
  MakeLayout(reopened, kPage);
  EXPECT_DOUBLE_EQ(reopened.Document().Cutting.PayArea, 10.32);
  EXPECT_EQ(RecordsInOrder(reopened.Document()), shown);
  EXPECT_EQ(Pieces(reopened.Document(), program.TypeCalcUsadca, 90), drawn);
}

}  // namespace
}  // namespace quodrel::test
