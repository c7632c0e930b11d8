#include "files/xy_block.h"

#include "platform/numbers.h"

namespace quodrel {

namespace {

const QString& ClosingLine() {
  static const QString line = QStringLiteral("</XY>");
  return line;
}

// The next line of the block; nothing at the end of the file.
std::optional<QString> BlockLine(LineSource& in) {
  if (in.AtFileEnd()) return std::nullopt;
  return in.Next(kLineLimit);
}

// A coordinate of the line: nothing for an empty line or no line, kUnset for no
// number.
std::optional<double> Coordinate(const std::optional<QString>& line) {
  if (!line || line->isEmpty()) return std::nullopt;
  return TextToFloat(*line);
}

// Reads on to the closing line; false when the file ends first.
bool ReadToClosingLine(LineSource& in) {
  while (const auto line = BlockLine(in))
    if (*line == ClosingLine()) return true;
  return false;
}

}  // namespace

void WriteXYBlock(const CPointArray& points, LineSink& out) {
  out.Text(QStringLiteral("<XY>"));
  for (const CPoint* point : points) {
    out.Real(point->X);
    out.Real(point->Y);
  }
  out.Text(ClosingLine());
}

XYBlockRead ReadXYBlock(CPointArray& points, LineSource& in, bool toClosingLine) {
  XYBlockRead read;
  if (in.Unicode())
    read.Begun = BlockLine(in).has_value();
  else
    read.Begun = in.Probe(QStringLiteral("<XY>"), kLineLimit);
  // The next coordinate line: nothing at the end of the file or at the closing line.
  const auto next = [&]() -> std::optional<QString> {
    const auto line = BlockLine(in);
    if (!line) {
      read.CutShort = true;
      return std::nullopt;
    }
    read.Begun = true;
    if (*line == ClosingLine()) {
      read.Closed = true;
      return std::nullopt;
    }
    return line;
  };
  const int n = points.GetCount();
  int i = 0;
  for (; i < n; ++i) {
    const auto x = Coordinate(next());
    if (!x || IsUnset(*x)) break;
    const auto y = Coordinate(next());
    if (!y || IsUnset(*y)) break;
    points.SetCoords(i, *x, *y);
  }
  read.Next = i + 1;
  if (toClosingLine && !read.Closed && !read.CutShort) read.Closed = ReadToClosingLine(in);
  return read;
}

}  // namespace quodrel
