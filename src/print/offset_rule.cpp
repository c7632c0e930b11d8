/*
 * Decides whether a typed offset is set from its parsed value alone.
 */
#include "print/offset_rule.h"

#include "platform/numbers.h"

namespace quodrel {

bool PointOffsetSet(const QString& text) { return TextToFloat(text) > 0; }

bool SeamShiftSet(const QString& text) { return TextToFloat(text) != 0; }

}  // namespace quodrel
