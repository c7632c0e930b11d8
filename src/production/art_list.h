#pragma once
// The art images as the manufacturer's sheets list them after "ART: ", and the art
// area they print.

#include <QString>
#include <QStringList>

namespace quodrel {

class CImageArray;
class CeilingDocument;

// One text per image, in list order: "name (W=w; H=h)", the turn when the image is
// turned (angleText, then the angle rounded to 0.01), and, when it is anchored, ", "
// and each anchor side with an offset above 0 ("AB=12.5", two blanks after the first).
QStringList ArtListTexts(const CImageArray& images, const QString& angleText);

// The art area in m², rounded to 0.01: the images' union inside the result contour,
// its holes left out. 0 without images or result contour.
double ProductionArtArea(const CeilingDocument& doc);

}  // namespace quodrel
