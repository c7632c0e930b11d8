#pragma once
// The inputs of one cutting layout besides the design: the program options it
// reads, the sheet switches of the print page and the page the layout is made for.

#include <vector>

namespace quodrel {

struct ProgramSettings;

struct CuttingParams {
  // --- program options
  int KoefType = 0;               // 1: the coefficient edits hold percentages
  int TypeCalcUsadca = 0;         // 0: room = film × (1 + k); 1: room = film ÷ (1 − k)
  int TypeRaskroy = 0;            // 0 face side, 1 back side of the film
  int TypeNamePolotna = 0;        // 1: the strips are listed bottom up
  int TypeLineVector = 0;         // 1: the finished layout is turned so the seams run along Y
  bool PrintProizvRotate = true;  // the bottom strip is turned by 180 degrees
  bool IgnorPolMinWidth = true;   // pieces no higher than MinWidthPol are dropped
  double MinWidthPol = 3.0;       // cm
  double NotPayS = 1.0;           // m² of waste not charged
  double ProcPay = 50.0;          // percent of the rest charged

  // --- the print page and the layout's own state
  int ActivePage = 3;              // the page shown (3 area calculation, 4 art print, 5 print)
  bool SheetUnified = false;       // dxBPrinterIspolnKord down
  bool SheetCoordTable = false;    // dxBPrinterIspolnTableKoord down
  bool SheetByStrips = false;      // dxBPrinterIspolnPolotna down
  std::vector<bool> RotateStrips;  // the checked items of the by-strips sheet's strip list

  // The program options of the settings, everything else at its default.
  static CuttingParams FromSettings(const ProgramSettings& settings);
};

}  // namespace quodrel
