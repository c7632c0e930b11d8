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
//   commands_main_window.cpp  help, About and the commands filled in by later work
//   panels_main_window.cpp    quick building (ellipse, manual editor), small commands
//                             and the panel of offset variants
//   cutting_main_window.cpp   the cutting view, the cutting layout run and the
//                             handlers of the cutting parameters

#include <QLocale>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "settings/language_tables.h"
#include "workspace/ceiling_document.h"
#include "workspace/offset_variant_rule.h"
#include "workspace/quick_build.h"
#include "workspace/startup_steps.h"

class QLabel;
class QStackedWidget;
class QToolBar;

namespace quodrel {

class CFloatPointArrayArray;
class CuttingView;
class DialogPrompter;
class OffsetVariantPanel;
class Prompter;
class ProgressSink;
class RibbonWidget;
class TDMLanguage;
class TfmAbout;
class TfmOptionProiz;
class TfmProgressBar;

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
  void SetProjectWriter(ProjectWriter writer) { writeProject_ = std::move(writer); }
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
  bool LockMaterialEvents = false;
  bool KoefEditsEnabled = true;
  bool DelPointMode = false;
  bool ImageEditLock = false;
  bool ArtExportMode = false;
  bool OnePagePrint = true;  // the print preview's one-page option

  // --- document
  void ResetDocument();
  void MarkModified();
  void UpdateStatusBar();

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
  void dxBBBuildClick();
  void FitChart1();
  void FitChart2();
  void FitChart3();
  void RefillCornerCombos();
  void RenderPrintPreview(int printType);
  void RebuildResultContour();
  void OpenProjectFile(const QString& path);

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
  bool shown_ = false;

  QuickBuildHooks quickHooks_;
  OffsetVariantPanel* GBTypeOtstup_ = nullptr;
  CutModeButtons cutButtons_;
  TfmOptionProiz* fmOptionProiz_ = nullptr;
  CuttingView* chart3_ = nullptr;
};

}  // namespace quodrel
