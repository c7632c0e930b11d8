#pragma once
// The cutting view (Chart3): a document view that paints the cutting layout and
// drives the layout view's mouse tools (panning, rulers).

#include "drawing/cutting_drawing.h"
#include "ui/views/document_chart_view.h"

namespace quodrel {

class CuttingView : public DocumentChartView {
  Q_OBJECT
 public:
  explicit CuttingView(DocumentEditor& editor, DrawingOptions* options = nullptr,
                       ViewInteraction* interaction = nullptr, QWidget* parent = nullptr);

  CuttingViewState& State() { return state_; }

  // Fits the axes to the result contour (the art page's axes too, when given) and
  // repaints; nothing changes when the contour is missing or not placed.
  void FitChart3(ChartAxes* artAxes = nullptr);

 protected:
  // A layout made again refits the view; the mirror switch turns its horizontal axis.
  void Refresh(DocumentChanges changes) override;

 private:
  CuttingViewState state_;
};

}  // namespace quodrel
