/*
 * The commands on single lamps. Each first checks that the document's lamp groups hold the lamp,
 * then changes it inside one editor run that notes the lamps changed and marks the document
 * modified. Deleting a lamp also keeps its lamp shape's count in step and numbers every lamp
 * again.
 */
#include "model/lamp_commands.h"

#include "geometry/lamp.h"
#include "model/shape_commands.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

// Numbers run on across groups in group order. Groups of 2 and 3 lamps get 1, 2 with offset 3,
// then 3, 4, 5 with offset 6.
void Renumber(CLampArrayArray& groups) {
  int counter = 0;
  for (CLampArray* group : groups) {
    for (CLamp* lamp : *group) lamp->Number = ++counter;
    group->NumberOffset = counter + 1;
  }
}

}  // namespace

void MoveLamp(DocumentEditor& editor, CLamp* lamp, double x, double y) {
  if (!editor.Document().LampGroups->Contains(lamp)) return;
  editor.Run([&](EditScope& s) {
    lamp->X = x;
    lamp->Y = y;
    // Without a contour the lamp moves, but its wall distances stay as they were.
    if (s.Doc.DopFormsContour) lamp->RebindSides(*s.Doc.DopFormsContour);
    s.Touch(DocumentChange::Lamps);
    s.MarkModified();
  });
}

bool BindLampToWall(DocumentEditor& editor, CLamp* lamp, double x, double y) {
  const CeilingDocument& doc = editor.Document();
  if (!doc.DopFormsContour || !doc.LampGroups->Contains(lamp)) return false;
  bool bound = false;
  editor.Run([&](EditScope& s) {
    bound = lamp->BindNextSide(x, y, *s.Doc.DopFormsContour);
    // When no wall takes the click, nothing is noted or marked modified.
    if (!bound) return;
    s.Touch(DocumentChange::Lamps);
    s.MarkModified();
  });
  return bound;
}

bool DeleteLamp(DocumentEditor& editor, const CLamp* lamp) {
  CLampArray* group = editor.Document().LampGroups->GroupOf(lamp);
  if (!group) return false;
  editor.Run([&](EditScope& s) {
    CeilingDocument& doc = s.Doc;
    group->Remove(const_cast<CLamp*>(lamp));
    const int index = group->FigureIndex;
    // A group index outside the shapes, or a shape that is not a lamp shape, leaves the shapes
    // untouched; only the renumbering follows.
    CFigure* shape = index >= 0 && index < doc.DopForms->GetCount() ? doc.DopForms->GetItem(index) : nullptr;
    if (shape && shape->Type == tfLamp) {
      // The shape counts the lamps left, whatever count it had.
      const int left = doc.LampGroups->CountLampsOf(index);
      if (left == 0)
        DeleteFigure(editor, index);  // the shape, its emptied group, the later groups' indices
      else
        shape->CountPoint = left;
    }
    Renumber(*doc.LampGroups);
    s.Touch(DocumentChange::Shapes | DocumentChange::Lamps);
    s.MarkModified();
  });
  return true;
}

}  // namespace quodrel
