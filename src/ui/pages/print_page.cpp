#include "ui/pages/print_page.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>

#include "art/art_renderer.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "model/layout_commands.h"
#include "print/clipboard_picture.h"
#include "print/print_inputs.h"
#include "print/sheet_canvas.h"
#include "production/production_input.h"
#include "production/sheet_pictures.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"
#include "ui/pages/window_shortcuts.h"

namespace quodrel {

namespace {

QString N(const char* name) { return QString::fromLatin1(name); }

// The eight sheet buttons, by print type.
constexpr const char* kSheetButtons[kPrintTypeCount] = {
    "dxBPrinterClient",           "dxBPrinterIspoln",     "dxBPrinterIspolnPolotna", "dxBPrinterIspolnKord",
    "dxBPrinterIspolnTableKoord", "dxBBPrintZakazProizv", "dxBPrintImageMontage",    "dxBPrinterArt"};

// The production sheets in the order the dispatcher tries their buttons.
struct ProductionButton {
  const char* Name;
  int Type;
};
constexpr ProductionButton kProductionButtons[] = {{"dxBPrinterIspoln", kPrintCut},
                                                   {"dxBPrinterIspolnPolotna", kPrintStrips},
                                                   {"dxBPrinterIspolnKord", kPrintUnified},
                                                   {"dxBBPrintZakazProizv", kPrintDrawing},
                                                   {"dxBPrinterIspolnTableKoord", kPrintCoordTable}};
// The order in which the page buttons try them.
constexpr ProductionButton kPagedButtons[] = {{"dxBPrinterIspolnPolotna", kPrintStrips},
                                              {"dxBPrinterIspoln", kPrintCut},
                                              {"dxBPrinterIspolnKord", kPrintUnified},
                                              {"dxBPrinterIspolnTableKoord", kPrintCoordTable},
                                              {"dxBBPrintZakazProizv", kPrintDrawing}};

constexpr int kMessageNoFilm = 12;  // IDS_188
constexpr int kMessageNoLayout = 19;  // IDS_195
constexpr int kCaptionWarning = 0;  // IDS_3

}  // namespace

PrintPage::PrintPage(PageContext& context, int index, QWidget* page, const PrintTemplates& templates)
    : PageController(context, index, page), templates_(templates) {
  form_.Build(page);
  // The sheets' art layer: the document's images as they lie on the ceiling.
  art_ = [this](QImage& bitmap, const CFloatPoint& min, const CFloatPoint& max) {
    QPainter painter(&bitmap);
    DrawArtImages(painter, min, max, ArtSceneOf(ctx_.Editor.Document()));
  };
  renderers_.Register(kPrintClient, [this](const SheetContext& sheet, SheetCanvas& canvas, const SheetRenderArgs& args) {
    return DrawClientSheet(sheet, ClientControls(), canvas, args);
  });
  SetUpInstallerAndArtSheets();
  form_.CBOnePage->setChecked(true);
  ConnectUnifiedOptions();
  connect(form_.CBOnePage, &QCheckBox::toggled, this, [this] { CBOnePageClick(); });
  BuildStripOptions();
  connect(form_.cxBNext, &QPushButton::clicked, this, [this] { cxBNextClick(); });
  connect(form_.cxBPrev, &QPushButton::clicked, this, [this] { cxBPrevClick(); });
  connect(form_.cxCBBaseDiagon, &QCheckBox::clicked, this, [this] { cxCBBaseDiagonClick(); });
  connect(form_.cxCBBaseDiagon, &QCheckBox::toggled, this, [this] { cxCBBaseDiagonPropertiesChange(); });
  connect(form_.cxBClearDiagon, &QPushButton::clicked, this, [this] { cxBClearDiagonClick(); });
  for (QRadioButton* kind : form_.cxRGTypeLenLine->findChildren<QRadioButton*>())
    connect(kind, &QRadioButton::toggled, this, [this](bool on) {
      if (on) cxRGTypeLenLinePropertiesChange();
    });
}

PrintPage::~PrintPage() = default;

std::vector<RibbonCommand> PrintPage::Commands() {
  std::vector<RibbonCommand> commands = CuttingSheetCommands();
  std::vector<RibbonCommand> own = {
      {"dxBPrint", [this] { BBInPrinterClick(); }},
      {"BBInPrinter", [this] { BBInPrinterClick(); }},
      {"BBFile", [this] { BBFileClick(); }},
      {"dxBPrinterClient", [this] { dxBPrinterClientClick(); }},
      {"dxBBPrintZakazProizv", [this] { dxBBPrintZakazProizvClick(); }},
      {"dxBPrintImageMontage", [this] { dxBPrintImageMontageClick(); }},
      {"dxBPrinterArt", [this] { dxBPrinterArtClick(); }},
      {"dxBPrinterIspoln", [this] { dxBPrinterIspolnClick(); }},
      {"dxBPrinterIspolnPolotna", [this] { dxBPrinterIspolnPolotnaClick(); }},
      {"dxBPrinterIspolnKord", [this] { dxBPrinterIspolnKordClick(); }},
      {"dxBPrinterIspolnTableKoord", [this] { dxBPrinterIspolnTableKoordClick(); }},
      {"dxBWritePoint", [this] { dxBWritePointClick(); }},
      {"dxBViewDiagon", [this] { dxBViewDiagonClick(); }},
      {"dxBDrawLengthLinePrint", [this] { dxBDrawLengthLinePrintClick(); }},
      {"dxBCopyInClipboard", [this] { dxBCopyInClipboardClick(); }},
      {"dxBarLargeButton4", [this] { dxBarLargeButton4Click(); }},
      // The optimiser switch changes the layout (the cutting page's command), then
      // the preview follows.
      {"dxBBOptimizeRaskroy", [this] { RedrawPrintPreview(); }},
  };
  commands.insert(commands.end(), own.begin(), own.end());
  return commands;
}

bool PrintPage::OnePagePrint() const { return form_.CBOnePage->isChecked(); }

bool PrintPage::Down(const char* name) const { return ctx_.Ribbon.RequireAction(N(name)).isChecked(); }

void PrintPage::Press(const char* name) {
  ctx_.Editor.Run([&](EditScope& s) {
    ctx_.Ribbon.RequireAction(N(name)).setChecked(true);
    FollowSheetButtons(s);
  });
}

void PrintPage::FollowSheetButtons(EditScope& scope) {
  SheetSwitches down;
  down.Unified = Down(kSheetButtons[kPrintUnified]);
  down.CoordTable = Down(kSheetButtons[kPrintCoordTable]);
  down.ByStrips = Down(kSheetButtons[kPrintStrips]);
  SetSheetSwitches(scope, down);
}

void PrintPage::FollowSheetButtons() {
  ctx_.Editor.Run([this](EditScope& s) { FollowSheetButtons(s); });
}

SheetContext PrintPage::Context() const {
  PrintSwitches switches;
  switches.NamePoint = Down("dxBWritePoint");
  switches.ViewDiagon = Down("dxBViewDiagon");
  switches.LengthLine = Down("dxBDrawLengthLinePrint");
  return SheetContext{ctx_.Editor.Document(), ctx_.Settings, ctx_.Tables, switches, art_,
                      ctx_.Host.WindowTexts(QString::fromLatin1(kMainWindowScope))};
}

// ---------------------------------------------------------------- the state

void PrintPage::Refresh(DocumentChanges changes) {
  if (!makingLayout_ && changes) layoutStale_ = true;
  // A new document starts on the client sheet's first page.
  if (changes == DocumentChange::Everything) {
    printPreviewType_ = 0;
    pageIndex_ = 0;
    pageIndexProizv_ = 0;
  }
}

PageEntryPlan PrintPage::EntryPlan(const CeilingDocument& doc) const {
  return PlanPageEntry(Index(), doc, printPreviewType_);
}

void PrintPage::RenderPrintPreview(int printType) {
  switch (printType) {
    case kPrintClient: dxBPrinterClientClick(); break;
    case kPrintCut: dxBPrinterIspolnClick(); break;
    case kPrintStrips: dxBPrinterIspolnPolotnaClick(); break;
    case kPrintUnified: dxBPrinterIspolnKordClick(); break;
    case kPrintCoordTable: dxBPrinterIspolnTableKoordClick(); break;
    case kPrintDrawing: dxBBPrintZakazProizvClick(); break;
    case kPrintMontage: dxBPrintImageMontageClick(); break;
    case kPrintArt: dxBPrinterArtClick(); break;
    default: break;
  }
}

void PrintPage::ResetPrintButtons() {
  form_.PSettingPrint->hide();
  HideStripOptions();
  form_.cxBNext->setEnabled(false);
  form_.cxBPrev->setEnabled(false);
  ctx_.Editor.Run([this](EditScope& s) {
    for (const char* name : kSheetButtons) ctx_.Ribbon.RequireAction(N(name)).setChecked(false);
    FollowSheetButtons(s);
  });
}

// ---------------------------------------------------------------- drawing

void PrintPage::UpdateProductionLayout() {
  if (!layoutStale_ || !ctx_.Editor.Document().CurrentMaterial) return;
  makingLayout_ = true;
  const LayoutOutcome out = MakeLayout(ctx_.Editor, kPagePrint);
  makingLayout_ = false;
  layoutStale_ = false;
  ShowMessages(out.Command.Messages);
}

void PrintPage::DrawSheet(int printType, int page) {
  BringLayoutUpToDate(printType);
  const CeilingDocument& doc = ctx_.Editor.Document();
  if (!doc.ResultContour) return;  // the preview keeps what it showed
  QImage picture = PreviewSheetImage();
  SheetPageState state;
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
  (production ? form_.Proizv : form_.Client).Show(picture);
  if (state.LayoutFailed) return ReportFailedLayout();
  if (state.Label.isEmpty()) state.Label = PageCountLabel(ctx_.Tables, state.PageIndex, state.PageCount);
  (production ? pageCountProizv_ : pageCount_) = state.PageCount;
  (production ? pageIndexProizv_ : pageIndex_) = state.PageIndex;
  form_.LNumPage->setText(state.Label);
  if (state.OnePageEnabled) ShowOnePageBox(*state.OnePageEnabled);
  if (printType == kPrintStrips) ShowStripTicks();
  // A sheet that decides both page buttons may also turn the next one off.
  if (state.NextEnabled || state.PrevEnabled) form_.cxBNext->setEnabled(state.NextEnabled);
  if (state.PrevEnabled) form_.cxBPrev->setEnabled(*state.PrevEnabled);
}

void PrintPage::ReportFailedLayout() {
  ctx_.Host.Prompt().Warning(ctx_.Tables.Messages.GetText(kMessageNoLayout),
                             ctx_.Tables.Captions.GetText(kCaptionWarning));
  ctx_.Ribbon.SelectTab(kPageCutting);
}

int PrintPage::PressedSheet() const {
  if (Down("dxBPrinterClient")) return kPrintClient;
  if (Down("dxBPrinterArt")) return kPrintArt;
  if (Down("dxBPrintImageMontage")) return kPrintMontage;
  return PressedProductionSheet();
}

int PrintPage::PressedProductionSheet(bool paging) const {
  for (const ProductionButton& b : paging ? kPagedButtons : kProductionButtons)
    if (Down(b.Name)) return b.Type;
  return -1;
}

void PrintPage::RedrawPrintPreview() {
  layoutStale_ = true;
  pageIndexProizv_ = 0;
  if (Down("dxBPrintImageMontage")) return DrawSheet(kPrintMontage, pageIndex_);
  if (const int production = PressedProductionSheet(); production >= 0) return DrawSheet(production, 0);
  if (Down("dxBPrinterArt")) return DrawSheet(kPrintArt, 0);
  DrawSheet(kPrintClient, pageIndex_);
}

// ---------------------------------------------------------------- sheet buttons

// The steps every sheet button takes: its options page, the buttons released and
// its own pressed, page 0 of its sheet drawn into its preview, that preview shown
// and laid out, the print mode stored.
void PrintPage::ShowSheet(int printType, int optionsPage) {
  form_.cxPCOperationPrint->setCurrentIndex(optionsPage);
  if (optionsPage == 0) form_.CBOnePage->hide();
  // One command: the buttons and the document's sheet switches that follow them.
  ctx_.Editor.Run([&](EditScope&) {
    ResetPrintButtons();
    Press(kSheetButtons[printType]);
  });
  layoutStale_ = true;
  const bool production = IsProductionSheet(printType);
  (production ? pageIndexProizv_ : pageIndex_) = 0;
  DrawSheet(printType, 0);
  form_.PCPrinterMode->setCurrentIndex(production ? 1 : 0);
  (production ? form_.Proizv : form_.Client).Resize();
  printPreviewType_ = printType;
}

void PrintPage::dxBPrinterClientClick() { ShowSheet(kPrintClient, 0); }

void PrintPage::dxBBPrintZakazProizvClick() {
  if (!ctx_.Editor.Document().CurrentMaterial) {
    ctx_.Host.Prompt().Warning(ctx_.Tables.Messages.GetText(kMessageNoFilm),
                               ctx_.Tables.Captions.GetText(kCaptionWarning));
    dxBPrinterClientClick();
    return;
  }
  ShowSheet(kPrintDrawing, 0);
}

void PrintPage::dxBPrintImageMontageClick() { ShowSheet(kPrintMontage, 1); }

void PrintPage::dxBPrinterArtClick() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  if (doc.Images && !doc.Images->IsEmpty()) return ShowSheet(kPrintArt, 0);
  // No image: the art button goes up and the sheet shown stays, with its button
  // down again (the group of sheet buttons let it go for the art button). When the
  // art sheet itself is shown, its images are gone: the client sheet takes its place.
  if (printPreviewType_ == kPrintArt) return dxBPrinterClientClick();
  ctx_.Editor.Run([this](EditScope&) {
    ctx_.Ribbon.RequireAction(N(kSheetButtons[kPrintArt])).setChecked(false);
    Press(kSheetButtons[printPreviewType_]);
  });
}

