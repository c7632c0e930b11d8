#pragma once
// The art ribbon's edits of the selected image: its size (keeping the picture's
// proportions when asked), its centre relative to the ceiling's box, the
// proportion button, and its anchor sides and offsets; and what the ribbon shows
// for an image.

#include <QString>
#include <optional>

#include "geometry/float_point.h"

namespace quodrel {

class CeilingDocument;
class CImageEdit;

// The image's centre relative to the centre of the result contour's box, unrounded.
CFloatPoint ArtCentreOnBox(const CeilingDocument& doc, const CImageEdit& image);
// Puts the image's centre at (x, y) from the centre of the box.
void MoveArtCentre(const CeilingDocument& doc, CImageEdit& image, double x, double y);
// "По центру": the centre onto the box's centre, then the anchors.
void CentreArtImage(const CeilingDocument& doc, CImageEdit& image);

// A width (or, with width false, a height) typed for the image; the opposite side
// stays. With keep the other side first follows the picture's own proportions,
// rounded to 0.01: that value is returned for the other edit. Then the anchors.
// Nothing for a value of 0.
std::optional<double> SetArtImageSide(const CeilingDocument& doc, CImageEdit& image, bool width, double value,
                                      bool keep);

// The proportion button with the edits reading width and height: the image snaps
// back to its picture's proportions, the smaller of the two values kept and the
// other one recomputed (rounded to 0.01). Nothing when the ratio is the picture's.
struct ProportionSnap {
  bool WidthChanged = false;  // else the height changed
  double Value = 0;           // the new value of that edit
};
std::optional<ProportionSnap> SnapArtProportions(const CeilingDocument& doc, CImageEdit& image, double width,
                                                 double height);

// A side chosen in an anchor combo (upper-cased). True when an anchor holds
// afterwards; otherwise the caller clears the combo.
bool SetArtAnchorSide(const CeilingDocument& doc, CImageEdit& image, bool first, const QString& side);
// An emptied combo: the anchor is dropped.
void ClearArtAnchor(CImageEdit& image, bool first);
// An offset typed for an anchor: the image moves along the anchor's perpendicular.
// False, changing nothing, for an offset of 0 or an anchor without a side.
bool SetArtAnchorOffset(const CeilingDocument& doc, CImageEdit& image, bool first, double offset);

}  // namespace quodrel
