#pragma once
// The section of several textures, its count line and records, and the 8-bit
// texture blocks.

#include "files/multi_factura_records.h"
#include "files/read_context.h"

namespace quodrel {

// The multi-texture list: its count line and records.
void WriteMultiTextureRecords(const CeilingDocument& doc, LineSink& out);
void ReadMultiTextureRecords(ReadContext& ctx);

// The 8-bit texture blocks: the first gives the multi-texture list, its switch and
// the binding index; of the second only the user-seam switch is kept.
OldTextureBlock ReadOldMultiTextureBlock(ReadContext& ctx);
OldTextureBlock ReadOldMaterialBlock(ReadContext& ctx);

}  // namespace quodrel
