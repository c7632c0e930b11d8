#pragma once
// The art-print view (ChartArt): the ceiling with its printed images, drawn at an
// equal scale on both axes, and the image tools of the art page. The image tool
// holds the page's selection and the drag under way; the page that shows the view
// answers what its ribbon buttons say (the host).

#include "ui/views/art_image_tool.h"
#include "ui/views/document_chart_view.h"

namespace quodrel {

// What the art view asks of the page that shows it.
class ArtViewHost {
 public:
  virtual ~ArtViewHost() = default;
  // "Повернуть" is down.
  virtual bool RotateDown() const = 0;
  // Releases "Повернуть" (a right press ends a turn).
  virtual void ReleaseRotate() = 0;
  // The proportion button is down; releasing it (a side handle is dragged).
  virtual bool ProportionsDown() const = 0;
  virtual void ReleaseProportions() = 0;
  // The ruler tool is down; the rulers are shown.
  virtual bool RulerToolDown() const = 0;
  virtual bool RulersShown() const = 0;
  // The ribbon's image controls show the selection and the image as they stand.
  virtual void RefreshArtControls() = 0;
};

class ArtView : public DocumentChartView {
  Q_OBJECT
 public:
  explicit ArtView(DocumentEditor& editor, DrawingOptions* options = nullptr, ViewInteraction* interaction = nullptr,
                   QWidget* parent = nullptr);

  void SetHost(ArtViewHost* host) { host_ = host; }
  ArtImageTool& ImageTool() { return imageTool_; }
  const ArtImageTool& ImageTool() const { return imageTool_; }

 protected:
  ArtViewHost* host_ = nullptr;
  ArtImageTool imageTool_;
};

}  // namespace quodrel
