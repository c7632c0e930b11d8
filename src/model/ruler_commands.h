#pragma once
// The rulers the user draws and deletes on the views, each change one command of
// the document's editor with the rulers' notice. A drawing view's ruler names its
// two end points; an art ruler holds its two ends and marks the document
// modified. Each drawing view keeps its own ruler list in the document.

#include <memory>
#include <string>

#include "geometry/float_point.h"

namespace quodrel {

class CeilingDocument;
class CLineArray;
class DocumentEditor;

// The rulers list one drawing view keeps in the document.
using DrawingRulers = std::unique_ptr<CLineArray> CeilingDocument::*;

// The list, made empty when the document has none.
CLineArray& EnsureDrawingRulers(CeilingDocument& doc, DrawingRulers list);

// The views by the kind number their rulers are drawn with.
enum RulerViewKind { kBaseView = 0, kShapesView = 1, kLayoutView = 2 };

// The document's ruler list of a view (kind).
DrawingRulers RulerListOf(int kind);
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
// A ruler between the points named p1 and p2 added to the list.
void AddDrawingRuler(DocumentEditor& editor, DrawingRulers list, const std::string& p1, const std::string& p2);
// The list's ruler at index deleted.
void DeleteDrawingRuler(DocumentEditor& editor, DrawingRulers list, int index);

// An art ruler from a to b along the layout's up direction.
void AddArtRuler(DocumentEditor& editor, const CFloatPoint& a, const CFloatPoint& b);
// The art ruler at index deleted.
void DeleteArtRuler(DocumentEditor& editor, int index);

}  // namespace quodrel
