/*
 * Lamps are kept in groups that belong to figures, and each lamp can be bound to up to two contour
 * sides. A probe point picks the side: the first side, in contour order, whose line lies within
 * kBindReach of the probe after truncation and whose span does too. The lamp's own position then
 * gives the foot on that side and its distance. BindNextSide fills Side1 and Side2 in turn, and
 * RebindSides looks them up again from their corner names. Lamp numbers run on across groups, and
 * searches by pixel, coordinates or number return the first hit in group order.
 */
#include "geometry/lamp.h"

#include <QString>
#include <cmath>
#include <cstdlib>

#include "geometry/point_array.h"
#include "geometry/shared_functions.h"
#include "platform/chart_axes.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

// A side is under the probe when it is this close to the side's line and its span.
constexpr double kBindReach = 6;

CFloatPoint FootOn(double px, double py, const CPoint& s, const CPoint& q) {
  CFloatPoint foot;
  FootOnLine(px, py, s.X, s.Y, q.X, q.Y, foot.X, foot.Y);
  return foot;
}

// The probe's distance from the line through s and q at whole-number coordinates;
// none when they fall on one point.
bool TruncatedLineDistance(double px, double py, const CPoint& s, const CPoint& q, double& h) {
  // The corners are cut toward zero first, so a side from (0.9, 0) to (0.4, 5) is measured as the
  // line from (0, 0) to (0, 5).
  const double sx = std::trunc(s.X), sy = std::trunc(s.Y);
  const double qx = std::trunc(q.X), qy = std::trunc(q.Y);
  const double length = std::sqrt((qx - sx) * (qx - sx) + (qy - sy) * (qy - sy));
  if (length == 0) return false;
  // This is |a px + b py + c| / length with a = sy - qy, b = qx - sx and c = sx qy - qx sy: the
  // perpendicular distance to the whole line, span not considered.
  h = std::fabs((sy - qy) * px + (qx - sx) * py + (sx * qy - qx * sy)) / length;
  return true;
}

bool NumberOfText(const std::string& text, long long& number) {
  // The text is read as Latin-1 bytes; text that TextToInt rejects gives false.
  return TextToInt(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), &number);
}

bool SameAt2(double a, double b) { return RoundTo(a, -2) == RoundTo(b, -2); }

}  // namespace

// Takes the first side that passes both tests, then decides on it alone: a foot outside that side
// gives false and no later side is tried.
bool CLamp::BindingDistances(double px, double py, const CPointArray& contour, std::string& side, CFloatPoint& foot,
                             double& distance) const {
  const int n = contour.Count();
  for (int i = 0; i < n; ++i) {
    const CPoint& s = *contour[i];
    const CPoint& q = *contour[(i + 1) % n];
    double h = 0;
    if (!TruncatedLineDistance(px, py, s, q, h)) continue;
    const double length = Distance(s.X, s.Y, q.X, q.Y);
    // Slack is zero for a probe on the segment and grows beyond its ends; for side (0,0)-(100,0)
    // and probe (50,3), h is 3 and the slack rounds to 0.2, so the side is taken.
    const double slack = RoundTo(Distance(px, py, s.X, s.Y) + Distance(px, py, q.X, q.Y) - length, -1);
    if (slack > kBindReach || h > kBindReach) continue;
    if (length == 0) return false;
    // The foot is dropped from the lamp's position, not from the probe's: a lamp at (40, 80) on
    // that side gets the foot (40, 0) and the distance 80.
    const CFloatPoint f = FootOn(X, Y, s, q);
    // The sum of the distances exceeds the length only when the foot falls beyond an end;
    // comparing at 0.1 absorbs rounding for feet on the segment.
    if (RoundTo(Distance(f.X, f.Y, s.X, s.Y) + Distance(f.X, f.Y, q.X, q.Y), -1) > RoundTo(length, -1)) return false;
    // The side is named by joining its two corner names, which RebindSides later splits again.
    side = s.Name + q.Name;
    foot = f;
    distance = Distance(f.X, f.Y, X, Y);
    return true;
  }
  return false;
}

// The slot toggles only on success, so a failed bind leaves the same slot to be tried again next
// time.
bool CLamp::BindNextSide(double px, double py, const CPointArray& contour) {
  if (NextBindFirst) {
    if (!BindingDistances(px, py, contour, Side1, Foot1, Dist1)) return false;
    NextBindFirst = false;
  } else {
    if (!BindingDistances(px, py, contour, Side2, Foot2, Dist2)) return false;
    NextBindFirst = true;
  }
  return true;
}

void CLamp::RebindSides(const CPointArray& contour) {
  // Binds one side again at the midpoint of its named corners.
  auto rebind = [&](std::string& side, CFloatPoint& foot, double& distance) {
    std::string first, second;
    SplitLineName(side, first, second);
    const CPoint* a = contour.FindByName(first);
    const CPoint* b = contour.FindByName(second);
    if (!a || !b) return false;
    return BindingDistances((a->X + b->X) / 2, (a->Y + b->Y) / 2, contour, side, foot, distance);
  };
  // NextBindFirst is set after each rebind, so when Side2 is present its outcome decides the
  // value.
  if (!Side1.empty()) NextBindFirst = !rebind(Side1, Foot1, Dist1);
  if (!Side2.empty()) NextBindFirst = rebind(Side2, Foot2, Dist2);
}

