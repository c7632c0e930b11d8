/*
 * Hands out one shared sink whose inherited do-nothing methods show nothing.
 */
#include "platform/progress.h"

namespace quodrel {

ProgressSink& ProgressSink::Null() {
  static ProgressSink sink;
  return sink;
}

}  // namespace quodrel
