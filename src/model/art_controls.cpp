/*
 * Builds the state of the art ribbon's image controls from the document and the page's selection.
 * The save button depends only on the list holding images. Every other field keeps its default
 * unless the selection is still in the list; then it reads the image's angle, size, centre on the
 * box and anchors.
 */
#include "model/art_controls.h"

#include "art/image_edit.h"
#include "model/art_commands.h"
#include "model/art_edits.h"
#include "model/ceiling_document.h"
#include "platform/numbers.h"

namespace quodrel {

ArtControls ArtControlsFor(const CeilingDocument& doc, const CImageEdit* selected) {
  ArtControls c;
  const int count = doc.Images ? doc.Images->Count() : 0;
  c.SaveEnabled = count > 0;
  const CImageEdit* image = ImageInDocument(doc, selected);
  if (!image) return c;
  c.ImageEnabled = true;
  c.Transparent = image->Transparent;
  const int i = doc.Images->IndexOfImage(image);
  // With three images, index 0 enables only layer up and index 2 only layer down.
  c.LayerDownEnabled = i >= 1;
  c.LayerUpEnabled = i < count - 1;
  c.Rotation = RoundTo(image->Angle, -1);
  c.Width = RoundTo(image->GetSize().X, -1);
  c.Height = RoundTo(image->GetSize().Y, -1);
  const CFloatPoint centre = ArtCentreOnBox(doc, *image);
  c.CentreX = RoundTo(centre.X, -1);
  c.CentreY = RoundTo(centre.Y, -1);
  c.Side1 = QString::fromStdString(image->AnchorSide1);
  c.Side2 = QString::fromStdString(image->AnchorSide2);
  c.Offset1 = RoundTo(image->Offset1, -1);
  c.Offset2 = RoundTo(image->Offset2, -1);
  return c;
}

}  // namespace quodrel
