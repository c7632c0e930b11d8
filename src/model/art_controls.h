#pragma once
// What the art ribbon's image controls show for the selection: which of them are
// enabled and the values the edits and combos take from the selected image.

#include <QString>

namespace quodrel {

class CeilingDocument;
class CImageEdit;

struct ArtControls {
  bool SaveEnabled = false;   // "Сохранить": an image is placed
  bool ImageEnabled = false;  // the controls that act on the selected image
  bool LayerUpEnabled = false;
  bool LayerDownEnabled = false;
  bool Transparent = false;  // "Прозрачность" down
  // The values, rounded to 0.1; zeros and no sides when no image is selected.
  double Rotation = 0;
  double Width = 0;
  double Height = 0;
  double CentreX = 0;  // from the centre of the ceiling's box
  double CentreY = 0;
  QString Side1;
  QString Side2;
  double Offset1 = 0;
  double Offset2 = 0;
};

// selected: the page's selection, or null.
ArtControls ArtControlsFor(const CeilingDocument& doc, const CImageEdit* selected);

}  // namespace quodrel
