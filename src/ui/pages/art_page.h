#pragma once
// The art-print page (ribbon tab "Арт печать"): the images placed for the art
// print, their view, and the ribbon controls that load, delete, mirror, layer,
// size, turn, centre and anchor the selected image. The selection, the locks that
// keep code's writes from acting, the text being typed and the centre values are
// the page's; every change of the design is one command of the document's editor.

#include <QString>
#include <functional>

#include "ui/pages/art_typed_text.h"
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

  // An anchor side chosen in its combo: the anchor is set, or dropped when the side
  // gives none.
  void ChooseAnchorSide(bool first, const QString& text);

  // ---- the centre of the selected image from the centre of the ceiling's box:
  // values kept by the page (no bar shows them), typed, set or left.
  double CentreX() const { return centreX_; }
  double CentreY() const { return centreY_; }
  void TypeCentre(bool x, const QString& text);
  void SetCentre(bool x, double value);
  void LeaveCentre(bool x);

  // The text last typed into an art edit, until the edit is left.
  const QString& PendingText() const { return typed_.Text(); }
  bool HasPendingText() const { return typed_.Held(); }

 private:
  // What leaving a spin edit does with the text typed into it: put it back as the
  // edit's value while the image it was typed for is still selected, or show the
  // selected image's value.
  enum class LeavingSpin { PutTypedTextBack, ShowImageValue };
  // One spin edit of the ribbon: typing acts at once (typed), a new value acts
  // (changed), leaving the edit does what left says; neither acts without a
  // selected image or while lock is set. numberKeys: only a number can be typed.
  void ConnectSpinEdit(const char* name, const bool& lock, std::function<void(double)> typed,
                       std::function<void(double)> changed, bool numberKeys, LeavingSpin left);
  // An anchor side combo: a side chosen from its list, or typed and committed.
  void ConnectSideCombo(bool first);
  void TakeRibbonItems();
  void ConnectImageEdits();

  // Everything the ribbon shows of the images, and the view repainted.
  void ShowImageChange();

  void RotateTyped(double value);
  // A width or height typed (committed: its box's value set, not only its text).
  void SizeTyped(bool width, double value, bool committed);
  // The size boxes show the selected image's size, all but the one being typed into.
  void ShowImageSize(const QDoubleSpinBox* typing = nullptr);
  void OffsetTyped(bool first, double value, bool typed);
  void MoveCentre(double x, double y);
  void ShowAnchors();

  void SetControlsEnabled(bool image, bool save);

  ArtView* chartArt_ = nullptr;
  TfmOptionProiz* fmOptionProiz_ = nullptr;
  bool imageEditLock_ = false;    // code writes the turn, size and centre edits
  bool lockRadioEvents_ = false;  // code writes the anchor combos and offsets
  ArtTypedText typed_;
  double centreX_ = 0;
  double centreY_ = 0;
  bool everythingShown_ = false;  // a whole document has been shown since the page was made
};

// The art tab's items by name.
QDoubleSpinBox& ArtSpin(const RibbonWidget& ribbon, const char* name);
QComboBox& ArtCombo(const RibbonWidget& ribbon, const char* name);
QAction& ArtButton(const RibbonWidget& ribbon, const char* name);

}  // namespace quodrel
