#pragma once
// The ruler lists of the drawing views in the document, and the commands that make
// a view's list ready for a new ruler and clear a page's rulers.

#include "model/document_editor.h"

namespace quodrel {

class CLineArray;

// The views by the kind number their rulers are drawn with.
enum RulerViewKind { kBaseView = 0, kShapesView = 1, kLayoutView = 2 };

// The ruler list of a view (kind), made empty when the document has none.
CLineArray& EnsureRulerList(CeilingDocument& doc, int kind);
// The ruler list of a view; none when the document has none.
const CLineArray* ViewRulers(const CeilingDocument& doc, int kind);
// Deletes the rulers of a page: 1 base, 2 shapes, 3 layout view, 4 the art rulers.
void ClearPageRulers(CeilingDocument& doc, int page);

// The ruler tool was chosen on a view: its list exists from now on (no change notice).
void PrepareRulerList(DocumentEditor& editor, int kind);
// "Удалить линейки": the rulers of the page go (ClearPageRulers), and the change
// notice names the rulers.
void ClearRulersOfPage(DocumentEditor& editor, int page);

}  // namespace quodrel
