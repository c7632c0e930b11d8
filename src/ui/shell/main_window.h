#pragma once
// The main window: it owns the document and the settings, builds the ribbon, the
// six pages and the status bar, runs the start-up in its fixed order, checks what
// each page needs when the tab changes, and asks before a modified document is
// dropped. Handlers keep the names of the commands they serve and hand the work
// to core functions that take the document.
//
// The members are defined in several files by responsibility:
//   main_window.cpp           the form (ribbon, pages, status bar) and accessors
//   startup_main_window.cpp   the start-up steps, the first show and resize
//   pages_main_window.cpp     the tab change and the page entries
//   reset_main_window.cpp     the document reset, the modified mark, the status bar
//   close_main_window.cpp     the save question, New, Save, closing
//   catalogue_main_window.cpp the textures catalogue, the order page, the texture holders
//   views_main_window.cpp     the base view, zoom, label toggles, grid and rulers
//   build_main_window.cpp     the corner count, the building driver, the result contour
//   lines_main_window.cpp     the line entry, the lines grid and tree, undo and redo
//   commands_main_window.cpp  help, About and the commands filled in by later work
//   panels_main_window.cpp    quick building (ellipse, manual editor), small commands
//                             and the panel of offset variants
//   angles_main_window.cpp    the corner angles of the lines panel
//   step_build_main_window.cpp the step-by-step building, mirror and turn
//   keyboard_main_window.cpp  the key filters of the fields, the window's shortcuts
//                             and the mouse wheel
//   ribbon_edits_main_window.cpp the commit-on-leave edits of the ribbon, the strip
//                             widths of several textures, the web-site commands
//   cutting_main_window.cpp   the cutting view, the cutting layout run and the
//                             handlers of the cutting parameters

#include <QLocale>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "settings/factura_state.h"
#include "settings/language_tables.h"
#include "model/ceiling_document.h"
#include "drawing/drawing_options.h"
#include "platform/key_filters.h"
#include "measure/measure_context.h"
#include "shapes/offset_variant_rule.h"
#include "measure/quick_build.h"
#include "settings/startup_steps.h"
#include "drawing/view_interaction.h"
#include "ui/shell/window_shortcuts.h"

class QKeyEvent;
class QLabel;
class QWheelEvent;
class QStackedWidget;
class QToolBar;
class QTreeWidgetItem;

namespace quodrel {

class BaseDrawingView;
class CFloatPointArrayArray;
class CuttingView;
class DialogPrompter;
class MeasureLinesPanel;
class OffsetVariantPanel;
class OrderInfoPage;
class Prompter;
class ProgressSink;
class RibbonWidget;
class TDMFactura;
class TDMLanguage;
class TfmAbout;
class TfmOptionProiz;
class TfmProgressBar;

// The hourglass over the application while it lives, when asked for.
class WaitCursor {
 public:
  explicit WaitCursor(bool on);
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool on_;
};

struct TfmMainOptions {
  // The command line without the program's name; the first entry names a project
  // to open.
  QStringList Arguments;
  // Every question and message goes here; the window's own dialogs when null.
  Prompter* PromptWith = nullptr;
  // The system language (decides only when no usable language is stored).
  std::optional<QLocale> SystemLocale;
  // The folder of the translated texts; the program folder's by default.
  QString TextsFolder;
};

class TfmMain : public QMainWindow {
  Q_OBJECT
 public:
  // Writes the document to a file; true when it was written. It also records the
  // file name, the document name and the cleared modified mark.
  using ProjectWriter = std::function<bool(const QString& path)>;

  explicit TfmMain(const TfmMainOptions& options = {}, QWidget* parent = nullptr);
  ~TfmMain() override;

