#include "ui/widgets/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace quodrel {

void ElidedLabel::SetText(const QString& text) {
  setText(text);
  setToolTip(text);
}

// As wide as the label is made, whatever its text; as high as one line.
QSize ElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }
QSize ElidedLabel::sizeHint() const { return {minimumWidth(), QLabel::sizeHint().height()}; }

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect room = contentsRect();
  const QString shown = fontMetrics().elidedText(text(), elideMode_, room.width());
  style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                        shown, foregroundRole());
}

}  // namespace quodrel
