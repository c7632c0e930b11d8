#pragma once
// The blocks an 8-bit project file holds between its version and its measured
// lines, read in their order by their own readers.

namespace quodrel {

struct ReadContext;

// The executor, dealer, order and order-card blocks, then the ellipse, cutting and
// art blocks.
void ReadOldLeadingBlocks(ReadContext& ctx);

}  // namespace quodrel
