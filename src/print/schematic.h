#pragma once
// The schematic of the measured polygon: the base corners normalised into a square
// box of a sheet, with the measured side lengths, the measured diagonals and the
// corner names as the print switches say.

namespace quodrel {

class CLineArray;
class CPointArray;
class SheetCanvas;

struct SchematicOptions {
  bool Inverted = false;   // "Отразить"
  bool LengthLine = true;  // "Подписывать длины сторон"
  bool ViewDiagon = true;  // "Показывать диагонали"
  bool NamePoint = true;   // "Подписывать углы"
};

// Draws into the box (left, top, width, height), shrunk by 15 px on every side,
// and returns the largest pixel row of a corner; 0 when nothing was drawn (no
// lines, no corners, or corners without extent). toDevice: a printer or file
// canvas, not the preview.
int DrawSchematic(SheetCanvas& canvas, const CPointArray& points, const CLineArray& lines, int left, int top, int width,
                  int height, bool toDevice, const SchematicOptions& options);

}  // namespace quodrel
