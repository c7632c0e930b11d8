/*
 * Computes the photo print's area by clipping. The image footprints are merged into one polygon,
 * which is intersected with the outline and then cut by each inner contour. The resulting contours
 * are summed with the holes subtracted. A failing clip makes the whole result 0.
 */
#include "print/art_area.h"

#include <cmath>

#include "art/image_edit.h"
#include "geometry/clipper.h"
#include "geometry/float_point_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"

namespace quodrel {

// The footprints keep list order because CalcArtArea unions them from the first one onward.
std::vector<ClipPolygon> ArtFootprintsOf(const CImageArray& images) {
  std::vector<ClipPolygon> footprints(static_cast<size_t>(images.GetCount()));
  for (int i = 0; i < images.GetCount(); ++i) images.GetFootprint(i, footprints[static_cast<size_t>(i)]);
  return footprints;
}

double CalcArtArea(const CPointArray& contour, const std::vector<ClipPolygon>& footprints) {
  if (footprints.empty()) return 0;
  ClipPolygon covered = footprints.front();
  for (size_t i = 1; i < footprints.size(); ++i)
    if (!ClipPolygons(ClipUnion, covered, footprints[i], covered)) return 0;

  ClipPolygon outline, result, hole;
  contour.ToClipPolygon(outline, true, false);
  if (!ClipPolygons(ClipIntersection, outline, covered, result)) return 0;
  // Each inner contour is subtracted from the running result in turn, so cut-outs that overlap are
  // removed only once.
  for (const CPointArray* inner : *contour.InnerContours) {
    inner->ToClipPolygon(hole, true, false);
    if (!ClipPolygons(ClipDifference, result, hole, result)) return 0;
  }

  // The result's hole flags tell the holes: the cut-outs lying wholly under the
  // images and the islands the images leave uncovered.
  CFloatPointArrayArray pieces;
  pieces.AddFromClipResult(result.ContourCount, result.Contours);
  double area = 0;
  for (int i = 0; i < pieces.GetCount(); ++i) {
    // Areas are taken as absolute values, so a contour's orientation does not matter and the hole
    // flag alone sets the sign; a piece beyond HoleFlags counts as covered.
    const double a = std::fabs(pieces[i]->Area(false));
    const bool isHole = static_cast<size_t>(i) < result.HoleFlags.size() && result.HoleFlags[static_cast<size_t>(i)];
    area += isHole ? -a : a;
  }
  // Square centimetres to square metres: 25,000 times 0.0001 gives 2.5, then rounded to two
  // decimals.
  return RoundTo(area * 0.0001, -2);
}

}  // namespace quodrel
