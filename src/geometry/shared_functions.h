#pragma once
// Stateless helpers every subsystem uses: corner naming, line-name splitting, a
// few plane-geometry functions and the shrink-coefficient rule.

#include <QString>
#include <string>

#include "platform/numbers.h"

namespace quodrel {

QString ConcatText(const QString& a, const QString& b);

double Distance(double x1, double y1, double x2, double y2);
// The foot (fx, fy) of the perpendicular from (px, py) on the line through (ax, ay)
// and (bx, by); a horizontal and a vertical line are solved directly.
void FootOnLine(double px, double py, double ax, double ay, double bx, double by, double& fx, double& fy);

// Angle at A between the rays A->B and A->C, degrees unless radians is set. A
// zero-length ray gives 90 degrees.
double AngleAtVertex(double ax, double ay, double bx, double by, double cx, double cy, bool radians = false);
// The angle between two rays from their dot product and lengths g and h: 90 degrees
// when a length is 0, a cosine within 0.01 outside -1..1 taken as -1 or 1, 0 when
// the arccos fails; degrees unless radians is set.
double AngleOfRays(double dot, double g, double h, bool radians);

// Position n of the naming scheme: 1 -> A, 26 -> Z, 27 -> A1, 53 -> A2; empty for n <= 0.
std::string PointNameByNumber(int n);
// Inverse of PointNameByNumber (case-insensitive); 0 for text the scheme never writes.
int PointNumberByName(const std::string& name);

// AB -> A, B; A1B2 -> A1, B2; AB1 -> A, B1; A1 -> A, 1.
void SplitLineName(const std::string& name, std::string& first, std::string& second);

// Heron's formula; 0 for sides that form no triangle.
double TriangleAreaOfSides(double a, double b, double c);

// Hit test of a dimension line on a drawing (model units, 6 cm hit width).
bool IsPointOnSegment(double px, double py, double x1, double y1, double x2, double y2);

// Room length to film length (formula 0: v / (1 + k), formula 1: v * (1 - k)) and,
// with reverse set, back; any other formula leaves v unchanged.
double ApplyShrink(double v, double k, int formula, bool reverse);

}  // namespace quodrel
