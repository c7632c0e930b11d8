#pragma once
// A canvas that keeps what is drawn on it, with the pen, brush and font of each
// operation, so that tests can check positions and looks without reading pixels.

#include <vector>

#include "print/sheet_canvas.h"

namespace quodrel {

enum class CanvasOpKind { Polyline, Polygon, Rectangle, Ellipse, Text, Image };

struct CanvasOp {
  CanvasOpKind Kind = CanvasOpKind::Polyline;
  QPolygon Points;  // polyline and polygon corners
  SheetRect Rect;   // rectangle, ellipse, the text's box, the image's box
  QString Text;
  int Baseline = 0;
  SheetPen Pen;
  SheetBrush Brush;
  int FontPixels = 0;
  bool Bold = false;
  bool Opaque = false;
  QColor TextColour = Qt::black;
  int Angle = 0;  // a turned text's angle, degrees counter-clockwise
};

class RecordingCanvas : public SheetCanvas {
 public:
  explicit RecordingCanvas(const CanvasTarget& target = {}) : SheetCanvas(target) {}

  const std::vector<CanvasOp>& Ops() const { return ops_; }
  // The operations of one kind, in drawing order.
  std::vector<CanvasOp> OpsOf(CanvasOpKind kind) const;
  // The text operations whose text is text.
  std::vector<CanvasOp> TextsOf(const QString& text) const;
  void Clear() { ops_.clear(); }

  void DrawPolyline(const QPolygon& points) override;
  void DrawPolygon(const QPolygon& points) override;
  void DrawImage(int x, int y, const QImage& image) override;

 protected:
  void DrawRect(const SheetRect& rect, bool ellipse) override;
  void DrawText(const QRect& box, int baseline, const QString& text) override;

 private:
  CanvasOp Record(CanvasOpKind kind) const;
  std::vector<CanvasOp> ops_;
};

}  // namespace quodrel
