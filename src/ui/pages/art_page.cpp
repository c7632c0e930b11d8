#include "ui/pages/art_page.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLayout>

#include "art/image_edit.h"
#include "art/image_layers.h"
#include "model/art_commands.h"
#include "model/document_editor.h"
#include "print/art_export.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"
#include "ui/pages/window_shortcuts.h"
#include "ui/views/art_view.h"

namespace quodrel {

namespace {

constexpr int kWarningCaption = 0;  // IDS_3 "Предупреждение"

const char kPictureFilter[] =
    "All (*.jpg *.jpeg *.bmp);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)";

bool Down(RibbonWidget& ribbon, const char* name) {
  return ribbon.RequireAction(QString::fromLatin1(name)).isChecked();
}

void Release(RibbonWidget& ribbon, const char* name) {
  ribbon.RequireAction(QString::fromLatin1(name)).setChecked(false);
}

}  // namespace

ArtPage::ArtPage(PageContext& context, int index, QWidget* page) : PageController(context, index, page) {
  chartArt_ = new ArtView(context.Editor, &context.ViewOptions, &context.Interaction, page);
  page->layout()->addWidget(chartArt_);
  chartArt_->SetHost(this);
  ConnectImageEdits();
  // Nothing is selected at start; saving stays offered.
  SetControlsEnabled(false, true);
  for (const char* name : {"BLBLayerUp", "BLBLayerDown"}) Button(name).setEnabled(false);
}

bool ArtPage::RotateDown() const { return Down(ctx_.Ribbon, "BLBArtRotate"); }
void ArtPage::ReleaseRotate() { Release(ctx_.Ribbon, "BLBArtRotate"); }
bool ArtPage::ProportionsDown() const { return Down(ctx_.Ribbon, "dxBBProp"); }
void ArtPage::ReleaseProportions() { Release(ctx_.Ribbon, "dxBBProp"); }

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
      {"BLBArtCrop", [this] { BLBArtCropClick(); }},
      // The images and their ribbon controls.
      {"BLBLoadImage", [this] { BLBLoadImageClick(); }},
      {"BLBDelImage", [this] { BLBDelImageClick(); }},
      {"BLBInvertImage", [this] { BLBInvertImageClick(); }},
      {"BLBLayerUp", [this] { BLBLayerUpClick(); }},
      {"BLBLayerDown", [this] { BLBLayerDownClick(); }},
      {"LBArtCentr", [this] { LBArtCentrClick(); }},
      {"dxBBProp", [this] { dxBBPropClick(); }},
      {"BLBArtTransperent", [this] { BLBArtTransperentClick(); }},
      {"BLBCommentArtClinet", [this] { BLBCommentArtClinetClick(); }},
      {"BLBCommentArtProizv", [this] { BLBCommentArtProizvClick(); }},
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

// ---------------------------------------------------------------- the image commands

bool ArtPage::ChangeSelected(const std::function<bool(EditScope&, CImageEdit&)>& body) {
  if (!ImageInDocument(ctx_.Editor.Document(), SelectedImage())) return false;
  bool changed = false;
  ctx_.Editor.Run([&](EditScope& s) {
    changed = body(s, *ImageInDocument(s.Doc, SelectedImage()));
    if (changed) s.MarkModified();
  });
  return changed;
}

void ArtPage::ShowImageChange() {
  RefreshArtControls();
  RepaintViews();
}

void ArtPage::BLBLoadImageClick() {
  FileRequest request;
  request.mode = FileRequest::Mode::Open;
  request.filter = QString::fromLatin1(kPictureFilter);
  const std::optional<QString> path = ctx_.Host.Prompt().AskFile(request);
  if (!path) return;
  SelectImage(nullptr);
  ArtLoadResult loaded;
  ctx_.Editor.Run([&](EditScope& s) {
    loaded = LoadArtImage(s.Doc, *path, chartArt_->Axes());
    if (loaded.Image) s.MarkModified();
  });
  if (loaded.Unreadable)
    ctx_.Host.Prompt().Warning(ctx_.Tables.Messages.FormatText(kMessagePictureUnreadable, *path),
                               ctx_.Tables.Captions.GetText(kWarningCaption));
  ShowImageChange();
}

void ArtPage::BLBDelImageClick() {
  const CImageEdit* selected = SelectedImage();
  if (!ImageInDocument(ctx_.Editor.Document(), selected)) return;
  SelectImage(nullptr);
  ctx_.Editor.Run([&](EditScope& s) {
    if (DeleteArtImage(s.Doc, selected)) s.MarkModified();
  });
  ShowImageChange();
}

void ArtPage::BLBInvertImageClick() {
  const bool mirrored = ChangeSelected([](EditScope&, CImageEdit& image) {
    MirrorArtImage(image);
    return true;
  });
  if (mirrored) ShowImageChange();
}

void ArtPage::BLBLayerUpClick() { LayerClick(true); }
void ArtPage::BLBLayerDownClick() { LayerClick(false); }

void ArtPage::LayerClick(bool up) {
  LayerButtons buttons;
  const bool moved = ChangeSelected([&](EditScope& s, CImageEdit& image) {
    CImageArray& images = *s.Doc.Images;
    const int before = images.IndexOfImage(&image);
    buttons = up ? ImageLayerUp(images, &image) : ImageLayerDown(images, &image);
    return images.IndexOfImage(&image) != before;
  });
  if (buttons.UpEnabled) Button("BLBLayerUp").setEnabled(*buttons.UpEnabled);
  if (buttons.DownEnabled) Button("BLBLayerDown").setEnabled(*buttons.DownEnabled);
  if (moved) RepaintViews();
}

// ---------------------------------------------------------------- keys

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

void ArtPage::MoveSelectedImage(double dx, double dy) {
  if (!ChangeSelected([&](EditScope& s, CImageEdit& image) {
        MoveArtImageBy(s.Doc, image, dx, dy);
        return true;
      }))
    return;
  ShowAnchors();
  RepaintViews();
}

void ArtPage::DuplicateSelectedImage() {
  const CImageEdit* copy = nullptr;
  if (!ChangeSelected([&](EditScope& s, CImageEdit& image) {
        copy = DuplicateArtImage(s.Doc, image);
        return true;
      }))
    return;
  SelectImage(copy);
  ShowImageChange();
}

// ---------------------------------------------------------------- the ribbon's items

QDoubleSpinBox& ArtPage::Spin(const char* name) const {
  return ctx_.Ribbon.Require<QDoubleSpinBox>(QString::fromLatin1(name));
}

QComboBox& ArtPage::Combo(const char* name) const { return ctx_.Ribbon.Require<QComboBox>(QString::fromLatin1(name)); }

QAction& ArtPage::Button(const char* name) const { return ctx_.Ribbon.RequireAction(QString::fromLatin1(name)); }

}  // namespace quodrel
