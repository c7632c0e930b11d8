#pragma once
// The art images as the manufacturer's sheets list them after "ART: ", and the art
// area they print.

#include <QString>
#include <QStringList>

namespace quodrel {

class CImageArray;
class SheetCanvas;
class CeilingDocument;

// One text per image, in list order: "name (W=w; H=h)", the turn when the image is
// turned (angleText, then the angle rounded to 0.01), and, when it is anchored, ", "
// and each anchor side with an offset above 0 ("AB=12.5", two blanks after the first).
QStringList ArtListTexts(const CImageArray& images, const QString& angleText);

// Writes "ART: " at (left, y) and the texts beside it, one a line (nothing when
// draw is not set), and returns the y below the last line.
int WriteArtList(SheetCanvas& canvas, const QStringList& texts, int left, int y, int lineHeight, bool draw);

// The art area in m², rounded to 0.01: the images' union inside the result contour,
// its holes left out. 0 without images or result contour.
double ProductionArtArea(const CeilingDocument& doc);

}  // namespace quodrel
