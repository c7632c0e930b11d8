#pragma once
// The shape tools of the panel: what each tool's click sets up (the page of the
// panel, the inputs it enables, the captions that differ from the defaults, the
// point count, which selected shape it keeps and fills the panel from, the help
// picture), which tool a shape of the list presses, and the panel's values of a
// shape.

#include <vector>

#include "shapes/shape_panel.h"

namespace quodrel {

class CFigure;

// A caption set by a tool: the input whose label it is, the interface text slot,
// the text after it.
struct CaptionRule {
  ShapeField Field;
  int Slot;
  const char* Suffix;
};

// What a tool takes from a kept shape of its type.
enum class KeptFill {
  None,             // the tool keeps no shape
  NameAndNumbers,   // the corner name and the six numbers
  Numbers,          // the six numbers
  CountAndNumbers,  // the point count and the six numbers
};

enum class CountRule {
  Keep,       // the count stays as the reset left it
  ArcEight,   // a count of at most 4 becomes 8
  RoundFour,  // a count of 0 becomes 4, after the filling
};

struct ShapeToolRule {
  ShapeTool Tool;
  int Page;  // the page of the panel
  // Enabled: an editor with its label, a label alone.
  std::vector<FieldInput> Inputs;
  std::vector<FieldInput> Disabled;  // disabled besides the reset's, the same way
  std::vector<CaptionRule> Captions;
  CountRule Count;
  KeptFill Fill;
  int Picture;      // help picture index
  bool VariantBox;  // the offset-variant box is shown
};

// The rule of the tool; null for a tool this table does not set up.
const ShapeToolRule* RuleOfTool(ShapeTool tool);
// Every tool of the table, in ribbon order.
const std::vector<ShapeToolRule>& ShapeToolRules();
// The point count after the tool's rule.
int PointCountOf(CountRule rule, int count);

// The tool that a shape of the list presses; None for the kinds that press none
// (subtraction, lamps, manual cut-outs).
ShapeTool ToolOfFigure(const CFigure& figure);

// The panel's values of a shape, as the selection of its row writes them: the
// corner page always, the page of the shape's own tool besides; numbers in the
// general float text. The tool, the variant box and the other pages stay.
void FillPanelFromFigure(const CFigure& figure, ShapePanelValues& panel);
// The six numbers (and with withName the corner name, with withCount the point
// count) of a kept shape.
void FillKeptValues(const CFigure& figure, KeptFill fill, ShapePanelValues& panel);

}  // namespace quodrel
