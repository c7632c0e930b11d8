/*
 * A QPainter opened on the device is given the recording engine, which follows the painter's pen
 * and transform through updateState and turns each line-drawing call into DrawnSegment entries
 * mapped to device pixels. Text items are kept at their mapped start with the pen colour, and the
 * other calls are accepted and dropped. Tests paint, end the painter, then read Segments() and
 * Texts(), which hold everything drawn since the device was made.
 */
#pragma once
// A paint device that keeps the lines a painter draws on it, as straight segments
// in device pixels with the pen they were drawn with and the kind of call that drew
// them, and the texts with where they start, so that tests can check what a view
// draws without reading pixels. Polygons and closed subpaths give their closing
// segment too; rectangles, ellipses and images are not kept.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTextItem>

#include <vector>

namespace quodrel::test {

enum class DrawnBy { Polygon, Polyline, Path, Line };

struct DrawnText {
  QPointF At;  // the start of its base line
  QString Text;
  QColor Colour;
};

struct DrawnSegment {
  QPointF From;
  QPointF To;
  QColor Colour;
  Qt::PenStyle Style = Qt::SolidLine;
  DrawnBy By = DrawnBy::Line;
};

class RecordingPaintEngine : public QPaintEngine {
 public:
  // Claiming every feature lets QPainter pass calls through without emulating them, so coordinates
  // arrive untransformed and Keep applies transform_ itself.
  RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  // Only changed parts are sent, so pen and transform stay as last set until their dirty flag
  // comes again.
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & DirtyPen) pen_ = state.pen();
    if (state.state() & DirtyTransform) transform_ = state.transform();
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    Texts.push_back({transform_.map(at), item.text(), pen_.color()});
  }
  void drawRects(const QRect*, int) override {}
  void drawRects(const QRectF*, int) override {}
  void drawEllipse(const QRectF&) override {}
  void drawEllipse(const QRect&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}

  // A polygon of three points gives 0→1, 1→2 and the closing 2→0; PolylineMode gives only the
  // first two, and a two-point polygon never gets a closing segment.
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    const bool open = mode == PolylineMode;
    for (int i = 0; i + 1 < count; ++i) Keep(points[i], points[i + 1], open ? DrawnBy::Polyline : DrawnBy::Polygon);
    if (!open && count > 2) Keep(points[count - 1], points[0], DrawnBy::Polygon);
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    std::vector<QPointF> real(points, points + count);
    drawPolygon(real.data(), count, mode);
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) Keep(lines[i].p1(), lines[i].p2(), DrawnBy::Line);
  }
  void drawLines(const QLine* lines, int count) override {
    for (int i = 0; i < count; ++i) Keep(lines[i].p1(), lines[i].p2(), DrawnBy::Line);
  }
  // A MoveTo element only moves the start, and curve elements also just move it, so curves add no
  // segments; a closed subpath's closing side comes from its final LineTo.
  void drawPath(const QPainterPath& path) override {
    QPointF at;
    for (int i = 0; i < path.elementCount(); ++i) {
      const QPainterPath::Element e = path.elementAt(i);
      const QPointF p(e.x, e.y);
      if (e.type == QPainterPath::LineToElement) Keep(at, p, DrawnBy::Path);
      at = p;
    }
  }

  std::vector<DrawnSegment> Segments;
  std::vector<DrawnText> Texts;

 private:
  void Keep(QPointF a, QPointF b, DrawnBy by) {
    Segments.push_back({transform_.map(a), transform_.map(b), pen_.color(), pen_.style(), by});
  }

  QPen pen_;
  QTransform transform_;
};

class RecordingPaintDevice : public QPaintDevice {
 public:
  RecordingPaintDevice(int width, int height) : width_(width), height_(height) {}
  ~RecordingPaintDevice() override = default;

  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<DrawnSegment>& Segments() const { return engine_.Segments; }
  const std::vector<DrawnText>& Texts() const { return engine_.Texts; }

 protected:
  // Sized at 96 dpi: millimetres are pixels × 25.4 / 96, truncated, so 960 pixels give 254 mm.
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return width_;
      case PdmHeight: return height_;
      case PdmWidthMM: return width_ * 254 / 960;
      case PdmHeightMM: return height_ * 254 / 960;
      case PdmNumColors: return 0x7fffffff;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  int width_;
  int height_;
  // Mutable because paintEngine() is const but must return a writable engine.
  mutable RecordingPaintEngine engine_;
};

}  // namespace quodrel::test