  // --- what the window owns
  CeilingDocument& Document() { return doc_; }
  SettingsSet& Settings() { return settings_; }
  const LanguageTables& Tables() const { return tables_; }
  TDMLanguage& Language() { return *language_; }
  Prompter& GetPrompter() { return *prompter_; }
  void SetPrompter(Prompter* prompter);
  ProgressSink& Progress();
  TfmProgressBar* ProgressWindow() const { return fmProgressBar_; }
  TfmAbout* AboutForm() const { return AboutForm_; }
  RibbonWidget* Ribbon() const { return ribbon_; }
  QStackedWidget* Pages() const { return cxPageControl1_; }
  // The page that holds the order information (tab 0).
  QWidget* OrderPageHost() const;
  // Puts the order page into its tab.
  void SetOrderPage(QWidget* page);
  OrderInfoPage* OrderPage() const { return orderPage_; }
  // The textures catalogue (none before start-up opened it) and the texture and
  // colour lists with their selectors.
  TDMFactura* FacturaDatabase() const { return DMFactura_.get(); }
  FacturaState& Factura() { return facturaState_; }
  // The base-drawing view and the switches every drawing view reads.
  BaseDrawingView* Chart1() const { return chart1_; }
  DrawingOptions& ViewOptions() { return opts_; }
  ViewInteraction& Interaction() { return inter_; }
  // The lines panel beside the base view, and the page texts it and the status bar show.
  MeasureLinesPanel* LinesPanel() const { return linesPanel_; }
  const MeasureView& View() const { return view_; }
  // What the measurement work runs on (the auto-build switch as it stands).
  MeasureContext MeasureCtx();
  // The save commands are offered only while a writer is set.
  void SetProjectWriter(ProjectWriter writer);
  // The texts of a window (its scope) in the active language, each "\n" pair a
  // line break; an empty text for a missing key.
  std::function<QString(const QString& key)> WindowTexts(const QString& scope) const;

  QString StatusPanelText(int panel) const;
  QStringList RecentFiles() const;
  // The new-document name in the active language ("Новый.qdr").
  QString NewDocumentName() const;

  // --- state kept by the window
  bool OpenedFromCommandLine = false;
  bool FirstStart = false;
  bool LockRadioEvents = false;
  bool KoefEditsEnabled = true;
  bool DelPointMode = false;
  bool ImageEditLock = false;
  bool ArtExportMode = false;
  bool OnePagePrint = true;  // the print preview's one-page option

  // --- document
  void ResetDocument();
  void MarkModified();
  void UpdateStatusBar();

  // --- measurements and the base contour
  void dxBBBuildClick();  // the corner-count command "Применить"
  void BuildContour();    // the building driver
  void RebuildResultContour();
  void ShowBuildAccuracy();
  // The line entry (the accept button, Enter in the length edit).
  void cxBEditValueLineClick();
  void FillLinesGrid();
  void FillLinesTree();
  void UpdateLinesTree(bool selectNext);
  void cxBBackEditClick();      // undo of a measurement
  void cxBBackBackEditClick();  // redo
  // The page of the lines panel was changed (also after a corner was dragged).
  void PCLinesChange();

  // --- pages
  // The ribbon's check before the tab changes to newTab; clearing allow keeps the
  // tab the handler ends on.
  void dxRibbon1TabChanging(int newTab, bool& allow);

  // --- commands
  void dxBarLargeButton1Click();   // New
  bool dxBarLargeButton3Click();   // Save; true when the document was written
  bool dxBarLargeButton18Click();  // Save As; true when the document was written
  void dxBarLargeButton11Click();  // Help
  void dxBarLargeButton12Click();  // About
  void dxBExitClick();             // Exit
  // The save question of closing; true when the window may close.
  bool FormCloseQuery();

  // --- quick building, small commands, the offset-variant panel (panels_main_window.cpp)
  void dxBBuildByCircleClick();    // "Построить Эллипс"
  void dxBLBUserEditClick();       // "Ручное построение": the manual drawing editor
  void dxBarLargeButton14Click();  // "Письмо разработчику"
  void dxBarLargeButton6Click();   // additional information of the client sheet
  void CBLogoDialerClick();        // the dealer-logo check box of the order page
  void dxBECommentChange(const QString& text);  // the production comment holder
  // The offset-variant rule for the active shape tool (while the panel is shown).
  void CBoxTypeOtstupPropertiesChange();
  void ShowCutMoveButtons(bool visible);
  void BCutLockClick();
  void BCutMoveClick();
  void BCutRotateClick();
  // Index in DopForms of the manual cut-out holding the model point, or -1.
  int FindManualCutAtPoint(double x, double y);
  // The chooser of the ceilings a subtraction leaves (two or more); the index chosen.
  int ChooseCeilingVariant(const CFloatPointArrayArray& polygons);
  // What the quick-build commands call out to (the driver, the lines panel, ...).
  QuickBuildHooks& QuickHooks() { return quickHooks_; }
  OffsetVariantPanel* TypeOtstupPanel() const { return GBTypeOtstup_; }
  const CutModeButtons& CutButtons() const { return cutButtons_; }
  TfmOptionProiz* OptionProizForm() const { return fmOptionProiz_; }

