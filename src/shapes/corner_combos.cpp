/*
 * Builds the combo lists by walking each ring once, taking every corner's name and each side as
 * two joined names. The outline's lists are filled first and copied into the combined lists before
 * the inner contours are appended to those.
 */
#include "shapes/corner_combos.h"

#include "geometry/point_array.h"
#include "platform/text_codec.h"

namespace quodrel {

namespace {

void AddRing(const CPointArray& ring, QStringList& corners, QStringList& sides) {
  const int n = ring.GetCount();
  for (int i = 0; i < n; ++i) {
    corners << FromCp1251(ring.GetItem(i)->Name);
    if (i + 1 < n) sides << FromCp1251(ring.GetItem(i)->Name + ring.GetItem(i + 1)->Name);
  }
  // The closing side comes last: A, B, C give AB, BC, then AC; an empty ring adds nothing.
  if (n > 0) sides << FromCp1251(ring.GetItem(0)->Name + ring.GetItem(n - 1)->Name);
}

}  // namespace

CornerComboItems CornerComboItemsOf(const CPointArray& contour) {
  CornerComboItems items;
  AddRing(contour, items.OutlineCorners, items.OutlineSides);
  items.AllCorners = items.OutlineCorners;
  items.AllSides = items.OutlineSides;
  for (const CPointArray* inner : *contour.InnerContours) AddRing(*inner, items.AllCorners, items.AllSides);
  return items;
}

QString KeptCornerText(const QString& saved) { return saved.isEmpty() ? QStringLiteral("A") : saved; }

}  // namespace quodrel
