/*
 * Implements the drawing canvas. Every paint fills the widget white and then calls the after-draw
 * hook with the axes. A resize gives the axes the new size and keeps the scales equal. Qt mouse
 * events become chart messages that the handler sees first; the widget then sets the cursor, moves
 * it if asked, runs its own pan response, repaints, and calls the handler's after-hook. The pan
 * state is shared by Dispatch, which starts and stops it, and mouseMoveEvent, which moves it.
 */
#include "ui/views/chart_widget.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace quodrel {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
  // paintEvent fills the whole rectangle itself, so Qt can skip erasing the background.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves arrive even with no button held. The handler needs them, and so does the check that
  // stops a pan whose release went elsewhere.
  setMouseTracking(true);
  QFont f = font();
  f.setPointSize(8);
  setFont(f);
  axes_.SetSize(width(), height());
}

ChartWidget::~ChartWidget() = default;

void ChartWidget::SetMarginPercent(double percent) {
  axes_.SetMarginPercent(percent);
  update();
}

void ChartWidget::ZoomPercent(double percent) {
  axes_.ZoomPercent(percent);
  ApplyEqualScale();
  update();
  emit Zoomed();
}

void ChartWidget::ApplyEqualScale() { axes_.ApplyEqualScale(width(), height()); }

QImage ChartWidget::RenderToImage() {
  QImage image(size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  render(&image);
  return image;
}

void ChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setFont(font());
  if (afterDraw_) afterDraw_(painter, axes_);
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
  axes_.SetSize(width(), height());
  ApplyEqualScale();
  QWidget::resizeEvent(event);
  emit Resized();
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) Dispatch(ChartMessage::LeftDown, p);
  if (event->button() == Qt::RightButton) Dispatch(ChartMessage::RightDown, p);
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) Dispatch(ChartMessage::LeftUp, p);
  if (event->button() == Qt::RightButton) Dispatch(ChartMessage::RightUp, p);
}

void ChartWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) Dispatch(ChartMessage::LeftDoubleClick, p);
  // A second right press counts as a press, so that its release has a partner.
  if (event->button() == Qt::RightButton) Dispatch(ChartMessage::RightDown, p);
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const ChartMoveOutcome outcome = handler_ ? handler_->MouseMove(*this, p.x(), p.y()) : ChartMoveOutcome::Nothing;
  // A pan is still active but no button is down, so the release was missed. The pan stops before
  // MoveTo, so the picture does not follow a free mouse.
  if (pan_.Active() && event->buttons() == Qt::NoButton) pan_.Stop();  // a release went elsewhere
  if (pan_.Active()) {
    pan_.MoveTo(axes_, p);
    update();
  }
  // Repaint draws at once, while Invalidate only queues a paint.
  if (outcome == ChartMoveOutcome::Repaint) repaint();
  if (outcome == ChartMoveOutcome::Invalidate) update();
}

void ChartWidget::Dispatch(ChartMessage code, QPoint pixel) {
  ChartButtonMessage message{code, pixel.x(), pixel.y()};
  ChartMessageOutcome outcome;
  if (handler_) outcome = handler_->ButtonMessage(*this, message);
  ApplyCursor(outcome.Cursor);
  if (outcome.MoveCursorTo) QCursor::setPos(mapToGlobal(*outcome.MoveCursorTo));
  // The handler may have rewritten message.Code, and the own response acts on the rewritten code.
  // For example, a left press turned into RightDown makes this call start a pan.
  if (outcome.PassOn) OwnButtonMessage(message);
  if (outcome.Repaint) repaint();
  if (outcome.Invalidate) update();
  // The after-hook runs last, so it sees the view after its own response and repaint.
  if (handler_) handler_->AfterButtonMessage(*this, message, outcome);
}

void ChartWidget::OwnButtonMessage(const ChartButtonMessage& message) {
  switch (message.Code) {
    // Only a right press starts a pan. Either button's release ends it.
    case ChartMessage::RightDown: pan_.Start(axes_, QPoint(message.X, message.Y)); break;
    case ChartMessage::LeftUp:
    case ChartMessage::RightUp: pan_.Stop(); break;
    default: break;
  }
}

void ChartWidget::ApplyCursor(ChartCursor cursor) {
  switch (cursor) {
    case ChartCursor::Default: unsetCursor(); break;
    case ChartCursor::SizeAll: setCursor(Qt::SizeAllCursor); break;
    case ChartCursor::Unchanged: break;
  }
}

}  // namespace quodrel
