/*
 * Turns a key or wheel step, together with a snapshot of what the window shows and selects, into a
 * plain command value that the window then carries out. The window fills a ShortcutState or
 * WheelState, calls one of these functions and acts on the returned KeyCommand, WheelCommand or
 * PrintWheelStep. Nothing is kept between calls. SelectNextImage is the one function that writes
 * back, through its selected pointer. Key down covers zoom and the arrow moves; key up covers
 * Space, Delete, Escape and Ctrl+C.
 */
#include "ui/pages/window_shortcuts.h"

#include <algorithm>

#include "art/image_edit.h"
#include "ui/pages/page_rules.h"

namespace quodrel {

namespace {

// The four arrows both gate the key-down moves and count among the keys a focused field keeps for
// itself.
bool IsArrow(ShortcutKey key) {
  return key == ShortcutKey::Left || key == ShortcutKey::Right || key == ShortcutKey::Up || key == ShortcutKey::Down;
}

// One centimetre in the arrow's direction (up is +Y).
void ArrowStep(ShortcutKey key, double& dx, double& dy) {
  // Each of dx and dy is -1, 0 or 1 cm. For example, Left gives (-1, 0) and Up gives (0, 1). A key
  // that is not an arrow gives (0, 0).
  dx = key == ShortcutKey::Left ? -1 : key == ShortcutKey::Right ? 1 : 0;
  dy = key == ShortcutKey::Down ? -1 : key == ShortcutKey::Up ? 1 : 0;
}

// Offsets and angle start at 0 and Shift starts false; callers set only what their kind uses.
KeyCommand Command(KeyCommandKind kind) { return KeyCommand{kind}; }

// A key that a text box or spin box uses on its text: the cursor, the value's
// step, a space, the character deleted, the text copied.
bool EditsText(ShortcutKey key, bool ctrl) {
  // Escape is not among these keys, so on key up it still reaches the art rules while a field has
  // the focus.
  return IsArrow(key) || key == ShortcutKey::Space || key == ShortcutKey::Delete || (key == ShortcutKey::C && ctrl);
}

KeyCommand FigureCommand(const ShortcutState& state, ShortcutKey key) {
  // The move button is tested before the turn button, so it wins when both are down. With neither
  // down, the result is a MoveFigure with no shift and angle 0, which moves nothing.
  KeyCommand command = Command(KeyCommandKind::MoveFigure);
  if (state.CutMoveDown) {
    command.Shift = true;
    ArrowStep(key, command.Dx, command.Dy);
  } else if (state.CutRotateDown) {
    // Left and Up give -1 degree and Right and Down give +1, where positive is clockwise.
    command.Angle = key == ShortcutKey::Left || key == ShortcutKey::Up ? -1 : 1;
  }
  return command;
}

}  // namespace

KeyCommand KeyDownCommand(const ShortcutState& state, ShortcutKey key, bool ctrl) {
  // Zoom is tested before the focus check, so the keypad zooms even while a text box has the
  // focus.
  if (key == ShortcutKey::KeypadPlus) return Command(KeyCommandKind::ZoomIn);
  if (key == ShortcutKey::KeypadMinus) return Command(KeyCommandKind::ZoomOut);
  if (!IsArrow(key) || state.TextFocused) return {};
  if (state.Tab == kPageArt && state.ImageSelected) {
    KeyCommand command = Command(KeyCommandKind::MoveImage);
    ArrowStep(key, command.Dx, command.Dy);
    return command;
  }
  if (state.Tab == kPageShapes && state.FigureDragged) return FigureCommand(state, key);
  return {};
}

KeyCommand KeyUpCommand(const ShortcutState& state, ShortcutKey key, bool ctrl) {
  // The focus check comes before every tab rule, so an editing key typed into a field never
  // triggers a command.
  if (state.TextFocused && EditsText(key, ctrl)) return {};
  // On the cutting tab, Space steps the reference side whatever is selected.
  if (key == ShortcutKey::Space && state.Tab == kPageCutting) return Command(KeyCommandKind::NextReferenceSide);
  if (key == ShortcutKey::Delete && state.Tab == kPageShapes && state.LampSelected)
    return Command(KeyCommandKind::DeleteLamp);
  if (state.Tab != kPageArt) return {};
  if (state.ImageSelected) {
    switch (key) {
      case ShortcutKey::Escape: return Command(KeyCommandKind::ReleaseArtTools);
      case ShortcutKey::Space: return Command(KeyCommandKind::NextImage);
      case ShortcutKey::Delete: return Command(KeyCommandKind::DeleteImage);
      // A plain C without Ctrl gives no command.
      case ShortcutKey::C: return ctrl ? Command(KeyCommandKind::DuplicateImage) : KeyCommand{};
      default: return {};
    }
  }
  // This runs only when no image is selected and at least one image exists.
  if (key == ShortcutKey::Space && state.ImageCount > 0) return Command(KeyCommandKind::SelectFirstImage);
  return {};
}

int NextItemIndex(int current, int count) {
  if (count <= 0) return -1;
  // With count 3: current 1 gives 2; current 2 wraps to 0; current -1 gives max(0, 0) = 0; current
  // 7 gives 0.
  return current + 1 < count ? std::max(current + 1, 0) : 0;
}

bool SelectNextImage(const CImageArray& images, const CImageEdit*& selected) {
  const int count = images.Count();
  if (count == 0) return false;
  // A negative index means no image is selected, or the selected one is not in the array; either
  // way the first image is picked.
  const int i = images.IndexOfImage(selected);
  int next = 0;
  if (i >= 0) {
    if (i + 1 < count)
      next = i + 1;
    else if (count < 2)
      return false;
  }
  selected = images[next];
  return true;
}

WheelCommand WheelCommandFor(const WheelState& s) {
  if (s.Page == kPagePrint) return WheelCommand::PrintPreview;
  // Over the lines panel, the wheel steps grid rows instead of zooming. Rows count from 1, so up
  // stops at row 1 and down stops at GridRows. With GridRow 0 and 5 rows, up gives None and down
  // gives NextGridRow.
  if (s.Page == kPageBaseDrawing && s.PointerX < s.LinesPanelWidth) {
    if (!s.LinesGridPage) return WheelCommand::None;
    if (s.Up) return s.GridRow > 1 ? WheelCommand::PreviousGridRow : WheelCommand::None;
    return s.GridRow != s.GridRows ? WheelCommand::NextGridRow : WheelCommand::None;
  }
  // Over the multi-texture panel on the cutting page, the wheel does nothing.
  if (s.Page == kPageCutting && s.MultiFacturaDown && s.PointerX < s.MultiFacturaPanelWidth) return WheelCommand::None;
  return s.Up ? WheelCommand::ZoomIn : WheelCommand::ZoomOut;
}

PrintWheelStep PrintPreviewWheel(bool up, int position, int maximum, int boxHeight, int pageCount, bool prevEnabled,
                                 bool nextEnabled) {
  PrintWheelStep step;
  if (up) {
    // Up moves 30 px toward 0. When it lands on 0 and a previous page is allowed, that page is
    // shown and the box jumps to its height. For example, position 20 goes to 0, then Position
    // becomes boxHeight.
    step.Position = std::max(position - kPrintWheelStep, 0);
    step.ShowPrevious = pageCount > 0 && step.Position == 0 && prevEnabled;
    if (step.ShowPrevious) step.Position = boxHeight;
  } else {
    // A negative maximum counts as 0. The next page is shown only when the position could not
    // move. For example, at 100 with maximum 100 it stays at 100, so ShowNext is set and Position
    // becomes 0; at 90 it goes to 100 first.
    step.Position = std::min(position + kPrintWheelStep, std::max(maximum, 0));
    step.ShowNext = pageCount > 0 && step.Position == position && nextEnabled;
    if (step.ShowNext) step.Position = 0;
  }
  return step;
}

}  // namespace quodrel
