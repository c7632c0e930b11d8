#pragma once
// A drawing view: a white canvas whose axes map model units to pixels. Every repaint
// fills the canvas and hands a painter and the axes to the after-draw hook. Mouse
// buttons go to the handler first; what it passes on then drives the view's own
// behaviour: a right press pans the picture until a button is released. The view
// keeps both axes at the same scale when it is resized or zoomed.

#include <QWidget>
#include <functional>

#include "platform/chart_axes.h"
#include "platform/chart_messages.h"

class QPainter;

namespace quodrel {

class ChartWidget;

class ChartMouseHandler {
 public:
  virtual ~ChartMouseHandler() = default;
  // Sees every button message first; it may rewrite the message's code.
  virtual ChartMessageOutcome ButtonMessage(ChartWidget& chart, ChartButtonMessage& message) = 0;
  // Runs after the view acted on a passed-on message and repainted.
  virtual void AfterButtonMessage(ChartWidget& chart, const ChartButtonMessage& message,
                                  const ChartMessageOutcome& outcome) {}
  // Sees every mouse move before the view pans.
  virtual ChartMoveOutcome MouseMove(ChartWidget& chart, int x, int y) { return ChartMoveOutcome::Nothing; }
};

class ChartWidget : public QWidget {
  Q_OBJECT
 public:
  using AfterDrawHook = std::function<void(QPainter&, const ChartAxes&)>;

  explicit ChartWidget(QWidget* parent = nullptr);
  ~ChartWidget() override;

  ChartAxes& Axes() { return axes_; }
  const ChartAxes& Axes() const { return axes_; }

  void SetAfterDraw(AfterDrawHook hook) { afterDraw_ = std::move(hook); }
  void SetMouseHandler(ChartMouseHandler* handler) { handler_ = handler; }
  // Margin of the plotting rectangle in percent of the view's size (5 by default).
  void SetMarginPercent(double percent);

  // Zooms about the centre (above 100 magnifies), then keeps the scales equal and
  // signals Zoomed.
  void ZoomPercent(double percent);
  // Re-applies the equal-scale rule with the present size (a view may keep its own).
  virtual void ApplyEqualScale();

  bool Panning() const { return pan_.Active(); }
  // The picture as the screen would show it.
  QImage RenderToImage();

 signals:
  void Zoomed();
  void Resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Dispatch(ChartMessage code, QPoint pixel);
  // The view's own response to a button message.
  void OwnButtonMessage(const ChartButtonMessage& message);
  void ApplyCursor(ChartCursor cursor);

  ChartAxes axes_;
  ChartPan pan_;
  AfterDrawHook afterDraw_;
  ChartMouseHandler* handler_ = nullptr;
};

}  // namespace quodrel
