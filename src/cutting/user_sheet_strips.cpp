// The strips of one piece of a user film sheet, laid along the piece's record.

#include <algorithm>

#include "cutting/first_seam.h"
#include "cutting/layout_frame.h"
#include "cutting/piece_rings.h"
#include "cutting/seam_lines.h"
#include "cutting/seam_walk.h"
#include "cutting/side_direction.h"
#include "cutting/strip_bands.h"
#include "cutting/strip_width.h"
#include "cutting/user_sheet_layout.h"
#include "geometry/ceiling_region.h"
#include "geometry/shared_functions.h"
#include "platform/numbers.h"

namespace quodrel {

CPointArray PieceContour(const CFloatPointArray& piece) {
  CPointArray contour;
  CPointArray* ring = &contour;
  for (const CFloatPoint* p : piece) {
    if (p->Flag) {
      contour.InnerContours->Add(std::make_unique<CPointArray>());
      ring = contour.InnerContours->Last();
    }
    ring->AddPoint(p->Name, p->X, p->Y);
  }
  return contour;
}

namespace {

// The names the seam walk has given (those of points not on a corner).
int NamedPoints(const CPointArray& seamPoints) {
  int count = 0;
  for (const CPoint* p : seamPoints)
    if (!p->Name.empty()) ++count;
  return count;
}

}  // namespace

LaidPiece LayPiece(const CFloatPointArray& piece, const CVectorShov& record, int typeCalcUsadca, int& next) {
  LaidPiece laid;
  CPointArray contour = PieceContour(piece);
  laid.SeamPoints = std::make_unique<CPointArray>();
  const double w = StripWidthInRoom(record.Width, record.KoefY, typeCalcUsadca);
  // The shift is taken off by the roll's own width.
  const double shift = ReduceSeamOffset(record.OtstupLine, record.Width);

  ReferenceSide ref = FindReferenceSide(contour, record.LineRaskroy, record.OtstupP1, record.OtstupP2);
  if (!ref.Found()) return laid;
  double theta = DirectionFromUp(ref.S1, ref.S2);
  if (record.TypeRaskroy == 0) theta -= 90;
  // The rings are joined where the strips are cut, in the frame the side gives, so
  // that how the drawing lies does not decide how touching holes join.
  if (theta != 0) contour.Rotate(-theta, false);
  JoinTouchingRings(contour);
  ref = FindReferenceSide(contour, record.LineRaskroy, record.OtstupP1, record.OtstupP2);
  if (!ref.Found()) return laid;
  laid.SideFound = true;
  laid.Theta = theta;
  // A roll that gives no strip width lays nothing (the walk could never move on).
  if (!IsUsableStripWidth(w)) return laid;

  CFloatPoint min, max;
  contour.BoundingBox(min, max);
  double y = FirstSeamY({record.TypeRaskroy + 1, ref.S1.Y, ref.P1->Y, ref.P2->Y, min.Y, max.Y, w});
  y += record.OtstupLineUp ? shift : -shift;
  contour.RoundCoords(-2);
  contour.BoundingBox(min, max);
  y = StartAboveCeiling(RoundTo(y, -2), max.Y, w);

  // The seam points are named on from next, shared by every piece of the run.
  laid.SeamPoints = std::make_unique<CPointArray>(next > 1 ? PointNameByNumber(next - 1) : std::string());
  CeilingRegion region(contour, kHolesMeetInLayout);
  // A walk cut short would cover part of the piece: the piece lays nothing.
  const SeamWalk walk = WalkSeams(region, y, {w, nullptr, false}, *laid.SeamPoints);
  if (!walk.Complete) {
    laid.SeamPoints = std::make_unique<CPointArray>();
    return laid;
  }
  next += NamedPoints(*laid.SeamPoints);
  OrderSeamPoints(*laid.SeamPoints);
  region.NameCrossings(*laid.SeamPoints);

  std::unique_ptr<CFloatPointArrayArray> lines = GroupPointsByY(laid.SeamPoints.get());
  laid.SeamLines.AppendAll(*lines);
  StripPieces strips =
      MakeStripPieces({&region, laid.SeamPoints.get(), BandHeights(*laid.SeamPoints, walk), w, w, w, {}, false});
  CFloatPointArrayArray turned(&strips.Pieces);
  laid.TurnedStrips.AppendAll(turned);
  laid.Strips.AppendAll(strips.Pieces);
  if (theta != 0) {
    contour.Rotate(theta, false);
    laid.SeamLines.Rotate(theta, false);
    laid.Strips.Rotate(theta, false);
  }
  laid.Contour = std::make_unique<CPointArray>(std::move(contour));
  return laid;
}

}  // namespace quodrel
