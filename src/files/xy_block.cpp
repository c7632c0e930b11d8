#include "files/xy_block.h"

#include "platform/numbers.h"

namespace quodrel {

namespace {

// A coordinate line: nothing for an empty line or the end, kUnset for no number.
std::optional<double> Coordinate(LineSource& in) {
  const auto line = in.Next(kLineLimit);
  if (!line || line->isEmpty()) return std::nullopt;
  return TextToFloat(*line);
}

}  // namespace

void WriteXYBlock(const CPointArray& points, LineSink& out) {
  out.Text(QStringLiteral("<XY>"));
  for (const CPoint* point : points) {
    out.Real(point->X);
    out.Real(point->Y);
  }
  out.Text(QStringLiteral("</XY>"));
}

int ReadXYBlock(CPointArray& points, LineSource& in) {
  if (in.Unicode())
    in.Next(kLineLimit);
  else
    in.Probe(QStringLiteral("<XY>"), kLineLimit);
  const int n = points.GetCount();
  for (int i = 0; i < n; ++i) {
    const auto x = Coordinate(in);
    if (!x) return i + 1;
    if (IsUnset(*x)) return i + 1;
    const auto y = Coordinate(in);
    if (!y) return i + 1;
    if (IsUnset(*y)) return i + 1;
    points.SetCoords(i, *x, *y);
  }
  return n + 1;
}

}  // namespace quodrel
