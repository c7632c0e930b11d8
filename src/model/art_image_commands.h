#pragma once
// The art page's changes of one image (or of the comments for the print), each one
// command of the document's editor. The selection comes in as a pointer and is
// looked up in the document's list: an image the list no longer holds is left
// alone and no command runs. A command that changed the image marks the document
// modified.

#include <QString>
#include <QStringList>
#include <optional>

#include "art/image_layers.h"
#include "model/art_commands.h"
#include "model/art_edits.h"

namespace quodrel {

class CropFrame;
class DocumentEditor;

// A picture file placed (see LoadArtImage); modified when an image was added.
ArtLoadResult PlaceArtImage(DocumentEditor& editor, const QString& path, const ChartAxes& axes);
// The image removed from the list (the caller drops it from the selection first).
void RemoveArtImage(DocumentEditor& editor, const CImageEdit* image);
// The image's pictures flipped; true when it ran.
bool MirrorImage(DocumentEditor& editor, const CImageEdit* image);

// The image one layer up or down: whether its place changed, and the layer
// buttons' states the move sets.
struct LayerMove {
  bool Moved = false;
  LayerButtons Buttons;
};
LayerMove MoveImageLayer(DocumentEditor& editor, const CImageEdit* image, bool up);

// Shifted by whole centimetres, its anchors refreshed; true when it ran.
bool ShiftImage(DocumentEditor& editor, const CImageEdit* image, double dx, double dy);
// A copy laid on top (see DuplicateArtImage); none when nothing ran.
const CImageEdit* CopyImage(DocumentEditor& editor, const CImageEdit* image);

// An anchor side chosen by its text; an empty text, or a side that gives no
// anchor, drops that anchor.
void ChooseImageAnchorSide(DocumentEditor& editor, const CImageEdit* image, bool first, const QString& side);
// An anchor's offset set; the offset the image now has when it moved.
std::optional<double> SetImageAnchorOffset(DocumentEditor& editor, const CImageEdit* image, bool first, double offset);

// "По центру"; true when it ran.
bool CentreImage(DocumentEditor& editor, const CImageEdit* image);
// The centre put at (x, y) from the centre of the ceiling's box.
void PlaceImageCentre(DocumentEditor& editor, const CImageEdit* image, double x, double y);
// The turn typed, in degrees.
void TurnImage(DocumentEditor& editor, const CImageEdit* image, double degrees);
// A side typed (see SetArtImageSide): the other side's value when it followed.
std::optional<double> SizeImage(DocumentEditor& editor, const CImageEdit* image, bool width, double value,
                                bool keepProportions);
// The picture's proportions restored (see SnapArtProportions).
std::optional<ProportionSnap> RestoreImageProportions(DocumentEditor& editor, const CImageEdit* image, double width,
                                                      double height);
// Transparency on or off; true when it changed.
bool SetImageTransparency(DocumentEditor& editor, const CImageEdit* image, bool on);
// The image cropped to the frame, its anchors following its new size; nothing when
// the crop changes nothing.
void CropArtImage(DocumentEditor& editor, const CImageEdit* image, const CropFrame& frame);

// The mouse dragging the image: moved to (x, y), a handle dragged to (x, y) (the
// picture's proportions kept when asked), or turned from the last point towards
// (x, y). The anchors follow when refreshAnchors is set.
void DragImageTo(DocumentEditor& editor, CImageEdit& image, double x, double y, bool refreshAnchors);
void DragImageHandle(DocumentEditor& editor, CImageEdit& image, int handle, int x, int y, bool keepProportions,
                     bool refreshAnchors);
void TurnImageByDrag(DocumentEditor& editor, CImageEdit& image, double x, double y, double lastX, double lastY,
                     bool refreshAnchors);

// The comment lines for the client's or the production's print; the order's
// notice and the modified mark only when they changed.
void SetArtComments(DocumentEditor& editor, bool client, const QStringList& lines);

}  // namespace quodrel
