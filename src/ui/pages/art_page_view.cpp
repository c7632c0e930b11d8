// The art page's commands on its view: zoom and the view's mirror.

#include "drawing/view_zoom.h"
#include "ui/pages/art_page.h"

namespace quodrel {

void ArtPage::ZoomIn() { chartArt_->ZoomPercent(kZoomInPercent); }
void ArtPage::ZoomOut() { chartArt_->ZoomPercent(kZoomOutPercent); }
void ArtPage::ZoomAll() { chartArt_->FitChart3(); }
void ArtPage::RepaintViews() { chartArt_->update(); }

// Not saved with the project: the design does not change.
void ArtPage::BLBInvertArtPotolokClick() {
  const bool down = ctx_.Ribbon.RequireAction(QStringLiteral("BLBInvertArtPotolok")).isChecked();
  const char* key = down ? "IDS_478" : "IDS_479";
  chartArt_->ShowViewMirror(down, ctx_.Host.WindowTexts(QStringLiteral("fmMain"))(QString::fromLatin1(key)));
}

}  // namespace quodrel