  // --- corner angles, step-by-step building, mirror and turn
  void cxBApplyAngleClick();  // the angle of the selected corner (also Enter in EAngle)
  void cxB45GClick();
  void cxB90GClick();
  void cxB180GClick();
  void dxBBShagsClick();   // "Построить пошагово"
  void dxBBRotateClick();  // "Повернуть"

  // --- ribbon edits, keyboard and mouse wheel
  // The text being typed into a ribbon edit of the commit-on-leave family, until the
  // edit is left.
  QString PendingText;
  bool HasPendingText = false;
  // The pages of the client sheets and of the production sheets in the print preview.
  int PageCount = 0;
  int PageCountProizv = 0;
  // Told of every command a keyboard shortcut ran, after it ran.
  std::function<void(const KeyCommand&)> OnKeyCommand;
  // Brings the strip widths of the texture list back to what the rolls give (while
  // several textures are laid).
  void LimitMultiFacturaWidths();
  void dxBLBSiteClick();           // "Сайт производителя"
  void dxBarLargeButton13Click();  // "Сайт программы"
  // --- the cutting layout and its parameters (cutting_main_window.cpp)
  CuttingView* Chart3() const { return chart3_; }
  // Lays the strips out with the ribbon's parameters and shows the result; true
  // when a layout was made.
  bool CalcRaskroy();
  void dxBTypeRaskroyClick(int n);                 // placement type button n (1..6)
  void dxBCLineRaskrChange(const QString& text);   // the reference side's text changed
  // Puts a side into the reference-side combo, as code does; a different text runs
  // the combo's change handler.
  void SetLineRaskroyText(const QString& text);
  void dxBEOtstupP1Change(const QString& text);
  void dxBEOtstupP2Change(const QString& text);
  void dxBEOtstupUpChange(const QString& text);
  void dxBEOtstupDownChange(const QString& text);
  // Puts text into the Y coefficient holder; a different text runs its change
  // handling, which recomputes the layout unless the edits are locked.
  void dxBEKoefRasYChange(const QString& text);
  void UpdateOffsetIndicators();
  bool LockOtstupLineEvents = false;  // set while a seam-shift edit's handler runs

 protected:
  // Every key and wheel step of the window passes here before the field or view
  // that gets it; nothing is taken away from them except what a field's key rule drops.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The form: ribbon, pages and status bar, as designed.
  void BuildForm();
  void BuildStatusBar();
  void ConnectCommands();

  // Start-up steps, in their order.
  void CreateAboutForm();
  void HideEditionCommands();
  void SetProgramFolders();
  void LoadTemplates();
  void CreatePriceList();
  void CreateLanguageModule(const TfmMainOptions& options);
  void ReadInstallFolders();
  void LoadUserSettings();
  void ActivateStartLanguage(const std::optional<QLocale>& systemLocale);
  void LoadLanguageTexts();
  void LoadSettings();
  void OpenTexturesCatalogue();
  void ApplyFixedPresentation();
  void CreateProgressWindow();
  void LoadRecentFiles();
  void OpenCommandLineProject(const QStringList& arguments);
  void SetStartFlags();

  // The catalogue and the texture and colour holders of the ribbon.
  FacturaContext FacturaCtx();
  void CreateOrderPage();
  void ShowFacturaSelectors();
  void dxMaterialPicked(const QString& text);
  void dxBEColorFacturaPicked(const QString& text);
  void OrderPageEdited();

  // The drawing views and their commands.
  void BuildBaseDrawingPage();
  void ConnectViewCommands();
  void RepaintActiveView();
  void dxBBZoomInClick();
  void dxBBZoomOutClick();
  void dxBBZoomAllClick();
  void dxBRulerClick();
  void BBRulerVisibleClick();
  void BBRulerClearClick();

  // First show, resize, closing.
  void FormShow();
  void FormResize();
  void FormClose();
  void ApplyWindowSetup();
  void ApplyComponentTexts();
  void ShowDocumentValues();
  void StoreUserChoices();

  // The page entries.
  void ShowPage(int index);
  void SendBackToTab(int tab);
  void ShowPageWarning(int messageId, int captionId);
  void RefreshArtControls();
  void FitChart1();
  void FitChart2();
  void FitChart3();
  void RefillCornerCombos();
  void RenderPrintPreview(int printType);
  void OpenProjectFile(const QString& path);

