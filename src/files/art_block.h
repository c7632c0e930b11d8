#pragma once
// The art block (tagged "VerArt"): the additional texts of the client and the
// production sheets, the art images and the rulers of the art page. It is written
// when the document has an image, a ruler or a line of either text.

#include "files/art_records.h"
#include "files/read_context.h"

namespace quodrel {

void WriteArtBlock(const CeilingDocument& doc, LineSink& out, const ArtProgress& progress = {});
// Both readers replace the texts, the images and the rulers by those of the block
// when it is there and leave the document alone when it is not; the images' bytes
// show on the reading's progress display.
void ReadArtBlock(ReadContext& ctx);
void ReadArtBlockOld(ReadContext& ctx);

}  // namespace quodrel
