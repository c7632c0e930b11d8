#pragma once
// The corner table of the coordinate-table sheet: a shaded row per corner of the
// ceiling at film size (name, X, Y measured from the chosen zero corner), first the
// outline's corners, then those of its inner contours, over as many pages as the
// rows need. A page that starts among the outline's corners begins with the "X" and
// "Y" row.

namespace quodrel {

class CPointArray;
class SheetCanvas;
struct SheetMirror;

struct PointTableArgs {
  int Top = 0;         // the rows' start on the first page
  int Left = 0;        // the rows' left edge, where the names stand
  int Bottom = 0;      // a row starts at most here
  int RestartTop = 0;  // the rows' start on the following pages
  int Page = 0;        // the page drawn, from 0
  bool Draw = false;   // false: the walk measures only
  bool Plain = false;  // measure from the lower left corner of the box whatever the settings
};

// Where the walk over every row ended and how many pages it filled (at least one).
struct PointTableExtent {
  int FinalY = 0;
  int Pages = 1;
};

// Walks the rows of the contour (at film size) and draws those of args.Page when
// args.Draw is set. positionXY and mirror decide the zero corner of the values.
PointTableExtent DrawPointCoordTable(SheetCanvas& canvas, const CPointArray& contour, const PointTableArgs& args,
                                     int positionXY, const SheetMirror& mirror);

}  // namespace quodrel
