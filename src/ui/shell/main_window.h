#pragma once
// The main window: a thin shell around the document's editor. It owns the editor,
// the settings, the language and the prompter, builds the ribbon, the six pages
// (one controller per ribbon tab; the three the first window does not show once it
// has been painted) and the status bar, runs the start-up in its
// fixed order, checks what each page needs when the tab changes, refreshes the
// status bar from the editor's change notice, and asks before a modified document
// is dropped (New, closing). Everything else is the pages'.
//
//   main_window.cpp   the tab change, the page host, accessors
//   startup.cpp       the form, the start-up steps, the first show and the resize
//   status_bar        the status bar and the document's name in the ribbon
//   document_commands.cpp  New, Save, Save As, help, About, the links, closing
//   project_commands.cpp   Open, the recent files, writing the project, the title
//   keyboard_router   the keys and the mouse wheel of the window
//   view_commands     the zoom, ruler and label commands of the drawing views

#include <QLocale>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "drawing/drawing_options.h"
#include "files/open_project.h"
#include "drawing/view_interaction.h"
#include "print/print_template.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"
#include "ui/pages/page_controller.h"

class QStackedWidget;

namespace quodrel {

class CeilingDocument;
class DialogPrompter;
class DocumentEditor;
class KeyboardRouter;
class RibbonWidget;
class ShellStatusBar;
class TDMLanguage;
class TfmAbout;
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

class TfmMain : public QMainWindow, private PageHost {
  Q_OBJECT
 public:
  // Writes the document to a file; true when it was written. It also records the
  // file name, the document name and the cleared modified mark.
  using ProjectWriter = std::function<bool(const QString& path)>;

  explicit TfmMain(const TfmMainOptions& options = {}, QWidget* parent = nullptr);
  ~TfmMain() override;

  // --- what the window owns
  DocumentEditor& Editor() { return *editor_; }
  const CeilingDocument& Document() const;
  SettingsSet& Settings() { return settings_; }
  const LanguageTables& Tables() const { return tables_; }
  TDMLanguage& Language() { return *language_; }
  Prompter& GetPrompter() { return *prompter_; }
  void SetPrompter(Prompter* prompter);
  TfmProgressBar* ProgressWindow() const { return fmProgressBar_; }
  TfmAbout* AboutForm();  // made at the first call
  RibbonWidget* Ribbon() const { return ribbon_; }
  QStackedWidget* Pages() const { return cxPageControl1_; }
  // The page controller of each ribbon tab, by index or by its class. A page the
  // start left for later is made when it is first asked for.
  PageController& Page(int index) const;
  template <class P>
  P& PageOf() const {
    for (int pass = 0; pass < 2; ++pass) {
      for (PageController* page : pages_)
        if (auto* typed = qobject_cast<P*>(page)) return *typed;
      MakePages();
    }
    throw std::logic_error("the window has no such page");
  }
  // Makes the pages that neither the first window shows nor its start reads (the
  // measuring, shapes and cutting pages): the window does it once it has been
  // painted the first time, or a page is made when first asked for. Each shows the
  // document as it is then.
  void MakePages() const;
  KeyboardRouter& Keyboard() const { return *keyboard_; }
  DrawingOptions& ViewOptions() { return opts_; }
  // The save commands are offered only while a writer is set.
  void SetProjectWriter(ProjectWriter writer);
  // The texts of a window (its scope) in the active language, each "\n" pair a
  // line break; an empty text for a missing key.
  std::function<QString(const QString& key)> WindowTexts(const QString& scope) const override;
  // The message of a file that could not be saved: its name and what was wrong.
  void ReportSaveFailure(const QString& path, SaveFailure failure) override;

  ShellStatusBar& StatusBar() const { return *statusBar_; }
  bool OpenedFromCommandLine() const { return openedFromCommandLine_; }
  bool FirstStart() const { return firstStart_; }

