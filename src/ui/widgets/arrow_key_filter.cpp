/*
 * Consumes key presses and releases of the four arrows, and passes every other event on to the
 * base class.
 */
#include "ui/widgets/arrow_key_filter.h"

#include <QKeyEvent>

namespace quodrel {

// The filter's parent is the widget, so the filter is destroyed with it.
void ArrowKeyFilter::InstallOn(QObject* widget) { widget->installEventFilter(new ArrowKeyFilter(widget)); }

bool ArrowKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
      case Qt::Key_Right:
      case Qt::Key_Down: return true;
      default: break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quodrel
