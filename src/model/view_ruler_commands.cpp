/*
 * Maps a view kind or a page number onto one of the document's ruler lists, and wraps making and
 * clearing those lists in editor runs. EnsureRulerList and ViewRulers make the same choice:
 * kShapesView picks Chart2Rulers, kLayoutView picks Chart3Rulers, and any other kind picks
 * Chart1Rulers. Only clearing touches the change notice.
 */
#include "model/view_ruler_commands.h"

#include "art/ruler.h"
#include "geometry/line_array.h"

namespace quodrel {

CLineArray& EnsureRulerList(CeilingDocument& doc, int kind) {
  // Any kind other than 1 or 2 falls to Chart1Rulers, out-of-range kinds included, so kind 7
  // readies the base view's list.
  std::unique_ptr<CLineArray>& list =
      kind == kShapesView ? doc.Chart2Rulers : kind == kLayoutView ? doc.Chart3Rulers : doc.Chart1Rulers;
  if (!list) list = std::make_unique<CLineArray>();
  return *list;
}

const CLineArray* ViewRulers(const CeilingDocument& doc, int kind) {
  return (kind == kShapesView ? doc.Chart2Rulers : kind == kLayoutView ? doc.Chart3Rulers : doc.Chart1Rulers).get();
}

void ClearPageRulers(CeilingDocument& doc, int page) {
  switch (page) {
    // Each list is replaced by a new empty one, not by null, so ViewRulers returns a list
    // afterwards; pages outside 1 to 4 keep their rulers.
    case 1: doc.Chart1Rulers = std::make_unique<CLineArray>(); break;
    case 2: doc.Chart2Rulers = std::make_unique<CLineArray>(); break;
    case 3: doc.Chart3Rulers = std::make_unique<CLineArray>(); break;
    case 4: doc.Rulers = std::make_unique<CRullerArray>(); break;
    default: break;
  }
}

void PrepareRulerList(DocumentEditor& editor, int kind) {
  editor.Run([kind](EditScope& s) { EnsureRulerList(s.Doc, kind); });
}

void ClearRulersOfPage(DocumentEditor& editor, int page) {
  editor.Run([page](EditScope& s) {
    ClearPageRulers(s.Doc, page);
    s.Touch(DocumentChange::Rulers);
  });
}

}  // namespace quodrel
