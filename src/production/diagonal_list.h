#pragma once
// The diagonals the unified cutting sheet lists and draws: the measured ones, or
// those from the ticked corners to every corner that is not their neighbour along
// a measured side and to every point of the inner contours. A name that is no
// corner of the contour gives no diagonal.

#include <QString>
#include <QStringList>
#include <vector>

namespace quodrel {

class CLineArray;
class CPointArray;
class SheetCanvas;

struct DiagonalChoice {
  bool Base = true;           // the measured diagonals
  QStringList TickedCorners;  // otherwise: from these corners, in this order
};

struct DiagonalPair {
  double X1 = 0, Y1 = 0;  // the first corner
  double X2 = 0, Y2 = 0;  // the second corner
  QString Name;           // the two corner names joined
  double Length = 0;      // the straight distance of the two points
};

// The diagonals of the contour for the choice. lines are the measured lines, the
// first sideCount of them the sides.
std::vector<DiagonalPair> ChosenDiagonals(const CPointArray& contour, const CLineArray* lines, int sideCount,
                                          const DiagonalChoice& choice);

// "AC=352.5; ": the length rounded to 0.1.
QString DiagonalEntry(const DiagonalPair& pair);

// Writes the entries from (x, y) on, wrapping before an entry of n characters
// whose n average character widths would pass right; each entry advances by
// n + 1.5 average widths. The list runs on down the page (only measured, nothing
// drawn, when draw is false). Returns the top of the last line used.
int DrawDiagonalList(SheetCanvas& canvas, const std::vector<DiagonalPair>& diagonals, int y, int x, int right,
                     bool draw);

}  // namespace quodrel
