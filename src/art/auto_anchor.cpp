/*
 * Gives an art image its anchor sides by walking the contour from the reference side. Each side is
 * tested with CImageEdit::CalcAnchorOffsets.
 */
#include "art/auto_anchor.h"

#include "art/image_edit.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"

namespace quodrel {

namespace {

bool Holds(const std::string& side, const CFloatPoint& point) {
  // An anchor holds when it names a side and its foot point is not (0, 0), which marks no foot.
  return !side.empty() && !(point.X == 0 && point.Y == 0);
}

}  // namespace

void AutoAnchorArtImage(CImageEdit& image, const CPointArray& contour, const std::string& referenceSide) {
  const int steps = contour.GetCount() + 2;
  const std::string keep1 = Holds(image.AnchorSide1, image.AnchorPoint1) ? image.AnchorSide1 : std::string();
  const std::string keep2 = Holds(image.AnchorSide2, image.AnchorPoint2) ? image.AnchorSide2 : std::string();
  std::string first, second;
  SplitLineName(referenceSide, first, second);
  const CPoint* corner = first.empty() ? nullptr : contour.FindByName(first);
  if (!corner) return;
  for (int step = 0; step < steps; ++step) {
    const CPoint* next = contour.NextOf(corner);
    const std::string name = corner->Name + next->Name;
    // Each side goes to anchor 1 while anchor 1 does not hold, otherwise to anchor 2. The walk
    // stops once anchor 2 holds.
    if (!Holds(image.AnchorSide1, image.AnchorPoint1) && name != keep2) {
      image.AnchorSide1 = name;
      if (!image.CalcAnchorOffsets(contour)) image.AnchorSide1.clear();
    } else if (!Holds(image.AnchorSide2, image.AnchorPoint2) && name != keep1) {
      image.AnchorSide2 = name;
      // Only anchor 2 is computed.
      std::string side1;
      // Anchor 1's side is emptied for the call, so its point and offset stay untouched; the side
      // is then restored.
      side1.swap(image.AnchorSide1);
      image.CalcAnchorOffsets(contour);
      image.AnchorSide1.swap(side1);
      if (Holds(image.AnchorSide2, image.AnchorPoint2)) break;
      image.AnchorSide2.clear();
    }
    corner = next;
  }
}

}  // namespace quodrel
