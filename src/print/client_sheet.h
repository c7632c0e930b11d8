#pragma once
// The client sheet: the logo and title, the order, the film, harpoon and last
// corner, the measured sides and diagonals, the shapes, how the strips run, the
// areas and perimeters, the corner count, then the schematic and the drawing of
// the ceiling and the lines of the client template at the foot. When details
// and drawing do not fit one page, page 0 holds the details and page 1 a short
// header with the drawing.
//
// The sheet reads the document as it stands (the print page brings the layout up
// to date first) and changes nothing in it.

#include <QImage>
#include <QString>
#include <QStringList>

#include "print/client_sheet_texts.h"
#include "print/sheet_renderer.h"

namespace quodrel {

// What the sheet prints of the window's controls, as the print page finds them.
struct ClientSheetControls {
  QString NumZakaz;     // the order number
  QString DateZakaz;    // the order date as text
  QString Company;      // the dealer
  QString FacturaName;  // the chosen texture and colour
  QString ColorName;
  QString GarpunCaption;  // the checked harpoon's caption; empty when none is
  QString LastCorner;     // "Последний угол"
  QString R1Text;         // the radii of the base ellipse
  QString R2Text;
  SeamDirectionInput Seams;   // the layout's side, offsets and placement (the seams' axis is a setting)
  bool Inverted = false;      // "Отразить"
  bool MultiFactura = false;  // several textures in one ceiling
  QString CalcError;          // the misfit label of the base drawing
  bool CalcErrorVisible = false;
  QString Version;       // the program's version line
  QStringList Template;  // the lines of the client template
  QImage Logo;
};

// The file of the logo in the program's data folder.
inline constexpr char kLogoFileName[] = "quodrel_logo.png";

// Draws page args.Page of the sheet. Nothing without a result contour. The page
// count is decided on the canvas given, in the preview and on every output
// target alike.
SheetPageState DrawClientSheet(const SheetContext& sheet, const ClientSheetControls& controls, SheetCanvas& canvas,
                               const SheetRenderArgs& args);

}  // namespace quodrel
