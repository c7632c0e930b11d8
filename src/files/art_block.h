#pragma once
// The art block (tagged "VerArt"): written only for a document with art images.
// Its images and rulers are not kept yet: the writer writes what a document
// without images gives (nothing), and a file that holds the block is refused.

#include "files/read_context.h"

namespace quodrel {

void WriteArtBlock(const CeilingDocument& doc, LineSink& out);
void ReadArtBlock(ReadContext& ctx);
void ReadArtBlockOld(ReadContext& ctx);

}  // namespace quodrel
