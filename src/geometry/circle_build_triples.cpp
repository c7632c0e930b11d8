// The corner triples that could still have placed the unplaced corners, for the
// message of a failed build.
#include <algorithm>
#include <array>

#include "geometry/circle_build.h"
#include "geometry/circle_build_engine.h"

namespace quodrel {

std::string UnplacedTriples(const CPointArray& contour, const CLineArray& lines, int perLine) {
  const circle_build::Layout layout(contour, lines);
  const circle_build::Spots spots = circle_build::LoadSpots(contour);
  std::vector<circle_build::Circle> circles;
  std::string text;
  int onLine = 0;
  for (int k = 0; k < layout.Count(); ++k) {
    if (layout.IsPlaced(spots, k)) continue;
    layout.UsableLines(spots, k, circles);
    const std::string& a = layout.Name(k);
    for (size_t i = 0; i < circles.size(); ++i) {
      for (size_t j = i + 1; j < circles.size(); ++j) {
        std::array<std::string, 3> names = {a, lines[circles[i].line]->OtherEnd(a),
                                            lines[circles[j].line]->OtherEnd(a)};
        // One pair of corners measured twice names no triangle.
        if (names[1] == names[2]) continue;
        if (!text.empty() && onLine > 0) text += ", ";
        std::sort(names.begin(), names.end());  // byte order
        text += names[0] + names[1] + names[2];
        if (++onLine == perLine) {
          onLine = 0;
          text += "\n";
        }
      }
    }
  }
  return text;
}

}  // namespace quodrel
