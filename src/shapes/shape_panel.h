#pragma once
// What the shape panel holds when a shape command runs: the tool that is down
// with its variant, the offset variant, and the texts of the panel's editors, page
// by page. The commands and the parameter readers work on this, never on widgets.

#include <QString>

namespace quodrel {

// The shape tools, one per pressed variant (a split button with its variant).
enum class ShapeTool {
  None,
  TriangleOut,  // dxBOut
  TriangleIn,   // dxBIn
  TriangleCut,  // dxBCut
  RectOut,      // dxBOutRect
  RectIn,       // dxBInRect
  RectCut,      // dxBCutRectPM
  DelPoint,     // dxBDelPoint
  CutPoint,     // dxBCutPoint
  ArcOut,       // dxBOutArc
  ArcIn,        // dxBInArc
  RoundOut,     // dxBRoundAngleOut
  RoundIn,      // dxBRoundAngleIn
  NewPoint,     // dxBLBNewPoint
  Circle,       // dxBBCircle
  Ellipse,      // dxBBEllipse
  Razrez,       // dxBRazrez
  Uroven,       // dxBLBUroven
  ArcManual,    // dxBLArcManual
  MoveLine,     // dxBLBMoveLine
  PolygonUser,  // dxBCutPolygon with dxBBPolygonUser
  PolygonFile,  // dxBCutPolygon with dxBPolygonFile
  RazPotolok,   // dxBLBRazPotolok
};

struct ShapePanelValues {
  ShapeTool Tool = ShapeTool::None;
  bool VariantBoxVisible = false;  // GBTypeOtstup
  int Variant = 0;                 // item index of CBoxTypeOtstup

  // Page 0, the corner page.
  QString NamePoint;   // dxENamePoint
  QString NamePoint2;  // dxENamePoint2
  int CountPoint = 4;  // cxSECountPoint
  QString L1 = QStringLiteral("0"), L2 = QStringLiteral("0"), L3 = QStringLiteral("0");  // dxEL1..dxEL3
  QString A = QStringLiteral("0"), B = QStringLiteral("0"), C = QStringLiteral("0");     // dxEA..dxEC

  // Page 1, two corners.
  QString P1, P2;    // cxCBP1, cxCBP2
  QString EL1, EL2;  // cxEL1, cxEL2

  // Page 2, the hand-entered polygon.
  QString PolyName, PolyName2;  // cxCBPointByPolygon, cxCBPointByPolygon2
  int PolyCount = 0;            // cxSECountPointByPolygon
  QString PolyL1, PolyL2, PolyL3;  // dxEL1ByPolygon..dxEL3ByPolygon

  // Page 3, the polygon of another project file.
  QString NameP1, NameP2;                    // cxCBNameP1, cxCBNameP2
  QString Raznost1, Raznost2, Raznost3;      // cxTEL1Raznost..cxTEL3Raznost
};

// The shape kind a tool makes (CFigure::Type); -1 for none.
int ShapeTypeOfTool(ShapeTool tool);
// The tools with the variant "Ручной вырез": the hole tools and the polygons.
bool IsHoleTool(ShapeTool tool);
// The add and edit commands make a manual cut-out: the variant box is shown with
// variant 2, or variant 1 while the polygon of a file is the tool.
bool MakesManualCut(const ShapePanelValues& panel);

}  // namespace quodrel
