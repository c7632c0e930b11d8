#include "files/art_block.h"

namespace quodrel {

void WriteArtBlock(const CeilingDocument&, LineSink&) {}

void ReadArtBlock(ReadContext& ctx) {
  if (ctx.In.Probe(QStringLiteral("VerArt"), kLineLimit)) throw EDamagedProject("art images are not read yet");
}

void ReadArtBlockOld(ReadContext& ctx) { ReadArtBlock(ctx); }

}  // namespace quodrel
