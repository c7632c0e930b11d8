#pragma once
// The user film sheets in the project file, between "<UserMultiFact>" and
// "</UserMultiFact>": the number of sheets, then for each its polygon (corner
// count, X and Y of every corner, an empty line) and its strip-laying records (the
// count as an 8-bit line inside the UTF-16 file, the records, the template record).
// Each record names the texture and colour of its piece, which the reader looks up
// in the catalogue.

#include "files/read_context.h"

namespace quodrel {

class CUserPolotnoArray;
class CVectorShov;
class CVectorShovArray;

// The lines of one value read in this section keep at most 48 characters.
inline constexpr int kUserSheetLineLimit = 50;

// The document's sheets: nothing when it has none.
void WriteUserSheetRecords(const CeilingDocument& doc, LineSink& out);
// Reads the sheets into the document's (empty) list, up to the closing marker.
void ReadUserSheetRecords(ReadContext& ctx);

// Nothing for a list without sheets.
void WriteRecords(const CUserPolotnoArray& sheets, LineSink& out);
void ReadRecords(CUserPolotnoArray& sheets, ReadContext& ctx);
void WriteRecords(const CVectorShovArray& list, LineSink& out);
void ReadRecords(CVectorShovArray& list, ReadContext& ctx);
void WriteRecord(const CVectorShov& record, LineSink& out);
void ReadRecord(CVectorShov& record, ReadContext& ctx);

}  // namespace quodrel
