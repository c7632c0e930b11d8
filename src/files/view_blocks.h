#pragma once
// The ellipse and mirror block (the quick ellipse build's values, the mirror
// switch) and the cutting-settings block (reference side, offsets, stretch
// coefficients, placement type).

#include "files/read_context.h"

namespace quodrel {

void WriteEllipseBlock(const CeilingDocument& doc, LineSink& out);
void ReadEllipseBlock(ReadContext& ctx);
void ReadEllipseBlockOld(ReadContext& ctx);

void WriteCuttingBlock(const CeilingDocument& doc, LineSink& out);
void ReadCuttingBlock(ReadContext& ctx);
void ReadCuttingBlockOld(ReadContext& ctx);

}  // namespace quodrel
