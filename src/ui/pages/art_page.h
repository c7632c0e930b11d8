#pragma once
// The art-print page (ribbon tab "Арт печать"): the images placed for the art
// print, their view, and the ribbon controls that load, delete, mirror, layer,
// size, turn, centre and anchor the selected image. The selection is the page's;
// the edits of the selected image are a part of the page in files of their own
// (art_image_edits.h). Every change of the design is one command of the document's
// editor.

#include <functional>

#include "ui/pages/art_image_edits.h"
#include "ui/pages/page_controller.h"
#include "ui/views/art_view.h"

class QAction;
class QComboBox;
class QDoubleSpinBox;

namespace quodrel {

class CImageEdit;
class TfmCropArt;
class RibbonWidget;
class TfmOptionProiz;

class ArtPage : public PageController, public ArtViewHost {
  Q_OBJECT
 public:
  ArtPage(PageContext& context, int index, QWidget* page);

  ArtView* ChartArt() const { return chartArt_; }
  // The selection is the view's image tool's.
  const CImageEdit* SelectedImage() const { return chartArt_->ImageTool().Selected(); }
  void SelectImage(const CImageEdit* image) { chartArt_->ImageTool().Select(image); }

  // Leaving for another tab: no image stays selected.
  void ClearSelection();
  // Entering the page with art rulers: they are shown.
  void ShowRulers();
  // The keys of the page: the next image selected, the turn tool released,
  // the selected image moved, copied or deleted.
  void SelectNextImage();
  void ReleaseArtTools();
  void MoveSelectedImage(double dx, double dy);
  void DuplicateSelectedImage();
  void DeleteSelectedImage();
  // "Обрезать": the selected image cropped to the frame chosen in the crop window,
  // as one command. show shows the window and says whether it closed with OK
  // (exec() when none is given).
  void CropSelectedImage(const std::function<bool(TfmCropArt& dialog)>& show = {});

  void Refresh(DocumentChanges changes) override;
  std::vector<RibbonCommand> Commands() override;

  // The save button and its menu: the whole drawing or every film sheet, at film
  // size or stretched, as raster files.
  void SaveArtRaster(bool perSheet, bool stretched);

  // The zoom bar on the art view: 105 %, 95 %, the whole ceiling.
  void ZoomIn() override;
  void ZoomOut() override;
  void ZoomAll() override;
  void RepaintViews() override;
  // A resized window shows the whole ceiling again.
  void FitViews() override { ZoomAll(); }
  // "Отразить чертеж": the art view seen from the face or the back of the ceiling.
  void ToggleViewMirror();

  // What the art view asks of the page.
  bool RotateDown() const override;
  void ReleaseRotate() override;
  bool ProportionsDown() const override;
  void ReleaseProportions() override;
  // The image controls of the ribbon follow the selection and the image list.
  void RefreshArtControls() override;
  // And the size edits the size a handle drag gave, unrounded.
  void ShowDraggedImage(bool resized) override;

  // ---- the image commands of the ribbon
  void LoadImage();
  void DeleteImage();
  void MirrorImage();
  void MoveLayer(bool up);  // the selected image one place up or down the list
  void CentreImage();
  void KeepProportions();
  void ToggleTransparency();
  void EditComments(bool client);  // the comments for the client's or the production's print

  // The turn, size, anchor and centre edits of the selected image.
  ArtImageEdits& Edits() { return edits_; }

 private:
  void TakeRibbonItems();

  // Everything the ribbon shows of the images, and the view repainted.
  void ShowImageChange();

  void SetControlsEnabled(bool image, bool save);

  ArtView* chartArt_ = nullptr;
  TfmOptionProiz* fmOptionProiz_ = nullptr;
  ArtImageEdits edits_;
  bool everythingShown_ = false;  // a whole document has been shown since the page was made
};

// The art tab's items by name.
QDoubleSpinBox& ArtSpin(const RibbonWidget& ribbon, const char* name);
QComboBox& ArtCombo(const RibbonWidget& ribbon, const char* name);
QAction& ArtButton(const RibbonWidget& ribbon, const char* name);

}  // namespace quodrel
