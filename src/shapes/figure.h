#pragma once
// An additional shape of the ceiling and the ordered list of shapes. The list
// order is the order in which the shapes are applied to the base contour.

#include <QString>
#include <array>
#include <memory>
#include <string>

#include "geometry/line_array.h"
#include "geometry/object_array.h"
#include "geometry/point_array.h"

namespace quodrel {

class CMessageTextArray;

// Placement of a shape.
enum FigurePlacement { epIn = 0, epOut = 1, epCut = 2, epNone = 3 };

// The kinds of shape (CFigure::Type).
enum FigureType {
  tfTriangle = 0,
  tfRect = 1,
  tfDelPoint = 2,
  tfCutPoint = 3,
  tfArc = 4,
  tfCircle = 5,
  tfRazrez = 6,
  tfUroven = 7,
  tfArcManual = 8,
  tfPolygon = 9,
  tfRoundAngle = 10,
  tfNewPoint = 11,
  tfEllipse = 12,
  tfMoveLine = 13,
  tfRazPotolok = 14,
  tfPolygonFile = 15,
  tfLamp = 16,
  tfManualCut = 17,
};

class CFigure {
 public:
  std::string Name;   // first corner (P1) the shape is attached to
  std::string Name2;  // second corner (P2); empty: the corner after P1
  int CountPoint = 0;
  int TypeOtstup = 0;                   // 0 from one point, 1 from two points, 2 manual cut-out
  int VariantIndex = -1;                // the chosen piece of a subtraction (-1 not chosen)
  std::array<double, 6> Params{};       // L1, L2, L3, A, B, C
  std::unique_ptr<CLineArray> Lines;    // own measured lines, or none
  std::unique_ptr<CPointArray> Points;  // own outline, or none
  int Placement = epIn;
  int Type = tfTriangle;
  // The user's film sheets as they lay when the shape was added: deleting it gives
  // them back when the ceiling is again the one they were laid on (not saved).
  std::shared_ptr<const void> SheetsBefore;

  // No names, lines or points; VariantIndex -1, everything else 0. Whoever creates
  // the shape sets the fields it needs.
  CFigure() = default;
  // A shape of a tool: its corner, kind, placement and first parameter.
  CFigure(std::string name, int type, int placement, double value);
  // Deep copies: the own lines and points (with their inner contours) are copied.
  CFigure(const CFigure& other);
  CFigure& operator=(const CFigure& other);
  CFigure(CFigure&&) noexcept = default;
  CFigure& operator=(CFigure&&) noexcept = default;
  ~CFigure();

  // The one-line text of the shape for the list of shapes and the sheets, from
  // the form texts of the active language (entry k is text k; a missing entry
  // leaves its piece empty). Empty for a kind outside 0..17.
  QString Description(const CMessageTextArray& formTexts) const;
};

class CFigureArray : public CObectArray<CFigure> {
 public:
  CFigureArray() = default;
  // A deep copy of every shape of the source.
  explicit CFigureArray(const CFigureArray* source);

  // Scales the six parameters of every shape by the film's shrink coefficient k
  // (a fraction) with the shrink formula of the document (0 or 1; any other
  // leaves them), or back with reverse. It changes the list: callers that show
  // film sizes shrink a copy, never the document's list.
  void ApplyShrink(double k, int formula, bool reverse);
  // Index of the first level or moved-wall shape; -1 when there is none.
  int FindUrovenOrMoveWall() const;
};

}  // namespace quodrel
