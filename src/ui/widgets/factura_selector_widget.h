#pragma once
// Shows a texture or colour selector in a combo box: its items, the selected item
// and, for an editable combo, its text. Runs none of the combo's handlers.

class QComboBox;

namespace quodrel {

struct FacturaSelector;

void ShowFacturaSelector(QComboBox* combo, const FacturaSelector& selector);

}  // namespace quodrel
