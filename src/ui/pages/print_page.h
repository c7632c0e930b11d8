#pragma once
// The print page (ribbon tab "Печать"): the sheet buttons and their print modes,
// the page counters of the client and production previews, the dispatcher that
// redraws the preview of the pressed sheet and the page buttons. The sheet choice,
// the sheets' options, the outputs (printer, files, clipboard) and what the sheets
// print of the window's controls are parts of the page, each in its own files. The
// sheets themselves are renderers registered by print type.

#include <memory>

#include "print/sheet_renderer.h"
#include "ui/pages/page_controller.h"
#include "ui/pages/print_page_form.h"
#include "ui/pages/print_page_options.h"
#include "ui/pages/print_page_outputs.h"
#include "ui/pages/print_page_sheet_inputs.h"
#include "ui/pages/print_page_sheets.h"

namespace quodrel {

struct PrintTemplates;

class PrintPage : public PageController {
  Q_OBJECT
 public:
  PrintPage(PageContext& context, int index, QWidget* page, const PrintTemplates& templates);
  ~PrintPage() override;

  // The sheet the preview shows (0 the client sheet), and the pages of the client
  // and production sheets.
  int PrintPreviewType() const { return printPreviewType_; }
  int PageIndex() const { return pageIndex_; }
  int PageCount() const { return pageCount_; }
  int PageIndexProizv() const { return pageIndexProizv_; }
  int PageCountProizv() const { return pageCountProizv_; }
  // The user's last choice of the one-page box (not stored; checked at start).
  bool OnePageChecked() const { return options_.OnePageChecked(); }
  const PrintPageForm& Form() const { return form_; }
  PrintOptions& Options() { return options_; }
  PrintOutputs& Outputs() { return outputs_; }

  // The sheets, by print type; each sheet registers its renderer here.
  SheetRenderers& Renderers() { return renderers_; }
  // The art layer of the ceiling drawing.
  void SetArtLayer(ArtLayerHook art) { art_ = std::move(art); }
  // What the sheets read besides their canvas.
  SheetContext Context() const;
  // The unified cutting sheet's choices as they stand (PrintOptions::RefreshUnifiedOptions).
  UnifiedSheetOptions RefreshUnifiedOptions() { return options_.RefreshUnifiedOptions(); }

  // Runs the handler of a print mode's button (entering the page, the reset).
  void RenderPrintPreview(int printType);
  // Redraws the preview of the pressed sheet (the option buttons, the settings
  // dialog, the optimiser switch, the production sheets' controls).
  void RedrawPrintPreview();
  // Hides the production options, disables both page buttons and releases the
  // eight sheet buttons.
  void ResetPrintButtons();
  // The preview scrolls by steps and turns its pages at either end; false when
  // there is no preview.
  bool ScrollPrintPreview(bool up);
  // Draws a page of a sheet into its preview and takes the page state the sheet
  // reports; nothing without a result contour.
  void DrawSheet(int printType, int page);

  // --- the sheet buttons
  void ShowClientSheet();
  // The drawing sheet needs a film; without one the user is told and the client sheet shows.
  void ShowDrawingSheet();
  void ShowInstallerSheet();
  // Without an image the art button goes up again.
  void ShowArtSheet();
  // --- the page buttons
  void NextPage();
  void PreviousPage();

  std::vector<RibbonCommand> Commands() override;
  // Entering the page renders the preview of the sheet shown last.
  PageEntryPlan EntryPlan(const CeilingDocument& doc) const override;
  void Refresh(DocumentChanges changes) override;
  // The options' texts, and the sheet shown drawn again in the language in force.
  void ShowLanguageTexts() override;

 private:
  // The options and the outputs work on the page's previews and counters.
  friend class PrintOptions;
  friend class PrintOutputs;

  // The production options hidden and both page buttons disabled.
  void HideOptionsAndPageButtons();
  void ShowSheet(int printType, int optionsPage);
  // A sheet found no cutting layout: the user is told and the area-calculation tab
  // opens.
  void ReportFailedLayout();
  void TurnPage(int step);
  // The client and production sheets read the layout the print page makes: once
  // after every change of sheet, option or document, and only with a film. The
  // layout for the sheet, or the production layout, made when stale; what it has to
  // tell is returned, for the preview to tell once it shows the sheet it is about.
  std::vector<PromptMessage> LayoutForSheet(int printType);
  std::vector<PromptMessage> RemakeStaleLayout();
  // The same, told at once.
  void BringLayoutUpToDate(int printType) { ShowMessages(LayoutForSheet(printType)); }
  void UpdateProductionLayout() { ShowMessages(RemakeStaleLayout()); }
  // Registers the client's, the installers' and the art sheets.
  void RegisterClientKindSheets();

  PrintPageForm form_;
  SheetRenderers renderers_;
  ArtLayerHook art_;
  PrintSheetButtons sheets_;
  PrintSheetInputs inputs_;
  PrintOptions options_;
  PrintOutputs outputs_;
  int printPreviewType_ = 0;
  int pageIndex_ = 0;
  int pageIndexProizv_ = 0;
  int pageCount_ = 0;
  int pageCountProizv_ = 0;
  bool layoutStale_ = true;
  bool makingLayout_ = false;
};

}  // namespace quodrel
