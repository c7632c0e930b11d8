/*
 * Turns an offset variant and a tool into a help picture and a list of input switches, and keeps
 * the glyph state of the three cut-mode buttons. OffsetVariantRule first enables the whole
 * second-point group. It then calls the one helper for the variant, which appends switches and may
 * pick a picture. Switches are applied in order, so a later entry for the same input overrides an
 * earlier one. CutModeButtons holds which button is down and the glyph of each, and Show and Click
 * update them.
 */
#include "shapes/offset_variant_rule.h"

#include <cstddef>
#include <initializer_list>

namespace quodrel {

namespace {

using F = ShapeField;

void Switch(OffsetVariantEffect& effect, std::initializer_list<FieldInput> inputs, bool enabled) {
  for (const FieldInput& input : inputs) effect.Inputs.push_back({input, enabled});
}

constexpr FieldInput L(ShapeField field) { return FieldLabel(field); }
constexpr FieldInput E(ShapeField field) { return FieldEditor(field); }

// The offsets of the hand-entered polygon.
void SwitchPolygonOffsets(OffsetVariantEffect& effect, bool enabled) {
  Switch(effect, {E(F::PolygonOffset1), E(F::PolygonOffset2), E(F::PolygonOffset3)}, enabled);
}

// Pictures by tool, in the order of OffsetTool after Other.
constexpr std::array<int, 5> kOnePointPictures = {1, 3, 11, 8, 19};
constexpr std::array<int, 5> kTwoPointPictures = {14, 15, 13, 17, 18};

void FromOnePoint(OffsetVariantEffect& effect, OffsetTool tool) {
  // Tool Other never reaches here, so tool - 1 indexes from 0: Polygon (3) gives index 2 and
  // picture 11.
  effect.Picture = kOnePointPictures[static_cast<std::size_t>(tool) - 1];
  if (tool == OffsetTool::Polygon) SwitchPolygonOffsets(effect, true);
  if (tool == OffsetTool::Ellipse) Switch(effect, {L(F::Length3), E(F::Length3)}, false);
}

void FromTwoPoints(OffsetVariantEffect& effect, OffsetTool tool, bool fromFileDown) {
  if (fromFileDown) {
    // With the file button down, the second-point group that was enabled first is disabled again,
    // and no picture is set.
    for (const FieldInput& input : kSecondPointInputs) effect.Inputs.push_back({input, false});
    return;
  }
  effect.Picture = kTwoPointPictures[static_cast<std::size_t>(tool) - 1];
  if (tool == OffsetTool::Ellipse) Switch(effect, {L(F::Length3), E(F::Length3)}, true);
}

void ManualCut(OffsetVariantEffect& effect, OffsetTool tool, bool fromFileDown) {
  if (fromFileDown) return;
  Switch(effect, {L(F::CornerName), E(F::CornerName)}, false);
  switch (tool) {
    case OffsetTool::TriangleCut:
      Switch(effect, {L(F::Length1), L(F::Length2), L(F::Length3), E(F::Length1), E(F::Length2), E(F::Length3)}, false);
      break;
    case OffsetTool::RectangleCut:
    case OffsetTool::Ellipse:
      Switch(effect,
             {L(F::Length1), L(F::Length2), L(F::Length3), E(F::Length1), E(F::Length2), E(F::Length3), L(F::SideC),
              E(F::SideC)},
             false);
      break;
    case OffsetTool::Polygon: SwitchPolygonOffsets(effect, false); break;
    case OffsetTool::Circle:
      Switch(effect,
             {L(F::Length1), L(F::Length2), E(F::Length1), E(F::Length2), L(F::SideA), E(F::SideA), L(F::SideB),
              E(F::SideB), L(F::SideC), E(F::SideC)},
             false);
      break;
    case OffsetTool::Other: break;
  }
}

}  // namespace

OffsetVariantEffect OffsetVariantRule(int variant, OffsetTool tool, bool fromFileDown) {
  OffsetVariantEffect effect;
  for (const FieldInput& input : kSecondPointInputs) effect.Inputs.push_back({input, true});
  if (tool != OffsetTool::Other) {
    if (variant == kOffsetFromOnePoint) FromOnePoint(effect, tool);
    if (variant == kOffsetFromTwoPoints) FromTwoPoints(effect, tool, fromFileDown);
    if (variant == kOffsetManualCut) ManualCut(effect, tool, fromFileDown);
  }
  // Among the enumerated variants only the manual cut-out (2) lies above from-two-points, and this
  // holds whatever the tool.
  effect.ShowCutButtons = variant > kOffsetFromTwoPoints;
  return effect;
}

void CutModeButtons::Show(bool visible) {
  visible_ = visible;
  if (down_ == CutMode::Lock) return;
  // The button left down gets its off glyph back (move 2, rotate 4) and lock turns on. From
  // Rotate, {0, 2, 5} becomes {1, 2, 4}. When already locked, only the visibility changes.
  glyphs_[static_cast<std::size_t>(down_)] = down_ == CutMode::Move ? 2 : 4;
  down_ = CutMode::Lock;
  glyphs_[0] = 1;
}

void CutModeButtons::Click(CutMode mode) {
  down_ = mode;
  switch (mode) {
    case CutMode::Lock: glyphs_ = {1, 2, 4}; break;
    case CutMode::Move: glyphs_ = {0, 3, 4}; break;
    case CutMode::Rotate: glyphs_ = {0, 2, 5}; break;
  }
}

}  // namespace quodrel
