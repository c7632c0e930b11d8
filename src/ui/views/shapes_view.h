#pragma once
// The additional-shapes view (Chart2): a document view that paints the contour with
// the shapes applied, the shape being placed, the lamps and the selected cut-out's
// anchor, and drives the shapes view's mouse tools (lamps, cut-outs, rulers, pan).
// The selection comes from the page that shows the view.

#include <functional>

#include "drawing/shapes_drawing.h"
#include "ui/views/document_chart_view.h"

namespace quodrel {

class ShapesView : public DocumentChartView {
  Q_OBJECT
 public:
  explicit ShapesView(DocumentEditor& editor, DrawingOptions* options = nullptr, ViewInteraction* interaction = nullptr,
                      QWidget* parent = nullptr);

  // Where the view reads what is selected; none: nothing is.
  void SetMarks(std::function<ShapesViewMarks()> marks) { marks_ = std::move(marks); }
  // Fits the axes to the contour with the shapes and its extra contours and
  // repaints; nothing changes while there is no contour.
  void FitChart2();

 protected:
  // Lamps that went drop out of the selection; a new or opened document or a new
  // measurement clears it.
  void Refresh(DocumentChanges changes) override;

 private:
  std::function<ShapesViewMarks()> marks_;
};

}  // namespace quodrel
