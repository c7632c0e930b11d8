#pragma once
// The panel of offset variants of the shape tools ("Варианты отступов"): which
// help picture the chosen variant shows and which inputs of the shape panel it
// switches on or off for the active tool, and the three mode buttons of a manual
// cut-out (locked, move, rotate) with their glyphs.

#include <array>
#include <vector>

#include "shapes/shape_panel.h"

namespace quodrel {

// The offset variants (the items of the variant choice).
enum OffsetVariant { kOffsetFromOnePoint = 0, kOffsetFromTwoPoints = 1, kOffsetManualCut = 2 };

// The shape tools the variants apply to.
enum class OffsetTool { Other, TriangleCut, RectangleCut, Polygon, Circle, Ellipse };

// A label or an editor of the shape panel and whether it is to be enabled.
struct InputSwitch {
  FieldInput Input;
  bool Enabled;
};

struct OffsetVariantEffect {
  int Picture = -1;                 // help picture index, -1 for none
  std::vector<InputSwitch> Inputs;  // applied in order
  bool ShowCutButtons = false;      // the mode buttons are offered (manual cut-outs only)
};

// The labels and edits of the second point ("Угол X1", "Угол X2", "Отступ L1".."L3").
inline constexpr std::array<FieldInput, 10> kSecondPointInputs = {
    FieldLabel(ShapeField::FileCorner1),  FieldEditor(ShapeField::FileCorner1), FieldLabel(ShapeField::FileCorner2),
    FieldEditor(ShapeField::FileCorner2), FieldLabel(ShapeField::FileOffset1),  FieldEditor(ShapeField::FileOffset1),
    FieldLabel(ShapeField::FileOffset2),  FieldEditor(ShapeField::FileOffset2), FieldLabel(ShapeField::FileOffset3),
    FieldEditor(ShapeField::FileOffset3)};

// The rule for variant v with the tool; fromFileDown: "Из файла..." is down. The
// second-point group is always enabled first.
OffsetVariantEffect OffsetVariantRule(int variant, OffsetTool tool, bool fromFileDown);

// The mode of the mouse on a manual cut-out, in button order.
enum class CutMode { Lock = 0, Move = 1, Rotate = 2 };

// Glyphs of the mode buttons: lock off 0 / on 1, move off 2 / on 3, rotate off 4 / on 5.
class CutModeButtons {
 public:
  bool Visible() const { return visible_; }
  CutMode Down() const { return down_; }
  // The glyph of each button (lock, move, rotate).
  const std::array<int, 3>& Glyphs() const { return glyphs_; }

  // ShowCutMoveButtons: shows or hides the buttons; a group left in move or rotate
  // goes back to lock.
  void Show(bool visible);
  // Shows the buttons as they stand.
  void Reveal() { visible_ = true; }
  // A click on a button: it goes down and every glyph is set anew.
  void Click(CutMode mode);

 private:
  bool visible_ = false;
  CutMode down_ = CutMode::Lock;
  std::array<int, 3> glyphs_{1, 2, 4};
};

}  // namespace quodrel
