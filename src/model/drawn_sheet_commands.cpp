/*
 * Commands that edit the polygon of the drawn user sheet, each wrapped in one editor command; none
 * of them touches a change kind.
 */
#include "model/drawn_sheet_commands.h"

#include <memory>
#include <string>

#include "geometry/point_array.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"

namespace quodrel {

int AddDrawnSheetPoint(DocumentEditor& editor, const std::optional<CFloatPoint>& snapped, double x, double y) {
  // The result is written from inside the body, so a nested Run, which executes the body at once,
  // also sets it.
  int added = -1;
  editor.Run([&](EditScope& s) {
    CPointArray& polygon = *s.Doc.UserPolotnoPoints;
    const int before = polygon.GetCount();
    if (snapped) {
      polygon.AddAutoNamed(*snapped, false, std::string());
    } else {
      auto point = std::make_unique<CPoint>();
      point->X = x;
      point->Y = y;
      // AddUnique decides whether a point at the same position is taken; the count comparison
      // below reads the outcome.
      polygon.AddUnique(std::move(point), true);
    }
    // A position the polygon already has adds nothing.
    added = polygon.GetCount() > before ? polygon.GetCount() - 1 : -1;
  });
  return added;
}

void MoveDrawnSheetPoint(DocumentEditor& editor, int index, double x, double y) {
  editor.Run([&](EditScope& s) {
    CPointArray& polygon = *s.Doc.UserPolotnoPoints;
    if (index >= polygon.GetCount()) return;
    polygon[index]->X = x;
    polygon[index]->Y = y;
  });
}

void RemoveDrawnSheetPoint(DocumentEditor& editor, int index) {
  editor.Run([&](EditScope& s) { s.Doc.UserPolotnoPoints->Delete(index); });
}

}  // namespace quodrel
