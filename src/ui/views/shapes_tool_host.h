#pragma once
// What the mouse of the shapes view asks of the shapes page: the manual cut-out
// selected for moving or turning, the mode buttons of cut-outs and the row of the
// shape list.

#include "shapes/offset_variant_rule.h"

namespace quodrel {

class ShapesToolHost {
 public:
  virtual ~ShapesToolHost() = default;
  // The manual cut-out selected (-1 none) and the index of its anchor.
  virtual int DragFigureIndex() const = 0;
  virtual int AnchorIndex() const = 0;
  // Selects the manual cut-out holding the model point (its anchor index with it);
  // returns its index among the shapes, or -1 (nothing selected).
  virtual int SelectManualCutAt(double x, double y) = 0;
  // Selects the row of the shape list without the list's own handling.
  virtual void SelectShapeRow(int row) = 0;
  // The mode buttons: the one down, a click on one, showing them as they are, and
  // hiding them (which puts the lock mode back).
  virtual CutMode CutModeDown() const = 0;
  virtual void ClickCutMode(CutMode mode) = 0;
  virtual void RevealCutModeButtons() = 0;
  virtual void HideCutModeButtons() = 0;
};

}  // namespace quodrel
