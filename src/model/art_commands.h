#pragma once
// What the art page does to the document's images: a picture file placed on the
// ceiling, an image deleted, copied, moved, mirrored, and its anchors recomputed.
// The selection is the page's: it comes in as a pointer and is looked up in the
// document's list. The page runs each of these inside one editor command.

#include <QString>

namespace quodrel {

class CeilingDocument;
class CImageEdit;
class ChartAxes;

// The document's image the selection points at; null for none, or for an image the
// list no longer holds.
CImageEdit* ImageInDocument(const CeilingDocument& doc, const CImageEdit* image);

// A picture file placed on the ceiling at the view's scale: shrunk to fit the
// ceiling's box as the view shows it (never enlarged), centred on the box and
// rounded up to whole centimetres, its pictures flipped once, both anchor sides
// chosen, and laid on top of the others. Nothing is added without a result
// contour, or when the file does not decode (or the reader refuses its size).
struct ArtLoadResult {
  CImageEdit* Image = nullptr;
  bool Unreadable = false;  // the file is no picture the reader can decode
};
ArtLoadResult LoadArtImage(CeilingDocument& doc, const QString& path, const ChartAxes& axes);

// Removes the image from the list and frees it; false when the list does not hold it.
bool DeleteArtImage(CeilingDocument& doc, const CImageEdit* image);

// Flips the image's pictures and toggles its mirror flag.
void MirrorArtImage(CImageEdit& image);

// A copy of the image 10 cm to the right and 10 cm down, laid on top, its anchors
// recomputed where it stands.
CImageEdit* DuplicateArtImage(CeilingDocument& doc, const CImageEdit& image);

// Shifts the image by whole centimetres and refreshes its anchors.
void MoveArtImageBy(const CeilingDocument& doc, CImageEdit& image, double dx, double dy);

// Chooses the anchor sides that do not hold, walking the result contour from the
// layout's reference side.
void AutoAnchorArtImage(const CeilingDocument& doc, CImageEdit& image);
// Recomputes both anchors against the result contour, then chooses the missing ones.
void RefreshArtAnchors(const CeilingDocument& doc, CImageEdit& image);

}  // namespace quodrel