// ---------------------------------------------------------------- pages

void PrintPage::TurnPage(int step) {
  const int production = PressedProductionSheet(true);
  const bool client = Down("dxBPrinterClient") || Down("dxBPrintImageMontage");
  if (!client && production < 0) {
    form_.LNumPage->setText(LangText(ctx_.Tables, "IDS_387") + QStringLiteral(": "));
    return;
  }
  if (client) {
    pageIndex_ += step;
    form_.cxBNext->setEnabled(step < 0);
    form_.cxBPrev->setEnabled(step > 0);
    DrawSheet(Down("dxBPrinterClient") ? kPrintClient : kPrintMontage, pageIndex_);
    // The label follows the counters as the redrawn sheet left them.
    form_.LNumPage->setText(PageCountLabel(ctx_.Tables, pageIndex_, pageCount_));
    return;
  }
  pageIndexProizv_ += step;
  DrawSheet(production, pageIndexProizv_);
  form_.cxBNext->setEnabled(pageIndexProizv_ + 1 < pageCountProizv_);
  form_.cxBPrev->setEnabled(pageIndexProizv_ != 0);
  form_.LNumPage->setText(PageCountLabel(ctx_.Tables, pageIndexProizv_, pageCountProizv_));
}

void PrintPage::cxBNextClick() { TurnPage(1); }

