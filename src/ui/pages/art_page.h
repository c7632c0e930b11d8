#pragma once
// The art-print page (ribbon tab "Арт печать"): the images placed for the art
// print, their view, and the ribbon controls that load, delete, mirror, layer,
// size, turn, centre and anchor the selected image. The selection, the locks that
// keep code's writes from acting, the text being typed and the centre values are
// the page's; every change of the design is one command of the document's editor.

#include <QString>
#include <functional>

#include "ui/pages/page_controller.h"
#include "ui/views/art_view.h"

class QComboBox;
class QDoubleSpinBox;

namespace quodrel {

class CImageEdit;
class TfmCropArt;
class EditScope;
class TfmOptionProiz;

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
  // "Обрезать": the selected image cropped to the frame chosen in the crop window,
  // as one command. show shows the window and says whether it closed with OK
  // (exec() when none is given).
  void BLBArtCropClick(const std::function<bool(TfmCropArt& dialog)>& show = {});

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
  void RepaintViews() override;
  // "Отразить чертеж": the art view seen from the face or the back of the ceiling.
  void BLBInvertArtPotolokClick();

  // What the art view asks of the page.
  bool RotateDown() const override;
  void ReleaseRotate() override;
  bool ProportionsDown() const override;
  void ReleaseProportions() override;
  // The image controls of the ribbon follow the selection and the image list.
  void RefreshArtControls() override;

  // ---- the image commands of the ribbon
  void BLBLoadImageClick();
  void BLBDelImageClick();
  void BLBInvertImageClick();
  void BLBLayerUpClick();
  void BLBLayerDownClick();
  void LBArtCentrClick();
  void dxBBPropClick();
  void BLBArtTransperentClick();
  void BLBCommentArtClinetClick();
  void BLBCommentArtProizvClick();

  // ---- anchors: the selected image's anchors recomputed and shown; the missing
  // sides chosen and both anchors shown.
  void RefreshArtAnchors();
  void AutoAnchorArtImage();
  void CBArtLineChange(bool first, const QString& text);

  // ---- the centre of the selected image from the centre of the ceiling's box:
  // values kept by the page (no bar shows them), typed or set.
  double CentreX() const { return centreX_; }
  double CentreY() const { return centreY_; }
  void BSECentrCurChange(bool x, const QString& text);
  void BSECentrChange(bool x, double value);
  void BSECentrExit(bool x);

  // The text last typed into an art edit, until the edit is left.
  const QString& PendingText() const { return pendingText_; }
  bool HasPendingText() const { return hasPendingText_; }

 private:
  // One spin edit of the ribbon: typing acts at once (typed), a new value acts
  // (changed), leaving the edit puts the typed text back; neither acts without a
  // selected image or while lock is set. numberKeys: only a number can be typed.
  void ConnectSpinEdit(const char* name, const bool& lock, std::function<void(double)> typed,
                       std::function<void(double)> changed, bool numberKeys);
  void ConnectImageEdits();

  // Runs body on the selected image as one command; when body reports a change the
  // document is marked modified. False when nothing changed or none is selected.
  bool ChangeSelected(const std::function<bool(EditScope&, CImageEdit&)>& body);
  // Everything the ribbon shows of the images, and the view repainted.
  void ShowImageChange();
  // A layer button: the selected image one place up or down the list.
  void LayerClick(bool up);

  void RotateTyped(double value);
  void SizeTyped(bool width, double value);
  void OffsetTyped(bool first, double value, bool typed);
  void MoveCentre(double x, double y);
  void ShowAnchors();
  void EditComments(bool client);

  void SetControlsEnabled(bool image, bool save);
  QDoubleSpinBox& Spin(const char* name) const;
  QComboBox& Combo(const char* name) const;
  QAction& Button(const char* name) const;

  ArtView* chartArt_ = nullptr;
  TfmOptionProiz* fmOptionProiz_ = nullptr;
  bool artExportMode_ = false;
  bool imageEditLock_ = false;    // code writes the turn, size and centre edits
  bool lockRadioEvents_ = false;  // code writes the anchor combos and offsets
  QString pendingText_;
  bool hasPendingText_ = false;
  double centreX_ = 0;
  double centreY_ = 0;
};

}  // namespace quodrel
