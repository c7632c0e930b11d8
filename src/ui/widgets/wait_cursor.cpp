/*
 * Shows the wait cursor over the whole application from construction until destruction, when on.
 */
#include "ui/widgets/wait_cursor.h"

#include <QApplication>

namespace quodrel {

WaitCursor::WaitCursor(bool on) : on_(on) {
  if (on_) QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
  if (on_) QApplication::restoreOverrideCursor();
}

}  // namespace quodrel
