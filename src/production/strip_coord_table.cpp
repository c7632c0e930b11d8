/*
 * Lays out one film sheet's coordinate table: a bold title, then point names in bold and
 * coordinates in regular text, wrapping across the width, then optional texture and turn notes.
 * Write switches the style, measures the text and switches back whether or not it paints. That
 * keeps a measuring pass equal to a drawing pass, and the strip sheet relies on this for its page
 * breaks.
 */
#include "production/strip_coord_table.h"

#include "geometry/float_point_array.h"
#include "platform/text_codec.h"
#include "print/sheet_canvas.h"
#include "production/coord_table_film_points.h"
#include "production/production_input.h"

namespace quodrel {

namespace {

// Only the weight changes; the canvas's current point size is kept.
void SetStyle(SheetCanvas& canvas, bool bold) { canvas.SetFont(canvas.FontPoints(), bold); }

// Writes text in the style given when drawing; the text's width in that style.
int Write(SheetCanvas& canvas, bool draw, int x, int y, const QString& text, bool bold) {
  SetStyle(canvas, bold);
  if (draw && !text.isEmpty()) canvas.TextOut(x, y, text);
  const int width = canvas.TextWidth(text);
  SetStyle(canvas, false);
  return width;
}

}  // namespace

int DrawStripCoordTable(const FilmSheetTableInput& in, SheetCanvas& canvas, int index, int y, int left, int right,
                        bool draw) {
  const int h = canvas.Metrics().Height;
  if (draw) canvas.TextAlign = kAlignLeft | kAlignTop;
  const QString title =
      LangText(*in.Tables, "IDS_379") + QStringLiteral(" N") + QString::number(index + 1) + QStringLiteral(": ");
  y += h;
  // x0 is the end of the title, and wrapped lines go back to x0 so that the points line up under
  // the first one.
  const int x0 = left + Write(canvas, draw, left, y, title, true);

  // An index outside the film sheets writes no points, only the title and any notes.
  if (index >= 0 && index < in.SheetCount()) {
    const auto points = FilmSheetPointList(*in.Polotna->GetItem(index), in.PositionXY, in.TypeSortXY);
    int x = x0;
    for (const CFloatPoint* p : *points) {
      const QString name = FromCp1251(p->Name);
      QString coords = FilmPointCoordsText(*p);
      // When a name and its coordinates would pass right, the item moves to a new line two line
      // heights down, leaving a blank line between rows.
      if (x + canvas.TextWidth(name) + canvas.TextWidth(coords) > right) {
        x = x0;
        y += 2 * h;
      }
      coords += QStringLiteral("   ");
      x += Write(canvas, draw, x, y, name, true);
      x += Write(canvas, draw, x, y, coords, false);
    }
  }

  if (const std::optional<QString> texture = FilmSheetTextureLine(in, index)) {
    y += h;
    Write(canvas, draw, left, y, *texture, true);
  }
  if (in.IsTurned(index)) {
    y += h;
    Write(canvas, draw, left, y, LangText(*in.Tables, "IDS_390"), true);
  }
  // Example: a title at y+h with no wrap and no notes returns y+3h.
  return y + 2 * h;
}

}  // namespace quodrel
