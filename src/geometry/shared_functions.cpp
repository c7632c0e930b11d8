/*
 * Small helpers for plane geometry and corner names. PointNameByNumber and PointNumberByName map
 * between numbers and names both ways for positive numbers: 27 gives "A1" and "A1" gives 27, while
 * 26 and "Z" map to each other.
 */
#include "geometry/shared_functions.h"

#include <cmath>
#include <limits>

namespace quodrel {

namespace {
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
}  // namespace

QString ConcatText(const QString& a, const QString& b) { return a + b; }

double Distance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double AngleAtVertex(double ax, double ay, double bx, double by, double cx, double cy, bool radians) {
  const double g = Distance(ax, ay, bx, by);
  const double h = Distance(ax, ay, cx, cy);
  return AngleOfRays((bx - ax) * (cx - ax) + (by - ay) * (cy - ay), g, h, radians);
}

double AngleOfRays(double dot, double g, double h, bool radians) {
  double cosine = 0;
  if (g != 0 && h != 0) cosine = dot / (g * h);
  // A cosine up to 1 % beyond ±1 is clamped. A zero-length ray leaves the cosine at 0, which gives
  // 90 degrees, and a cosine still outside [-1, 1] gives an angle of 0.
  if (cosine > 1 && cosine <= 1.01) cosine = 1;
  if (cosine < -1 && cosine >= -1.01) cosine = -1;
  double angle = 0;
  if (cosine >= -1 && cosine <= 1) angle = std::acos(cosine);
  return radians ? angle : angle * 180 / M_PI;
}

std::string PointNameByNumber(int n) {
  if (n <= 0) return {};
  std::string name(1, static_cast<char>('A' + (n - 1) % 26));
  const int q = (n - 1) / 26;
  if (q > 0) name += std::to_string(q);
  return name;
}

int PointNumberByName(const std::string& name) {
  if (name.empty()) return 0;
  char first = name[0];
  if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
  if (!IsCapital(first)) return 0;
  const size_t len = name.size();
  long long number = 0;
  if (len > 1) {
    // A leading zero in the number part gives 0, so "A01" does not map to 27.
    if (name[1] == '0') return 0;
    for (size_t i = 1; i < len; ++i) {
      const char c = name[i];
      if (c < '0' || c > '9') return 0;
      number = number * 10 + (c - '0');
      if (number > std::numeric_limits<int>::max()) return 0;
    }
  }
  const long long position = (first - 'A' + 1) + 26 * number;
  if (position > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(position);
}

void FootOnLine(double px, double py, double ax, double ay, double bx, double by, double& fx, double& fy) {
  const double a = ay - by;
  const double b = bx - ax;
  // For a horizontal line the foot keeps px and takes the line's y. For a vertical line (b == 0
  // below) it takes ax and keeps py.
  if (a == 0) {
    fx = px, fy = ay;
    return;
  }
  if (b == 0) {
    fx = ax, fy = py;
    return;
  }
  const double c = ax * by - bx * ay;
  const double k = (a * px + b * py + c) / (a * a + b * b);
  fx = px - a * k;
  fy = py - b * k;
}

void SplitLineName(const std::string& name, std::string& first, std::string& second) {
  first = name.substr(0, 1);
  second = name.size() > 1 ? name.substr(1, 1) : std::string();
  // The second name starts at the first capital after position 0, so "A1B2" splits into "A1" and
  // "B2".
  for (size_t i = 1; i < name.size(); ++i) {
    if (IsCapital(name[i])) {
      first = name.substr(0, i);
      second = name.substr(i);
      return;
    }
  }
}

double TriangleAreaOfSides(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  // Uses Heron's formula. Sides that form no triangle, or a flat one, give 0.
  if (s - a <= 0 || s - b <= 0 || s - c <= 0) return 0;
  return std::sqrt(s * (s - a) * (s - b) * (s - c));
}

bool IsPointOnSegment(double px, double py, double x1, double y1, double x2, double y2) {
  const double length = Distance(x1, y1, x2, y2);
  if (length == 0) return false;
  const double d = std::fabs((y1 - y2) * px + (x2 - x1) * py + (x1 * y2 - x2 * y1)) / length;
  // Any point farther than 6 from the line is rejected outright.
  if (d > 6) return false;
  // Foot of the perpendicular from P on the line through P1 and P2.
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double t = ((px - x1) * dx + (py - y1) * dy) / (length * length);
  const double fx = x1 + t * dx;
  const double fy = y1 + t * dy;
  const double sum = Distance(fx, fy, x1, y1) + Distance(fx, fy, x2, y2);
  // The foot lies between the ends when its distances to both add up to the length, compared after
  // rounding to one decimal.
  return RoundTo(sum, -1) <= RoundTo(length, -1);
}

double ApplyShrink(double v, double k, int formula, bool reverse) {
  switch (formula) {
    // Formula 0 divides by 1 + k and formula 1 multiplies by 1 - k. Reverse undoes each, and any
    // other formula returns v unchanged.
    case 0: return reverse ? v * (1 + k) : v / (1 + k);
    case 1: return reverse ? v / (1 - k) : v * (1 - k);
    default: return v;
  }
}

}  // namespace quodrel
