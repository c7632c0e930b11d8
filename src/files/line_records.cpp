/*
 * Writes and reads measured lines as name and length pairs of value lines with no count of their
 * own, so the reader needs the count from its caller as n.
 */
#include "files/line_records.h"

namespace quodrel {

void WriteLineRecord(const CLine& line, LineSink& out) {
  out.Name(line.Name, kLineRecordLimit);
  out.Real(line.Length, kLineRecordLimit);
}

void WriteLineRecords(const CLineArray& lines, LineSink& out) {
  for (const CLine* line : lines) WriteLineRecord(*line, out);
}

void ReadLineRecords(CLineArray& lines, LineSource& in, int n) {
  const int limit = in.Unicode() ? kLineRecordLimit : kLineRecordLimitOld;
  // Checks that 2·n lines remain before any line is read.
  in.RequireLines(n, 2);
  for (int i = 0; i < n; ++i) {
    const std::string name = in.Name(limit);
    const double length = in.Real(limit);
    lines.AddLine(name, length, false);
  }
}

}  // namespace quodrel
