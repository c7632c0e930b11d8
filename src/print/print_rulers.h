#pragma once
// The rulers on a print sheet: the measuring lines of the art page and the
// distances of the art images from their anchors, drawn into a fitted drawing.
// The rulers come resolved: two model points and the text of the length.

#include <QString>
#include <vector>

#include "geometry/float_point.h"
#include "print/sheet_mapping.h"

namespace quodrel {

class SheetCanvas;

struct PrintRuler {
  CFloatPoint From;
  CFloatPoint To;
  QString Label;  // written at the middle; none when empty
};

struct PrintRulerSet {
  std::vector<PrintRuler> Rulers;   // drawn with end marks
  std::vector<PrintRuler> Anchors;  // the art images' anchor distances, no end marks
};

// The text of a length: rounded to 0.1 in the general format; empty when the
// rounded length is not above 0.
QString RulerLabel(double length);

// Dotted green lines with white labels (font size 8): each ruler with its end
// marks, then, when neither sideView nor extra is set, the anchor distances. The
// points are mapped with the fit, the mirror rule (sideView) and flipY; the font
// returns to size 10.
void DrawPrintRulers(SheetCanvas& canvas, const PrintRulerSet& rulers, const SheetFit& fit, const SheetMirror& mirror,
                     bool sideView, bool flipY, bool extra = false);

}  // namespace quodrel
