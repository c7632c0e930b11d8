#pragma once
// What the shape panel holds when a shape command runs: the tool that is down
// with its variant, the offset variant, and the texts of the panel's editors, page
// by page. The commands and the parameter readers work on this, never on widgets.

#include <QString>

namespace quodrel {

// The shape tools, one per pressed variant (a split button with its variant).
enum class ShapeTool {
  None,
  TriangleOut,  // a triangle added outwards
  TriangleIn,   // a triangle taken inwards
  TriangleCut,  // a triangular hole
  RectOut,
  RectIn,
  RectCut,
  DelPoint,  // a corner deleted
  CutPoint,  // a corner cut off
  ArcOut,
  ArcIn,
  RoundOut,  // a corner rounded outwards
  RoundIn,
  NewPoint,     // a corner added on a side
  Circle,       // a round hole
  Ellipse,      // an elliptic hole
  Razrez,       // a slit
  Uroven,       // a level
  ArcManual,    // a curved section between two corners
  MoveLine,     // a wall moved
  PolygonUser,  // a polygon entered by its sides
  PolygonFile,  // the polygon of another project file
  RazPotolok,   // another ceiling subtracted
};

// The inputs of the shape panel, page by page; each has its label beside it.
enum class ShapeField {
  // Page 0, the corner page.
  CornerName,
  PointCount,
  Length1,
  Length2,
  Length3,
  SideA,
  SideB,
  SideC,
  CornerName2,
  // Page 1, two corners with an offset each.
  PairCorner1,
  PairOffset1,
  PairCorner2,
  PairOffset2,
  // Page 2, the hand-entered polygon.
  PolygonCorner,
  PolygonCorner2,
  PolygonCount,
  PolygonOffset1,
  PolygonOffset2,
  PolygonOffset3,
  // Page 3, the polygon of another project file.
  FileCorner1,
  FileCorner2,
  FileOffset1,
  FileOffset2,
  FileOffset3,
};

// A part of an input of the panel: its label or its editor.
enum class FieldPart { Label, Editor };
struct FieldInput {
  ShapeField Field;
  FieldPart Part;
};
constexpr FieldInput FieldLabel(ShapeField field) { return {field, FieldPart::Label}; }
constexpr FieldInput FieldEditor(ShapeField field) { return {field, FieldPart::Editor}; }

struct ShapePanelValues {
  ShapeTool Tool = ShapeTool::None;
  bool VariantBoxVisible = false;  // the group of offset variants is shown
  int Variant = 0;                 // the offset variant chosen

  // Page 0, the corner page.
  QString NamePoint;                                                                     // CornerName
  QString NamePoint2;                                                                    // CornerName2
  int CountPoint = 4;                                                                    // PointCount
  QString L1 = QStringLiteral("0"), L2 = QStringLiteral("0"), L3 = QStringLiteral("0");  // Length1..Length3
  QString A = QStringLiteral("0"), B = QStringLiteral("0"), C = QStringLiteral("0");     // SideA..SideC

  // Page 1, two corners.
  QString P1, P2;    // PairCorner1, PairCorner2
  QString EL1, EL2;  // PairOffset1, PairOffset2

  // Page 2, the hand-entered polygon.
  QString PolyName, PolyName2;     // PolygonCorner, PolygonCorner2
  int PolyCount = 0;               // PolygonCount
  QString PolyL1, PolyL2, PolyL3;  // PolygonOffset1..PolygonOffset3

  // Page 3, the polygon of another project file.
  QString NameP1, NameP2;                // FileCorner1, FileCorner2
  QString Raznost1, Raznost2, Raznost3;  // FileOffset1..FileOffset3
};

// The shape kind a tool makes (CFigure::Type); -1 for none.
int ShapeTypeOfTool(ShapeTool tool);
// The tools with the variant "Ручной вырез": the hole tools and the polygons.
bool IsHoleTool(ShapeTool tool);
// The add and edit commands make a manual cut-out: the variant box is shown with
// variant 2, or variant 1 while the polygon of a file is the tool.
bool MakesManualCut(const ShapePanelValues& panel);

}  // namespace quodrel
