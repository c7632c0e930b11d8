#pragma once
// The coordinate table of one film sheet on the strip sheet: the title "Полотно N1: "
// and the sheet's points as items "A(0;0)   " running in lines across the page,
// then, for a multi-texture ceiling, the sheet's texture line, and the note of a
// sheet turned by half a revolution.

namespace quodrel {

class SheetCanvas;
struct FilmSheetTableInput;

// Lays the table of film sheet index out below y between the x positions left and
// right, writing it on the canvas when draw is set, and returns the y below the
// table (the same whether drawn or only measured). The canvas keeps its font size;
// the table switches the style only and leaves it regular.
int DrawStripCoordTable(const FilmSheetTableInput& in, SheetCanvas& canvas, int index, int y, int left, int right,
                        bool draw);

}  // namespace quodrel
