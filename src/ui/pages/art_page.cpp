#include "ui/pages/art_page.h"

#include <QAction>

#include "model/document_editor.h"
#include "ui/pages/window_shortcuts.h"

namespace quodrel {

ArtPage::ArtPage(PageContext& context, int index, QWidget* page) : PageController(context, index, page) {}

void ArtPage::Refresh(DocumentChanges changes) {
  // A new or opened document has other images.
  if (changes == DocumentChange::Everything) {
    selectedImage_ = nullptr;
    RefreshArtControls();
  }
}

void ArtPage::ClearSelection() {
  selectedImage_ = nullptr;
  RefreshArtControls();
}

void ArtPage::ShowRulers() { ctx_.Ribbon.RequireAction(QStringLiteral("BBRulerVisible")).setChecked(true); }

void ArtPage::SelectNextImage() {
  quodrel::SelectNextImage(*ctx_.Editor.Document().Images, selectedImage_);
  RefreshArtControls();
  RepaintViews();
}

void ArtPage::ReleaseArtTools() {
  for (const char* name : {"BLBArtRotate", "BLBArtCrop"})
    ctx_.Ribbon.RequireAction(QString::fromLatin1(name)).setChecked(false);
}

void ArtPage::DeleteSelectedImage() { ctx_.Ribbon.RequireAction(QStringLiteral("BLBDelImage")).trigger(); }

void ArtPage::MoveSelectedImage(double, double) {}
void ArtPage::DuplicateSelectedImage() {}

}  // namespace quodrel
