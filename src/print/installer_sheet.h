#pragma once
// The installers' sheet: the dealer's logo and lines, the order, the film with its
// stretch coefficients, the base figure, the sides, how the strips run, the note,
// the areas, perimeters and profile, then the ceiling in its installers' variant
// and the coordinates the crew measures, under the drawing when they fit and on
// the following pages otherwise, above the lines of the installers' template.
//
// Everything is drawn in the installers' frame (the zero corner at the origin, the
// side to the next corner pointing up), built from copies on every render.

#include <QImage>
#include <QString>
#include <QStringList>

#include "print/client_sheet_texts.h"
#include "print/sheet_renderer.h"

namespace quodrel {

// What the sheet prints of the window's controls, as the print page finds them.
struct InstallerSheetControls {
  QString NumZakaz;
  QString DateZakaz;
  QString Client;
  QString Adress;
  QString TelClient;
  QString CommentClient;  // the note for the client
  QString DealerName;     // the dealer's print name, address and telephone
  QString DealerAdress;
  QString DealerTel;
  bool DealerLogoShown = false;  // the dealer's logo box is ticked
  QImage DealerLogo;
  QString ColorFactura;  // the colour's text
  QString KoefRasXText;
  QString KoefRasYText;
  QString R1Text;  // the radii of the base ellipse
  QString R2Text;
  SeamDirectionInput Seams;  // the seams' axis is a setting
  bool Inverted = false;     // "Отразить"
  QString ZeroCorner;        // "Нулевая точка"
  bool PrintCorners = true;  // "Выводить координаты точек и светильников"
  bool TableForm = true;     // the table form of the corner coordinates
  QString Title;             // the installers' template
  QStringList Template;
};

// Draws page args.Page. Page 0 counts the pages on the canvas given; the other
// pages count them the same way without drawing. Nothing without a result contour.
SheetPageState DrawInstallerSheet(const SheetContext& sheet, const InstallerSheetControls& controls,
                                  SheetCanvas& canvas, const SheetRenderArgs& args);

}  // namespace quodrel
