/*
 * Places polygon cut-outs on a side of a contour. The placing builders hand PlaceFirstSide a
 * FirstSideCodes table that maps its failures to their own codes. They get back the placed first
 * side as e0 -> e1 and turn and move the polygon so its first side lies along it. The polygon
 * joins the inner contours only on success, after which those contours are renamed.
 */
#include "shapes/polygon_builders.h"

#include <memory>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "shapes/builder_frame.h"
#include "shapes/inner_contour_search.h"

namespace quodrel {

namespace {

constexpr FirstSideCodes kMeasuredCodes{kPolygonNoPoint, kPolygonTooSteep, kPolygonNoPoint, kPolygonFirstApart,
                                        kPolygonSecondApart};
// Every PlaceFirstSide failure but the last is reported as kFilePolygonFirstApart.
constexpr FirstSideCodes kFileCodes{kFilePolygonFirstApart, kFilePolygonFirstApart, kFilePolygonFirstApart,
                                    kFilePolygonFirstApart, kFilePolygonSecondApart};

}  // namespace

double ApplyPolygonFigure(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                          double l3, int n, const CLineArray* lines, int typeOtstup, CPointArray* target,
                          bool useTarget, bool checkOnly) {
  std::unique_ptr<CPointArray> own;
  // Without useTarget, or with a null target, the polygon is built into a list owned here.
  CPointArray* polygon = useTarget ? target : nullptr;
  if (!polygon) {
    own = std::make_unique<CPointArray>();
    polygon = own.get();
  }
  const CPoint* p1 = nullptr;
  const CPoint* p2 = nullptr;
  if (!FindSide(contour, name, name2, p1, p2)) return kPolygonCornerMissing;
  if (!lines || lines->IsEmpty()) return kPolygonNotRebuilt;
  const double firstSide = lines->First()->Length;
  CFloatPoint e0, e1;
  const double placed = PlaceFirstSide(SideFrame(*p1, *p2), typeOtstup, l1, l2, l3, firstSide, kMeasuredCodes, e0, e1);
  if (placed != 0) return placed;
  if (!RebuildFromLines(*polygon, n, firstSide, *lines)) return kPolygonNotRebuilt;
  // checkOnly stops after the rebuild, so a target is already filled but not moved, and the
  // contour is untouched.
  if (checkOnly) return 0;
  TurnAndMove(*polygon, ClockwiseFromUp(e0, e1), e0);
  // The area is read here because own is moved into the inner contours on the next line.
  const double area = polygon->Area();
  if (!useTarget) contour.InnerContours->Add(std::move(own));
  NameInnerContoursAfterOutline(contour);
  return -area;
}

double ApplyPolygonFile(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                        double l3, CPointArray& points, bool noAttach, bool inPlace) {
  const CPoint* p1 = contour.FindByName(name);
  if (!p1) return kFilePolygonCornerMissing;
  const int q1 = points.IndexOfName(name2);
  if (q1 < 0) return kFilePolygonOwnCornerMissing;
  const CFloatPoint from(points.GetItem(q1)->X, points.GetItem(q1)->Y);
  const CFloatPoint towards(points.NextCyclic(q1)->X, points.NextCyclic(q1)->Y);
  CFloatPoint e0, e1;
  // This is always placed from two corners. The first side is the polygon's own side from name2 to
  // its next corner, measured as its length.
  const double placed = PlaceFirstSide(SideFrame(*p1, *contour.NextOf(p1)), kFromTwoCorners, l1, l2, l3,
                                       CPointArray::PointDistance(from, towards), kFileCodes, e0, e1);
  if (placed != 0) return placed;

  std::unique_ptr<CPointArray> copy;
  CPointArray* polygon = &points;
  if (!inPlace) {
    copy = std::make_unique<CPointArray>(&points);
    polygon = copy.get();
  }
  polygon->Shift(from.X, from.Y);
  // Turned by the bearing of the placed side e0 -> e1 less that of the polygon's own side, so that
  // side comes to run along e0 -> e1.
  TurnAndMove(*polygon, ClockwiseFromUp(e0, e1) - ClockwiseFromUp(from, towards), e0);
  if (inPlace) return 0;
  const double area = polygon->Area();
  // With noAttach the copy is dropped, yet the inner contours are still renamed and the negated
  // area is returned.
  if (!noAttach) contour.InnerContours->Add(std::move(copy));
  NameInnerContoursAfterOutline(contour);
  return -area;
}

double AddHoleFromFigure(CPointArray& contour, const CPointArray& points) {
  auto copy = std::make_unique<CPointArray>(&points);
  const double area = copy->Area();
  AttachHole(contour, std::move(copy));
  return -area;
}

}  // namespace quodrel
