#pragma once
// Small drawing helpers over QPainter with the conventions of the drawing views:
// colours given as 0x00BBGGRR values, texts placed by a reference point and an
// alignment, rectangles whose right and bottom edges are excluded.

#include <QColor>
#include <QString>

class QPainter;

namespace quodrel {

// Colours of the drawing views, as 0x00BBGGRR values.
inline constexpr unsigned kColourOutline = 0x6363FB;   // contour outlines, light red
inline constexpr unsigned kColourDiagonal = 0x808080;  // diagonals and step lines, grey
inline constexpr unsigned kColourHatch = 0xC0C0C0;     // silver
inline constexpr unsigned kColourBlue = 0xF94A52;      // seams and extra contours
inline constexpr unsigned kColourRuler = 0x008000;     // rulers, green
inline constexpr unsigned kColourWhite = 0xFFFFFF;
inline constexpr unsigned kColourBlack = 0x000000;

// A 0x00BBGGRR value as a colour.
inline QColor ColourOf(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Bottom };

// Writes text in the font colour (black: the pen's colour does not apply to text)
// with its reference point at (x, y). An opaque text first fills its box (advance
// width by font height) with the background colour.
void TextOutAt(QPainter& painter, int x, int y, const QString& text, TextAlignH h, TextAlignV v, bool opaque = false,
               const QColor& background = Qt::white);

// The rectangle from (x1, y1) to (x2, y2), the right and bottom edges excluded:
// outlined with the pen and filled with the brush.
void DrawBox(QPainter& painter, int x1, int y1, int x2, int y2);

// The small square marking a point: (x - 3, y - 3) to (x + 3, y + 3).
inline void DrawPointMark(QPainter& painter, int x, int y) { DrawBox(painter, x - 3, y - 3, x + 3, y + 3); }

// Height of the painter's font in pixels.
int TextHeight(const QPainter& painter);

}  // namespace quodrel
