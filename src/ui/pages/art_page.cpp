/*
 * Runs the art page: the ArtView on the page, the ribbon's image commands, and the selection they
 * share. Most commands call a document editor function for the selected image, then refresh the
 * controls and repaint the views; ShowImageChange does both. The ArtImageEdits helper is connected
 * only once the ribbon's art tab exists. ArtSpin, ArtCombo and ArtButton find ribbon widgets by
 * object name, for this page and for the edits helper.
 */
#include "ui/pages/art_page.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLayout>

#include "art/image_edit.h"
#include "art/image_layers.h"
#include "model/art_commands.h"
#include "model/art_image_commands.h"
#include "model/document_editor.h"
#include "print/art_export.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"
#include "ui/pages/art_page_controls.h"
#include "ui/pages/window_shortcuts.h"
#include "ui/views/art_view.h"

namespace quodrel {

using namespace art_controls;

namespace {

constexpr int kWarningCaption = 0;  // IDS_3 "Предупреждение"

// A Qt file dialog filter: the first entry lists every accepted extension, the others one type
// each.
const char kPictureFilter[] =
    "All (*.jpg *.jpeg *.bmp);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)";

QString N(const char* name) { return QString::fromLatin1(name); }

}  // namespace

QDoubleSpinBox& ArtSpin(const RibbonWidget& ribbon, const char* name) {
  return ribbon.Require<QDoubleSpinBox>(N(name));
}

QComboBox& ArtCombo(const RibbonWidget& ribbon, const char* name) { return ribbon.Require<QComboBox>(N(name)); }

QAction& ArtButton(const RibbonWidget& ribbon, const char* name) { return ribbon.RequireAction(N(name)); }

ArtPage::ArtPage(PageContext& context, int index, QWidget* page)
    : PageController(context, index, page), edits_(*this, context) {
  // The view shares the context's editor, view options and interaction, and reports to this page
  // as its host.
  chartArt_ = new ArtView(context.Editor, &context.ViewOptions, &context.Interaction, page);
  page->layout()->addWidget(chartArt_);
  chartArt_->SetHost(this);
  // The tab's items may be built after the first picture.
  ctx_.Ribbon.WhenBuilt(this, [this] { TakeRibbonItems(); });
}

void ArtPage::TakeRibbonItems() {
  // Connect needs the art tab's widgets, so it runs here rather than in the constructor.
  edits_.Connect();
  // Nothing is selected at start; saving stays offered.
  SetControlsEnabled(false, true);
  // Both layer buttons start disabled; after that only MoveLayer sets them.
  for (const char* name : {kLayerUp, kLayerDown}) ArtButton(ctx_.Ribbon, name).setEnabled(false);
  // A document refreshed with Everything before the tab was built gets its controls shown now.
  if (everythingShown_) RefreshArtControls();
}

// The tool states are the checked states of the ribbon actions; the page keeps no copy of them.
bool ArtPage::RotateDown() const { return ArtButton(ctx_.Ribbon, kRotateTool).isChecked(); }
void ArtPage::ReleaseRotate() { ArtButton(ctx_.Ribbon, kRotateTool).setChecked(false); }
bool ArtPage::ProportionsDown() const { return ArtButton(ctx_.Ribbon, kProportions).isChecked(); }
void ArtPage::ReleaseProportions() { ArtButton(ctx_.Ribbon, kProportions).setChecked(false); }

void ArtPage::Refresh(DocumentChanges changes) {
  // A new or opened document has other images.
  if (changes == DocumentChange::Everything) {
    // The selection is dropped first, because the new document has other images.
    SelectImage(nullptr);
    // "Повернуть" is up again, as after Escape: the next design's first drag moves
    // its picture. (On a tab not built yet the button starts up.)
    if (QAction* rotate = ctx_.Ribbon.BuiltAction(N(kRotateTool))) rotate->setChecked(false);
    // Controls on a tab built later show the document once they are there.
    everythingShown_ = true;
    // While late tabs are pending, the refresh waits for TakeRibbonItems, which checks
    // everythingShown_.
    if (!ctx_.Ribbon.HasLateTabs()) RefreshArtControls();
  }
}

void ArtPage::SaveArtRaster(bool perSheet, bool stretched) {
  // Both savers take the same arguments, so one function pointer chooses between them.
  const auto save = perSheet ? quodrel::SaveArtRasterPerSheet : quodrel::SaveArtRaster;
  save(ctx_.Editor.Document(), ctx_.Settings.Program, ctx_.Host.Prompt(), stretched, &ctx_.Tables);
}

// ---------------------------------------------------------------- the image commands

void ArtPage::ShowImageChange() {
  RefreshArtControls();
  RepaintViews();
}

void ArtPage::LoadImage() {
  FileRequest request;
  request.mode = FileRequest::Mode::Open;
  request.filter = QString::fromLatin1(kPictureFilter);
  const std::optional<QString> path = ctx_.Host.Prompt().AskFile(request);
  // A cancelled file request changes nothing, not even the selection.
  if (!path) return;
  SelectImage(nullptr);
  // The picture is placed using the view's current axes.
  const ArtLoadResult loaded = PlaceArtImage(ctx_.Editor, *path, chartArt_->Axes());
  // An unreadable file gives a warning that names its path. The controls and views are refreshed
  // either way.
  if (loaded.Unreadable)
    ctx_.Host.Prompt().Warning(ctx_.Tables.Messages.FormatText(kMessagePictureUnreadable, *path),
                               ctx_.Tables.Captions.GetText(kWarningCaption));
  ShowImageChange();
}

void ArtPage::DeleteImage() {
  const CImageEdit* selected = SelectedImage();
  // A selection that is not in the document is left alone.
  if (!ImageInDocument(ctx_.Editor.Document(), selected)) return;
  // The selection is cleared before the image is removed.
  SelectImage(nullptr);
  RemoveArtImage(ctx_.Editor, selected);
  ShowImageChange();
}

void ArtPage::MirrorImage() {
  if (quodrel::MirrorImage(ctx_.Editor, SelectedImage())) ShowImageChange();
}

void ArtPage::MoveLayer(bool up) {
  const LayerMove move = MoveImageLayer(ctx_.Editor, SelectedImage(), up);
  // Each layer button changes only when the move reports a state for it. Moved alone decides
  // whether to repaint.
  if (move.Buttons.UpEnabled) ArtButton(ctx_.Ribbon, kLayerUp).setEnabled(*move.Buttons.UpEnabled);
  if (move.Buttons.DownEnabled) ArtButton(ctx_.Ribbon, kLayerDown).setEnabled(*move.Buttons.DownEnabled);
  if (move.Moved) RepaintViews();
}

// ---------------------------------------------------------------- keys

void ArtPage::ClearSelection() {
  SelectImage(nullptr);
  RefreshArtControls();
}

void ArtPage::ShowRulers() { ArtButton(ctx_.Ribbon, kRulersVisible).setChecked(true); }

void ArtPage::SelectNextImage() {
  const CImageEdit* selected = SelectedImage();
  quodrel::SelectNextImage(*ctx_.Editor.Document().Images, selected);
  SelectImage(selected);
  RefreshArtControls();
  RepaintViews();
}

// "Обрезать" opens its window at once: only the turn stays down.
void ArtPage::ReleaseArtTools() { ArtButton(ctx_.Ribbon, kRotateTool).setChecked(false); }

// Triggering the action runs the same handler as the ribbon button.
void ArtPage::DeleteSelectedImage() { ArtButton(ctx_.Ribbon, kDeleteImage).trigger(); }

void ArtPage::MoveSelectedImage(double dx, double dy) {
  // When ShiftImage does not move the image, nothing is refreshed. After a move only the anchor
  // edits are reshown.
  if (!ShiftImage(ctx_.Editor, SelectedImage(), dx, dy)) return;
  edits_.ShowAnchors();
  RepaintViews();
}

void ArtPage::DuplicateSelectedImage() {
  const CImageEdit* copy = CopyImage(ctx_.Editor, SelectedImage());
  if (!copy) return;
  // The copy becomes the selection, so the next commands act on it.
  SelectImage(copy);
  ShowImageChange();
}

}  // namespace quodrel
