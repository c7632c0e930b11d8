#pragma once
// The texts of the art sheet that need more than a label: the line of each
// placed image, the area with its charged waste and the profile length.

#include <QString>

namespace quodrel {

class CImageEdit;
struct LanguageTables;

// "name (W=120.5; H=80)", then the turn (", Угол поворота=30.46", the caption
// given) when there is one, then ", " and the anchors set above 0 ("AB=15.3  BC=30")
// when a side is named.
QString ArtImageLine(const CImageEdit& image, const QString& angleCaption);

// The ceiling's area (cm²) as printed: the amount to pay (m²) when it is larger,
// followed by the area itself in brackets when visibleReal; the unit follows.
QString ArtAreaText(double totalArea, double payArea, bool visibleReal, const LanguageTables& tables);

// The profile for cm centimetres: in whole pieces of lenBaget metres when rounded
// (and the length itself in brackets when visibleReal), else the length; the unit
// follows. Pieces of no length print the length.
QString ArtProfileText(double cm, double lenBaget, bool roundPerimetr, bool visibleReal, const LanguageTables& tables);

}  // namespace quodrel
