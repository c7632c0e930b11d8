#pragma once
// The commands of the list of additional shapes: adding the shape of the active
// tool, writing the panel back into a shape, deleting a shape. Each takes the
// panel's values as a plain record, checks them with the tool's reader and, when
// the list changes, re-applies every shape and marks the document modified. A
// refusal changes nothing and leaves its message in the result.

#include "model/document_editor.h"
#include "shapes/shape_panel.h"

namespace quodrel {

struct ShapeCommandOutcome {
  bool Done = false;  // the list of shapes changed
  CommandResult Result;
};

// Appends the shape of the panel's tool (a manual cut-out with the variant
// "Ручной вырез"). Nothing happens with no tool down.
ShapeCommandOutcome AddFigure(DocumentEditor& editor, const ShapePanelValues& panel);

// The tool's reader, without its messages: its placed polygon becomes the preview
// (FigurePoints). Nothing of the design changes.
void PreviewFigure(DocumentEditor& editor, const ShapePanelValues& panel);

// Writes the panel into the shape at index, judged against the contour with the
// shapes before it; or turns the shape into a manual cut-out where it lies.
ShapeCommandOutcome EditFigure(DocumentEditor& editor, int index, const ShapePanelValues& panel);

// Removes the shape at index with the anchor of a manual cut-out and the group of
// a lamp shape; the later lamp groups follow their shapes' new indices.
ShapeCommandOutcome DeleteFigure(DocumentEditor& editor, int index);

// The ordinal of the shape at index among the manual cut-outs before it.
int ManualCutOrdinal(const CFigureArray& shapes, int index);

}  // namespace quodrel
