/*
 * Moves the selected image one layer and works out from its old index which layer buttons to
 * switch.
 */
#include "art/image_layers.h"

#include "art/image_edit.h"
#include "geometry/list_item_moves.h"

namespace quodrel {

LayerButtons ImageLayerUp(CImageArray& images, const CImageEdit* selected) {
  LayerButtons buttons;
  if (!selected) return buttons;
  const int i = images.IndexOfImage(selected);
  if (i >= 0) MoveListItemUp(images, i);
  // After the swap the image sits at i + 1, so a count of i + 2 means it is now on top.
  if (images.GetCount() == i + 2) buttons.UpEnabled = false;
  if (i >= 0) buttons.DownEnabled = true;
  return buttons;
}

LayerButtons ImageLayerDown(CImageArray& images, const CImageEdit* selected) {
  LayerButtons buttons;
  if (!selected) return buttons;
  const int i = images.IndexOfImage(selected);
  MoveListItemDown(images, i);
  if (i <= 1) buttons.DownEnabled = false;
  if (i >= 0) buttons.UpEnabled = true;
  return buttons;
}

}  // namespace quodrel
