#pragma once
// The image tools of the art view: picking an image, moving it in whole
// centimetres, resizing it by its eight handles and turning it. The selection, the
// grabbed handle and the drag under way are the page's state, not the document's;
// every change of an image is one editor command that marks the document modified.
//
// A left press on a handle of the selected image (3 px either way, the lowest
// handle first) starts a resize; a press inside an image selects the top-most one
// and starts moving it; with the turn button down a press that grabs no handle
// turns the selected image; any other press clears the selection and is left to
// the view, which pans.

#include "geometry/float_point.h"
#include "platform/chart_messages.h"

namespace quodrel {

class ChartAxes;
class CImageEdit;
class DocumentEditor;

class ArtImageTool {
 public:
  explicit ArtImageTool(DocumentEditor& editor) : editor_(editor) {}

  // The handle (0..7) of the image (the selected one when none) within 3 px of the
  // pixel (x, y); -1 when none is or there is no image.
  int FindArtHandle(const ChartAxes& axes, int x, int y, const CImageEdit* image = nullptr) const;

  // A left press; true when a move, resize or turn started (else the view pans).
  // rotateDown: the turn button is down.
  bool Press(const ChartAxes& axes, int x, int y, bool rotateDown);
  // A mouse move. proportionButton: the proportion button is down; a side handle
  // being dragged clears it (the page releases its button). The proportions are
  // kept while Shift is held or the button is (still) down.
  ChartMoveOutcome Move(const ChartAxes& axes, int x, int y, bool& proportionButton, bool shiftHeld = false);
  // A left release ends every drag.
  void Release();
  // A right press ends a turn; true when one was under way.
  bool RightPress();

  const CImageEdit* Selected() const { return selected_; }
  // The selected image while the document still holds it; none otherwise.
  const CImageEdit* SelectedInDocument() const { return Editable(); }
  void Select(const CImageEdit* image);
  int Handle() const { return handle_; }
  bool Moving() const { return moving_; }
  bool Resizing() const { return resizing_; }
  bool Rotating() const { return rotating_; }

 private:
  // The selected image as the document holds it, for a command to change.
  CImageEdit* Editable() const;

  DocumentEditor& editor_;
  const CImageEdit* selected_ = nullptr;
  int handle_ = -1;
  bool moving_ = false;
  bool resizing_ = false;
  bool rotating_ = false;
  CFloatPoint dragStart_;
  int pressX_ = 0;
  int pressY_ = 0;
  double rotateLastX_ = 0;
  double rotateLastY_ = 0;
};

}  // namespace quodrel
