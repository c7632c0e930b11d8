#pragma once
// The polygon of the next user film sheet, drawn point by point on the cutting
// view: a point added (snapped to a corner when one is near), dragged or removed,
// each one command of the document's editor.

#include <optional>

#include "geometry/float_point.h"

namespace quodrel {

class DocumentEditor;

// A point added at the corner snapped to, or else at (x, y) unless the polygon
// already has a point there; the index of the point added (to drag it on), -1 when
// none was added.
int AddDrawnSheetPoint(DocumentEditor& editor, const std::optional<CFloatPoint>& snapped, double x, double y);
// The point at index moved to (x, y); nothing for an index past the polygon's end.
void MoveDrawnSheetPoint(DocumentEditor& editor, int index, double x, double y);
// The point at index removed.
void RemoveDrawnSheetPoint(DocumentEditor& editor, int index);

}  // namespace quodrel
