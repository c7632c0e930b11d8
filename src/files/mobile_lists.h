#pragma once
// The three lists of the mobile application's text export: corners, measured
// lines and additional shapes, one value per line. Each reader appends what it
// reads and returns the number of the line after its list; a count that the lines
// left cannot hold, or a line beyond the end, is damage (EDamagedProject).

#include <QStringList>

namespace quodrel {

class CPointArray;
class CLineArray;
class CFigureArray;

// The line of a coordinate that has no value.
inline constexpr char kMobileNoCoordinate[] = "100000.0";

// The lines of the export, one value each.
class MobileLines {
 public:
  explicit MobileLines(QStringList lines) : lines_(std::move(lines)) {}
  const QString& At(int line) const;
  // A strict integer.
  int Int(int line) const;
  // A count of items of linesEach lines from line on (extra lines after them).
  int Count(int line, int linesEach, int extra = 0) const;
  int Size() const { return static_cast<int>(lines_.size()); }

 private:
  QStringList lines_;
};

// A count line, then five lines per corner: name, two unused, X, Y.
int ReadMobileList(CPointArray& corners, const MobileLines& lines, int first);
// A count line, then eight lines per line: length, first corner, two unused,
// second corner, two unused, flag ("true").
int ReadMobileList(CLineArray& measured, const MobileLines& lines, int first);
// When the line is "<Figura>": a count line, eleven lines per shape and a closing
// line; otherwise nothing is read. A shape whose kind or placement the export
// does not name is left out.
int ReadMobileList(CFigureArray& shapes, const MobileLines& lines, int first);

}  // namespace quodrel
