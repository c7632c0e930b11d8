#pragma once
// The print page (ribbon tab "Печать"): the sheet buttons and their print modes,
// the page counters of the client and production previews, the dispatcher that
// redraws the preview of the pressed sheet, the option buttons, the page buttons,
// the diagonal options and the copy of the drawing to the clipboard. The sheets
// themselves are renderers registered by print type.

#include <QImage>
#include <memory>

#include "print/art_sheet.h"
#include "print/client_sheet.h"
#include "print/installer_sheet.h"
#include "print/sheet_renderer.h"
#include "production/production_input.h"
#include "ui/pages/page_controller.h"
#include "ui/pages/print_page_form.h"
#include "ui/pages/print_page_output.h"

class QListWidget;

namespace quodrel {

class EditScope;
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
  bool OnePagePrint() const;
  // The user's last choice of the one-page box (not stored; checked at start).
  bool OnePageChecked() const { return onePageChecked_; }
  const PrintPageForm& Form() const { return form_; }

  // The sheets, by print type; each sheet registers its renderer here.
  SheetRenderers& Renderers() { return renderers_; }
  // The art layer of the ceiling drawing.
  void SetArtLayer(ArtLayerHook art) { art_ = std::move(art); }
  // What the sheets read besides their canvas.
  SheetContext Context() const;
  // What the client sheet prints of the window's controls.
  ClientSheetControls ClientControls() const;
  // What the installers' and the art sheets print of them.
  InstallerSheetControls InstallerControls() const;
  ArtSheetControls ArtControls() const;
  // The printer the printer command uses (the system's, through the print dialog,
  // unless replaced).
  void SetPrinterAccess(std::unique_ptr<PrinterAccess> access) { printer_ = std::move(access); }
  // Set only while the file command draws its pages: the pages are drawn for a
  // picture file at that resolution factor.
  bool PrintToFile() const { return printToFile_; }
  double FileResolution() const { return fileResolution_; }

  // Runs the handler of a print mode's button (entering the page, the reset).
  void RenderPrintPreview(int printType);
  // Redraws the preview of the pressed sheet (the option buttons, the settings
  // dialog, the optimiser switch, the production sheets' controls).
  void RedrawPrintPreview();
  // Hides the production options, disables both page buttons and releases the
  // eight sheet buttons.
  void ResetPrintButtons();
  void SBNewImageResize() { form_.Client.Resize(); }
  void SBProizNewResize() { form_.Proizv.Resize(); }
  // The preview scrolls by steps and turns its pages at either end; false when
  // there is no preview.
  bool ScrollPrintPreview(bool up);

  // --- handlers
  void dxBPrinterClientClick();
  void dxBBPrintZakazProizvClick();
  void dxBPrintImageMontageClick();
  void dxBPrinterArtClick();
  // The production sheets without a bar: a click only presses the button (the
  // others go up), which the document's sheet switches follow; the dispatcher and
  // the page buttons draw their sheets.
  void dxBPrinterIspolnClick() { FollowSheetButtons(); }
  void dxBPrinterIspolnPolotnaClick() { FollowSheetButtons(); }
  void dxBPrinterIspolnKordClick() { FollowSheetButtons(); }
  void dxBPrinterIspolnTableKoordClick() { FollowSheetButtons(); }
  void dxBWritePointClick() { RedrawPrintPreview(); }
  void dxBViewDiagonClick() { RedrawPrintPreview(); }
  void dxBDrawLengthLinePrintClick() { RedrawPrintPreview(); }
  void cxCBBaseDiagonClick();
  void cxCBNullPointMontagePropertiesChange();
  void cxCBPrintXYPointLampPropertiesChange();
  // --- the unified cutting sheet's options
  void CBQuodrelDiagonaliClick();
  void CBQuodrelDiagonaliPropertiesChange();
  void CBQuodrelKoordPropertiesChange();
  void cxCLBPointDiagCheckStatesToEditValue();
  // The sheet's choices as they stand; the list of corners first takes the result
  // contour's corner names, keeping the ticks by name.
  UnifiedSheetOptions RefreshUnifiedOptions();
  void cxCBBaseDiagonPropertiesChange();
  void cxRGTypeLenLinePropertiesChange();
  void cxBClearDiagonClick();
  void cxBNextClick();
  void cxBPrevClick();
  void dxBCopyInClipboardClick();
  // Prints every page of the shown sheet ("На принтер", and the print button itself).
  void BBInPrinterClick();
  // Saves every page of the shown sheet as a JPEG picture ("В файл").
  void BBFileClick();
  void dxBarLargeButton4Click();
  // The cutting sheet's one-page box and its three table layouts.
  void CBOnePageClick();
  void dxBBPrintXYVarClick(int variant);
  // The strip sheet's tick list of film sheets to turn, and its reset.
  void cxBClearPolotnaClick();
  void cxCLBRotatePolotnaCheckStatesToEditValue();
  QListWidget* RotatePolotnaList() const { return rotatePolotna_; }

