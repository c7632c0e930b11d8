/*
 * Keeps each selector's items, selected index and shown text consistent, and builds the
 * description and name lists that fill the texture selectors.
 */
#include "settings/factura_state.h"

#include <algorithm>

namespace quodrel {

void FacturaSelector::Clear() {
  Items.clear();
  ItemIndex = -1;
  Text.clear();
}

void FacturaSelector::SetItems(const QStringList& items) {
  // Clearing first ensures that no old selection or text outlives the items it referred to.
  Clear();
  Items = items;
}

// The blank item shifts every entry by one, so entry i lands at item i + 1.
void FacturaSelector::ClearToBlank(const QStringList& items) { SetItems(QStringList{QString()} + items); }

void FacturaSelector::Select(int i) {
  ItemIndex = (i >= 0 && i < Items.size()) ? i : -1;
  Text = ItemIndex >= 0 ? Items[ItemIndex] : QString();
}

void FacturaSelector::SetText(const QString& text) {
  Text = text;
  // indexOf gives -1 for text that matches no item, so free text selects nothing.
  ItemIndex = static_cast<int>(Items.indexOf(text));
}

// With 3 items and a limit of 20, the drop-down shows 3 rows.
void FacturaSelector::LimitDropDown(int limit) { DropDownCount = std::min(static_cast<int>(Items.size()), limit); }

QStringList DescriptionsOf(const CMaterialArray& materials) {
  QStringList list;
  for (const CMaterial* m : materials) list << m->Description(true, true);
  return list;
}

QStringList NamesOf(const CMaterialArray& materials) {
  QStringList list;
  for (const CMaterial* m : materials) list << m->Name;
  return list;
}

}  // namespace quodrel
