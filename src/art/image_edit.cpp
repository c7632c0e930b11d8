/*
 * Keeps an art image's geometry in step: corners, side middles, box, centre and base centre.
 * Placing lays out the unturned rectangle from PosX and PosY. Turning with replace lays it out
 * again and turns the corners about Center, and size and box are read back from the corners.
 * Resizing turns the corners and the mouse point back by the working angle, edits the
 * axis-parallel rectangle, then turns forward and rebuilds centre, base centre, size and box.
 * Middles derive from the corners, so callers of TurnCorners recompute them afterwards.
 */
#include "art/image_edit.h"

#include <cmath>

#include "art/up_vector.h"
#include "geometry/shared_functions.h"

namespace quodrel {

namespace {

// p turned by angle about c; p itself for the angle 0.
CFloatPoint TurnedAbout(const CFloatPoint& p, double angle, const CFloatPoint& c) {
  if (angle == 0) return p;
  CFloatPoint d(p.X - c.X, p.Y - c.Y);
  d.Rotate(angle, false);
  return {c.X + d.X, c.Y + d.Y};
}

CFloatPoint Middle(const CFloatPoint& a, const CFloatPoint& b) {
  return {a.X + (b.X - a.X) * 0.5, a.Y + (b.Y - a.Y) * 0.5};
}

// Truncation to a whole centimetre toward zero; a value within 1e-9 of a whole
// number is that number (turning there and back leaves such dust).
double WholeTowardZero(double v) {
  const double nearest = std::round(v);
  if (std::fabs(v - nearest) <= 1e-9) return nearest;
  // Examples: 2.9999999999 gives 3, 2.7 gives 2 and -2.7 gives -2.
  return std::trunc(v);
}

// The corners whose X and whose Y a corner handle (0..3) sets.
struct CornerHandle {
  int X1, X2, Y1, Y2;
};
// Each row moves its corner together with the two neighbours that share its sides: handle 0 sets
// the X of corners 2 and 5 and the Y of corners 2 and 3, so the opposite corner 4 stays put.
constexpr CornerHandle kCornerHandles[4] = {{2, 5, 2, 3}, {3, 4, 3, 2}, {4, 3, 4, 5}, {5, 2, 5, 4}};

// A ratio whose denominator is exactly 0 counts as 0.
double Ratio(double num, double den) { return den == 0 ? 0 : num / den; }

}  // namespace

CImageEdit::CImageEdit(const CImageEdit& s)
    : Width(s.Width),
      Height(s.Height),
      PosX(s.PosX),
      PosY(s.PosY),
      FileName(s.FileName),
      Image(s.Image),
      WorkImage(s.WorkImage),
      SourceJpeg(s.SourceJpeg),
      SourceJpegKey(s.SourceJpegKey),
      Angle(s.Angle),
      BaseAngle(s.BaseAngle),
      Points(s.Points),
      Mirrored(s.Mirrored),
      Transparent(s.Transparent),
      AnchorSide1(s.AnchorSide1),
      AnchorSide2(s.AnchorSide2),
      AnchorPoint1(s.AnchorPoint1),
      AnchorPoint2(s.AnchorPoint2),
      Offset1(s.Offset1),
      Offset2(s.Offset2) {
  Center = GetCentre();
}

CFloatPoint CImageEdit::GetCentre() const {
  return {Points[10].X + (Points[11].X - Points[10].X) * 0.5, Points[11].Y + (Points[10].Y - Points[11].Y) * 0.5};
}

void CImageEdit::LayOutUnturned() {
  Points[2] = CFloatPoint(PosX, PosY);
  Points[3] = CFloatPoint(PosX + Width, PosY);
  Points[4] = CFloatPoint(PosX + Width, PosY - Height);
  Points[5] = CFloatPoint(PosX, PosY - Height);
}

void CImageEdit::UpdateBaseCenter() {
  BaseCenter = Center;
  if (BaseAngle != 0) BaseCenter.Rotate(-BaseAngle, false);
}

void CImageEdit::MoveTo(double x, double y, bool shift, bool updateBase) {
  if (!shift) {
    PosX = x;
    PosY = y;
    LayOutUnturned();
    Center = CFloatPoint(x + Width / 2, y - Height / 2);
    // The box is reset to the unturned rectangle, and any turn is dropped until SetAngle is called
    // with replace.
    Points[10] = CFloatPoint(x, y);
    Points[11] = CFloatPoint(x + Width, y - Height);
    UpdateBaseCenter();
  } else {
    // Example: PosX 10 and x 12.7 give dx -2, so the points move by two whole centimetres while
    // PosX takes 12.7 exactly.
    const double dx = WholeTowardZero(PosX - x);
    const double dy = WholeTowardZero(PosY - y);
    PosX = x;
    PosY = y;
    for (int i : {2, 3, 4, 5, 10, 11}) Points[i].Shift(dx, dy);
    Center.Shift(dx, dy);
    if (updateBase) UpdateBaseCenter();
  }
  CalcMidPoints();
}

void CImageEdit::MoveCentreTo(double dx, double dy, const CFloatPoint& boxMin, const CFloatPoint& boxMax) {
  // Example: the box (0, 0)-(10, 20) with dx 1 and dy 2 puts the centre at (6, 12).
  const CFloatPoint centre(dx + std::fabs(boxMax.X - boxMin.X) / 2 + boxMin.X,
                           dy + std::fabs(boxMax.Y - boxMin.Y) / 2 + boxMin.Y);
  const double ddx = Center.X - centre.X;
  const double ddy = Center.Y - centre.Y;
  Center = centre;
  PosX -= ddx;
  PosY -= ddy;
  for (int i : {2, 3, 4, 5, 10, 11}) Points[i].Shift(ddx, ddy);
  CalcMidPoints();
  UpdateBaseCenter();
}

void CImageEdit::RotateCorners(double angle) {
  // Starting from the unturned layout makes the turn absolute rather than added to the last one.
  LayOutUnturned();
  TurnCorners(angle);
  CalcMidPoints();
}

void CImageEdit::SetAngle(double angle, bool replace) {
  const bool negative = angle < 0;
  // The remainder of whole turns, exact as taking off 360 one turn at a time is,
  // also for an angle too large to lose a turn in its rounding.
  const double a = std::fmod(std::fabs(angle), 360);
  Angle = negative ? -a : a;
  if (replace) RotateCorners(Angle + BaseAngle);
  CalcSize(true);
}

void CImageEdit::CalcSize(bool updateBox) {
  Width = Distance(Points[2].X, Points[2].Y, Points[3].X, Points[3].Y);
  Height = Distance(Points[2].X, Points[2].Y, Points[5].X, Points[5].Y);
  if (updateBox) UpdateBox();
}

void CImageEdit::UpdateBox() {
  CFloatPoint min, max;
  CalcBoundingCorners(min, max);
  Points[10] = CFloatPoint(min.X, max.Y);
  Points[11] = CFloatPoint(max.X, min.Y);
}

void CImageEdit::CalcBoundingCorners(CFloatPoint& min, CFloatPoint& max) const {
  // The first two corners set the range (the second is the maximum when they are
  // equal); each further one widens it on one side.
  const auto range = [this](double CFloatPoint::*axis, double& lo, double& hi) {
    const double a = Points[2].*axis;
    const double b = Points[3].*axis;
    hi = a > b ? a : b;
    lo = a > b ? b : a;
    for (int i : {4, 5}) {
      const double v = Points[i].*axis;
      if (v > hi)
        hi = v;
      else if (v < lo)
        lo = v;
    }
  };
  min = CFloatPoint();
  max = CFloatPoint();
  range(&CFloatPoint::X, min.X, max.X);
  range(&CFloatPoint::Y, min.Y, max.Y);
}

void CImageEdit::CalcMidPoints() {
  // 6 is the top middle (corners 2, 3), 7 the bottom (5, 4), 8 the left (2, 5) and 9 the right (3,
  // 4).
  Points[6] = Middle(Points[2], Points[3]);
  Points[7] = Middle(Points[5], Points[4]);
  Points[8] = Middle(Points[2], Points[5]);
  Points[9] = Middle(Points[3], Points[4]);
}

void CImageEdit::TurnCorners(double angle) {
  // Center stays where it is. The turn adds to wherever the corners are, so callers pair it with
  // an opposite turn or a fresh layout.
  for (int i = 2; i <= 5; ++i) Points[i] = TurnedAbout(Points[i], angle, Center);
}

void CImageEdit::PlaceFromBaseCentre(double angle) {
  Center = BaseCenter;
  Center.Rotate(angle, false);
  PosX = Center.X - Width / 2;
  PosY = Center.Y + Height / 2;
  LayOutUnturned();
  Points[10] = CFloatPoint(PosX, PosY);
  Points[11] = CFloatPoint(PosX + Width, PosY - Height);
  CalcMidPoints();
}

double CImageEdit::WorkingAngle(const CFloatPoint& v) const { return UpVectorTurn(Points[0], v) + Angle; }

bool CImageEdit::DragHandle(int handle, int x, int y, const CFloatPoint& v, bool keep) {
  const double phi = WorkingAngle(v);
  const CFloatPoint oldCenter = Center;
  // The mouse point and the corners are turned back about the same old centre, so the edit below
  // works on an axis-parallel rectangle.
  const CFloatPoint m = TurnedAbout(CFloatPoint(x, y), -phi, oldCenter);
  const double mx = WholeTowardZero(m.X);
  const double my = WholeTowardZero(m.Y);
  TurnCorners(-phi);
  CFloatPoint* p = Points.data();
  const double ex = p[3].X - p[2].X;
  // With Y up, ey is negative: the bottom minus the top, -10 for a height of 10.
  const double ey = p[5].Y - p[2].Y;
  if (keep && handle >= 0 && handle <= 3) {
    double kx = 0, ky = 0;
    switch (handle) {
      case 0: kx = Ratio(p[3].X - mx, ex), ky = Ratio(p[5].Y - my, ey); break;
      case 1: kx = Ratio(mx - p[2].X, ex), ky = Ratio(p[5].Y - my, ey); break;
      case 2: kx = Ratio(mx - p[2].X, ex), ky = Ratio(my - p[2].Y, ey); break;
      case 3: kx = Ratio(p[4].X - mx, ex), ky = Ratio(my - p[2].Y, ey); break;
    }
    // The smaller ratio keeps the corner from passing the mouse either way. Example for handle 2
    // with corner 2 at (0, 10), ex 20, ey -10 and the mouse at (30, -2): kx is 1.5 and ky is 1.2,
    // so corner 4 lands on (24, -2).
    const double k = kx < ky ? kx : ky;
    switch (handle) {
      case 0:
        p[2].X = p[5].X = p[3].X - ex * k;
        p[2].Y = p[3].Y = p[5].Y - ey * k;
        break;
      case 1:
        p[3].X = p[4].X = p[2].X + ex * k;
        p[3].Y = p[2].Y = p[4].Y - ey * k;
        break;
      case 2:
        p[4].X = p[3].X = p[2].X + ex * k;
        p[4].Y = p[5].Y = p[2].Y + ey * k;
        break;
      case 3:
        p[5].X = p[2].X = p[3].X - ex * k;
        p[5].Y = p[2].Y + ey * k;
        p[4].Y = p[3].Y + ey * k;
        break;
    }
  } else if (handle >= 0 && handle <= 3) {
    const CornerHandle& c = kCornerHandles[handle];
    p[c.X1].X = p[c.X2].X = mx;
    p[c.Y1].Y = p[c.Y2].Y = my;
  } else {
    switch (handle) {
      // Handles 4 to 7 move one side with its middle: top, bottom, left and right. Any other
      // handle leaves the corners as they were.
      case 4: p[2].Y = p[3].Y = p[6].Y = my; break;
      case 5: p[5].Y = p[4].Y = p[7].Y = my; break;
      case 6: p[2].X = p[5].X = p[8].X = mx; break;
      case 7: p[4].X = p[3].X = p[9].X = mx; break;
    }
  }
  PosX = p[2].X <= p[3].X ? p[2].X : p[3].X;
  PosY = p[2].Y >= p[5].Y ? p[2].Y : p[5].Y;
  TurnCorners(phi);
  CalcMidPoints();
  CFloatPoint min, max;
  CalcBoundingCorners(min, max);
  // The new centre is the middle of the turned corners' box; SetAngle without replace then reads
  // size and box back from those corners.
  Center = CFloatPoint(min.X + (max.X - min.X) * 0.5, min.Y + (max.Y - min.Y) * 0.5);
  UpdateBaseCenter();
  SetAngle(Angle, false);
  return true;
}

void CImageEdit::SetWidth(double width, const CFloatPoint& v, bool keep) {
  const double phi = WorkingAngle(v);
  Width = width;
  // The step runs along the image's turned X axis from the left middle, so the left side stays:
  // with no turn, left middle (5, 3) and width 12 put the right side at X 17.
  CFloatPoint step(width, 0);
  step.Rotate(phi, false);
  DragHandle(7, static_cast<int>(WholeTowardZero(Points[8].X + step.X)),
             static_cast<int>(WholeTowardZero(Points[8].Y + step.Y)), v, keep);
}

void CImageEdit::SetHeight(double height, const CFloatPoint& v, bool keep) {
  const double phi = WorkingAngle(v);
  Height = height;
  CFloatPoint step(0, -height);
  step.Rotate(phi, false);
  DragHandle(5, static_cast<int>(WholeTowardZero(Points[6].X + step.X)),
             static_cast<int>(WholeTowardZero(Points[6].Y + step.Y)), v, keep);
}

bool CImageEdit::ContainsPoint(double x, double y) const {
  const auto d = [](double ax, double ay, const CFloatPoint& b) { return Distance(ax, ay, b.X, b.Y); };
  const auto triangle = [&](const CFloatPoint& a, const CFloatPoint& b) {
    return TriangleAreaOfSides(d(x, y, a), d(x, y, b), d(a.X, a.Y, b));
  };
  // The four triangles joining the point to the sides fill the rectangle exactly when the point is
  // inside or on it; outside, they cover more than its area.
  const double sum = triangle(Points[2], Points[5]) + triangle(Points[2], Points[3]) + triangle(Points[4], Points[3]) +
                     triangle(Points[4], Points[5]);
  // Heron's formula on a thin triangle leaves dust of about 1e-7 on the limit.
  return std::fabs(sum - Width * Height) <= 0.01 + 1e-6;
}

double CImageEdit::RotateByDrag(double x, double y, double px, double py) {
  const CFloatPoint c = Center;
  double alpha = AngleAtVertex(c.X, c.Y, x, y, px, py);
  double beta = AngleAtVertex(c.X, c.Y, px, py, c.X, py);
  if (c.X < px && c.Y > py)
    beta = 180 - beta;
  else if (c.X > px && c.Y > py)
    beta = beta - 180;
  else if (c.X > px && c.Y < py)
    beta = -beta;
  // The previous point's quadrant gives beta its sign. The side on which the current point falls,
  // once turned back by beta about the centre, decides whether the sweep counts negative.
  const CFloatPoint q = TurnedAbout(CFloatPoint(x, y), -beta, c);
  if (c.X > q.X) alpha = -alpha;
  const double angle = Angle + alpha;
  SetAngle(angle, true);
  return angle;
}

}  // namespace quodrel
