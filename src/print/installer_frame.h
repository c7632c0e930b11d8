#pragma once
// The installers' frame: the ceiling and the layout's lists as the crew measures
// them, with the zero corner at the origin and the side to the next corner
// pointing straight up (seams along Y are turned back first). Everything is a
// copy made anew for each render; the document and its layout stay as they are.

#include <memory>
#include <string>

#include "geometry/float_point.h"

namespace quodrel {

class CFloatPointArray;
class CFloatPointArrayArray;
class CLampArrayArray;
class COptionPointArray;
class CPointArray;

// What the frame is made from (none of it is changed).
struct InstallerFrameSource {
  const CPointArray* ResultContour = nullptr;   // with its inner contours
  const CPointArray* RaskroyContour = nullptr;  // the seam points of the layout
  const CFloatPointArray* RaskroyPoints = nullptr;
  const COptionPointArray* RaskroyInnerContours = nullptr;
  const CLampArrayArray* Lamps = nullptr;  // the layout's lamps, or the placed groups without a film
  const CFloatPointArrayArray* PrintShovLines = nullptr;
  int TypeLineVector = 0;  // 1: the seams run along Y
};

struct InstallerFrame {
  std::unique_ptr<CPointArray> Contour;
  std::unique_ptr<CFloatPointArray> RaskroyPoints;
  std::unique_ptr<COptionPointArray> RaskroyInnerContours;
  std::unique_ptr<CLampArrayArray> Lamps;
  std::unique_ptr<CFloatPointArrayArray> PrintShovLines;
  bool Moved = false;  // the zero corner was found and everything was moved to it
  double Theta = 0;    // the turn applied, degrees clockwise

  InstallerFrame();
  ~InstallerFrame();
  InstallerFrame(InstallerFrame&&) noexcept;
  InstallerFrame& operator=(InstallerFrame&&) noexcept;
};

// The clockwise angle (degrees) from straight up to the side from z to n: 0 up,
// 90 right, 180 down, 270 left.
double ZeroCornerTurn(const CFloatPoint& z, const CFloatPoint& n);

// Copies of the lists in the installers' frame of the zero corner named zero. An
// unknown name, or a missing layout list, leaves the copies in the drawing's frame.
InstallerFrame MakeInstallerFrame(const InstallerFrameSource& source, const std::string& zero);

}  // namespace quodrel
