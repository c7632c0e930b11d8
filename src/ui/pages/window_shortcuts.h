#pragma once
// The main window's keyboard shortcuts and mouse wheel: from the key (or the wheel
// step), the active tab, what is selected and what has the focus, which command
// runs. The window sees every key before the focused field; while a text box or a
// spin box has the focus, the keys that edit a text (the arrows, Space, Delete,
// Ctrl+C) are the box's own and run no shortcut. The window then carries the
// command out.

#include <QString>

namespace quodrel {

class CImageArray;
class CImageEdit;

// The keys the shortcuts look at.
enum class ShortcutKey { Other, KeypadPlus, KeypadMinus, Left, Right, Up, Down, Space, Delete, Escape, C };

enum class KeyCommandKind {
  None,
  ZoomIn,
  ZoomOut,
  MoveImage,          // the selected art image by (Dx, Dy) cm
  MoveFigure,         // the shape being placed: shifted by (Dx, Dy) or turned by Angle, then the result contour
  NextReferenceSide,  // the reference-side combo steps to its next item
  DeleteLamp,         // the selected lamp
  ReleaseArtTools,    // the art turn button released
  NextImage,          // the next art image selected
  DeleteImage,        // the selected art image deleted
  DuplicateImage,     // a copy of the selected art image, 10 cm right and down
  SelectFirstImage,
};

struct KeyCommand {
  KeyCommandKind Kind = KeyCommandKind::None;
  double Dx = 0;  // cm
  double Dy = 0;
  double Angle = 0;    // degrees, positive clockwise
  bool Shift = false;  // MoveFigure: shift (else turn when Angle is not 0)
};

// What the key rules look at besides the key.
struct ShortcutState {
  int Tab = 0;                 // the active ribbon tab
  bool ImageSelected = false;  // an art image is selected
  int ImageCount = 0;
  bool FigureDragged = false;  // a shape is selected for dragging
  bool CutMoveDown = false;    // the move and turn buttons of a manual cut-out
  bool CutRotateDown = false;
  bool LampSelected = false;
  bool TextFocused = false;  // a text box or spin box has the focus
};

// Key down (first match wins): keypad plus and minus zoom; unless a text box has
// the focus, on the art tab with an image selected the arrows move it by 1 cm, and
// on the shapes tab with a shape being placed they shift it by 1 cm (move button
// down) or turn it by 1 degree (turn button down).
KeyCommand KeyDownCommand(const ShortcutState& state, ShortcutKey key, bool ctrl);
// Key up (first match wins): Space on the area tab steps the reference side; Delete
// on the shapes tab deletes the selected lamp; on the art tab with an image
// selected Escape, Space, Delete and Ctrl+C; Space on the art tab selects the first
// image when none is selected. Only Escape acts while a text box has the focus.
KeyCommand KeyUpCommand(const ShortcutState& state, ShortcutKey key, bool ctrl);

// The item after current, after the last one the first; -1 without items.
int NextItemIndex(int current, int count);

// Selects the art image after the selected one (after the last the first, when
// there are at least two), or the first image when none is selected; false when the
// selection stayed as it was.
bool SelectNextImage(const CImageArray& images, const CImageEdit*& selected);

// The mouse wheel, by the page shown.
enum class WheelCommand { None, PrintPreview, PreviousGridRow, NextGridRow, ZoomIn, ZoomOut };

struct WheelState {
  int Page = 0;
  bool Up = true;
  int PointerX = 0;  // the pointer's horizontal position in the window
  int LinesPanelWidth = 0;
  bool LinesGridPage = false;  // the lines panel shows its grid
  int GridRow = 0;             // the selected grid row, from 1; 0 none
  int GridRows = 0;
  bool MultiFacturaDown = false;
  int MultiFacturaPanelWidth = 0;
};

WheelCommand WheelCommandFor(const WheelState& state);

// One wheel step over the print preview's scroll box.
struct PrintWheelStep {
  int Position = 0;           // the box's new scroll position
  bool ShowPrevious = false;  // show the previous page (the box then scrolls to its height)
  bool ShowNext = false;      // show the next page (the box then scrolls to 0)
};
// position, maximum: the box's scroll position and its largest value; boxHeight:
// the box's height; pageCount: the pages of the sheet shown.
PrintWheelStep PrintPreviewWheel(bool up, int position, int maximum, int boxHeight, int pageCount, bool prevEnabled,
                                 bool nextEnabled);

// The scroll step of the print preview per wheel step, pixels.
inline constexpr int kPrintWheelStep = 30;

}  // namespace quodrel