  // --- commands of the window
  void ResetDocument();
  // The ribbon's check before the tab changes to newTab; clearing allow keeps the
  // tab the handler ends on.
  void dxRibbon1TabChanging(int newTab, bool& allow);
  void dxBarLargeButton1Click();   // New
  void dxBarLargeButton2Click();   // Open: the open dialog, then OpenProjectFile
  // Opens any file the program reads. Unless at start-up, a modified document is
  // offered for saving first; Cancel changes nothing. A file that cannot be read
  // or is damaged is reported and the current design stays as it was. True when a
  // design was opened.
  bool OpenProjectFile(const QString& path, bool askFirst = true);
  // The importers of other programs' files (none set: such files are not read).
  void SetImporters(ForeignImporters importers) { importers_ = std::move(importers); }
  // True when the name can be proposed in the save dialog (a plain file name).
  static bool CanCreateFile(const QString& name);
  // The window's title ("Quodrel Studio", with the opened file's name) and the
  // dialogs' filters; after every show and resize.
  void ApplyWindowSetup();
  QString ApplicationTitle() const { return applicationTitle_; }
  // Puts an existing file on top of the recent files (once, exact text).
  void AddRecentFile(const QString& path);
  // A recent file was clicked: opened when it exists, else its entry goes.
  void dxBarApplicationMenu1ExtraPaneItemClick(int index);
  // The window's own project writer: writes the document to path and names it in
  // the title; a failure is reported and changes nothing.
  bool WriteProject(const QString& path);
  // The progress display of the art images with the main window's text of commentKey.
  ArtProgress ImageProgress(const char* commentKey);
  bool dxBarLargeButton3Click();   // Save; true when the document was written
  bool dxBarLargeButton18Click();  // Save As; true when the document was written
  // The save question of closing; true when the window may close.
  bool FormCloseQuery();
  // "Экспорт в SVG файл...": the choice of the drawing, then ExportSvgDrawing.
  void BLBExportInSVGClick();
  // Asks for the SVG file and writes the drawing (0 base, 1 with the shapes, 2 and
  // 3 the cutting layout without and with seams). The cutting drawings need a
  // computed layout: without one the user is told and no file is written. True
  // when the file was written; a failure to write is reported.
  bool ExportSvgDrawing(int drawing);
  // "Экспорт данных": asks for the text file and writes the summary line.
  bool dxBLBExportClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class ShellStartUp;

  // PageHost
  Prompter& Prompt() override { return *prompter_; }
  ProgressSink& Progress() override;
  int ShownPage() const override;
  void SaveUserChoices() override;

  void StoreUserChoices();
  // Before the widgets go (with the base class): no handler of the window may run.
  void StopHandlers();
  // The settings the readers of files depend on, as they are now.
  ProjectFileSettings ReadingSettings();
  // Writes an exported file in one step; a failure is reported.
  bool WriteExportFile(const QString& path, const QByteArray& bytes);
  // A text of the main window's table in the active language.
  QString MainText(const char* key) const;
  // The title names the file the design was opened from or saved to.
  void ShowFileInTitle(const QString& path);

  SettingsSet settings_;
  PrintTemplates templates_;
  LanguageTables tables_;
  std::unique_ptr<TDMLanguage> language_;
  std::unique_ptr<DocumentEditor> editor_;
  std::unique_ptr<DialogPrompter> dialogPrompter_;
  Prompter* prompter_ = nullptr;
  ProjectWriter writeProject_;
  ForeignImporters importers_;
  QString applicationTitle_;
  DrawingOptions opts_;
  ViewInteraction inter_;
  std::unique_ptr<PageContext> context_;

  RibbonWidget* ribbon_ = nullptr;
  QStackedWidget* cxPageControl1_ = nullptr;
  ShellStatusBar* statusBar_ = nullptr;
  mutable std::array<PageController*, kPageCount> pages_{};
  TfmAbout* AboutForm_ = nullptr;
  TfmProgressBar* fmProgressBar_ = nullptr;
  KeyboardRouter* keyboard_ = nullptr;
  bool openedFromCommandLine_ = false;
  bool firstStart_ = false;
  bool shown_ = false;
};

}  // namespace quodrel
