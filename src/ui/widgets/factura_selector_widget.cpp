/*
 * Copies a FacturaSelector into a combo box with its signals blocked for the whole update.
 */
#include "ui/widgets/factura_selector_widget.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "settings/factura_state.h"

namespace quodrel {

void ShowFacturaSelector(QComboBox* combo, const FacturaSelector& selector) {
  const QSignalBlocker blocker(combo);
  QStringList shown;
  for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
  // Items are rebuilt only when their texts differ. The index, edit text and visible count are set
  // in any case, the count only when it is positive.
  if (shown != selector.Items) {
    combo->clear();
    combo->addItems(selector.Items);
  }
  combo->setCurrentIndex(selector.ItemIndex);
  if (combo->isEditable()) combo->setEditText(selector.Text);
  if (selector.DropDownCount > 0) combo->setMaxVisibleItems(selector.DropDownCount);
}

}  // namespace quodrel
