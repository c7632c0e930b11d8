/*
 * Reads the leading blocks of an 8-bit project one after another from the shared context, so the
 * call order must match the order of the blocks in the file.
 */
#include "files/old_leading_blocks.h"

#include "files/art_block.h"
#include "files/order_blocks.h"
#include "files/party_blocks.h"
#include "files/read_context.h"
#include "files/view_blocks.h"

namespace quodrel {

void ReadOldLeadingBlocks(ReadContext& ctx) {
  ReadExecutorBlockOld(ctx);
  ReadDealerBlockOld(ctx);
  ReadOrderBlockOld(ctx);
  ReadOrderCardBlockOld(ctx);
  ReadEllipseBlockOld(ctx);
  ReadCuttingBlockOld(ctx);
  ReadArtBlockOld(ctx);
}

}  // namespace quodrel
