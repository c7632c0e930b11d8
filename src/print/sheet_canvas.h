#pragma once
// The canvas the sheets draw on: the pen, brush, font, text alignment and
// background mode a Windows canvas keeps between calls, and its drawing
// operations, with the target's resolution (never a screen's). One canvas draws
// through QPainter on any paint device (a preview image, a page bitmap, a
// printer); the recording canvas keeps the operations for tests.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPolygon>
#include <QRegion>
#include <QString>
#include <optional>
#include <vector>

#include "print/sheet_font.h"
#include "print/sheet_units.h"

class QPainter;

namespace quodrel {

// Text alignment flags, as a Windows canvas combines them.
enum SheetTextAlign : int {
  kAlignLeft = 0,
  kAlignRight = 2,
  kAlignCenter = 6,
  kAlignTop = 0,
  kAlignBottom = 8,
  kAlignBaseline = 24,
};

enum class SheetBrushStyle { Solid, Clear, DiagCross };

struct SheetPen {
  QColor Colour = Qt::black;
  int Width = 1;
  Qt::PenStyle Style = Qt::SolidLine;
};

struct SheetBrush {
  QColor Colour = Qt::white;
  SheetBrushStyle Style = SheetBrushStyle::Solid;
};

class SheetCanvas {
 public:
  explicit SheetCanvas(const CanvasTarget& target);
  virtual ~SheetCanvas();
  SheetCanvas(const SheetCanvas&) = delete;
  SheetCanvas& operator=(const SheetCanvas&) = delete;

  const CanvasTarget& Target() const { return target_; }
  int CmToPixels(double cm) const { return quodrel::CmToPixels(cm, target_); }
  // Whether a sheet drawn for a device sizes its marks (line widths, corner dots)
  // in centimetres: on a picture file it does; a printer's page, laid out as the
  // preview, takes the preview's sizes in pixels, as the preview does.
  bool DeviceMarks(bool forDevice) const { return forDevice && !target_.ScaledToPrinter; }

  // --- state
  SheetPen Pen;
  SheetBrush Brush;
  int TextAlign = kAlignLeft | kAlignTop;
  bool OpaqueText = true;  // labels on a white box
  QColor TextColour = Qt::black;
  // Texts turned counter-clockwise by this many degrees about the point they are
  // written at (the alignment applies along the turned line).
  int TextAngle = 0;
  // The sheet font at a size in points (multiplied by the file factor while a
  // file is drawn) and its style.
  void SetFont(int points, bool bold = false);
  int FontPoints() const { return fontPoints_; }
  bool FontBold() const { return fontBold_; }
  int FontPixels() const { return fontPixels_; }
  const QFont& Font() const { return font_; }
  SheetTextMetrics Metrics() const { return SheetFontMetrics(fontPixels_); }
  int TextWidth(const QString& text) const;

  void SetPen(const QColor& colour, int width = 1, Qt::PenStyle style = Qt::SolidLine) { Pen = {colour, width, style}; }
  void SetBrush(const QColor& colour, SheetBrushStyle style = SheetBrushStyle::Solid) { Brush = {colour, style}; }

  // --- drawing
  // The rectangle from (left, top) to (right, bottom), right and bottom excluded,
  // outlined with the pen and filled with the brush.
  void Rectangle(const SheetRect& rect) { DrawRect(rect, false); }
  void Rectangle(int left, int top, int right, int bottom) { DrawRect({left, top, right, bottom}, false); }
  // The ellipse inside that rectangle.
  void Ellipse(int left, int top, int right, int bottom) { DrawRect({left, top, right, bottom}, true); }
  void Line(QPoint from, QPoint to) { DrawPolyline(QPolygon({from, to})); }
  virtual void DrawPolyline(const QPolygon& points) = 0;
  virtual void DrawPolygon(const QPolygon& points) = 0;
  // Writes text at (x, y) by the text alignment, on a white box while OpaqueText.
  void TextOut(int x, int y, const QString& text);
  // Copies a picture pixel for pixel with its top-left at (x, y).
  virtual void DrawImage(int x, int y, const QImage& image) = 0;
  // Nothing is drawn outside the rectangle (right and bottom excluded) until
  // Unclip, which lets the canvas draw where it could before. A canvas that keeps
  // operations rather than pixels ignores both.
  virtual void ClipTo(const SheetRect& rect) {}
  virtual void Unclip() {}

 protected:
  virtual void DrawRect(const SheetRect& rect, bool ellipse) = 0;
  // The text's box (advance width × text height) and its baseline, before the
  // turn by TextAngle about TextAnchor().
  virtual void DrawText(const QRect& box, int baseline, const QString& text) = 0;
  QPoint TextAnchor() const { return textAnchor_; }

 private:
  CanvasTarget target_;
  QPoint textAnchor_;
  int fontPoints_ = 0;
  bool fontBold_ = false;
  int fontPixels_ = 0;
  QFont font_;
  QFontMetrics fontMetrics_{font_};
};

// A canvas over a painter; the painter's device decides nothing but where the
// pixels go.
class PainterSheetCanvas : public SheetCanvas {
 public:
  PainterSheetCanvas(QPainter& painter, const CanvasTarget& target);

  void DrawPolyline(const QPolygon& points) override;
  void DrawPolygon(const QPolygon& points) override;
  void DrawImage(int x, int y, const QImage& image) override;
  void ClipTo(const SheetRect& rect) override;
  void Unclip() override;

 protected:
  void DrawRect(const SheetRect& rect, bool ellipse) override;
  void DrawText(const QRect& box, int baseline, const QString& text) override;

 private:
  void ApplyPen(bool withBrush);
  QPainter& painter_;
  // The painter's clip before ClipTo: none while not clipped by it.
  std::optional<QRegion> clipBefore_;
  qint64 painterFont_ = -1;  // the font's key last given to the painter
};

// Draws the rectangle with the canvas's current pen and brush.
void DrawRectangle(SheetCanvas& canvas, const SheetRect& rect);

// A white 32-bit picture of the size given (the preview page, the page bitmap of a
// file, the clipboard copy).
QImage WhiteSheetImage(int width, int height);

}  // namespace quodrel
