/*
 * Maps a view kind to a member pointer naming that view's ruler list in the document, and creates
 * lists on demand. Each ruler edit runs as one DocumentEditor command. Drawing-ruler edits and
 * page clears raise the Rulers notice. Art-ruler edits also mark the document modified, and new
 * art rulers take the layout's up vector.
 */
#include "model/ruler_commands.h"

#include "art/ruler.h"
#include "geometry/line_array.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"

namespace quodrel {

CLineArray& EnsureDrawingRulers(CeilingDocument& doc, DrawingRulers list) {
  // Binds to the member itself, so a list created here is stored in the document.
  std::unique_ptr<CLineArray>& rulers = doc.*list;
  if (!rulers) rulers = std::make_unique<CLineArray>();
  return *rulers;
}

DrawingRulers RulerListOf(int kind) {
  // Any kind other than 1 or 2 falls to the base view's list, e.g. kBaseView or an unknown 7.
  return kind == kShapesView   ? &CeilingDocument::Chart2Rulers
         : kind == kLayoutView ? &CeilingDocument::Chart3Rulers
                               : &CeilingDocument::Chart1Rulers;
}

CLineArray& EnsureRulerList(CeilingDocument& doc, int kind) { return EnsureDrawingRulers(doc, RulerListOf(kind)); }

// Creates nothing, so the result is null when the view has no list.
const CLineArray* ViewRulers(const CeilingDocument& doc, int kind) { return (doc.*RulerListOf(kind)).get(); }

void ClearPageRulers(CeilingDocument& doc, int page) {
  // Each page gets a new empty list rather than none, so a cleared list still exists. Page numbers
  // outside 1–4 change nothing.
  switch (page) {
    case 1: doc.Chart1Rulers = std::make_unique<CLineArray>(); break;
    case 2: doc.Chart2Rulers = std::make_unique<CLineArray>(); break;
    case 3: doc.Chart3Rulers = std::make_unique<CLineArray>(); break;
    case 4: doc.Rulers = std::make_unique<CRullerArray>(); break;
    default: break;
  }
}

void PrepareRulerList(DocumentEditor& editor, int kind) {
  // Only creates the list and calls no Touch, so choosing the tool raises no change notice.
  editor.Run([kind](EditScope& s) { EnsureRulerList(s.Doc, kind); });
}

void ClearRulersOfPage(DocumentEditor& editor, int page) {
  editor.Run([page](EditScope& s) {
    ClearPageRulers(s.Doc, page);
    s.Touch(DocumentChange::Rulers);
  });
}

void AddDrawingRuler(DocumentEditor& editor, DrawingRulers list, const std::string& p1, const std::string& p2) {
  editor.Run([&](EditScope& s) {
    auto ruler = std::make_unique<CLine>();
    ruler->P1 = p1;
    ruler->P2 = p2;
    EnsureDrawingRulers(s.Doc, list).Add(std::move(ruler));
    s.Touch(DocumentChange::Rulers);
  });
}

void DeleteDrawingRuler(DocumentEditor& editor, DrawingRulers list, int index) {
  editor.Run([&](EditScope& s) {
    EnsureDrawingRulers(s.Doc, list).Delete(index);
    s.Touch(DocumentChange::Rulers);
  });
}

void AddArtRuler(DocumentEditor& editor, const CFloatPoint& a, const CFloatPoint& b) {
  editor.Run([&](EditScope& s) {
    // Creates the art list when absent. DeleteArtRuler has no such step and expects the list to
    // exist.
    if (!s.Doc.Rulers) s.Doc.Rulers = std::make_unique<CRullerArray>();
    s.Doc.Rulers->AddRuler(a, b, s.Doc.Cutting.RaskroyUpVector);
    s.Touch(DocumentChange::Rulers);
    s.MarkModified();
  });
}

void DeleteArtRuler(DocumentEditor& editor, int index) {
  editor.Run([&](EditScope& s) {
    s.Doc.Rulers->Delete(index);
    s.Touch(DocumentChange::Rulers);
    s.MarkModified();
  });
}

}  // namespace quodrel
