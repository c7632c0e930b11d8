#pragma once
// The art-print view (ChartArt): the ceiling with its printed images, drawn at an
// equal scale on both axes, and the image tools of the art page.

#include "ui/views/document_chart_view.h"

namespace quodrel {

class ArtView : public DocumentChartView {
  Q_OBJECT
 public:
  explicit ArtView(DocumentEditor& editor, DrawingOptions* options = nullptr, ViewInteraction* interaction = nullptr,
                   QWidget* parent = nullptr);
};

}  // namespace quodrel
