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
//   shell_controls    the menus, the rulers, the work bar and their commands
//   status_bar        the status bar and the document's name in the ribbon
//   window_closing.cpp     closing and what it writes
//   project_files     New, Open, Save, Save As, the recent files, the title
//   export_commands   the SVG drawing and the summary line
//   help_commands     help, About, the links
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
class ProjectFiles;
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
  TfmProgressBar* ProgressWindow();  // made at the first call
  TfmAbout* AboutForm();             // made at the first call
  RibbonWidget* Ribbon() const { return ribbon_; }
  QStackedWidget* Pages() const { return pageStack_; }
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
  // measuring, shapes, cutting and print pages): the window does it once it has been
  // painted the first time, or a page is made when first asked for. Each shows the
  // document as it is then.
  void MakePages() const;
  KeyboardRouter& Keyboard() const { return *keyboard_; }
  DrawingOptions& ViewOptions() { return opts_; }
  // New, Open, Save, Save As, the recent files and the title.
  ProjectFiles& Files() const { return *files_; }
  // The texts of a window (its scope) in the active language, each "\n" pair a
  // line break; an empty text for a missing key.
  std::function<QString(const QString& key)> WindowTexts(const QString& scope) const override;
  // The message of a file that could not be saved: its name and what was wrong.
  void ReportSaveFailure(const QString& path, SaveFailure failure) override;
  // A text of the main window's table in the active language.
  QString MainText(const char* key) const;

  ShellStatusBar& StatusBar() const { return *statusBar_; }
  bool OpenedFromCommandLine() const { return openedFromCommandLine_; }
  bool FirstStart() const { return firstStart_; }

  // --- commands of the window
  void ResetDocument();
  // The ribbon's check before the tab changes to newTab; clearing allow keeps the
  // tab the handler ends on.
  void CheckTabChange(int newTab, bool& allow);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class ShellStartUp;
  friend class ProjectFiles;

  // PageHost
  Prompter& Prompt() override { return *prompter_; }
  ProgressSink& Progress() override;
  int ShownPage() const override;
  const UserSheetPanel* UserSheetSelection() const override;
  void SaveUserChoices() override;

  void StoreUserChoices();
  // Before the widgets go (with the base class): no handler of the window may run.
  void StopHandlers();

  SettingsSet settings_;
  PrintTemplates templates_;
  LanguageTables tables_;
  std::unique_ptr<TDMLanguage> language_;
  std::unique_ptr<DocumentEditor> editor_;
  std::unique_ptr<DialogPrompter> dialogPrompter_;
  Prompter* prompter_ = nullptr;
  std::unique_ptr<ProjectFiles> files_;
  DrawingOptions opts_;
  ViewInteraction inter_;
  std::unique_ptr<PageContext> context_;

  RibbonWidget* ribbon_ = nullptr;
  QStackedWidget* pageStack_ = nullptr;
  ShellStatusBar* statusBar_ = nullptr;
  mutable std::array<PageController*, kPageCount> pages_{};
  TfmAbout* about_ = nullptr;
  TfmProgressBar* progressWindow_ = nullptr;
  std::unique_ptr<ProgressSink> progress_;  // the progress window, made when first shown
  KeyboardRouter* keyboard_ = nullptr;
  bool openedFromCommandLine_ = false;
  bool firstStart_ = false;
  bool shown_ = false;
};

}  // namespace quodrel
