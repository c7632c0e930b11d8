/*
 * Implements the state that every sheet canvas shares and its drawing through a painter.
 * SheetCanvas keeps the font and its metrics for the current size, and TextOut turns the alignment
 * into a text box and baseline for the subclass's DrawText. PainterSheetCanvas converts the
 * current Pen and Brush into QPainter state on each drawing call. Its ClipTo and Unclip save and
 * restore the painter's own clip. The fonts are registered in the constructor before the first
 * SetFont, so the family is known when the font is built.
 */
#include "print/sheet_canvas.h"

#include <QFontMetrics>
#include <algorithm>
#include <QPainter>

namespace quodrel {

SheetCanvas::SheetCanvas(const CanvasTarget& target) : target_(target) {
  RegisterSheetFonts();
  SetFont(kSheetFontPoints);
}

SheetCanvas::~SheetCanvas() = default;

void SheetCanvas::SetFont(int points, bool bold) {
  const int pixels = SheetFontPixels(points, target_.PixelsPerInch, target_.Factor());
  fontPoints_ = points;
  // fontPoints_ is updated even when nothing else changes. The font and metrics are rebuilt only
  // when the pixel size or weight differs, or while no positive size has been set, since
  // fontPixels_ starts at 0.
  if (pixels == fontPixels_ && bold == fontBold_ && fontPixels_ > 0) return;
  fontBold_ = bold;
  fontPixels_ = pixels;
  font_ = SheetFont(fontPixels_, fontBold_);
  fontMetrics_ = QFontMetrics(font_);
}

int SheetCanvas::TextWidth(const QString& text) const { return fontMetrics_.horizontalAdvance(text); }

void SheetCanvas::TextOut(int x, int y, const QString& text) {
  const SheetTextMetrics m = Metrics();
  const int width = TextWidth(text);
  int left = x;
  // Center (6) contains the Right bit (2), so Center is tested as a whole first and Right alone
  // then matches on its bit. Example: width 50 at x 100 gives left 75 when centred and 50 when
  // right-aligned. Baseline (24) and Bottom (8) nest the same way.
  if ((TextAlign & kAlignCenter) == kAlignCenter)
    left = x - width / 2;
  else if (TextAlign & kAlignRight)
    left = x - width;
  int top = y;
  if ((TextAlign & kAlignBaseline) == kAlignBaseline)
    top = y - m.Ascent;
  else if (TextAlign & kAlignBottom)
    top = y - m.Height;
  // The unadjusted point, about which DrawText turns a text that has a TextAngle.
  textAnchor_ = QPoint(x, y);
  DrawText(QRect(left, top, width, m.Height), top + m.Ascent, text);
}

// ---------------------------------------------------------------- painter

PainterSheetCanvas::PainterSheetCanvas(QPainter& painter, const CanvasTarget& target)
    : SheetCanvas(target), painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBackgroundMode(Qt::TransparentMode);
}

void PainterSheetCanvas::ApplyPen(bool withBrush) {
  // The width and the dots and dashes are the layout's pixels: a painter that
  // scales the layout to a printer's resolution scales the pen with it.
  QPen pen(Pen.Colour, std::max(Pen.Width, 1), Pen.Style);
  pen.setCosmetic(false);
  // Flat caps and mitred joins keep line ends at the given points and corners sharp, rather than
  // rounding or extending them.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
  if (!withBrush || Brush.Style == SheetBrushStyle::Clear) {
    painter_.setBrush(Qt::NoBrush);
    return;
  }
  painter_.setBrush(
      QBrush(Brush.Colour, Brush.Style == SheetBrushStyle::DiagCross ? Qt::DiagCrossPattern : Qt::SolidPattern));
}

void PainterSheetCanvas::DrawPolyline(const QPolygon& points) {
  if (points.size() < 2) return;
  ApplyPen(false);
  painter_.drawPolyline(points);
}

void PainterSheetCanvas::DrawPolygon(const QPolygon& points) {
  if (points.isEmpty()) return;
  ApplyPen(true);
  painter_.drawPolygon(points);
}

void PainterSheetCanvas::DrawImage(int x, int y, const QImage& image) { painter_.drawImage(QPoint(x, y), image); }

void PainterSheetCanvas::ClipTo(const SheetRect& rect) {
  // The painter's clip is saved only on the first ClipTo since the last Unclip, so repeated ClipTo
  // calls each intersect with that saved clip, not with each other. An empty saved region stands
  // for no clipping.
  if (!clipBefore_) clipBefore_ = painter_.hasClipping() ? painter_.clipRegion() : QRegion();
  const QRect box(rect.Left, rect.Top, std::max(rect.Width(), 0), std::max(rect.Height(), 0));
  if (clipBefore_->isEmpty())
    painter_.setClipRect(box);
  else
    painter_.setClipRegion(clipBefore_->intersected(box));
}

void PainterSheetCanvas::Unclip() {
  if (!clipBefore_) return;
  if (clipBefore_->isEmpty())
    painter_.setClipping(false);
  else
    painter_.setClipRegion(*clipBefore_);
  clipBefore_.reset();
}

void PainterSheetCanvas::DrawRect(const SheetRect& rect, bool ellipse) {
  if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  ApplyPen(true);
  // QPainter outlines a w-wide rectangle over w+1 pixels with a one-pixel pen, so one less keeps
  // right and bottom excluded: left 10 and right 20 cover columns 10 to 19.
  const QRect box(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1);
  if (ellipse)
    painter_.drawEllipse(box);
  else
    painter_.drawRect(box);
}

void PainterSheetCanvas::DrawText(const QRect& box, int baseline, const QString& text) {
  if (TextAngle != 0) {
    const QPoint anchor = TextAnchor();
    painter_.save();
    painter_.translate(anchor);
    // Negative because a positive Qt rotation turns clockwise on a y-down device, while TextAngle
    // counts counter-clockwise.
    painter_.rotate(-TextAngle);
    painter_.translate(-anchor);
  }
  if (OpaqueText) painter_.fillRect(box, Qt::white);
  // The pixel size is shifted left one bit with the weight in the low bit, so each size and weight
  // pair gets its own key and setFont is called only when the key changes.
  const qint64 key = (static_cast<qint64>(FontPixels()) << 1) | (FontBold() ? 1 : 0);
  if (key != painterFont_) {
    painter_.setFont(Font());
    painterFont_ = key;
  }
  painter_.setPen(TextColour);
  painter_.drawText(QPoint(box.left(), baseline), text);
  if (TextAngle != 0) {
    painter_.restore();
    painterFont_ = -1;  // the restore may have brought back an older font
  }
}

// ---------------------------------------------------------------- helpers

void DrawRectangle(SheetCanvas& canvas, const SheetRect& rect) { canvas.Rectangle(rect); }

QImage WhiteSheetImage(int width, int height) {
  // Sizes below 1 become 1, so a picture is always made.
  QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace quodrel
