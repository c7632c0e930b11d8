#pragma once
// The sections of several textures and of user film sheets. The user sheets are
// not kept yet: their writer writes what an empty list gives, and a file whose
// section holds sheets is refused.

#include "files/multi_factura_records.h"
#include "files/read_context.h"

namespace quodrel {

// The multi-texture list: its count line and records.
void WriteMultiTextureRecords(const CeilingDocument& doc, LineSink& out);
void ReadMultiTextureRecords(ReadContext& ctx);
// The user sheets between their markers: nothing.
void WriteUserSheetRecords(const CeilingDocument& doc, LineSink& out);
// Reads up to (not including) the closing marker.
void ReadUserSheetRecords(ReadContext& ctx);

// The 8-bit texture blocks: the first gives the multi-texture list, its switch and
// the binding index; of the second only the user-seam switch is kept.
OldTextureBlock ReadOldMultiTextureBlock(ReadContext& ctx);
OldTextureBlock ReadOldMaterialBlock(ReadContext& ctx);

}  // namespace quodrel
