#pragma once
// The layer commands of the art page: the selected image one layer up or down,
// and what that means for the two layer buttons.

#include <optional>

namespace quodrel {

class CImageArray;
class CImageEdit;

// The buttons' enabled states a command sets; an empty one is left as it is.
struct LayerButtons {
  std::optional<bool> UpEnabled;
  std::optional<bool> DownEnabled;
};

// "На уровень выше": the image changes places with the one above it. The up button
// goes off once the image is on top; the down button comes on. Nothing without an
// image.
LayerButtons ImageLayerUp(CImageArray& images, const CImageEdit* selected);
// "На уровень ниже": the image changes places with the one below it. The down
// button goes off once the image is at the bottom; the up button comes on.
LayerButtons ImageLayerDown(CImageArray& images, const CImageEdit* selected);

}  // namespace quodrel
