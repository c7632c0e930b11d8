#pragma once
// When an offset typed into the layout's edits counts as set on the sheets: by
// its value, read as the cutting layout reads it, never by its text. The sheets
// print the text as it was typed.

#include <QString>

namespace quodrel {

// An offset from a corner of the reference side takes effect when above 0.
bool PointOffsetSet(const QString& text);
// A seam shift up or down takes effect when not 0.
bool SeamShiftSet(const QString& text);

}  // namespace quodrel
