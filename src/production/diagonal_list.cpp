/*
 * Builds the diagonal list of the unified cutting sheet and lays it out as text. ChosenDiagonals
 * turns a DiagonalChoice into corner pairs, DiagonalEntry formats one pair, and DrawDiagonalList
 * places the entries in wrapped rows. Since draw only gates TextOut, a pass with draw false
 * returns the same y as the drawing pass.
 */
#include "production/diagonal_list.h"

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/sheet_canvas.h"

namespace quodrel {

namespace {

// A name that matched no corner gives a null pointer here, and the pair is dropped.
void AddPair(std::vector<DiagonalPair>& out, const CPoint* a, const CPoint* b) {
  if (!a || !b) return;
  out.push_back({a->X, a->Y, b->X, b->Y, FromCp1251(a->Name + b->Name), CPointArray::Distance(a->X, a->Y, b->X, b->Y)});
}

}  // namespace

std::vector<DiagonalPair> ChosenDiagonals(const CPointArray& contour, const CLineArray* lines, int sideCount,
                                          const DiagonalChoice& choice) {
  std::vector<DiagonalPair> out;
  if (choice.Base) {
    if (!lines) return out;
    // Lines past the first sideCount are the measured diagonals; their end names are looked up in
    // the contour.
    for (int i = sideCount; i < lines->GetCount(); ++i) {
      const CLine* line = (*lines)[i];
      AddPair(out, contour.FindByName(line->P1), contour.FindByName(line->P2));
    }
    return out;
  }
  // Ticking two corners lists their pair twice, once from each.
  for (const QString& ticked : choice.TickedCorners) {
    const CPoint* from = contour.FindByName(ToCp1251(ticked));
    if (!from) continue;
    for (const CPoint* to : contour) {
      if (to == from) continue;
      // Only the name from+to is looked up among the sides.
      const int side = lines ? lines->IndexOfName(from->Name + to->Name) : -1;
      if (side >= 0 && side < sideCount) continue;
      AddPair(out, from, to);
    }
    // Inner contour points are added with no side check.
    for (const CPointArray* inner : *contour.InnerContours)
      for (const CPoint* to : *inner) AddPair(out, from, to);
  }
  return out;
}

QString DiagonalEntry(const DiagonalPair& pair) {
  return pair.Name + QLatin1Char('=') + FloatToStr(RoundTo(pair.Length, -1)) + QStringLiteral("; ");
}

int DrawDiagonalList(SheetCanvas& canvas, const std::vector<DiagonalPair>& diagonals, int y, int x, int right,
                     bool draw) {
  const SheetTextMetrics m = canvas.Metrics();
  canvas.TextAlign = kAlignLeft | kAlignTop;
  int cursor = x;
  for (const DiagonalPair& pair : diagonals) {
    const QString entry = DiagonalEntry(pair);
    const int n = static_cast<int>(entry.size());
    // With AveCharWidth 8, a 9-character entry at cursor 500 and right 560 gives 572 > 560, so the
    // entry starts a new line at x.
    if (cursor + n * m.AveCharWidth > right) {
      y += m.Height;
      cursor = x;
    }
    if (draw) canvas.TextOut(cursor, y, entry);
    // That entry then moves the cursor by 10.5 × 8 = 84.
    cursor = static_cast<int>(cursor + (n + 1.5) * m.AveCharWidth);
  }
  return y;
}

}  // namespace quodrel
