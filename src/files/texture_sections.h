#pragma once
// The section of several textures. Its entries are not kept yet: the writer writes
// what an empty list gives, and a file whose section holds entries is refused.

#include "files/read_context.h"

namespace quodrel {

// The multi-texture list: its count line "0".
void WriteMultiTextureRecords(const CeilingDocument& doc, LineSink& out);
void ReadMultiTextureRecords(ReadContext& ctx);

// The 8-bit texture blocks: the first gives the multi-texture switch and the
// binding index, the second the user-seam switch.
struct OldTextureBlock {
  bool On = false;
  int Index = 0;
};
OldTextureBlock ReadOldTextureBlock(ReadContext& ctx);

}  // namespace quodrel
