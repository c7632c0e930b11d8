// The art page's commands on its view: zoom and the view's mirror.

#include "drawing/view_zoom.h"
#include "settings/language_tables.h"
#include "ui/pages/art_page.h"
#include "ui/pages/art_page_controls.h"

namespace quodrel {

void ArtPage::ZoomIn() { chartArt_->ZoomPercent(kZoomInPercent); }
void ArtPage::ZoomOut() { chartArt_->ZoomPercent(kZoomOutPercent); }
void ArtPage::ZoomAll() { chartArt_->FitChart3(); }
void ArtPage::RepaintViews() { chartArt_->update(); }

// Not saved with the project: the design does not change.
void ArtPage::ToggleViewMirror() {
  const bool down = ArtButton(ctx_.Ribbon, art_controls::kMirrorView).isChecked();
  const char* key = down ? "IDS_478" : "IDS_479";
  const auto texts = ctx_.Host.WindowTexts(QString::fromLatin1(kMainWindowScope));
  chartArt_->ShowViewMirror(down, texts(QString::fromLatin1(key)));
}

}  // namespace quodrel
