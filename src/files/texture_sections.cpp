/*
 * Connects the document's multi-texture list to the record readers and writers; reading creates
 * the list when the document has none. Of the 8-bit material block only the returned result is
 * kept.
 */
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

OldTextureBlock ReadOldMultiTextureBlock(ReadContext& ctx) {
  return ReadMultiFacturaRecordsOld(MultiTextureList(ctx.Doc), ctx.In);
}

OldTextureBlock ReadOldMaterialBlock(ReadContext& ctx) {
  // The materials read here go nowhere; reading them moves the file past the block.
  CMaterialArray discarded;
  return ReadMaterialRecordsOld(discarded, ctx.In);
}

}  // namespace quodrel
