#include "files/texture_sections.h"

namespace quodrel {

namespace {

constexpr int kOldTextureLimit = 50;

}  // namespace

void WriteMultiTextureRecords(const CeilingDocument&, LineSink& out) { out.Int(0); }

void ReadMultiTextureRecords(ReadContext& ctx) {
  if (ctx.In.Int(kLineLimit) != 0) throw EDamagedProject("textures of several-texture ceilings are not read yet");
}

OldTextureBlock ReadOldTextureBlock(ReadContext& ctx) {
  OldTextureBlock block;
  LineSource& in = ctx.In;
  if (!in.Probe(QStringLiteral("Ver3MF"), kOldTextureLimit)) return block;
  if (in.Int(kOldTextureLimit) != 0) throw EDamagedProject("textures of several-texture ceilings are not read yet");
  block.On = in.Text(kOldTextureLimit) == QLatin1String("yes");
  block.Index = in.Int(kOldTextureLimit);
  return block;
}

}  // namespace quodrel
