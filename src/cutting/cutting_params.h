#pragma once
// The inputs of one cutting layout that are not document values: the program
// options it reads, the toggles of the ribbon and the print page, the active page,
// and what later subsystems plug in (the user film sheets, the art images).

#include <functional>
#include <vector>

namespace quodrel {

class CeilingDocument;
struct ProgramSettings;

struct CuttingParams {
  // --- program options
  int KoefType = 0;            // 1: the coefficient edits hold percentages
  int TypeCalcUsadca = 0;      // 0: room = film × (1 + k); 1: room = film ÷ (1 − k)
  int TypeRaskroy = 0;         // 0 face side, 1 back side of the film
  int TypeNamePolotna = 0;     // 1: the strips are listed bottom up
  int TypeLineVector = 0;      // 1: the finished layout is turned so the seams run along Y
  bool PrintProizvRotate = true;   // the bottom strip is turned by 180 degrees
  bool IgnorPolMinWidth = true;    // pieces no higher than MinWidthPol are dropped
  double MinWidthPol = 3.0;        // cm
  double NotPayS = 1.0;            // m² of waste not charged
  double ProcPay = 50.0;           // percent of the rest charged

  // --- toggles of the ribbon and the print page
  bool MultiFactura = false;   // dxBLBMultiFactura down: several textures
  bool UserSeams = false;      // dxBBUserMF down: with MultiFactura, the user film sheets
  int BindingOrder = 0;        // several textures: 0 first texture at the top, 1 at the bottom
  bool Optimize = false;       // dxBBOptimizeRaskroy down: the strip-rotation optimiser
  int ActivePage = 3;          // the page shown (3 area calculation, 4 art print, 5 print)
  bool SheetUnified = false;     // dxBPrinterIspolnKord down
  bool SheetCoordTable = false;  // dxBPrinterIspolnTableKoord down
  bool SheetByStrips = false;    // dxBPrinterIspolnPolotna down
  std::vector<bool> RotateStrips;  // the checked items of the by-strips sheet's strip list

  // --- what later subsystems plug in (none: nothing happens)
  // The layout of the user film sheets, which replaces this one in that mode.
  std::function<bool()> UserSheetLayout;
  // Turns the art images with the layout (by their reference vector against the
  // layout's up vector), and recomputes their side anchors at the end.
  std::function<void(CeilingDocument&)> TurnArtImages;
  std::function<void(CeilingDocument&)> AnchorArtImages;

  // The program options of the settings, everything else at its default.
  static CuttingParams FromSettings(const ProgramSettings& settings);
};

}  // namespace quodrel
