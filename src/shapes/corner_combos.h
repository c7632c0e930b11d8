#pragma once
// The items of the corner-name and side-name combos, taken from the result
// contour: the corners of the outline and of the inner contours, and the sides
// (a corner's name followed by the next one's, the closing side first-then-last).

#include <QString>
#include <QStringList>

namespace quodrel {

class CPointArray;

struct CornerComboItems {
  QStringList AllCorners;      // outline then inner contours: the corner and two-corner combos
  QStringList OutlineCorners;  // the outline's: the polygon corner and the zero point
  QStringList AllSides;        // outline then inner contours: the reference side of the layout
  QStringList OutlineSides;    // the outline's: the two art sides
};

CornerComboItems CornerComboItemsOf(const CPointArray& contour);

// The text a corner combo gets back after its refill: the saved one, "A" when empty.
QString KeptCornerText(const QString& saved);

}  // namespace quodrel
