#include "ui/pages/art_page.h"

#include <QAction>
#include <QLayout>

#include "model/document_editor.h"
#include "print/art_export.h"
#include "settings/startup_steps.h"
#include "ui/pages/window_shortcuts.h"
#include "ui/views/art_view.h"

namespace quodrel {

ArtPage::ArtPage(PageContext& context, int index, QWidget* page) : PageController(context, index, page) {
  chartArt_ = new ArtView(context.Editor, &context.ViewOptions, &context.Interaction, page);
  page->layout()->addWidget(chartArt_);
  chartArt_->SetHost(this);
}

namespace {

bool Down(RibbonWidget& ribbon, const char* name) {
  return ribbon.RequireAction(QString::fromLatin1(name)).isChecked();
}

void Release(RibbonWidget& ribbon, const char* name) {
  ribbon.RequireAction(QString::fromLatin1(name)).setChecked(false);
}

}  // namespace

bool ArtPage::RotateDown() const { return Down(ctx_.Ribbon, "BLBArtRotate"); }
void ArtPage::ReleaseRotate() { Release(ctx_.Ribbon, "BLBArtRotate"); }
bool ArtPage::ProportionsDown() const { return Down(ctx_.Ribbon, "dxBBProp"); }
void ArtPage::ReleaseProportions() { Release(ctx_.Ribbon, "dxBBProp"); }
bool ArtPage::RulerToolDown() const { return Down(ctx_.Ribbon, "dxBRuler"); }
bool ArtPage::RulersShown() const { return Down(ctx_.Ribbon, "BBRulerVisible"); }

void ArtPage::Refresh(DocumentChanges changes) {
  // A new or opened document has other images.
  if (changes == DocumentChange::Everything) {
    SelectImage(nullptr);
    RefreshArtControls();
  }
}

std::vector<RibbonCommand> ArtPage::Commands() {
  return {
      {"BLBSaveartInFile", [this] { SaveArtRaster(false); }},
      {"BLBSaveARTNoStreach", [this] { SaveArtRaster(false); }},
      {"BLBSaveARTStreach", [this] { SaveArtRaster(true); }},
      {"BLBSaveARTPolotnaNoStreach", [this] { SaveArtRasterPerSheet(false); }},
      {"BLBSaveARTPolotnaStreach", [this] { SaveArtRasterPerSheet(true); }},
      {"BLBInvertArtPotolok", [this] { BLBInvertArtPotolokClick(); }},
  };
}

void ArtPage::SaveArtRaster(bool stretched) {
  artExportMode_ = true;
  quodrel::SaveArtRaster(ctx_.Editor.Document(), ctx_.Settings.Program, ctx_.Host.Prompt(), stretched, &ctx_.Tables);
  artExportMode_ = false;
}

void ArtPage::SaveArtRasterPerSheet(bool stretched) {
  artExportMode_ = true;
  quodrel::SaveArtRasterPerSheet(ctx_.Editor.Document(), ctx_.Settings.Program, ctx_.Host.Prompt(), stretched,
                                  &ctx_.Tables);
  artExportMode_ = false;
}

void ArtPage::ClearSelection() {
  SelectImage(nullptr);
  RefreshArtControls();
}

void ArtPage::ShowRulers() { ctx_.Ribbon.RequireAction(QStringLiteral("BBRulerVisible")).setChecked(true); }

void ArtPage::SelectNextImage() {
  const CImageEdit* selected = SelectedImage();
  quodrel::SelectNextImage(*ctx_.Editor.Document().Images, selected);
  SelectImage(selected);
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
