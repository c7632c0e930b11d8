#pragma once
// The art-print page (ribbon tab "Арт печать"): the image selected on the page and
// what the image tools are doing. The art images, their view and tools join this
// page.

#include "ui/pages/page_controller.h"
#include "ui/views/art_view.h"

namespace quodrel {

class CImageEdit;

class ArtPage : public PageController, public ArtViewHost {
  Q_OBJECT
 public:
  ArtPage(PageContext& context, int index, QWidget* page);

  ArtView* ChartArt() const { return chartArt_; }
  // The selection is the view's image tool's.
  const CImageEdit* SelectedImage() const { return chartArt_->ImageTool().Selected(); }
  void SelectImage(const CImageEdit* image) { chartArt_->ImageTool().Select(image); }
  bool ArtExportMode() const { return artExportMode_; }

  // Leaving for another tab: no image stays selected.
  void ClearSelection();
  // Entering the page with art rulers: they are shown.
  void ShowRulers();
  // The keys of the page: the next image selected, the turn and crop tools released,
  // the selected image moved, copied or deleted.
  void SelectNextImage();
  void ReleaseArtTools();
  void MoveSelectedImage(double dx, double dy);
  void DuplicateSelectedImage();
  void DeleteSelectedImage();

  void Refresh(DocumentChanges changes) override;
  std::vector<RibbonCommand> Commands() override;

  // The save button and its menu: the whole drawing or every film sheet, at film
  // size or stretched, as raster files.
  void SaveArtRaster(bool stretched);
  void SaveArtRasterPerSheet(bool stretched);

  // The zoom bar on the art view: 105 %, 95 %, the whole ceiling.
  void ZoomIn() override;
  void ZoomOut() override;
  void ZoomAll() override;
  // "Отразить чертеж": the art view seen from the face or the back of the ceiling.
  void BLBInvertArtPotolokClick();

  // What the art view asks of the page.
  bool RotateDown() const override;
  void ReleaseRotate() override;
  bool ProportionsDown() const override;
  void ReleaseProportions() override;
  bool RulerToolDown() const override;
  bool RulersShown() const override;
  void RefreshArtControls() override {}

 private:

  ArtView* chartArt_ = nullptr;
  bool artExportMode_ = false;
};

}  // namespace quodrel
