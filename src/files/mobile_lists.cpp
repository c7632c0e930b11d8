/*
 * Parses the mobile export's lines into corners, measured lines and shapes, with MobileLines
 * guarding each access: At refuses a line past the end, Int a non-integer or one outside 32 bits,
 * and Count a count whose items do not fit in the lines after it. Each ReadMobileList takes the
 * number of its first line and returns the one after its list, so the readers can be chained
 * through the same MobileLines.
 */
#include "files/mobile_lists.h"

#include <array>
#include <optional>
#include <utility>

#include "files/project_lines.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

// Lines per item in each list, used both to step through items and to check counts.
constexpr int kCornerLines = 5;
constexpr int kLineLines = 8;
constexpr int kShapeLines = 11;

// The shape kind names the export writes, mapped to the program's kind values; any other name
// leaves ShapeKind empty.
constexpr std::array<std::pair<const char*, int>, 6> kShapeKinds = {{
    {"tfRect", tfRect},
    {"tfDelPoint", tfDelPoint},
    {"tfCutPoint", tfCutPoint},
    {"tfArc", tfArc},
    {"tfRoundAngle", tfRoundAngle},
    {"tfNewPoint", tfNewPoint},
}};

std::optional<int> ShapeKind(const QString& name) {
  for (const auto& kind : kShapeKinds)
    if (name == QLatin1String(kind.first)) return kind.second;
  return std::nullopt;
}

std::optional<int> ShapePlacement(const QString& name) {
  if (name == QLatin1String("epIn")) return epIn;
  if (name == QLatin1String("epOut")) return epOut;
  return std::nullopt;
}

// The no-value marker is compared as text and becomes kUnset; any other line is parsed as a
// number.
double Coordinate(const QString& text) {
  return text == QLatin1String(kMobileNoCoordinate) ? kUnset : TextToFloat(text);
}

}  // namespace

const QString& MobileLines::At(int line) const {
  if (line < 0 || line >= Size()) throw EDamagedProject("a line beyond the end of the file");
  return lines_[line];
}

int MobileLines::Int(int line) const {
  long long value = 0;
  // A value that parses but does not fit an int, like 3000000000, is damage rather than being
  // truncated.
  if (!TextToInt(At(line), &value) || value < INT32_MIN || value > INT32_MAX) throw EDamagedProject("not an integer");
  return static_cast<int>(value);
}

int MobileLines::Count(int line, int linesEach, int extra) const {
  const int count = Int(line);
  // Lines after the count line, computed in 64 bits so a large count × linesEach cannot overflow,
  // e.g. 10 lines with the count at 2 leave 7: one corner (5 lines) passes, two (10) fail.
  const long long left = static_cast<long long>(Size()) - line - 1;
  if (count < 0 || static_cast<long long>(count) * linesEach + extra > left)
    throw EDamagedProject("a count beyond the end of the file");
  return count;
}

int ReadMobileList(CPointArray& corners, const MobileLines& lines, int first) {
  const int c = lines.Count(first, kCornerLines);
  int line = first + 1;
  for (int i = 0; i < c; ++i, line += kCornerLines) {
    // Corner name on the first line, X three lines later, Y four lines later.
    auto corner = std::make_unique<CPoint>(ToCp1251(lines.At(line)));
    corner->X = Coordinate(lines.At(line + 3));
    corner->Y = Coordinate(lines.At(line + 4));
    corners.Add(std::move(corner));
  }
  return line;
}

int ReadMobileList(CLineArray& measured, const MobileLines& lines, int first) {
  const int m = lines.Count(first, kLineLines);
  int line = first + 1;
  for (int i = 0; i < m; ++i, line += kLineLines) {
    auto record = std::make_unique<CLine>();
    record->Length = TextToFloat(lines.At(line));
    // The calculated length starts equal to the measured one.
    record->CalcLength = record->Length;
    record->P1 = ToCp1251(lines.At(line + 1));
    record->P2 = ToCp1251(lines.At(line + 4));
    record->Flag = lines.At(line + 7) == QLatin1String("true");
    // The name joins the corner names, e.g. "A" and "B" give "AB".
    record->Name = record->P1 + record->P2;
    measured.Add(std::move(record));
  }
  return line;
}

int ReadMobileList(CFigureArray& shapes, const MobileLines& lines, int first) {
  if (lines.At(first) != QLatin1String("<Figura>")) return first;
  // The count sits on the line after the tag; the extra 1 reserves the closing line.
  const int k = lines.Count(first + 1, kShapeLines, 1);
  int line = first + 2;
  for (int i = 0; i < k; ++i, line += kShapeLines) {
    const std::optional<int> kind = ShapeKind(lines.At(line));
    const std::optional<int> placement = ShapePlacement(lines.At(line + 1));
    auto shape = std::make_unique<CFigure>();
    shape->Name = ToCp1251(lines.At(line + 2));
    shape->Name2 = ToCp1251(lines.At(line + 3));
    shape->CountPoint = lines.Int(line + 4);
    for (int p = 0; p < 6; ++p) shape->Params[static_cast<size_t>(p)] = TextToFloat(lines.At(line + 5 + p));
    // Every line of the shape is read before this check, so a skipped shape still advances eleven
    // lines, and a non-integer point count is damage even for a shape that is skipped.
    if (!kind || !placement) continue;
    shape->Type = *kind;
    shape->Placement = *placement;
    shapes.Add(std::move(shape));
  }
  // Only checks that the closing line exists; its text is not compared.
  lines.At(line);  // the closing line
  return line + 1;
}

}  // namespace quodrel
