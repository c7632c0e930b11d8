/*
 * Runs the print page. A sheet button goes through ShowSheet, which presses that button alone,
 * marks the layout stale, draws page 0 and records the sheet as printPreviewType_. DrawSheet first
 * remakes a stale cutting layout for sheets that need one. It then renders through the renderer
 * registered for the print type, shows the picture in the client or production preview, and stores
 * the page index and count the renderer reports. Client-kind and production sheets keep separate
 * page counters, which TurnPage and the wheel step move. Document changes mark the layout stale,
 * except for changes made while the page is building the layout itself.
 */
#include "ui/pages/print_page.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>

#include "art/art_renderer.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "model/layout_commands.h"
#include "print/print_inputs.h"
#include "print/sheet_canvas.h"
#include "production/production_input.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"
#include "ui/pages/print_page_controls.h"
#include "ui/pages/window_shortcuts.h"

namespace quodrel {

namespace {

constexpr int kMessageNoFilm = 12;    // IDS_188
constexpr int kMessageNoLayout = 19;  // IDS_195
constexpr int kCaptionWarning = 0;    // IDS_3

}  // namespace

PrintPage::PrintPage(PageContext& context, int index, QWidget* page, const PrintTemplates& templates)
    : PageController(context, index, page),
      sheets_(context.Ribbon, context.Editor),
      inputs_(context, form_, sheets_, templates),
      options_(*this, context),
      outputs_(*this, context) {
  // The form must be built before the page buttons are connected below.
  form_.Build(page);
  // The sheets' art layer: the document's images as they lie on the ceiling.
  art_ = [this](QImage& bitmap, const CFloatPoint& min, const CFloatPoint& max) {
    QPainter painter(&bitmap);
    DrawArtImages(painter, min, max, ArtSceneOf(ctx_.Editor.Document()));
  };
  // Only these three are registered here. Other sheets register through Renderers().
  RegisterClientKindSheets();
  options_.SetUp();
  connect(form_.NextPage, &QPushButton::clicked, this, [this] { NextPage(); });
  connect(form_.PreviousPage, &QPushButton::clicked, this, [this] { PreviousPage(); });
}

PrintPage::~PrintPage() = default;

void PrintPage::RegisterClientKindSheets() {
  renderers_.Register(kPrintClient,
                      [this](const SheetContext& sheet, SheetCanvas& canvas, const SheetRenderArgs& args) {
                        return DrawClientSheet(sheet, inputs_.Client(), canvas, args);
                      });
  renderers_.Register(kPrintMontage,
                      [this](const SheetContext& sheet, SheetCanvas& canvas, const SheetRenderArgs& args) {
                        return DrawInstallerSheet(sheet, inputs_.Installer(), canvas, args);
                      });
  renderers_.Register(kPrintArt, [this](const SheetContext& sheet, SheetCanvas& canvas, const SheetRenderArgs& args) {
    return DrawArtSheet(sheet, inputs_.Art(), canvas, args);
  });
}

SheetContext PrintPage::Context() const {
  PrintSwitches switches;
  // The switches are read from the sheet buttons each time a context is built.
  switches.NamePoint = sheets_.Down(print_controls::kCornerLabels);
  switches.ViewDiagon = sheets_.Down(print_controls::kDiagonals);
  switches.LengthLine = sheets_.Down(print_controls::kSideLengths);
  return SheetContext{ctx_.Editor.Document(),
                      ctx_.Settings,
                      ctx_.Tables,
                      switches,
                      art_,
                      ctx_.Host.WindowTexts(QString::fromLatin1(kMainWindowScope))};
}

// ---------------------------------------------------------------- the state

void PrintPage::Refresh(DocumentChanges changes) {
  // While MakeLayout runs, its own document changes are ignored, so the layout it makes is not
  // marked stale again at once.
  if (!makingLayout_ && changes) layoutStale_ = true;
  // A new document starts on the client sheet's first page.
  if (changes == DocumentChange::Everything) {
    printPreviewType_ = 0;
    pageIndex_ = 0;
    pageIndexProizv_ = 0;
  }
}

void PrintPage::ShowLanguageTexts() {
  options_.ShowStripTickTexts();
  // The preview is redrawn only when this page is the one on screen.
  if (ctx_.Host.ShownPage() == Index()) RenderPrintPreview(printPreviewType_);
}

PageEntryPlan PrintPage::EntryPlan(const CeilingDocument& doc) const {
  return PlanPageEntry(Index(), doc, printPreviewType_);
}

void PrintPage::RenderPrintPreview(int printType) {
  switch (printType) {
    case kPrintClient: ShowClientSheet(); break;
    // The production sheets without a bar: their buttons only follow the press.
    case kPrintCut:
    case kPrintStrips:
    case kPrintUnified:
    case kPrintCoordTable: sheets_.Follow(); break;
    case kPrintDrawing: ShowDrawingSheet(); break;
    case kPrintMontage: ShowInstallerSheet(); break;
    case kPrintArt: ShowArtSheet(); break;
    // Unknown print types do nothing.
    default: break;
  }
}

void PrintPage::HideOptionsAndPageButtons() {
  form_.OptionPanel->hide();
  options_.HideStripOptions();
  form_.NextPage->setEnabled(false);
  form_.PreviousPage->setEnabled(false);
}

void PrintPage::ResetPrintButtons() {
  HideOptionsAndPageButtons();
  sheets_.ReleaseAll();
}

// ---------------------------------------------------------------- drawing

std::vector<PromptMessage> PrintPage::LayoutForSheet(int printType) {
  if (printType == kPrintClient || printType == kPrintMontage || printType == kPrintArt || IsProductionSheet(printType))
    return RemakeStaleLayout();
  // Other print types get no messages and leave the layout as it stands.
  return {};
}

std::vector<PromptMessage> PrintPage::RemakeStaleLayout() {
  // Without a material the flag stays set, so the layout is made once a material is chosen.
  if (!layoutStale_ || !ctx_.Editor.Document().CurrentMaterial) return {};
  makingLayout_ = true;
  LayoutOutcome out = MakeLayout(ctx_.Editor, kPagePrint);
  makingLayout_ = false;
  // The flag is cleared whatever MakeLayout reports, and its messages are handed back.
  layoutStale_ = false;
  return std::move(out.Command.Messages);
}

void PrintPage::DrawSheet(int printType, int page) {
  // The layout's warnings come once the preview shows the sheet of this design.
  const std::vector<PromptMessage> told = LayoutForSheet(printType);
  const CeilingDocument& doc = ctx_.Editor.Document();
  if (!doc.ResultContour) return ShowMessages(told);  // the preview keeps what it showed
  QImage picture = PreviewSheetImage();
  SheetPageState state;
  // These defaults describe a single last page. They stand when no renderer is registered for the
  // type, and the preview then shows the base image unchanged.
  state.PageCount = page + 1;
  state.PageIndex = page;
  if (const SheetRenderer* renderer = renderers_.Find(printType)) {
    QPainter painter(&picture);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    SheetRenderArgs args;
    args.Page = page;
    state = (*renderer)(Context(), canvas, args);
  }
  const bool production = IsProductionSheet(printType);
  (production ? form_.Production : form_.Client).Show(picture);
  ShowMessages(told);
  // After a failed layout, the counters and label keep their old values and the cutting tab is
  // selected.
  if (state.LayoutFailed) return ReportFailedLayout();
  // A renderer that returns no label gets the label built from its page counters.
  if (state.Label.isEmpty()) state.Label = PageCountLabel(ctx_.Tables, state.PageIndex, state.PageCount);
  (production ? pageCountProizv_ : pageCount_) = state.PageCount;
  (production ? pageIndexProizv_ : pageIndex_) = state.PageIndex;
  form_.PageLabel->setText(state.Label);
  // Each optional field is applied only when the renderer set it.
  if (state.OnePageEnabled) options_.ShowOnePageBox(*state.OnePageEnabled);
  if (printType == kPrintStrips) options_.ShowStripTicks();
  // A sheet that decides both page buttons may also turn the next one off.
  if (state.NextEnabled || state.PrevEnabled) form_.NextPage->setEnabled(state.NextEnabled);
  if (state.PrevEnabled) form_.PreviousPage->setEnabled(*state.PrevEnabled);
}

void PrintPage::ReportFailedLayout() {
  ctx_.Host.Prompt().Warning(ctx_.Tables.Messages.GetText(kMessageNoLayout),
                             ctx_.Tables.Captions.GetText(kCaptionWarning));
  ctx_.Ribbon.SelectTab(kPageCutting);
}

void PrintPage::RedrawPrintPreview() {
  // The callers changed options, so the layout is remade. The production page restarts at 0 while
  // the client page is kept. The order of checks gives the installer sheet first claim, then a
  // production sheet, then the art sheet, then the client sheet.
  layoutStale_ = true;
  pageIndexProizv_ = 0;
  if (sheets_.SheetDown(kPrintMontage)) return DrawSheet(kPrintMontage, pageIndex_);
  if (const int production = sheets_.PressedProduction(); production >= 0) return DrawSheet(production, 0);
  if (sheets_.SheetDown(kPrintArt)) return DrawSheet(kPrintArt, 0);
  DrawSheet(kPrintClient, pageIndex_);
}

// ---------------------------------------------------------------- sheet buttons

// The steps every sheet button takes: its options page, the buttons released and
// its own pressed, page 0 of its sheet drawn into its preview, that preview shown
// and laid out, the print mode stored.
void PrintPage::ShowSheet(int printType, int optionsPage) {
  form_.SheetOptions->setCurrentIndex(optionsPage);
  // The one-page box belongs to options page 0 and is hidden there.
  if (optionsPage == 0) form_.OnePage->hide();
  HideOptionsAndPageButtons();
  // One command: the buttons and the document's sheet switches that follow them.
  sheets_.PressOnly(printType);
  layoutStale_ = true;
  const bool production = IsProductionSheet(printType);
  (production ? pageIndexProizv_ : pageIndex_) = 0;
  DrawSheet(printType, 0);
  // Preview 1 holds the production sheets and preview 0 all the others.
  form_.Previews->setCurrentIndex(production ? 1 : 0);
  (production ? form_.Production : form_.Client).Resize();
  // The type is stored only after the draw, so a failed layout during the draw still records this
  // sheet.
  printPreviewType_ = printType;
}

void PrintPage::ShowClientSheet() { ShowSheet(kPrintClient, 0); }

void PrintPage::ShowDrawingSheet() {
  // Without a material, the user is warned and the client sheet is shown instead.
  if (!ctx_.Editor.Document().CurrentMaterial) {
    ctx_.Host.Prompt().Warning(ctx_.Tables.Messages.GetText(kMessageNoFilm),
                               ctx_.Tables.Captions.GetText(kCaptionWarning));
    ShowClientSheet();
    return;
  }
  ShowSheet(kPrintDrawing, 0);
}

void PrintPage::ShowInstallerSheet() { ShowSheet(kPrintMontage, 1); }

void PrintPage::ShowArtSheet() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  if (doc.Images && !doc.Images->IsEmpty()) return ShowSheet(kPrintArt, 0);
  // No image: the art button goes up and the sheet shown stays, with its button
  // down again (the group of sheet buttons let it go for the art button). When the
  // art sheet itself is shown, its images are gone: the client sheet takes its place.
  if (printPreviewType_ == kPrintArt) return ShowClientSheet();
  sheets_.GiveBack(kPrintArt, printPreviewType_);
}