void PrintPage::cxBPrevClick() { TurnPage(-1); }

bool PrintPage::ScrollPrintPreview(bool up) {
  const bool production = form_.PCPrinterMode->currentIndex() != 0;
  QScrollArea* box = production ? form_.Proizv.Box : form_.Client.Box;
  QScrollBar* bar = box->verticalScrollBar();
  const PrintWheelStep step =
      PrintPreviewWheel(up, bar->value(), bar->maximum(), box->height(), production ? pageCountProizv_ : pageCount_,
                        form_.cxBPrev->isEnabled(), form_.cxBNext->isEnabled());
  if (step.ShowPrevious) form_.cxBPrev->click();
  if (step.ShowNext) form_.cxBNext->click();
  bar->setValue(step.Position);
  return true;
}

// ---------------------------------------------------------------- options

void PrintPage::cxCBBaseDiagonClick() {
  const bool free = !form_.cxCBBaseDiagon->isChecked();
  form_.cxBClearDiagon->setEnabled(free);
  form_.cxCLBPointDiag->setEnabled(free);
}

void PrintPage::cxCBBaseDiagonPropertiesChange() {
  if (!lockRadioEvents_) RedrawPrintPreview();
}

void PrintPage::cxRGTypeLenLinePropertiesChange() {
  if (!lockRadioEvents_) RedrawPrintPreview();
}

