#pragma once
// The base-drawing view: a document view that paints the base drawing of a
// document and drives the mouse tools of the base view. It follows the document:
// a contour built afresh drops the view's own zoom, moved corners refit it, the
// mirror switch turns its horizontal axis.

#include "ui/views/document_chart_view.h"

namespace quodrel {

class BaseDrawingView : public DocumentChartView {
  Q_OBJECT
 public:
  explicit BaseDrawingView(DocumentEditor& editor, DrawingOptions* options = nullptr,
                           ViewInteraction* interaction = nullptr, QWidget* parent = nullptr);

  // Fits the axes to the contour (or to the kept range while zoomed) and repaints.
  void FitChart1();
  // The zoom commands on this view.
  void ZoomIn();
  void ZoomOut();
  void ZoomAll();
  // The view's own zoom (the step-by-step building puts it back when stopped).
  BaseViewZoom& Zoom() { return zoom_; }

 protected:
  void Refresh(DocumentChanges changes) override;
};

}  // namespace quodrel
