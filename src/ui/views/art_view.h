#pragma once
// The art-print view (ChartArt): the ceiling with its printed images, drawn at an
// equal scale on both axes, and the image tools of the art page. The image tool
// holds the page's selection and the drag under way; the page that shows the view
// answers what its ribbon buttons say (the host).

#include "ui/views/art_image_tool.h"
#include "ui/views/art_view_mouse.h"
#include "ui/views/document_chart_view.h"

class QLabel;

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
  // The ribbon's image controls show the selection and the image as they stand.
  virtual void RefreshArtControls() = 0;
  // The size and centre edits follow the image the mouse is dragging; resized: by
  // a handle, whose new size the size edits show unrounded.
  virtual void ShowDraggedImage(bool /*resized*/) { RefreshArtControls(); }
};

class ArtView : public DocumentChartView {
  Q_OBJECT
 public:
  explicit ArtView(DocumentEditor& editor, DrawingOptions* options = nullptr, ViewInteraction* interaction = nullptr,
                   QWidget* parent = nullptr);

  void SetHost(ArtViewHost* host) {
    host_ = host;
    mouse_.SetHost(host);
  }
  ArtImageTool& ImageTool() { return imageTool_; }
  const ArtImageTool& ImageTool() const { return imageTool_; }

  // The equal-scale rule: the axis with fewer units per pixel of the given size is
  // widened about its centre until both have the same. The pixels are those the
  // axes map, so that a square of pixels is as many centimetres wide as high.
  void ChartArtCanResize(int newWidth, int newHeight);
  // The rule at the view's present size; also what a resize and a zoom apply.
  void FitChartArtAxes();
  void ApplyEqualScale() override { FitChartArtAxes(); }
  // After a zoom.
  void ChartArtZoom() { FitChartArtAxes(); }
  // Fits the axes to the result contour's box with its margins, then the rule;
  // nothing changes when the contour is missing or not placed.
  void FitChart3();

  // The view is mirrored top to bottom when exactly one of the base drawing's
  // mirror and "Отразить чертеж" (down) is on; the label says which side of the
  // ceiling the picture is seen from, in the words given (the label's key's text).
  void ShowViewMirror(bool viewMirrorDown, const QString& text = QString());
  bool ViewMirrorDown() const { return viewMirrorDown_; }
  QLabel* ViewLabel() const { return viewLabel_; }

 protected:
  void Refresh(DocumentChanges changes) override;

  ArtViewHost* host_ = nullptr;
  ArtImageTool imageTool_;

 private:
  // Both axes as the base drawing's mirror and the view's own mirror say.
  void ApplyMirror();

  ArtViewMouse mouse_;
  QLabel* viewLabel_ = nullptr;
  bool viewMirrorDown_ = false;
};

}  // namespace quodrel
