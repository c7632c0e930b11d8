/*
 * Wraps each art-page edit of an image in one command of the document editor. The page's pointer
 * is checked against the document's list before any command starts. Inside the command it is
 * looked up again and handed, with the scope's document, to the model functions; a change they
 * report marks the document modified. Mouse drags take the image by reference and always mark the
 * document modified. Cropping looks the image up by index itself, and the comments edit touches
 * the order as well.
 */
#include "model/art_image_commands.h"

#include <functional>

#include "art/image_crop.h"
#include "art/image_crop_frame.h"
#include "art/image_edit.h"
#include "model/document_editor.h"

namespace quodrel {

namespace {

// Runs change on the document's copy of the image as one command; the document is
// marked modified when change reports a change. False when nothing changed or the
// list no longer holds the image.
template <class Change>
bool ChangeImage(DocumentEditor& editor, const CImageEdit* image, Change change) {
  // This check runs before Run, so a selection the list no longer holds starts no command at all.
  if (!ImageInDocument(editor.Document(), image)) return false;
  bool changed = false;
  editor.Run([&](EditScope& s) {
    // The scope's document is searched again, and the image found there is the one changed.
    changed = change(s.Doc, *ImageInDocument(s.Doc, image));
    if (changed) s.MarkModified();
  });
  return changed;
}

// The image is used as given, with no lookup in the list.
void DragImage(DocumentEditor& editor, CImageEdit& image, bool refreshAnchors,
               const std::function<void(const CeilingDocument&)>& drag) {
  editor.Run([&](EditScope& s) {
    drag(s.Doc);
    // As the keyboard's moves do: the offsets recomputed, then sides chosen anew
    // for anchors that no longer hold.
    if (refreshAnchors) RefreshArtAnchors(s.Doc, image);
    // The document is marked modified whatever the drag did.
    s.MarkModified();
  });
}

}  // namespace

ArtLoadResult PlaceArtImage(DocumentEditor& editor, const QString& path, const ChartAxes& axes) {
  ArtLoadResult loaded;
  editor.Run([&](EditScope& s) {
    loaded = LoadArtImage(s.Doc, path, axes);
    // A file that gave no image, whatever the reason, leaves the document unmarked.
    if (loaded.Image) s.MarkModified();
  });
  return loaded;
}

void RemoveArtImage(DocumentEditor& editor, const CImageEdit* image) {
  editor.Run([&](EditScope& s) {
    // An image the list does not hold still runs the command but marks nothing.
    if (DeleteArtImage(s.Doc, image)) s.MarkModified();
  });
}

bool MirrorImage(DocumentEditor& editor, const CImageEdit* image) {
  return ChangeImage(editor, image, [](CeilingDocument&, CImageEdit& edit) {
    MirrorArtImage(edit);
    return true;
  });
}

LayerMove MoveImageLayer(DocumentEditor& editor, const CImageEdit* image, bool up) {
  LayerMove move;
  move.Moved = ChangeImage(editor, image, [&](CeilingDocument& doc, CImageEdit& edit) {
    CImageArray& images = *doc.Images;
    const int before = images.IndexOfImage(&edit);
    move.Buttons = up ? ImageLayerUp(images, &edit) : ImageLayerDown(images, &edit);
    // Moved is true only when the index changed, so a move past the top or bottom marks nothing.
    // The buttons keep their defaults when no command ran.
    return images.IndexOfImage(&edit) != before;
  });
  return move;
}

bool ShiftImage(DocumentEditor& editor, const CImageEdit* image, double dx, double dy) {
  return ChangeImage(editor, image, [&](CeilingDocument& doc, CImageEdit& edit) {
    MoveArtImageBy(doc, edit, dx, dy);
    return true;
  });
}

const CImageEdit* CopyImage(DocumentEditor& editor, const CImageEdit* image) {
  const CImageEdit* copy = nullptr;
  ChangeImage(editor, image, [&](CeilingDocument& doc, CImageEdit& edit) {
    // The copy stays null when the image is not in the list.
    copy = DuplicateArtImage(doc, edit);
    return true;
  });
  return copy;
}

void ChooseImageAnchorSide(DocumentEditor& editor, const CImageEdit* image, bool first, const QString& side) {
  ChangeImage(editor, image, [&](CeilingDocument& doc, CImageEdit& edit) {
    // An empty text skips SetArtAnchorSide and goes straight to dropping the anchor.
    const bool holds = !side.isEmpty() && SetArtAnchorSide(doc, edit, first, side);
    // A side that gives no anchor is dropped again.
    if (!holds) ClearArtAnchor(edit, first);
    return true;
  });
}

std::optional<double> SetImageAnchorOffset(DocumentEditor& editor, const CImageEdit* image, bool first, double offset) {
  double now = 0;
  const bool moved = ChangeImage(editor, image, [&](CeilingDocument& doc, CImageEdit& edit) {
    const bool done = SetArtAnchorOffset(doc, edit, first, offset);
    // The offset is read even when it was refused, but it is only returned when SetArtAnchorOffset
    // reported a move.
    now = first ? edit.Offset1 : edit.Offset2;
    return done;
  });
  if (!moved) return std::nullopt;
  return now;
}

bool CentreImage(DocumentEditor& editor, const CImageEdit* image) {
  return ChangeImage(editor, image, [](CeilingDocument& doc, CImageEdit& edit) {
    CentreArtImage(doc, edit);
    return true;
  });
}

void PlaceImageCentre(DocumentEditor& editor, const CImageEdit* image, double x, double y) {
  ChangeImage(editor, image, [&](CeilingDocument& doc, CImageEdit& edit) {
    MoveArtCentre(doc, edit, x, y);
    return true;
  });
}

void TurnImage(DocumentEditor& editor, const CImageEdit* image, double degrees) {
  ChangeImage(editor, image, [degrees](CeilingDocument&, CImageEdit& edit) {
    edit.SetAngle(degrees, true);
    return true;
  });
}

std::optional<double> SizeImage(DocumentEditor& editor, const CImageEdit* image, bool width, double value,
                                bool keepProportions) {
  std::optional<double> other;
  ChangeImage(editor, image, [&](CeilingDocument& doc, CImageEdit& edit) {
    // When SetArtImageSide returns nothing, for a zero value or with proportions not kept, this
    // still counts as a change here.
    other = SetArtImageSide(doc, edit, width, value, keepProportions);
    return true;
  });
  return other;
}

std::optional<ProportionSnap> RestoreImageProportions(DocumentEditor& editor, const CImageEdit* image, double width,
                                                      double height) {
  std::optional<ProportionSnap> snap;
  ChangeImage(editor, image, [&](CeilingDocument& doc, CImageEdit& edit) {
    snap = SnapArtProportions(doc, edit, width, height);
    // Only an actual snap marks the document modified.
    return snap.has_value();
  });
  return snap;
}

bool SetImageTransparency(DocumentEditor& editor, const CImageEdit* image, bool on) {
  return ChangeImage(editor, image, [on](CeilingDocument&, CImageEdit& edit) {
    const bool was = edit.Transparent;
    edit.Transparent = on;
    // Setting the flag to the value it already has marks nothing.
    return was != on;
  });
}

void CropArtImage(DocumentEditor& editor, const CImageEdit* image, const CropFrame& frame) {
  editor.Run([&](EditScope& s) {
    CImageArray* images = s.Doc.Images.get();
    // The image is looked up by index here rather than through ChangeImage, so a missing image is
    // only found out inside the command.
    const int index = images ? images->IndexOfImage(image) : -1;
    if (index < 0) return;
    CImageEdit& edit = *images->GetItem(index);
    // A crop that reports no change ends the command before the anchors are refreshed and before
    // the modified mark.
    if (!CropImage(edit, frame.TopLeft(), frame.BottomRight(), s.Doc.Cutting.RaskroyUpVector)) return;
    // The image's size changed: its anchors follow.
    RefreshArtAnchors(s.Doc, edit);
    s.MarkModified();
  });
}

void DragImageTo(DocumentEditor& editor, CImageEdit& image, double x, double y, bool refreshAnchors) {
  DragImage(editor, image, refreshAnchors, [&](const CeilingDocument&) { image.MoveTo(x, y, true, true); });
}

void DragImageHandle(DocumentEditor& editor, CImageEdit& image, int handle, int x, int y, bool keepProportions,
                     bool refreshAnchors) {
  DragImage(editor, image, refreshAnchors, [&](const CeilingDocument& doc) {
    image.DragHandle(handle, x, y, doc.Cutting.RaskroyUpVector, keepProportions);
  });
}

void TurnImageByDrag(DocumentEditor& editor, CImageEdit& image, double x, double y, double lastX, double lastY,
                     bool refreshAnchors) {
  DragImage(editor, image, refreshAnchors, [&](const CeilingDocument&) { image.RotateByDrag(x, y, lastX, lastY); });
}

void SetArtComments(DocumentEditor& editor, bool client, const QStringList& lines) {
  editor.Run([&](EditScope& s) {
    QStringList& comments = client ? s.Doc.CommentClient : s.Doc.CommentProizv;
    // Identical lines end the command before the order is touched, so retyping the same comments
    // marks nothing.
    if (comments == lines) return;
    comments = lines;
    s.Touch(DocumentChange::Order);
    s.MarkModified();
  });
}

}  // namespace quodrel
