#include "shapes/offset_variant_rule.h"

#include <cstddef>
#include <initializer_list>

namespace quodrel {

namespace {

void Switch(OffsetVariantEffect& effect, std::initializer_list<const char*> names, bool enabled) {
  for (const char* name : names) effect.Inputs.push_back({name, enabled});
}

// Pictures by tool, in the order of OffsetTool after Other.
constexpr std::array<int, 5> kOnePointPictures = {1, 3, 11, 8, 19};
constexpr std::array<int, 5> kTwoPointPictures = {14, 15, 13, 17, 18};

void FromOnePoint(OffsetVariantEffect& effect, OffsetTool tool) {
  effect.Picture = kOnePointPictures[static_cast<std::size_t>(tool) - 1];
  if (tool == OffsetTool::Polygon) Switch(effect, {"dxEL1ByPolygon", "dxEL2ByPolygon", "dxEL3ByPolygon"}, true);
  if (tool == OffsetTool::Ellipse) Switch(effect, {"cxLL3", "dxEL3"}, false);
}

void FromTwoPoints(OffsetVariantEffect& effect, OffsetTool tool, bool fromFileDown) {
  if (fromFileDown) {
    for (const char* name : kSecondPointInputs) effect.Inputs.push_back({name, false});
    return;
  }
  effect.Picture = kTwoPointPictures[static_cast<std::size_t>(tool) - 1];
  if (tool == OffsetTool::Ellipse) Switch(effect, {"cxLL3", "dxEL3"}, true);
}

void ManualCut(OffsetVariantEffect& effect, OffsetTool tool, bool fromFileDown) {
  if (fromFileDown) return;
  Switch(effect, {"cxLP", "dxENamePoint"}, false);
  switch (tool) {
    case OffsetTool::TriangleCut: Switch(effect, {"cxLL1", "cxLL2", "cxLL3", "dxEL1", "dxEL2", "dxEL3"}, false); break;
    case OffsetTool::RectangleCut:
    case OffsetTool::Ellipse:
      Switch(effect, {"cxLL1", "cxLL2", "cxLL3", "dxEL1", "dxEL2", "dxEL3", "cxLC", "dxEC"}, false);
      break;
    case OffsetTool::Polygon: Switch(effect, {"dxEL1ByPolygon", "dxEL2ByPolygon", "dxEL3ByPolygon"}, false); break;
    case OffsetTool::Circle:
      Switch(effect, {"cxLL1", "cxLL2", "dxEL1", "dxEL2", "cxLA", "dxEA", "cxLB", "dxEB", "cxLC", "dxEC"}, false);
      break;
    case OffsetTool::Other: break;
  }
}

}  // namespace

OffsetVariantEffect OffsetVariantRule(int variant, OffsetTool tool, bool fromFileDown) {
  OffsetVariantEffect effect;
  for (const char* name : kSecondPointInputs) effect.Inputs.push_back({name, true});
  if (tool != OffsetTool::Other) {
    if (variant == kOffsetFromOnePoint) FromOnePoint(effect, tool);
    if (variant == kOffsetFromTwoPoints) FromTwoPoints(effect, tool, fromFileDown);
    if (variant == kOffsetManualCut) ManualCut(effect, tool, fromFileDown);
  }
  effect.ShowCutButtons = variant > kOffsetFromTwoPoints;
  return effect;
}

void CutModeButtons::Show(bool visible) {
  visible_ = visible;
  if (down_ == CutMode::Lock) return;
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
