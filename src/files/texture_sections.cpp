#include "files/texture_sections.h"

namespace quodrel {

namespace {

CMultiFacturaArray& MultiTextureList(CeilingDocument& doc) {
  if (!doc.MultiFactura) doc.MultiFactura = std::make_unique<CMultiFacturaArray>();
  return *doc.MultiFactura;
}

}  // namespace

void WriteMultiTextureRecords(const CeilingDocument& doc, LineSink& out) {
  WriteMultiFacturaRecords(doc.MultiFactura.get(), out);
}

void ReadMultiTextureRecords(ReadContext& ctx) { ReadMultiFacturaRecords(MultiTextureList(ctx.Doc), ctx.In); }

void WriteUserSheetRecords(const CeilingDocument&, LineSink&) {}

void ReadUserSheetRecords(ReadContext& ctx) {
  const qsizetype start = ctx.In.Position();
  const QString line = ctx.In.Text(kLineLimit);
  if (line == QLatin1String("</UserMultiFact>")) {
    ctx.In.Seek(start);
    return;
  }
  if (line != QLatin1String("0")) throw EDamagedProject("user film sheets are not read yet");
}

OldTextureBlock ReadOldMultiTextureBlock(ReadContext& ctx) {
  return ReadMultiFacturaRecordsOld(MultiTextureList(ctx.Doc), ctx.In);
}

OldTextureBlock ReadOldMaterialBlock(ReadContext& ctx) {
  CMaterialArray discarded;
  return ReadMaterialRecordsOld(discarded, ctx.In);
}

}  // namespace quodrel
