#pragma once
// The shape tools of the shapes page: the press of a tool (the panel's page, the
// inputs it enables, its captions, the kept shape's values, the help picture), the
// reset of every tool and of the panel, the polygon entered by its sides
// (shapes_page_polygon.cpp) and the two tools that read another project file
// (shapes_page_file.cpp).

#include <QString>

#include "shapes/shape_panel.h"

namespace quodrel {

class PolygonFigureTree;
class ShapesPage;
struct PageContext;

class ShapeToolSet {
 public:
  explicit ShapeToolSet(ShapesPage& page);

  // Every tool released, the panel back to its first page with its defaults.
  void Reset();
  // A new or opened design: besides the reset, every input of the panel shows what
  // it showed in the new window, no corner or length of the design before (the
  // corner combos list the new design's corners when the page is entered).
  void StartOver();
  // The press of a tool of the rule table (the polygon and file tools have their own).
  void Press(ShapeTool tool);
  // The tool that is down (with its variant).
  ShapeTool Active() const;
  // The group of offset variants is shown; withTwoPoints: "От двух точек" is offered.
  void ShowVariantBox(bool withTwoPoints);
  // The panel's captions in the language in force: the defaults, and those of the
  // tool that is down.
  void ShowCaptions();

  // The polygon entered by its sides: its tool, and its tree on the polygon page.
  void EnterPolygonBySides();
  PolygonFigureTree* PolygonTree() const { return polygonTree_; }
  // The polygon's corner count changed on the panel.
  void ChangePolygonCorners(int n);

  // "Минус потолок" and "Из файла...": another project file's ceiling is read.
  void SubtractOtherCeiling();
  void TakePolygonFromFile();
  // The corner combos of the file page: this ceiling's corners with its shapes,
  // and the other ceiling's as read.
  void FillFilePolygonCorners();
  // The offsets of the file page open for the polygon of a file.
  void EnableFileOffsets();
  // A change on the file page: the preview placed again from the ceiling as read.
  void PreviewOtherCeiling();

  // The corner and side combos from the result contour.
  void RefillCornerCombos();
  // The corner box changed: with the arc tool down, the chord to the next corner of
  // the contour with the shapes (and, offset from two points, that corner's name).
  void ShowArcChord();

 private:
  void ReleaseAll();
  void SetDefaultCaptions();
  // An editor with its label, or a label alone.
  void EnableInput(FieldInput input, bool enabled);
  void InstallPolygonTree();
  void InstallFilePage();
  // The open dialog of the file tools; the other ceiling becomes the preview.
  void TakeOtherCeiling(const QString& filter);

  ShapesPage& page_;
  PageContext& ctx_;
  PolygonFigureTree* polygonTree_ = nullptr;  // the tree of sides with its edits
  bool fileEventsOn_ = true;                  // the file page's change handler may run
  ShapePanelValues freshPanel_;               // what the panel showed when it was made
};

}  // namespace quodrel
