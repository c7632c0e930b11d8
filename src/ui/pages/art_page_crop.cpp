// The art page's crop command.

#include "art/image_edit.h"
#include "model/art_image_commands.h"
#include "ui/dialogs/crop_art_dialog.h"
#include "ui/pages/art_page.h"

namespace quodrel {

namespace {

// The scope whose window texts the crop window takes for its captions.
constexpr char kCropScope[] = "fmCropArt";

}  // namespace

void ArtPage::CropSelectedImage(const std::function<bool(TfmCropArt& dialog)>& show) {
  const CImageEdit* selected = SelectedImage();
  // With no selection, or a selected image with no picture, no window opens and nothing changes.
  if (!selected || selected->Image.isNull()) return;

  TfmCropArt dialog(&ctx_.Window);
  dialog.ApplyLanguage(ctx_.Host.WindowTexts(QString::fromLatin1(kCropScope)));
  const CFloatPoint size = selected->GetSize();
  dialog.SetPicture(selected->Image, size.X, size.Y);
  // A given show replaces the modal run; any answer but true leaves the design untouched.
  const bool ok = show ? show(dialog) : dialog.exec() == QDialog::Accepted;
  if (!ok) return;

  // The crop is one editor command; the ribbon then follows the cropped image.
  CropArtImage(ctx_.Editor, selected, dialog.Frame());
  RefreshArtControls();
  chartArt_->update();
}

}  // namespace quodrel