// Rotation about the origin keeps lengths, so Dist1 and Dist2 need no update.
void CLamp::Rotate(double angle, bool radians) {
  CFloatPoint::Rotate(angle, radians);
  Foot1.Rotate(angle, radians);
  Foot2.Rotate(angle, radians);
}

CLampArray::CLampArray(const CLampArray& other)
    : CObectArray<CLamp>(), FigureIndex(other.FigureIndex), NumberOffset(other.NumberOffset) {
  // Each lamp is copied into a new object, so the copy owns lamps of its own.
  for (const CLamp* lamp : other) Add(new CLamp(*lamp));
}

CLamp* CLampArray::AddLamp(double x, double y, int i) {
  // Numbers continue from NumberOffset, so lamp i of a group gets the number offset plus i.
  auto* lamp = new CLamp(NumberOffset + i, x, y);
  Add(lamp);
  return lamp;
}

CLamp* CLampArray::HitTest(int x, int y, const ChartAxes& axes, int size) const {
  // The hit area is a square of about size pixels around the lamp's pixel position (integer half:
  // size 7 gives ±3).
  const int half = size / 2;
  for (CLamp* lamp : *this) {
    const QPoint at = axes.ToPixel(lamp->X, lamp->Y);
    if (std::abs(at.x() - x) <= half && std::abs(at.y() - y) <= half) return lamp;
  }
  return nullptr;
}

CLamp* CLampArray::FindByCoords(double x, double y) const {
  for (CLamp* lamp : *this)
    if (SameAt2(lamp->X, x) && SameAt2(lamp->Y, y)) return lamp;
  return nullptr;
}

CLamp* CLampArray::FindByNumber(const std::string& text) const {
  long long number = 0;
  // Text that is no number finds no lamp.
  if (!NumberOfText(text, number)) return nullptr;
  for (CLamp* lamp : *this)
    if (lamp->Number == number) return lamp;
  return nullptr;
}

CLampArrayArray::CLampArrayArray(const CLampArrayArray& other) : CObectArray<CLampArray>() {
  for (const CLampArray* group : other) Add(new CLampArray(*group));
}

CLampArray* CLampArrayArray::AddGroup(int n, const CFloatPoint& p, const CFloatPoint& q, int figureIndex) {
  auto* group = new CLampArray;
  group->FigureIndex = figureIndex;
  // The offset is the number of lamps in all groups so far, so numbers keep going across groups.
  group->NumberOffset = CountLamps();
  const double y = p.Y + (q.Y - p.Y) * 0.5;
  // n lamps divide p to q into n + 1 equal X steps at the middle Y: with n 3, p.X 0 and q.X 100
  // they lie at X 25, 50 and 75, and they are numbered offset + 1 to offset + 3.
  for (int i = 1; i <= n; ++i) group->AddLamp(p.X + i * (q.X - p.X) / (n + 1), y, i);
  Add(group);
  return group;
}

void CLampArrayArray::RemoveGroup(int figureIndex) {
  // Only the first group of the figure is deleted.
  for (int g = 0; g < GetCount(); ++g)
    if (GetItem(g)->FigureIndex == figureIndex) {
      Delete(g);
      return;
    }
}

int CLampArrayArray::CountLamps() const {
  int count = 0;
  for (const CLampArray* group : *this) count += group->GetCount();
  return count;
}

int CLampArrayArray::CountLampsOf(int figureIndex) const {
  int count = 0;
  for (const CLampArray* group : *this)
    if (group->FigureIndex == figureIndex) count += group->GetCount();
  return count;
}

void CLampArrayArray::Rotate(double angle, bool radians) {
  for (CLampArray* group : *this)
    for (CLamp* lamp : *group) lamp->Rotate(angle, radians);
}

void CLampArrayArray::Translate(double dx, double dy) {
  // Shift subtracts, so each lamp moves by (-dx, -dy).
  for (CLampArray* group : *this)
    for (CLamp* lamp : *group) lamp->CFloatPoint::Shift(dx, dy);
}

void CLampArrayArray::RebindSides(const CPointArray& contour) {
  for (CLampArray* group : *this)
    for (CLamp* lamp : *group) lamp->RebindSides(contour);
}

CLamp* CLampArrayArray::HitTest(int x, int y, const ChartAxes& axes, int size) const {
  for (const CLampArray* group : *this)
    if (CLamp* lamp = group->HitTest(x, y, axes, size)) return lamp;
  return nullptr;
}

CLamp* CLampArrayArray::FindByCoords(double x, double y) const {
  for (const CLampArray* group : *this)
    if (CLamp* lamp = group->FindByCoords(x, y)) return lamp;
  return nullptr;
}

CLamp* CLampArrayArray::FindByNumber(const std::string& text) const {
  for (const CLampArray* group : *this)
    if (CLamp* lamp = group->FindByNumber(text)) return lamp;
  return nullptr;
}

CLampArray* CLampArrayArray::GroupOf(const CLamp* lamp) const {
  // A null lamp returns null without searching.
  if (!lamp) return nullptr;
  for (CLampArray* group : *this)
    if (group->Contains(lamp)) return group;
  return nullptr;
}

}  // namespace quodrel
