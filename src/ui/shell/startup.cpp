// The main window's form and start-up: the constructor's steps in their fixed order
// (the language must be active before the text tables are built, the tables before
// the settings are read, the catalogue folder before the catalogue is opened, and
// the empty document before a project named on the command line is opened), the
// first show and the resize.

#include <QAction>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QWindow>

#include "files/import_registry.h"
#include "measure/measure_texts.h"
#include "model/cutting_choice_commands.h"
#include "model/document_commands.h"
#include "model/document_editor.h"
#include "platform/app_identity.h"
#include "platform/external_links.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "print/sheet_font.h"
#include "production/production_sheets.h"
#include "settings/factura_start.h"
#include "settings/language_dispatcher.h"
#include "settings/language_start.h"
#include "settings/recent_files.h"
#include "settings/set_aside.h"
#include "settings/settings_cipher_store.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/progress_window.h"
#include "ui/dialogs/set_count_point_dialog.h"
#include "ui/pages/art_page.h"
#include "ui/pages/cutting_page.h"
#include "ui/pages/cutting_page_controls.h"
#include "ui/pages/lines_panel_controller.h"
#include "ui/pages/main_panel_rules.h"
#include "ui/pages/measure_page.h"
#include "ui/pages/measure_page_controls.h"
#include "ui/pages/order_page.h"
#include "ui/pages/print_page.h"
#include "ui/pages/print_page_controls.h"
#include "ui/pages/shapes_page.h"
#include "ui/pages/shapes_page_tools.h"
#include "ui/shell/keyboard_router.h"
#include "ui/shell/main_ribbon.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_files.h"
#include "ui/shell/qt_texts.h"
#include "ui/shell/shell_controls.h"
#include "ui/shell/shell_startup.h"
#include "ui/shell/startup_warm_up.h"
#include "ui/shell/status_bar.h"
#include "ui/shell/user_choices_ribbon.h"
#include "ui/shell/view_commands.h"

namespace quodrel {

namespace {

static_assert(shell_controls::kPageNames.size() == kPageCount);

QString MainScope() { return QString::fromLatin1(kMainWindowScope); }

// What was read of a damaged settings file, and a catalogue put aside.
constexpr char kSettingsDamagedKey[] = "IDS_QuodrelSettingsDamaged";
constexpr char kCatalogueSetAsideKey[] = "IDS_QuodrelCatalogueSetAside";

// The component texts of the tables, which win over the window's own (the last of
// a name counts).
QHash<QString, QString> ComponentTexts(const LanguageTables& tables) {
  QHash<QString, QString> texts;
  for (const ComponentText& text : tables.ComponentTexts) texts.insert(text.objectName, text.text);
  return texts;
}

// Runs a step once the window's first picture has been painted: the expose that
// paints it goes through first, and the step follows it in the event queue.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWindow* window, std::function<void()> step) : QObject(window), step_(std::move(step)) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(
          this,
          [this] {
            step_();
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void()> step_;
};

// The raster engine shares the tall gradient fills of the first picture (the page's
// scroll bar, the group boxes) among the threads of the global pool, and starting
// those threads costs the first picture more than the sharing saves. Until the first
// picture has been painted the pool keeps to one thread; then (or when the window
// goes without ever being painted) it gets its count back.
class OneThreadUntilFirstPaint {
 public:
  OneThreadUntilFirstPaint() : pool_(QThreadPool::globalInstance()), threads_(pool_->maxThreadCount()) {
    pool_->setMaxThreadCount(1);
  }
  ~OneThreadUntilFirstPaint() { pool_->setMaxThreadCount(threads_); }
  OneThreadUntilFirstPaint(const OneThreadUntilFirstPaint&) = delete;
  OneThreadUntilFirstPaint& operator=(const OneThreadUntilFirstPaint&) = delete;

 private:
  QThreadPool* pool_;
  int threads_;
};

// The progress display of the window's operations: the progress window, made when
// an operation first starts one. made: the window's progress window, null until then.
class ProgressWindowOnDemand final : public ProgressSink {
 public:
  ProgressWindowOnDemand(TfmMain& window, TfmProgressBar* const& made) : window_(window), made_(made) {}
  void Start(double maximum, const QString& caption, const QString& comment) override {
    window_.ProgressWindow()->Start(maximum, caption, comment);
  }
  void SetComment(const QString& comment) override { window_.ProgressWindow()->SetComment(comment); }
  void SetPosition(double position) override { window_.ProgressWindow()->SetPosition(position); }
  double Position() const override { return made_ ? made_->Position() : 0; }
  void Finish() override {
    if (made_) made_->Finish();
  }

