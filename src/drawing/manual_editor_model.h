#pragma once
// The manual drawing editor without its window: the corners drawn over a picture
// of the room (named A, B, ... in drawing order), the combo that names the corner
// to insert after, the side whose real length scales the drawing (always the
// longest), and the area the view shows. The window mirrors this state.

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "geometry/float_point.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"

namespace quodrel {

class ChartAxes;
struct FitBox;

// The three mode buttons (add, delete, move), at most one down.
enum class ManualEditMode { None, Add, Delete, Move };

// The name combo's text before the user picks a corner: names no corner.
inline constexpr char kNoInsertCorner[] = "W";
// The size the editor shows before a picture is loaded (centimetres).
inline constexpr double kDefaultEditorArea = 100;

class ManualEditorModel {
 public:
  CPointArray DrawnPoints;                  // model units: cm of the picture until scaled
  std::unique_ptr<CLineArray> ResultLines;  // made by the apply command
  double ImageWidth = kDefaultEditorArea;
  double ImageHeight = kDefaultEditorArea;
  CFloatPoint BoxMin{0, 0};  // shown by a fit while HasBaseContour is set
  CFloatPoint BoxMax{kDefaultEditorArea, kDefaultEditorArea};
  bool HasBaseContour = false;  // opened with the built contour, no picture loaded since
  ManualEditMode Mode = ManualEditMode::None;
  bool Dragging = false;
  CPoint* DraggedPoint = nullptr;  // one of DrawnPoints

  std::string InsertAfterName = kNoInsertCorner;  // text of dxBENamePointAfterInsert
  std::vector<std::string> PointNames;            // its items
  std::string SideName;                           // dxBCNameLine: the longest side
  QString LengthText;                             // dxBELineLen: its real length

  // The opener with a built contour: a deep copy of its corners, an empty length,
  // the names refilled and, when the document has measured lines, the longest side
  // selected.
  void TakeContour(const CPointArray& points, bool selectLongestSide);

  // Presses one mode button: the other two are released; pressing the one that is
  // down releases it.
  void ToggleMode(ManualEditMode mode);

  // The combo's items := the corner names in order; its text stays.
  void FillPointNames();
  // The longest side (first on equal lengths) over AB, BC, ... and the closing side
  // (last corner then A) into SideName; nothing without corners.
  void SelectLongestSide();

  // A click in add mode at pixel (x, y): a corner near it (3 pixels) is only
  // selected in the combo; otherwise a new corner goes after the combo's corner
  // (appended when the combo names none), the names are made consecutive again and
  // the combo moves on.
  void AddPointAt(int x, int y, const ChartAxes& axes);
  // A click in delete mode: the first corner near (x, y) is removed, the names made
  // consecutive and the combo shows the corner before it.
  void DeletePointAt(int x, int y, const ChartAxes& axes);
  // The dragged corner follows the mouse to the model point.
  void DragTo(double x, double y);

  // Removes every corner (and ends a drag).
  void RemoveAllPoints();
  // "Очистить": no corners, the box the whole picture.
  void ClearAll();
  // The window is shown: the box := the corners' box. False, with the box reset to
  // the default area and the corners removed, when it has no width or no height;
  // true when the view is to be fitted.
  bool TakeShowBox();
  // A picture was loaded: no corners, no base contour, the area its square side.
  void TakeImage(double sideCm);

  // The area a fit shows: the box while HasBaseContour, else the picture's square.
  FitBox ViewBox() const;
  // Sets the axes to that area with 1.5 % margins and equal scales.
  void FitView(ChartAxes& axes) const;
};

// The length edit's key filter: a comma becomes a point; digits pass; a point only
// when the text is not empty and holds none yet; false for any other character.
bool FilterLengthKey(QChar& key, const QString& text);
// The name combo's key filter: small Latin letters become capitals.
QChar NameComboKey(QChar key);

}  // namespace quodrel
