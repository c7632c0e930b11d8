#pragma once
// The head of every page of the manufacturer's sheets: the firm's logo, the web
// address and the version text under it, the title and the ordering firm beside
// it, a rule and the order line.

#include <QString>

namespace quodrel {

class SheetCanvas;
struct ProductionFrame;
struct ProductionSheetInput;
struct SheetRenderArgs;

struct SheetHeaderLayout {
  int Y = 0;           // the top of the line after the order line
  int UnderLogo = 0;   // the top of the line after the version line
  int LineHeight = 0;  // of the sheet font at 10 points
  int Descent = 0;
};

// Draws the head (or only measures it when draw is false) and leaves the canvas at
// the sheet font, regular, left and top alignment, transparent text.
// boldOrderNumber writes the order number's label and value in bold.
SheetHeaderLayout DrawProductionHeader(SheetCanvas& canvas, const ProductionSheetInput& in, const ProductionFrame& f,
                                       const SheetRenderArgs& args, const QString& title, bool draw,
                                       bool boldOrderNumber = false);

}  // namespace quodrel