 private:
  TfmMain& window_;
  TfmProgressBar* const& made_;
};

}  // namespace

void ShellStartUp::Run(TfmMain& w, const TfmMainOptions& options) {
  StartUpWarmUp warmUp(options.TextsFolder.isEmpty() ? TDMLanguage::DefaultTextsFolder() : options.TextsFolder);
  w.dialogPrompter_ = std::make_unique<MainWindowPrompter>(&w);
  w.dialogPrompter_->SetWindowTexts([&w](const QString& scope) { return w.WindowTexts(scope); });
  w.SetPrompter(options.PromptWith);
  w.editor_ = std::make_unique<DocumentEditor>(
      EditorEnvironment{w.settings_.Program, w.settings_.User, w.tables_, &w.settings_.Identity});
  // Whatever the command, the shapes it leaves without effect are told of.
  QObject::connect(w.editor_.get(), &DocumentEditor::ShapesLeftWithoutEffect, &w,
                   [&w](const PromptMessage& message) { w.GetPrompter().Ask(message); });
  BuildForm(w);
  for (const char* name : kHiddenCommands) w.ribbon_->SetItemVisible(QString::fromLatin1(name), false);
  SetProgramFolders(w);
  LoadPrintTemplates(ConfigDir(), w.settings_.ExeDir, w.templates_);
  CreateLanguageModule(w, warmUp.TakeTexts());
  CreatePriceList(w);
  ReadInstallFolders(w);
  LoadUserSettings(w);
  w.language_->SetActiveLanguage(
      StartLanguage(w.settings_.User.CurrLanguage, options.SystemLocale.value_or(QLocale::system())));
  LoadLanguageTexts(w);
  LoadSettings(w);
  warmUp.WaitForCatalogue();
  OpenTexturesCatalogue(w);
  ApplyFixedPresentation(w);
  w.ResetDocument();
  CreateProgressWindow(w);
  w.ribbon_->SetRecentFiles(ReadRecentFiles(RecentFilesPath(w.settings_.TempDir)));
  OpenCommandLineProject(w, options.Arguments);
}

void ShellStartUp::BuildForm(TfmMain& w) {
  w.setObjectName(MainScope());
  w.files_ = std::make_unique<ProjectFiles>(w);
  w.resize(1200, 800);
  auto* central = new QWidget(&w);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  w.ribbon_ = new RibbonWidget(central);
  // The tabs built after the first picture speak the language in force.
  QObject::connect(w.ribbon_, &RibbonWidget::LateTabsBuilt, &w, [&w] {
    if (w.language_) ApplyTextsOfWindow(w);
  });
  BuildMainRibbon(*w.ribbon_);
  layout->addWidget(w.ribbon_);

  w.pageStack_ = new QStackedWidget(central);
  w.pageStack_->setObjectName(QString::fromLatin1(shell_controls::kPageStack));
  for (const char* name : shell_controls::kPageNames) {
    auto* page = new QWidget(w.pageStack_);
    page->setObjectName(QString::fromLatin1(name));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    w.pageStack_->addWidget(page);
  }
  layout->addWidget(w.pageStack_, 1);
  w.setCentralWidget(central);

  w.context_.reset(new PageContext{*w.editor_, w.settings_, w.tables_, *w.ribbon_, w, w.opts_, w.inter_, w});
  // The other pages are made later (TfmMain::MakePages).
  for (const int index : {kPageOrder, kPageArt}) w.pages_[index] = MakePage(w, index);
  w.statusBar_ = new ShellStatusBar(*w.editor_, w.tables_, w.settings_.User, *w.ribbon_, &w);
  w.setStatusBar(w.statusBar_);
  ConnectCommands(w);
  w.keyboard_ = new KeyboardRouter(w);
}

PageController* ShellStartUp::MakePage(TfmMain& w, int index) {
  PageContext& ctx = *w.context_;
  QWidget* host = w.pageStack_->widget(index);
  switch (index) {
    case kPageOrder: return new OrderPage(ctx, index, host, w.templates_);
    case kPageBaseDrawing: return new MeasurePage(ctx, index, host);
    case kPageShapes: return new ShapesPage(ctx, index, host);
    case kPageCutting: return new CuttingPage(ctx, index, host);
    case kPageArt: return new ArtPage(ctx, index, host);
    case kPagePrint: {
      auto* print = new PrintPage(ctx, index, host, w.templates_);
      RegisterPrintSheets(w, *print);
      return print;
    }
  }
  throw std::logic_error("the window has no such page");
}

// The production sheets the print page draws, besides its own.
void ShellStartUp::RegisterPrintSheets(TfmMain& w, PrintPage& print) {
  ProductionSources sheets;
  sheets.Templates = &w.templates_;
  sheets.WindowText = [&w](const QString& key) { return w.WindowTexts(MainScope())(key); };
  sheets.ErrorLabel = [&w] { return AccuracyText(w.editor_->Accuracy(), w.tables_); };
  sheets.UnifiedOptions = [&print] { return print.RefreshUnifiedOptions(); };
  sheets.OnePageChecked = [&print] { return print.OnePageChecked(); };
  sheets.PlacementCaption = [&w](int button) {
    const QAction* action = w.ribbon_->Action(QString::fromLatin1(cutting_controls::kPlacementTypes[size_t(button)]));
    return action ? action->text() : QString();
  };
  RegisterProductionSheets(print.Renderers(), std::move(sheets));
}

// A late page gets what the start gave the others: its commands, the texts of the
// active language and the document as it stands.
PageController& ShellStartUp::MakeLatePage(TfmMain& w, int index) {
  // Wine's Tahoma, which the sheets, the art view and the contour variants draw
  // with: nothing the first window shows draws with it, and reading the font files
  // into the font database would hold the first picture back.
  RegisterSheetFonts();
  w.ribbon_->BuildLateTabs();  // a page finds its tab's items
  PageController* page = MakePage(w, index);
  w.pages_[static_cast<size_t>(index)] = page;
  page->ConnectCommands();
  ApplyTexts(page->Page(), w.WindowTexts(MainScope()), ComponentTexts(w.tables_));
  page->ShowLanguageTexts();
  if (auto* measure = qobject_cast<MeasurePage*>(page)) {
    measure->Lines().ApplyTexts();
    QObject::connect(measure, &MeasurePage::NewMeasurementStarted, &w,
                     [&w] { w.PageOf<ShapesPage>().Tools().Reset(); });
  }
  page->Refresh(DocumentChange::Everything);
  return *page;
}

void ShellStartUp::MakePagesAfterFirstPaint(TfmMain& w) {
  QWindow* window = w.windowHandle();
  if (!window) return;
  auto oneThread = std::make_shared<OneThreadUntilFirstPaint>();
  new AfterFirstPaint(window, [&w, oneThread]() mutable {
    oneThread.reset();
    w.MakePages();
  });
}

void ShellStartUp::ConnectCommands(TfmMain& w) {
  RibbonWidget& ribbon = *w.ribbon_;
  // A handler that fails is shown as an error; the window and the document stay.
  ribbon.SetErrorReport(
      [&w](const QString& text) { w.GetPrompter().Error(text, w.tables_.Captions.GetText(kCaptionError)); });
  ribbon.SetTabChangingHandler([&w](int newTab, bool& allow) { w.CheckTabChange(newTab, allow); });
  for (PageController* page : w.pages_)
    if (page) page->ConnectCommands();
  ribbon.Connect(&w, (new ViewCommands(w))->Commands());
  ribbon.Connect(&w, ShellMenuCommands(w));
  ProjectFiles& files = *w.files_;
  files.SetProjectWriter([&files](const QString& path) { return files.WriteProject(path); });
  files.SetImporters(StandardImporters([&files] { return files.ReadingSettings(); }));
  // Queued: opening replaces the menu's entries, the clicked one among them.
  QObject::connect(
      &ribbon, &RibbonWidget::RecentFileTriggered, &w,
      [&w](int index) { w.ribbon_->RunGuarded([&w, index] { w.files_->OpenRecentFile(index); }); },
      Qt::QueuedConnection);
  QObject::connect(&w.PageOf<OrderPage>(), &OrderPage::ClientSheetChanged, &w,
                   [&w] { w.PageOf<PrintPage>().RenderPrintPreview(0); });
}

void ShellStartUp::SetProgramFolders(TfmMain& w) {
  w.settings_.ProgVersion = kProgVersion;
  w.settings_.ProgBuild = kProgBuild;
  w.settings_.ExeDir = ProgramDir();
  w.settings_.TempDir = PerUserDataDir();
}

void ShellStartUp::CreateLanguageModule(TfmMain& w, StartUpWarmUp::Texts texts) {
  w.language_ = std::make_unique<TDMLanguage>(std::move(texts.Tables), std::move(texts.Problems));
  QObject::connect(w.language_.get(), &TDMLanguage::LanguageChanged, &w, [&w] { ApplyTextsOfWindow(w); });
  // Qt's own buttons and dialogs speak the chosen language too.
  auto* qtTexts = new QtTexts(&w);
  QObject::connect(w.language_.get(), &TDMLanguage::LanguageChanged, qtTexts,
                   [qtTexts](int language) { qtTexts->Use(language); });
}

void ShellStartUp::CreatePriceList(TfmMain& w) {
  w.settings_.CommentClient.clear();
  w.settings_.CommentProizv.clear();
  w.settings_.CalcPriceProizv.AddDefaultPrices(w.language_->GetTextOrDefault(MainScope(), QStringLiteral("IDS_1")));
}

void ShellStartUp::ReadInstallFolders(TfmMain& w) {
  const InstallPaths paths = ReadInstallPaths(Registry());
  w.settings_.FacturaDir = ResolveFacturaDir(paths, w.settings_.TempDir);
  w.settings_.SettingsDir = ResolveSettingsDir(paths, ConfigDir());
}

void ShellStartUp::LoadUserSettings(TfmMain& w) {
  w.settings_.User = LoadCurrSettings(w.settings_.TempDir);
  const UserSettings& user = w.settings_.User;
  const QScreen* screen = w.screen();
  w.setGeometry(StoredPlacement(user, w.geometry(), screen ? screen->availableGeometry() : QRect()));
  if (user.WinMinimize == UserSettings::kMaximized)
    w.setWindowState(Qt::WindowMaximized);
  else if (user.WinMinimize == UserSettings::kMinimized)
    w.setWindowState(Qt::WindowMinimized);
  w.opts_ = DrawingOptions::FromUserSettings(user);
  ShowUserChoices(*w.ribbon_, user);
  // The strip optimiser is the user's switch: the layouts of every design follow it.
  SetLayoutSwitch(*w.editor_, &CeilingDocument::Optimize, user.OptimizeRaskroy);
  w.firstStart_ = user.FirstStart;
}

void ShellStartUp::LoadLanguageTexts(TfmMain& w) {
  const QString oldDefaultName = w.tables_.LangTexts[kSlotNewDocumentName];
  w.tables_ = ::quodrel::LoadLanguageTexts(LanguageScope(*w.language_, MainScope()));
  ApplyTextsOfWindow(w);
  w.editor_->RewordMessage();
  RenameUntitledDocument(*w.editor_, oldDefaultName, w.tables_.LangTexts[kSlotNewDocumentName]);
}

void ShellStartUp::LoadSettings(TfmMain& w) {
  const Registry registry;
  SettingsIniStore store(w.settings_.SettingsDir, w.settings_.ExeDir, SettingsPassPhrase(registry));
  const SettingsDamage damage = LoadProgramSettings(store, w.settings_);
  w.ribbon_->SetItemVisible(QString::fromLatin1(shell_controls::kMakersSite),
                            EffectsOf(w.settings_.Program).SiteButtonVisible);
  ApplyTextsOfWindow(w);
  if (damage.Damaged())
    w.GetPrompter().Warning(w.MainText(kSettingsDamagedKey)
                                .arg(damage.Path, QString::number(damage.LinesRead), QString::number(damage.Lines),
                                     QString::number(damage.ValuesTaken), SetAsideName(damage.Path)),
                            w.tables_.Captions.GetText(kCaptionWarning));
}

// The catalogue of the textures folder with its texture list. One that cannot be
// read is put aside for the shipped one, and the user is told where it went; one
// that cannot be opened ends the start with its error.
void ShellStartUp::OpenTexturesCatalogue(TfmMain& w) {
  CatalogueAtStart catalogue = OpenCatalogueAtStart(w.settings_.FacturaDir);
  w.PageOf<OrderPage>().OpenTexturesCatalogue(std::move(catalogue.Database));
  if (!catalogue.SetAsideAs.isEmpty())
    w.GetPrompter().Warning(w.MainText(kCatalogueSetAsideKey).arg(catalogue.Unreadable, catalogue.SetAsideAs),
                            w.tables_.Captions.GetText(kCaptionWarning));
}

void ShellStartUp::ApplyFixedPresentation(TfmMain& w) {
  w.settings_.ProgVersionText = MakeProgVersionText(w.settings_.ProgVersion, w.settings_.ProgBuild);
  for (const char* name : {measure_controls::kCornerCount, print_controls::kInstallerSheet, print_controls::kCutSheet})
    w.ribbon_->SetItemVisible(QString::fromLatin1(name), false);
}

void ShellStartUp::CreateProgressWindow(TfmMain& w) {
  w.progress_ = std::make_unique<ProgressWindowOnDemand>(w, w.progressWindow_);
  w.editor_->SetProgress(w.progress_.get());
  w.editor_->SetChooser(&w.GetPrompter());
}

// The progress window is made when an operation first shows its progress (the
// first window does not show it).
TfmProgressBar* TfmMain::ProgressWindow() {
  if (!progressWindow_) {
    progressWindow_ = new TfmProgressBar(this);
    ApplyTexts(progressWindow_, WindowTexts(QString::fromLatin1(kProgressWindowName)));
  }
  return progressWindow_;
}

void ShellStartUp::OpenCommandLineProject(TfmMain& w, const QStringList& arguments) {
  w.openedFromCommandLine_ = false;
  if (arguments.isEmpty()) return;
  w.openedFromCommandLine_ = true;
  w.files_->OpenProjectFile(arguments.first(), false);
}

TfmMain::TfmMain(const TfmMainOptions& options, QWidget* parent) : QMainWindow(parent) {
  try {
    ShellStartUp::Run(*this, options);
  } catch (...) {
    // A start that ends early (the catalogue cannot be opened) takes the window
    // down as the destructor would; the destructor itself does not run.
    StopHandlers();
    throw;
  }
}

// The texts of the window's components in the active language.
void ShellStartUp::ApplyTextsOfWindow(TfmMain& w) {
  ApplyTexts(&w, w.WindowTexts(MainScope()), ComponentTexts(w.tables_));
  for (PageController* page : w.pages_)
    if (page) page->ShowLanguageTexts();
  if (w.pages_[kPageBaseDrawing]) w.PageOf<MeasurePage>().Lines().ApplyTexts();
  ShowOffsetCaptions(w);
  if (w.about_) ApplyAboutTexts(w);
  if (w.progressWindow_) ApplyTexts(w.progressWindow_, w.WindowTexts(QString::fromLatin1(kProgressWindowName)));
}

// The About window is made when it is first asked for (it is not shown at start).
TfmAbout* TfmMain::AboutForm() {
  if (!about_) {
    about_ = new TfmAbout(this);
    ShellStartUp::ApplyAboutTexts(*this);
  }
  return about_;
}

void ShellStartUp::ApplyAboutTexts(TfmMain& w) {
  w.about_->ApplyLanguage(w.WindowTexts(QString::fromLatin1(kAboutWindowName)));
  w.about_->SetCaptionText(w.tables_.AboutCaption);
  w.about_->SetMailSubject(w.tables_.MailSubject);
}

// ---------------------------------------------------------------- show, resize

void TfmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  for (const char* name : kFirstShowCommands) ribbon_->SetItemVisible(QString::fromLatin1(name), true);
  ribbon_->SetTabVisible(kArtTabIndex, true);
  ShellStartUp::MakePagesAfterFirstPaint(*this);
  files_->ApplyWindowSetup();
  if (openedFromCommandLine_) RebuildResultContour(*editor_);
}

void TfmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (pages_[0]) Page(pageStack_->currentIndex()).FitViews();
  files_->ApplyWindowSetup();
}

}  // namespace quodrel
