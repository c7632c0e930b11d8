// The art page's crop command.

#include "art/image_crop.h"
#include "art/image_edit.h"
#include "model/art_commands.h"
#include "model/document_editor.h"
#include "ui/dialogs/crop_art_dialog.h"
#include "ui/pages/art_page.h"

namespace quodrel {

namespace {

constexpr char kCropScope[] = "fmCropArt";

}  // namespace

void ArtPage::BLBArtCropClick(const std::function<bool(TfmCropArt& dialog)>& show) {
  const CImageEdit* selected = SelectedImage();
  if (!selected || selected->Image.isNull()) return;

  TfmCropArt dialog(&ctx_.Window);
  dialog.ApplyLanguage(ctx_.Host.WindowTexts(QString::fromLatin1(kCropScope)));
  const CFloatPoint size = selected->GetSize();
  dialog.SetPicture(selected->Image, size.X, size.Y);
  const bool ok = show ? show(dialog) : dialog.exec() == QDialog::Accepted;
  if (!ok) return;

  const CropFrame frame = dialog.Frame();
  ctx_.Editor.Run([&](EditScope& scope) {
    CImageArray* images = scope.Doc.Images.get();
    const int index = images ? images->IndexOfImage(selected) : -1;
    if (index < 0) return;
    CImageEdit& image = *images->GetItem(index);
    if (!CropImage(image, frame.TopLeft(), frame.BottomRight(), scope.Doc.Cutting.RaskroyUpVector)) return;
    // The image's size changed: its anchors follow.
    quodrel::RefreshArtAnchors(scope.Doc, image);
    scope.MarkModified();
  });
  RefreshArtControls();
  chartArt_->update();
}

}  // namespace quodrel
