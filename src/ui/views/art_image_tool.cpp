/*
 * Turns left presses, moves and releases in view pixels into edits of the document's art images.
 * Press picks the selection and decides which drag starts: a resize, a move or a turn. Each Move
 * converts pixels to model units through ChartAxes and sends one editor command, and Release ends
 * the drag. The selection is a bare pointer, so Editable checks it against the document's image
 * array before any image is changed.
 */
#include "ui/views/art_image_tool.h"

#include <cmath>

#include "art/image_edit.h"
#include "geometry/point_array.h"
#include "model/art_image_commands.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "platform/chart_axes.h"

namespace quodrel {

namespace {

// A handle is hit anywhere within a 7 by 7 pixel square around it.
constexpr int kHandleReach = 3;  // pixels either way

}  // namespace

int ArtImageTool::FindArtHandle(const ChartAxes& axes, int x, int y, const CImageEdit* image) const {
  if (!image) image = selected_;
  if (!image) return -1;
  for (int handle = 0; handle < 8; ++handle) {
    // Handle k sits at Points[k + 2].
    const CFloatPoint& p = image->Points[handle + 2];
    const QPoint h = axes.ToPixel(p.X, p.Y);
    if (std::abs(x - h.x()) <= kHandleReach && std::abs(y - h.y()) <= kHandleReach) return handle;
  }
  return -1;
}

void ArtImageTool::Select(const CImageEdit* image) {
  selected_ = image;
  handle_ = -1;
}

CImageEdit* ArtImageTool::Editable() const {
  const CImageArray* images = editor_.Document().Images.get();
  // The image is found by identity. The result is null when there is no image array or the array
  // no longer holds the selection.
  const int index = images ? images->IndexOfImage(selected_) : -1;
  return index < 0 ? nullptr : images->GetItem(index);
}

bool ArtImageTool::Press(const ChartAxes& axes, int x, int y, bool rotateDown) {
  pressX_ = x;
  pressY_ = y;
  if (!Editable()) selected_ = nullptr;
  handle_ = selected_ ? FindArtHandle(axes, x, y) : -1;
  const QPointF model = axes.ToModel(x, y);
  const CImageArray* images = editor_.Document().Images.get();
  CImageEdit* candidate = nullptr;
  // A new image is looked up only when no handle is hit and no move or resize is under way. The
  // lookup uses the model point truncated to whole units.
  if (handle_ < 0 && !moving_ && !resizing_ && images)
    candidate = images->FindImageAt(static_cast<int>(std::trunc(model.x())), static_cast<int>(std::trunc(model.y())));
  if (handle_ < 0 && selected_ && !rotating_ && rotateDown) {
    rotateLastX_ = x;
    rotateLastY_ = y;
    rotating_ = true;
  } else if (handle_ < 0 && !(rotating_ && !candidate)) {
    selected_ = candidate;
  }
  if (selected_ && !rotating_) {
    if (!resizing_) {
      handle_ = FindArtHandle(axes, x, y);
      resizing_ = handle_ >= 0;
    }
    if (!resizing_ && !moving_) {
      dragStart_ = selected_->GetPosition();
      moving_ = selected_->ContainsPoint(model.x(), model.y());
    }
  }
  return moving_ || resizing_ || rotating_;
}

ChartMoveOutcome ArtImageTool::Move(const ChartAxes& axes, int x, int y, bool& proportionButton, bool shiftHeld) {
  CImageEdit* image = Editable();
  if (!image) {
    selected_ = nullptr;
    handle_ = -1;
    return ChartMoveOutcome::Nothing;
  }
  if (!moving_ && !resizing_ && !rotating_) return ChartMoveOutcome::Nothing;
  const QPointF at = axes.ToModel(x, y);
  const QPointF pressed = axes.ToModel(pressX_, pressY_);
  if (moving_) {
    // Offsets are truncated toward zero. Example: pressed at x 10.7 and now at 13.2 gives dx =
    // trunc(-2.5) = -2, so X becomes the start plus 2.
    const double dx = std::trunc(pressed.x() - at.x());
    const double dy = std::trunc(pressed.y() - at.y());
    DragImageTo(editor_, *image, dragStart_.X - dx, dragStart_.Y - dy, !rotating_);
  } else if (resizing_) {
    if (handle_ >= 4) proportionButton = false;
    DragImageHandle(editor_, *image, handle_, static_cast<int>(std::trunc(at.x())),
                    static_cast<int>(std::trunc(at.y())), shiftHeld || proportionButton, !rotating_);
  } else {
    const QPointF last =
        axes.ToModel(static_cast<int>(std::trunc(rotateLastX_)), static_cast<int>(std::trunc(rotateLastY_)));
    TurnImageByDrag(editor_, *image, std::trunc(at.x()), std::trunc(at.y()), last.x(), last.y(), !rotating_);
    rotateLastX_ = x;
    rotateLastY_ = y;
  }
  return ChartMoveOutcome::Repaint;
}

void ArtImageTool::Release() {
  moving_ = false;
  resizing_ = false;
  rotating_ = false;
}

bool ArtImageTool::RightPress() {
  const bool was = rotating_;
  rotating_ = false;
  return was;
}

}  // namespace quodrel