  // The measurement page: the lines panel and what mirrors the page's texts.
  void BuildLinesPanel();
  void ConnectLinesPanel();
  void ShowLinesPageOfView();
  void ShowMeasureView();
  void EmptyLinesViews();
  void ShowAccuracyLabel();
  void ShowCornerCount();
  void AfterUndoStep();
  void MoveOnAfterEntry(bool newLine);
  int GridRow() const;
  void SelectGridRow(int row);
  void SetLineName(const QString& name);
  void RefreshLinesTreeTexts();
  void SGLinesClick();
  void TVSLineChange(QTreeWidgetItem* node);
  void TVSLineClick();
  void TVSLineExpanding(QTreeWidgetItem* node);
  void TVSLineCollapsed(QTreeWidgetItem* node);
  void cxBFullExpandClick();
  void cxBFullCollapseClick();
  void ENameLineChange();
  void CBAutoBuildClick();
  // The mirror toggle applied to the views (marks the document modified).
  void dxBBInvertClick();
  void FillAngleGrid();
  // Filled in by the work on the shape tools; until then it does nothing.
  void ResetFigureTools();

  // Corner angles, step-by-step building, mirror and turn.
  void ConnectAnglesAndSteps();
  void ShowMirrorState();  // the views follow the mirror toggle
  void ApplyFixedAngle(const QString& degrees);

  // Keyboard, mouse wheel and ribbon edits.
  void ConnectKeyboard();
  void ConnectRibbonEdits();
  void FormKeyDown(const QKeyEvent& key);
  void FormKeyUp(const QKeyEvent& key);
  // True when the wheel step was used up (the print preview scrolled).
  bool FormMouseWheel(const QWheelEvent& wheel);
  ShortcutState ShortcutStateNow() const;
  void RunKeyCommand(const KeyCommand& command);
  // The key rule of the field; true when the key is dropped (or went in changed).
  bool FieldKeyPress(QWidget* field, const QKeyEvent& key);
  // Enter in a field; true when Enter is dropped afterwards.
  bool FieldEnter(QWidget* field, EnterAction action, bool swallow);
  void MoveAlongEnterChain(const QString& fieldName, bool& swallow);
  void StepReferenceSide();
  bool ScrollPrintPreview(bool up);
  void RibbonEditCurChange(const QString& text);
  void RibbonEditExit(QWidget* edit);
  // The art images, the lamps and the shapes being placed: filled in by the work on
  // them; until then they do nothing.
  void MoveSelectedImage(double dx, double dy);
  void DuplicateSelectedImage();
  void DeleteSelectedLamp();
  void ShiftDragFigure(double dx, double dy);
  void TurnDragFigure(double angle);
  // The cutting layout (cutting_main_window.cpp).
  void ConnectCuttingCommands();
  void ShowCuttingValues();
  void ConnectOffsetEdit(const char* name, void (TfmMain::*handler)(const QString&));
  void SetPointOffsetText(int which, const QString& text);
  void SetSeamShiftText(bool up, const QString& text);
  void ShowOffsetCaptions();

  // Panels and quick building (panels_main_window.cpp).
  void ConnectPanelCommands();
  void ShowQuickBuildValues();
  void ShowCutButtonsState();

  CeilingDocument doc_;
  SettingsSet settings_;
  std::unique_ptr<TDMFactura> DMFactura_;
  FacturaState facturaState_;
  DrawingOptions opts_;
  ViewInteraction inter_;
  MeasureView view_;
  LanguageTables tables_;
  std::unique_ptr<TDMLanguage> language_;
  std::unique_ptr<DialogPrompter> dialogPrompter_;
  Prompter* prompter_ = nullptr;
  ProjectWriter writeProject_;

  RibbonWidget* ribbon_ = nullptr;
  QStackedWidget* cxPageControl1_ = nullptr;
  std::array<QLabel*, 4> statusPanels_{};
  QToolBar* workChartBar_ = nullptr;
  TfmAbout* AboutForm_ = nullptr;
  TfmProgressBar* fmProgressBar_ = nullptr;
  OrderInfoPage* orderPage_ = nullptr;
  BaseDrawingView* chart1_ = nullptr;
  MeasureLinesPanel* linesPanel_ = nullptr;
  bool shown_ = false;

  QuickBuildHooks quickHooks_;
  OffsetVariantPanel* GBTypeOtstup_ = nullptr;
  CutModeButtons cutButtons_;
  TfmOptionProiz* fmOptionProiz_ = nullptr;
  CuttingView* chart3_ = nullptr;
};

}  // namespace quodrel
