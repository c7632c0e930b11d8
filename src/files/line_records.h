#pragma once
// Measured-line records: the name and the measured length of a line, two value
// lines each; a list of them carries no count of its own.

#include "files/project_lines.h"
#include "geometry/line_array.h"

namespace quodrel {

// The limits of a line record's values in the UTF-16 and the 8-bit form.
inline constexpr int kLineRecordLimit = kLineLimit;
inline constexpr int kLineRecordLimitOld = 20;

void WriteLineRecord(const CLine& line, LineSink& out);
void WriteLineRecords(const CLineArray& lines, LineSink& out);
// Appends n lines read from records (in the source's form); a stored "BA" comes
// back as the line AB.
void ReadLineRecords(CLineArray& lines, LineSource& in, int n);

}  // namespace quodrel
