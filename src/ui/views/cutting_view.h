#pragma once
// The cutting view (Chart3): a document view that paints the cutting layout and
// drives the layout view's mouse tools (panning, rulers).

#include <functional>
#include <utility>

#include "drawing/cutting_drawing.h"
#include "ui/views/document_chart_view.h"

namespace quodrel {

class CuttingView : public DocumentChartView {
  Q_OBJECT
 public:
  explicit CuttingView(DocumentEditor& editor, DrawingOptions* options = nullptr,
                       ViewInteraction* interaction = nullptr, QWidget* parent = nullptr);

  // What the view painted with last.
  const CuttingViewState& State() const { return state_; }
  // Where the view finds, when it paints, the sheet and piece selected in the sheet
  // tree ((-1, -1): none); none hatched without it.
  void SetSelectedPieceSource(std::function<std::pair<int, int>()> source) { selectedPiece_ = std::move(source); }

  // Fits the axes to the result contour (the art page's axes too, when given) and
  // repaints; nothing changes when the contour is missing or not placed.
  void FitChart3(ChartAxes* artAxes = nullptr);

 protected:
  // A layout made again refits the view; the mirror switch turns its horizontal axis.
  void Refresh(DocumentChanges changes) override;

 private:
  CuttingViewState state_;
  std::function<std::pair<int, int>()> selectedPiece_;
};

}  // namespace quodrel
