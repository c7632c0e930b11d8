#pragma once
// The coordinates the installers measure from the room: the corners of the
// ceiling and of its cut-outs (a striped table or a flowing list), the lamps and
// the corners of every level transition, each from the lower-left corner of the
// ceiling's box. The rows are laid out over as many pages as they need; a call
// draws the rows of one page, and the page count runs the same layout without
// drawing.

#include <QString>

namespace quodrel {

class CFigureArray;
class CLampArrayArray;
class COptionPointArray;
class CPointArray;
class SheetCanvas;

// What the rows list (in the installers' frame).
struct CoordinateRows {
  const CPointArray* Contour = nullptr;              // its corners and its cut-outs' corners
  const CLampArrayArray* Lamps = nullptr;            // none: no lamp block
  const COptionPointArray* LevelContours = nullptr;  // none: no level block
  const CFigureArray* Shapes = nullptr;              // the level shapes name the level contours
  bool Corners = true;    // "Выводить координаты точек и светильников"
  bool TableForm = true;  // the table form of the corner rows, else the list form
  QString NameHeader;     // "Полотно"
  QString LampWord;       // "Светильник"
  QString LevelWord;      // "Переход уровня №"
};

// Where the rows go, device pixels. A row whose start lies below Bottom moves to
// the next page, which starts at TableTop.
struct CoordinateArea {
  int Left = 0;
  int Right = 0;
  int Bottom = 0;
  int TableTop = 0;
};

// Lays the rows out from top and draws those of the coordinate page page (0
// based); returns the y under the last row laid out.
int DrawPointLampCoords(SheetCanvas& canvas, const CoordinateRows& rows, int top, const CoordinateArea& area, int page);

// The pages of the installers' sheet when its drawing ends at top on page 0: 1
// when every row fits under the drawing, else page 0 and the pages the rows need
// from TableTop.
int CountInstallerPages(SheetCanvas& canvas, const CoordinateRows& rows, int top, const CoordinateArea& area);

}  // namespace quodrel
