#pragma once
// The sections of several textures and of user film sheets. Their entries are not
// kept yet: the writers write what empty lists give, and a file whose sections
// hold entries is refused.

#include "files/read_context.h"

namespace quodrel {

// The multi-texture list: its count line "0".
void WriteMultiTextureRecords(const CeilingDocument& doc, LineSink& out);
void ReadMultiTextureRecords(ReadContext& ctx);
// The user sheets between their markers: nothing.
void WriteUserSheetRecords(const CeilingDocument& doc, LineSink& out);
// Reads up to (not including) the closing marker.
void ReadUserSheetRecords(ReadContext& ctx);

// The 8-bit texture blocks: the first gives the multi-texture switch and the
// binding index, the second the user-seam switch.
struct OldTextureBlock {
  bool On = false;
  int Index = 0;
};
OldTextureBlock ReadOldTextureBlock(ReadContext& ctx);

}  // namespace quodrel
