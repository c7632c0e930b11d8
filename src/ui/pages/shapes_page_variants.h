#pragma once
// The offset variants of the shapes page: the inputs and the help picture of the
// variant chosen for the active tool, and the mode buttons of a manual cut-out.

#include "shapes/offset_variant_rule.h"

namespace quodrel {

class ShapesPage;
struct PageContext;

class OffsetVariantChoice {
 public:
  explicit OffsetVariantChoice(ShapesPage& page);

  // The variant's rule for the active tool, while the group is shown.
  void ApplyVariant();
  // The mode buttons shown or hidden (hidden: back to the lock mode).
  void ShowCutModes(bool visible);
  // Shows the buttons as they stand.
  void RevealCutModes();
  // A click on a mode button.
  void ChooseCutMode(CutMode mode);
  const CutModeButtons& Buttons() const { return buttons_; }

 private:
  void ShowButtons();

  ShapesPage& page_;
  PageContext& ctx_;
  CutModeButtons buttons_;
};

}  // namespace quodrel
