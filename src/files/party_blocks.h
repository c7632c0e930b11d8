#pragma once
// The executor's and the dealer's blocks: four texts, the has-logo flag and,
// when it is stored, the logo as the bytes of a BMP file.

#include "files/read_context.h"

namespace quodrel {

void WriteExecutorBlock(const CeilingDocument& doc, LineSink& out);
void WriteDealerBlock(const CeilingDocument& doc, LineSink& out);
void ReadExecutorBlock(ReadContext& ctx);
void ReadDealerBlock(ReadContext& ctx);
void ReadExecutorBlockOld(ReadContext& ctx);
void ReadDealerBlockOld(ReadContext& ctx);

}  // namespace quodrel
