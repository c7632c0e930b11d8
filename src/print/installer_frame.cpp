/*
 * Copies the document's contour and layout lists. When the named zero corner and all the layout
 * lists exist, it then undoes the quarter turn for seams along Y, shifts everything so the zero
 * corner is the origin, and rotates so that the side to the next corner points up. ZeroCornerTurn
 * picks the angle from the quadrant in which the next corner lies relative to the zero corner.
 */
#include "print/installer_frame.h"

#include "cutting/layout_frame.h"
#include "cutting/seam_lines.h"
#include "geometry/float_point_array.h"
#include "geometry/lamp.h"
#include "geometry/point_array.h"

namespace quodrel {

namespace {

// Moves every lamp by −(dx, dy) in place, group by group.
void ShiftLamps(CLampArrayArray& lamps, double dx, double dy) {
  for (CLampArray* group : lamps)
    for (CLamp* lamp : *group) {
      lamp->X -= dx;
      lamp->Y -= dy;
    }
}

}  // namespace

InstallerFrame::InstallerFrame() = default;
InstallerFrame::~InstallerFrame() = default;
InstallerFrame::InstallerFrame(InstallerFrame&&) noexcept = default;
InstallerFrame& InstallerFrame::operator=(InstallerFrame&&) noexcept = default;

// A point on an axis, or n equal to z, is handled by the first quadrant test that it meets.
double ZeroCornerTurn(const CFloatPoint& z, const CFloatPoint& n) {
  // The auxiliary points lie straight above z; the 50 cm only keep them away from it.
  const auto angle = [&](double aboveY) { return CPointArray::VectorAngle(z, n, CFloatPoint(z.X, aboveY), false); };
  if (n.X >= z.X && n.Y >= z.Y) return angle(n.Y + 50);
  if (n.X >= z.X && n.Y <= z.Y) return angle(z.Y + 50);
  if (n.X <= z.X && n.Y <= z.Y) return 360 - angle(z.Y + 50);
  if (n.X <= z.X && n.Y >= z.Y) return 360 - angle(n.Y + 50);
  return 0;
}

InstallerFrame MakeInstallerFrame(const InstallerFrameSource& source, const std::string& zero) {
  InstallerFrame frame;
  if (!source.ResultContour) return frame;
  frame.Contour = std::make_unique<CPointArray>(source.ResultContour);
  if (source.RaskroyPoints) {
    frame.RaskroyPoints = std::make_unique<CFloatPointArray>();
    for (const CFloatPoint* p : *source.RaskroyPoints) frame.RaskroyPoints->AddPointCopy(*p, false);
  }
  if (source.RaskroyInnerContours) frame.RaskroyInnerContours = CopyInnerContours(source.RaskroyInnerContours);
  if (source.Lamps) frame.Lamps = CopyLampGroups(source.Lamps);
  if (source.PrintShovLines) frame.PrintShovLines = std::make_unique<CFloatPointArrayArray>(source.PrintShovLines);

  // On an early return the copies stay in the drawing's frame, with Moved false and Theta 0.
  CPoint* z = frame.Contour->FindByName(zero);
  if (!z || !frame.RaskroyInnerContours || !frame.Lamps || !frame.RaskroyPoints) return frame;

  if (source.TypeLineVector == 1) {
    // Undoes the layout's quarter turn for seams along Y.
    frame.Contour->Rotate(90, false);
    frame.Lamps->Rotate(90, false);
    frame.RaskroyPoints->Rotate(90, false);
    for (CPointArray* inner : *frame.RaskroyInnerContours) inner->Rotate(90, false);
  }
  // origin holds copied values, so moving the contour later does not move it.
  const CFloatPoint origin(z->X, z->Y);
  const CPoint* next = frame.Contour->NextOf(z);
  const CFloatPoint n(next->X, next->Y);

  ShiftLamps(*frame.Lamps, origin.X, origin.Y);
  if (source.RaskroyContour) {
    // The seam lines are rebuilt from a shifted copy of the seam points and replace the copied
    // PrintShovLines.
    CPointArray seams(source.RaskroyContour);
    seams.Shift(origin.X, origin.Y);
    frame.PrintShovLines = GroupPointsByY(&seams);
  }
  frame.RaskroyPoints->Shift(origin.X, origin.Y);
  for (CPointArray* inner : *frame.RaskroyInnerContours) inner->Shift(origin.X, origin.Y);
  frame.Contour->Shift(origin.X, origin.Y);
  frame.Moved = true;

  // The angle is taken from the coordinates before the shift, which does not change a direction.
  // The rotation by −Theta brings that side to straight up.
  frame.Theta = ZeroCornerTurn(origin, n);
  if (frame.Theta != 0) {
    frame.Contour->Rotate(-frame.Theta, false);
    frame.RaskroyPoints->Rotate(-frame.Theta, false);
    frame.Lamps->Rotate(-frame.Theta, false);
    if (frame.PrintShovLines) frame.PrintShovLines->Rotate(-frame.Theta, false);
    for (CPointArray* inner : *frame.RaskroyInnerContours) inner->Rotate(-frame.Theta, false);
  }
  return frame;
}

}  // namespace quodrel