  std::vector<RibbonCommand> Commands() override;
  // Entering the page renders the preview of the sheet shown last.
  PageEntryPlan EntryPlan(const CeilingDocument& doc) const override;
  void Refresh(DocumentChanges changes) override;

 private:
  void ConnectUnifiedOptions();
  bool Down(const char* name) const;
  void Press(const char* name);
  // The document's sheet switches as the sheet buttons stand: within the command
  // that changed the buttons, or as a command of its own.
  void FollowSheetButtons(EditScope& scope);
  void FollowSheetButtons();
  void ShowSheet(int printType, int optionsPage);
  // Draws a page of a sheet into its preview and takes the page state the sheet
  // reports; nothing without a result contour.
  void DrawSheet(int printType, int page);
  // A sheet found no cutting layout: the user is told and the area-calculation tab
  // opens.
  void ReportFailedLayout();
  // The production sheet whose button is down, in the dispatcher's order (the page
  // buttons' order when paging); -1 none.
  int PressedProductionSheet(bool paging = false) const;
  void TurnPage(int step);
  // The sheet whose button is down: the client kind's first, then the production
  // sheets' in the dispatcher's order; -1 none.
  int PressedSheet() const;
  // The client and production sheets read the layout the print page makes: once
  // after every change of sheet, option or document, and only with a film.
  void BringLayoutUpToDate(int printType);
  void UpdateProductionLayout();
  // Registers the installers' and the art sheets and wires the installers' options.
  void SetUpInstallerAndArtSheets();
  // The one-page box as the cutting sheet found it; the user's choice is kept.
  void ShowOnePageBox(bool enabled);
  std::vector<RibbonCommand> CuttingSheetCommands();
  void BuildStripOptions();
  // One item "Полотно i" per film sheet of the layout, the ticks kept by index; the
  // options panel shown with the list.
  void ShowStripTicks();
  void HideStripOptions();

  PrintPageForm form_;
  const PrintTemplates& templates_;
  std::unique_ptr<PrinterAccess> printer_;
  mutable QImage logo_;
  bool printToFile_ = false;
  double fileResolution_ = 1.0;
  SheetRenderers renderers_;
  ArtLayerHook art_;
  int printPreviewType_ = 0;
  int pageIndex_ = 0;
  int pageIndexProizv_ = 0;
  int pageCount_ = 0;
  int pageCountProizv_ = 0;
  bool lockRadioEvents_ = false;
  bool onePageChecked_ = true;
  QWidget* stripOptions_ = nullptr;
  QListWidget* rotatePolotna_ = nullptr;
  std::vector<QWidget*> hiddenForStrips_;
  bool lockOnePageEvents_ = false;
  bool layoutStale_ = true;
  bool makingLayout_ = false;
  QString pictureFileName_ = QStringLiteral("Image");  // the picture dialog's last name
};

}  // namespace quodrel
