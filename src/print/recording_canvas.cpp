/*
 * Records drawing calls instead of painting them. Each call becomes a CanvasOp that snapshots the
 * current pen, brush, font size and weight, text opacity and colour, plus the call's own geometry,
 * and is appended in call order. The queries filter the recorded list by kind or by exact text.
 */
#include "print/recording_canvas.h"

namespace quodrel {

CanvasOp RecordingCanvas::Record(CanvasOpKind kind) const {
  CanvasOp op;
  op.Kind = kind;
  op.Pen = Pen;
  op.Brush = Brush;
  op.FontPixels = FontPixels();
  op.Bold = FontBold();
  op.Opaque = OpaqueText;
  op.TextColour = TextColour;
  return op;
}

std::vector<CanvasOp> RecordingCanvas::OpsOf(CanvasOpKind kind) const {
  std::vector<CanvasOp> found;
  for (const CanvasOp& op : ops_)
    if (op.Kind == kind) found.push_back(op);
  return found;
}

std::vector<CanvasOp> RecordingCanvas::TextsOf(const QString& text) const {
  std::vector<CanvasOp> found;
  for (const CanvasOp& op : ops_)
    if (op.Kind == CanvasOpKind::Text && op.Text == text) found.push_back(op);
  return found;
}

void RecordingCanvas::DrawPolyline(const QPolygon& points) {
  CanvasOp op = Record(CanvasOpKind::Polyline);
  op.Points = points;
  ops_.push_back(op);
}

void RecordingCanvas::DrawPolygon(const QPolygon& points) {
  CanvasOp op = Record(CanvasOpKind::Polygon);
  op.Points = points;
  ops_.push_back(op);
}

void RecordingCanvas::DrawImage(int x, int y, const QImage& image) {
  CanvasOp op = Record(CanvasOpKind::Image);
  const QSizeF size = image.deviceIndependentSize();
  // The image's rectangle uses its device-independent size, rounded, so a scaled image records its
  // logical extent.
  op.Rect = {x, y, x + qRound(size.width()), y + qRound(size.height())};
  ops_.push_back(op);
}

void RecordingCanvas::DrawRect(const SheetRect& rect, bool ellipse) {
  CanvasOp op = Record(ellipse ? CanvasOpKind::Ellipse : CanvasOpKind::Rectangle);
  op.Rect = rect;
  ops_.push_back(op);
}

void RecordingCanvas::DrawText(const QRect& box, int baseline, const QString& text) {
  CanvasOp op = Record(CanvasOpKind::Text);
  // The QRect becomes left, top, right and bottom edges computed from its width and height, so a
  // box 10 wide at x 5 records right 15.
  op.Rect = {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
  op.Text = text;
  op.Baseline = baseline;
  op.Angle = TextAngle;
  ops_.push_back(op);
}

}  // namespace quodrel
