#pragma once
// The room A(0,0) B(0,600) C(800,600) D(800,0), roll 320 at 0.07, with ellipse
// cut-outs of many corners, a level of 20 cm on wall BC and the user seams, made
// through the editor's commands as the pages run them: designs users met whose
// layouts must stay quick (bench/many_corner_holes.cpp) and lay the same pieces.

#include <memory>
#include <utility>
#include <vector>

#include "cutting/layout_options.h"
#include "cutting/user_polotno.h"
#include "geometry/point_array.h"
#include "model/document_editor.h"
#include "model/regeneration.h"
#include "model/shape_commands.h"
#include "model/user_sheet_commands.h"
#include "platform/scripted_prompter.h"
#include "settings/language_tables.h"
#include "settings/material_arrays.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"

namespace quodrel::test {

// An ellipse cut-out as the shape panel places it from corner B: L1 along BC, L2
// from BC to the ellipse, semi-axes a and b.
struct EllipseAt {
  const char* L1;
  const char* L2;
  const char* A;
  const char* B;
  int Corners = 645;
};
// Three of 5 x 3.6 m in the middle of the room, one over another.
inline const std::vector<EllipseAt> kThreeOverOneAnother = {
    {"400", "50", "250", "180"}, {"400", "50", "250", "180"}, {"400", "50", "250", "180"}};
// Two of them over each other, and one of 2.4 x 1.6 m across the second sheet's
// lower edge.
inline const std::vector<EllipseAt> kTwoOverEachOther = {
    {"400", "50", "250", "180"}, {"400", "50", "250", "180"}, {"600", "380", "120", "80"}};
// The fuzzer's: three of 645 corners apart (2.4 x 1.6 m at the top left and right,
// 3 x 1.6 m below the middle), and one of 31 corners, 1.2 x 0.8 m, over the third's
// lower edge.
inline const std::vector<EllipseAt> kFuzzedEllipses = {{"200", "100", "120", "80"},
                                                       {"600", "100", "120", "80"},
                                                       {"400", "350", "150", "80"},
                                                       {"440", "460", "60", "40", 31}};

struct EllipseCutouts {
  ProgramSettings program;
  UserSettings user;
  LanguageTables texts;
  ScriptedPrompter prompter;
  DocumentEditor editor{{program, user, texts}};
  FacturaState state;
  UserSheetPanel panel;

  explicit EllipseCutouts(const std::vector<EllipseAt>& ellipses = kThreeOverOneAnother) {
    auto* roll = new CMaterial;
    roll->ID = QStringLiteral("1");
    roll->Name = QStringLiteral("Roll 320");
    roll->Width = 320;
    roll->KoefX = roll->KoefY = 0.07;
    state.Materials.Add(roll);
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
    editor.Run([&](EditScope& s) {
      CeilingDocument& d = s.Doc;
      d.Points = std::make_unique<CPointArray>();
      const double room[4][2] = {{0, 0}, {0, 600}, {800, 600}, {800, 0}};
      for (int i = 0; i < 4; ++i) d.Points->AddPoint(CPointArray::NameOfIndex(i), room[i][0], room[i][1]);
      d.PointCount = 4;
      d.IsBuilt = true;
      d.CurrentMaterial = std::make_unique<CMaterial>(*roll);
      d.CurrentColor = std::make_unique<CColorFactura>();
      d.KoefRasXText = d.KoefRasYText = QStringLiteral("0.07");
      d.KoefRasX = d.KoefRasY = 0.07;
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
    });
    for (const EllipseAt& at : ellipses) {
      ShapePanelValues ellipse;
      ellipse.Tool = ShapeTool::Ellipse;
      ellipse.NamePoint = "B";
      ellipse.CountPoint = at.Corners;
      ellipse.L1 = at.L1, ellipse.L2 = at.L2, ellipse.A = at.A, ellipse.B = at.B;
      AddFigure(editor, ellipse);
    }
    ShapePanelValues level;
    level.Tool = ShapeTool::Uroven;
    level.P1 = "B", level.EL1 = "0", level.P2 = "C", level.EL2 = "20";
    AddFigure(editor, level);
    UserSheetContext c = Context();
    SwitchOnUserSeams(c);
  }

  UserSheetContext Context() { return {editor, state, prompter, texts, panel}; }
  CeilingDocument& Doc() { return const_cast<CeilingDocument&>(editor.Document()); }

  // The left half of the room and its upper right part.
  void AddSheets() {
    AddSheet(-10, -10, 440, 660);
    AddSheet(360, 200, 810, 660);
  }
  // The rectangle from (x0, y0) to (x1, y1) drawn and added as the page adds it.
  void AddSheet(double x0, double y0, double x1, double y1) {
    for (const auto& [x, y] : {std::pair{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}})
      Doc().UserPolotnoPoints->AddAutoNamedXY(x, y, false);
    state.CBFacturaUserPol.Select(0);
    UserSheetContext c = Context();
    AddUserSheet(c);
  }
  // The whole room as a sheet twice over, as a project file may hold them (the
  // page refuses the second: it lies wholly under the first and gets no piece),
  // read and bound as the open command binds them.
  void GiveIdenticalSheets() {
    auto sheets = std::make_unique<CUserPolotnoArray>();
    for (int k = 0; k < 2; ++k) {
      CPointArray drawn;
      for (const auto& [x, y] : {std::pair{-10.0, -10.0}, {-10.0, 660.0}, {810.0, 660.0}, {810.0, -10.0}})
        drawn.AddAutoNamedXY(x, y, false);
      sheets->AppendFromContour(drawn);
      CVectorShov& model = *sheets->Last()->Shovs->Template;
      model.MultiFactura = std::make_unique<CMultiFactura>(*state.Materials[0], CColorFactura());
      model.Width = 320;
      model.KoefX = model.KoefY = 0.07;
    }
    Doc().UserPolotna = std::move(sheets);
    editor.Run([](EditScope& s) { BindSheetsAsRead(s); });
  }
  // The sheets' layout with their pieces recomputed, as the sheet panel's commands
  // make it.
  bool Recompute() {
    bool laid = false;
    editor.Run([&](EditScope& s) { laid = RegenerateUserSheets(s, CuttingParams::FromSettings(s.Program()), true); });
    return laid;
  }
};

}  // namespace quodrel::test
