#pragma once
// A named point in centimetres.

#include <cmath>
#include <string>

namespace quodrel {

class CPoint;

// Turns (x, y) by -a about the origin (clockwise for a positive angle a):
// x' = x cos a + y sin a, y' = y cos a - x sin a.
inline void TurnCoords(double& x, double& y, double cosA, double sinA) {
  const double nx = x * cosA + y * sinA;
  const double ny = y * cosA - x * sinA;
  x = nx;
  y = ny;
}

// The angle in radians: degrees are converted unless radians is set.
inline double AngleInRadians(double angle, bool radians) { return radians ? angle : angle * M_PI / 180; }

class CFloatPoint {
 public:
  double X = 0;
  double Y = 0;
  std::string Name;  // Windows-1251 bytes, often empty
  // Marks the first point of an inner part in a point list that carries its holes
  // after its outer points.
  bool Flag = false;

  CFloatPoint() = default;
  CFloatPoint(double x, double y, std::string name = {}) : X(x), Y(y), Name(std::move(name)) {}
  // X and Y of a corner; the name stays empty.
  explicit CFloatPoint(const CPoint* corner);

  // Turns the point about the origin (see TurnCoords); degrees unless radians is set.
  void Rotate(double angle, bool radians);
  // X -= dx, Y -= dy.
  void Shift(double dx, double dy) {
    X -= dx;
    Y -= dy;
  }
  // The film shrink rule, kx on X and ky on Y.
  void ApplyShrink(double kx, double ky, int formula, bool reverse);
};

}  // namespace quodrel
