#pragma once
// The art sheet: the client's sheet of a ceiling with printed images. The logo and
// "ART", the order and client lines, every image with its size, turn and anchors,
// how the strips run, the areas, the art area, perimeters, profile and corners, a
// red note that the picture is seen from the face side, then the ceiling with its
// images mirrored top to bottom above the client template's lines. One page.
//
// The sheet reads the document as it stands and changes nothing in it.

#include <QString>

#include "print/client_sheet.h"

namespace quodrel {

// What the art sheet prints besides what the client sheet does.
struct ArtSheetControls {
  ClientSheetControls Base;  // its Seams say whether the placement counts as a centring
  QString Client;
  QString Adress;
  QString TelClient;
};

SheetPageState DrawArtSheet(const SheetContext& sheet, const ArtSheetControls& controls, SheetCanvas& canvas,
                            const SheetRenderArgs& args);

}  // namespace quodrel