// ---------------------------------------------------------------- pages

void PrintPage::TurnPage(int step) {
  const int production = sheets_.PressedProduction(true);
  const bool client = sheets_.SheetDown(kPrintClient) || sheets_.SheetDown(kPrintMontage);
  // With no sheet that has pages pressed, the label shows only its heading and no counters move.
  if (!client && production < 0) {
    form_.PageLabel->setText(LangText(ctx_.Tables, "IDS_387") + QStringLiteral(": "));
    return;
  }
  if (client) {
    // The client and installer sheets share pageIndex_. The button in the direction just taken is
    // disabled and the other enabled until the redrawn sheet reports otherwise. For example, from
    // page 0 with step 1, the page becomes 1 and Previous is enabled.
    pageIndex_ += step;
    form_.NextPage->setEnabled(step < 0);
    form_.PreviousPage->setEnabled(step > 0);
    DrawSheet(sheets_.SheetDown(kPrintClient) ? kPrintClient : kPrintMontage, pageIndex_);
    // The label follows the counters as the redrawn sheet left them.
    form_.PageLabel->setText(PageCountLabel(ctx_.Tables, pageIndex_, pageCount_));
    return;
  }
  pageIndexProizv_ += step;
  DrawSheet(production, pageIndexProizv_);
  // The production buttons follow the counters. For example, at index 2 of 3 pages, Next is
  // disabled and Previous is enabled.
  form_.NextPage->setEnabled(pageIndexProizv_ + 1 < pageCountProizv_);
  form_.PreviousPage->setEnabled(pageIndexProizv_ != 0);
  form_.PageLabel->setText(PageCountLabel(ctx_.Tables, pageIndexProizv_, pageCountProizv_));
}

void PrintPage::NextPage() { TurnPage(1); }

void PrintPage::PreviousPage() { TurnPage(-1); }

bool PrintPage::ScrollPrintPreview(bool up) {
  // Any preview index other than 0 is the production preview.
  const bool production = form_.Previews->currentIndex() != 0;
  QScrollArea* box = production ? form_.Production.Box : form_.Client.Box;
  QScrollBar* bar = box->verticalScrollBar();
  const PrintWheelStep step =
      PrintPreviewWheel(up, bar->value(), bar->maximum(), box->height(), production ? pageCountProizv_ : pageCount_,
                        form_.PreviousPage->isEnabled(), form_.NextPage->isEnabled());
  // Pages are turned by clicking the buttons, so TurnPage and its counters run as for a user
  // click. The new scroll position is set after the turn.
  if (step.ShowPrevious) form_.PreviousPage->click();
  if (step.ShowNext) form_.NextPage->click();
  bar->setValue(step.Position);
  return true;
}

}  // namespace quodrel
