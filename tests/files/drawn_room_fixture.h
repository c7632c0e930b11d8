#pragma once
// Designs drawn in the test itself: a room typed in as its corners (or built from
// its sides and diagonals from A, AB upright) in a roll at 0.07 / 0.07, in user
// seams, with the user's sheets drawn over it as rectangles and added as the area
// page adds them.

#include <memory>

#include "geometry/line_array.h"
#include "model/user_sheet_commands.h"
#include "room_fixtures.h"
#include "room_in_roll.h"
#include "settings/factura_state.h"
#include "settings/material_arrays.h"
#include "user_sheet_design_fixture.h"

namespace quodrel::test {

class DrawnRoomFixture : public UserSheetDesignFixture {
 protected:
  void Start(const Ring& room, double rollWidth, bool fromLengths) {
    auto* roll = new CMaterial(RollOf(rollWidth, 0.07));
    state.Materials.Add(roll);
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
    state.CBFacturaUserPol.Select(0);
    editor.ResetDocument(QStringLiteral("Новый.qdr"));
    editor.Run([&](EditScope& s) {
      PlaceRoomInRoll(s.Doc, room, *roll, QStringLiteral("0.07"), QStringLiteral("0.07"));
      if (fromLengths) {
        Room corners;
        for (const auto& [x, y] : room) corners.push_back({x, y});
        s.Doc.Lines = std::make_unique<CLineArray>(SidesAndDiagonalsFromA(corners));
        s.Rebuild(Stage::BaseContour);
      } else {
        s.Rebuild(Stage::Result);
      }
    });
    UserSheetContext c{editor, state, prompter, texts, panel};
    SwitchOnUserSeams(c);
  }
  void DrawRectangle(double x1, double y1, double x2, double y2) {
    for (const auto& [x, y] : Ring{{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}})
      doc.UserPolotnoPoints->AddAutoNamedXY(x, y, false);
    UserSheetContext c{editor, state, prompter, texts, panel};
    AddUserSheet(c);
  }

  FacturaState state;
  UserSheetPanel panel;
};

}  // namespace quodrel::test
