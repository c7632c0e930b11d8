#pragma once
// The base-drawing view: a document view that paints the base drawing of a
// document and drives the mouse tools of the base view.

#include "ui/views/document_chart_view.h"

namespace quodrel {

class BaseDrawingView : public DocumentChartView {
  Q_OBJECT
 public:
  explicit BaseDrawingView(CeilingDocument& doc, DrawingOptions* options = nullptr,
                           ViewInteraction* interaction = nullptr, QWidget* parent = nullptr);

  // Fits the axes to the contour (or to the kept range while zoomed) and repaints.
  void FitChart1();
  // The zoom commands on this view.
  void ZoomIn();
  void ZoomOut();
  void ZoomAll();
};

}  // namespace quodrel
