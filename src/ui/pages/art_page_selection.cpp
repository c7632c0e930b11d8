// The art ribbon's image controls: what they show for the selection, the
// proportion and transparency buttons, and the comments for the print.

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>

#include "art/image_edit.h"
#include "model/art_commands.h"
#include "model/art_controls.h"
#include "model/art_image_commands.h"
#include "model/document_editor.h"
#include "settings/language_tables.h"
#include "ui/dialogs/option_proiz_dialog.h"
#include "ui/pages/art_page.h"
#include "ui/pages/art_page_controls.h"

namespace quodrel {

using namespace art_controls;

namespace {

// The controls that act on the selected image, besides the layer buttons.
constexpr const char* kImageButtons[] = {kDeleteImage, kMirrorImage, kRotateTool, kCropTool,
                                         kTransparent, kProportions, kCentre};
// These are switched on and off together with the buttons above; the layer buttons get their own
// flags.
constexpr const char* kImageEditors[] = {kRotation,         kWidth,           kHeight, kAnchorSides[0], kAnchorSides[1],
                                         kAnchorOffsets[0], kAnchorOffsets[1]};

}  // namespace

// The two flags are set independently: image switches every control in both lists, save switches
// only the save button.
void ArtPage::SetControlsEnabled(bool image, bool save) {
  ArtButton(ctx_.Ribbon, kSaveRaster).setEnabled(save);
  for (const char* name : kImageButtons) ArtButton(ctx_.Ribbon, name).setEnabled(image);
  for (const char* name : kImageEditors) ctx_.Ribbon.RequireEditor(QString::fromLatin1(name)).setEnabled(image);
}

// Every enabled state and check comes from ArtControlsFor over the document and the selection, so
// calling this after any command brings the ribbon in line.
void ArtPage::RefreshArtControls() {
  const ArtControls c = ArtControlsFor(ctx_.Editor.Document(), SelectedImage());
  SetControlsEnabled(c.ImageEnabled, c.SaveEnabled);
  ArtButton(ctx_.Ribbon, kLayerUp).setEnabled(c.LayerUpEnabled);
  ArtButton(ctx_.Ribbon, kLayerDown).setEnabled(c.LayerDownEnabled);
  ArtButton(ctx_.Ribbon, kTransparent).setChecked(c.Transparent);
  // With an image selected, the proportions button keeps whatever check the user gave it.
  if (!c.ImageEnabled) ArtButton(ctx_.Ribbon, kProportions).setChecked(false);
  // With no image selected the edits show zeros and no sides, not the values of an
  // image that may belong to another design.
  edits_.Show(c);
}

void ArtPage::ShowDraggedImage(bool resized) {
  RefreshArtControls();
  // The size edits take the unrounded dragged size only after a resize, and only if the selected
  // image is still in the document.
  const CImageEdit* image = ImageInDocument(ctx_.Editor.Document(), SelectedImage());
  if (resized && image) edits_.ShowDraggedSize(*image);
}

// ---------------------------------------------------------------- buttons

void ArtPage::CentreImage() {
  // The qualified name calls the model's function, not this method; the ribbon is refreshed only
  // when that reports a change.
  if (quodrel::CentreImage(ctx_.Editor, SelectedImage())) ShowImageChange();
}

void ArtPage::KeepProportions() {
  // Only while Пропорционально is down: the sizes the edits show are handed on, and an empty snap
  // leaves the edits as they are.
  if (!ProportionsDown()) return;
  const double width = ArtSpin(ctx_.Ribbon, kWidth).value();
  const double height = ArtSpin(ctx_.Ribbon, kHeight).value();
  const std::optional<ProportionSnap> snap = RestoreImageProportions(ctx_.Editor, SelectedImage(), width, height);
  if (!snap) return;
  edits_.ShowImageSize();
  edits_.ShowAnchors();
  RepaintViews();
}

void ArtPage::ToggleTransparency() {
  QAction& button = ArtButton(ctx_.Ribbon, kTransparent);
  const bool changed = SetImageTransparency(ctx_.Editor, SelectedImage(), button.isChecked());
  // With no selection the button is unchecked again, so it cannot stay down with no image.
  if (!SelectedImage()) button.setChecked(false);
  if (changed) RepaintViews();
}

// ---------------------------------------------------------------- comments

void ArtPage::EditComments(bool client) {
  // Made once, owned by the window, and reused for both kinds of comment; its lines are reloaded
  // on each call.
  if (!fmOptionProiz_) fmOptionProiz_ = new TfmOptionProiz(&ctx_.Window);
  const CeilingDocument& doc = ctx_.Editor.Document();
  fmOptionProiz_->SetLines(client ? doc.CommentClient : doc.CommentProizv);
  const QString caption = ctx_.Host.WindowTexts(QString::fromLatin1(kMainWindowScope))(
      client ? QStringLiteral("IDS_510") : QStringLiteral("IDS_512"));
  fmOptionProiz_->setWindowTitle(caption);
  fmOptionProiz_->GBCaption()->setTitle(caption);
  fmOptionProiz_->BitBtn1()->setText(ctx_.Tables.OptionInfoCancel);
  // Cancel leaves the comments as they were; OK stores the edited lines as one command.
  if (fmOptionProiz_->exec() != QDialog::Accepted) return;
  SetArtComments(ctx_.Editor, client, fmOptionProiz_->Lines());
}

}  // namespace quodrel