void PrintPage::cxBClearDiagonClick() {
  lockRadioEvents_ = true;
  for (int i = 0; i < form_.cxCLBPointDiag->count(); ++i) {
    QListWidgetItem* item = form_.cxCLBPointDiag->item(i);
    if (item->checkState() == Qt::Checked) item->setCheckState(Qt::Unchecked);
  }
  lockRadioEvents_ = false;
  DrawSheet(kPrintUnified, pageIndexProizv_);
}

// ---------------------------------------------------------------- clipboard

void PrintPage::dxBCopyInClipboardClick() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  if (!doc.ResultContour) return;
  const SheetContext sheet = Context();
  const QImage picture = DrawingClipboardImage(CeilingInputOf(doc, ctx_.Settings.Program, sheet.Switches, art_));
  if (!picture.isNull()) QGuiApplication::clipboard()->setImage(picture);
}

// ---------------------------------------------------------------- the drawing as pictures

void PrintPage::dxBarLargeButton4Click() {
  FileRequest request;
  request.mode = FileRequest::Mode::Save;
  request.fileName = pictureFileName_;
  request.filter = QStringLiteral("JPEG (*.jpg)");
  request.defaultSuffix = QStringLiteral("jpg");
  request.confirmOverwrite = false;
  const std::optional<QString> path = ctx_.Host.Prompt().AskFile(request);
  if (!path) return;
  pictureFileName_ = *path;
  if (!ctx_.Editor.Document().ResultContour) return;
  const SheetRenderer* sheet = renderers_.Find(kPrintDrawing);
  if (!sheet) return;
  UpdateProductionLayout();
  // Every page the picture needs, each in its own file.
  const SheetPicturesOutcome out = SaveSheetPictures(*sheet, Context(), *path);
  if (!out.FailedName.isEmpty()) ctx_.Host.ReportSaveFailure(out.FailedName, out.Failure);
}

}  // namespace quodrel
