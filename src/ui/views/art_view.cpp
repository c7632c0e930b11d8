#include "ui/views/art_view.h"

#include "drawing/view_rulers.h"

namespace quodrel {

ArtView::ArtView(DocumentEditor& editor, DrawingOptions* options, ViewInteraction* interaction, QWidget* parent)
    : DocumentChartView(editor, options, interaction, kLayoutView, parent), imageTool_(editor) {
  setObjectName(QStringLiteral("ChartArt"));
}

}  // namespace quodrel
