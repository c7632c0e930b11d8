// The main window's start-up: the constructor's steps in their fixed order (the
// language must be active before the text tables are built, the tables before the
// settings are read, the catalogue folder before the catalogue is opened, and the
// empty document before a project named on the command line is opened), the
// first show and the resize.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>

#include "platform/app_identity.h"
#include "platform/folders.h"
#include "ui/dialogs/prompter_dialog.h"
#include "platform/registry.h"
#include "ui/widgets/ribbon_widget.h"
#include "settings/factura_database.h"
#include "settings/language_dispatcher.h"
#include "settings/language_start.h"
#include "settings/recent_files.h"
#include "settings/settings_cipher_store.h"
#include "ui/dialogs/about_window.h"
#include "ui/shell/main_ribbon.h"
#include "ui/pages/measure_lines_panel.h"
#include "measure/measure_texts.h"
#include "ui/shell/main_window.h"
#include "ui/pages/page_rules.h"
#include "ui/dialogs/progress_window.h"
#include "ui/dialogs/set_count_point_dialog.h"
#include "ui/shell/user_choices_ribbon.h"

namespace quodrel {

namespace {

// The language module keeps each window's texts under its own scope; the main scope also keys the
// price line and the component tables.
constexpr char kMainScope[] = "fmMain";
constexpr char kAboutScope[] = "fmAbout";
constexpr char kProgressScope[] = "fmProgressBar";

}  // namespace

// The lookup keeps a raw pointer to language_, so it must not outlive it. Each call reads the text
// in the language active at that moment and turns the two characters backslash-n into a line
// break, so "One\\nTwo" shows on two lines.
std::function<QString(const QString&)> TfmMain::WindowTexts(const QString& scope) const {
  const TDMLanguage* language = language_.get();
  return [language, scope](const QString& key) {
    QString text = language->GetTextOrDefault(scope, key);
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return text;
  };
}

TfmMain::TfmMain(const TfmMainOptions& options, QWidget* parent) : QMainWindow(parent) {
  dialogPrompter_ = std::make_unique<MainWindowPrompter>(this);
  SetPrompter(options.PromptWith);
  BuildForm();
  CreateAboutForm();
  HideEditionCommands();
  // TempDir and ExeDir are set here because ReadInstallFolders, LoadTemplates, LoadUserSettings
  // and LoadRecentFiles all read them.
  SetProgramFolders();
  LoadTemplates();
  CreateLanguageModule(options);
  CreatePriceList();
  ReadInstallFolders();
  // This step fills settings_.User.CurrLanguage, which ActivateStartLanguage reads next.
  LoadUserSettings();
  ActivateStartLanguage(options.SystemLocale);
  // ApplyComponentTexts dereferences AboutForm_, so CreateAboutForm must already have run.
  LoadLanguageTexts();
  LoadSettings();
  OpenTexturesCatalogue();
  ApplyFixedPresentation();
  ResetDocument();
  CreateProgressWindow();
  LoadRecentFiles();
  OpenCommandLineProject(options.Arguments);
  SetStartFlags();
}

void TfmMain::CreateAboutForm() { AboutForm_ = new TfmAbout(this); }

void TfmMain::HideEditionCommands() {
  // Every item named in kHiddenCommands starts hidden; FormShow shows the kFirstShowCommands items
  // on the first show.
  for (const char* name : kHiddenCommands) ribbon_->SetItemVisible(QString::fromLatin1(name), false);
}

void TfmMain::SetProgramFolders() {
  settings_.ProgVersion = kProgVersion;
  settings_.ProgBuild = kProgBuild;
  settings_.ExeDir = ProgramDir();
  settings_.TempDir = PerUserDataDir();
}

void TfmMain::LoadTemplates() { LoadPrintTemplates(settings_.ExeDir, settings_.Templates); }

// The texts are loaded here already; the active language stays the form's own,
// Russian, until the start language is chosen, so everything read before that
// (the harpoon's price line) is Russian, as the form was designed.
void TfmMain::CreateLanguageModule(const TfmMainOptions& options) {
  // An empty TextsFolder option falls back to the default texts folder.
  language_ = std::make_unique<TDMLanguage>(options.TextsFolder.isEmpty() ? TDMLanguage::DefaultTextsFolder()
                                                                          : options.TextsFolder);
  // Each later language switch applies every text again.
  connect(language_.get(), &TDMLanguage::LanguageChanged, this, [this] { ApplyComponentTexts(); });
}

void TfmMain::CreatePriceList() {
  settings_.CommentClient.clear();
  settings_.CommentProizv.clear();
  // The default prices take the main scope's IDS_1 text in whatever language is active at this
  // point.
  settings_.CalcPriceProizv.AddDefaultPrices(language_->GetTextOrDefault(QString::fromLatin1(kMainScope),
                                                                         QStringLiteral("IDS_1")));
}

void TfmMain::ReadInstallFolders() {
  const InstallPaths paths = ReadInstallPaths(Registry());
  settings_.FacturaDir = ResolveFacturaDir(paths, settings_.TempDir);
  // The settings folder found here is only a first choice: LoadSettings replaces it with the
  // folder its store ends up using.
  settings_.SettingsDir = ResolveSettingsDir(paths, settings_.ExeDir);
}

void TfmMain::LoadUserSettings() {
  settings_.User = LoadCurrSettings(settings_.TempDir);
  const UserSettings& user = settings_.User;
  // The geometry is set before the window state, so a maximized or minimized window still has the
  // stored normal placement to return to. Any other WinMinimize value leaves the state unchanged.
  setGeometry(StoredPlacement(user, geometry()));
  if (user.WinMinimize == UserSettings::kMaximized)
    setWindowState(Qt::WindowMaximized);
  else if (user.WinMinimize == UserSettings::kMinimized)
    setWindowState(Qt::WindowMinimized);
  opts_ = DrawingOptions::FromUserSettings(user);
  ShowUserChoices(*ribbon_, user);
  FirstStart = user.FirstStart;
}

void TfmMain::ActivateStartLanguage(const std::optional<QLocale>& systemLocale) {
  // Without a locale in the options, the system locale is used. StartLanguage chooses between it
  // and the stored CurrLanguage.
  language_->SetActiveLanguage(StartLanguage(settings_.User.CurrLanguage, systemLocale.value_or(QLocale::system())));
}

void TfmMain::LoadLanguageTexts() {
  // The qualification is needed because this member's name hides the free function of the same
  // name.
  tables_ = ::quodrel::LoadLanguageTexts(LanguageScope(*language_, QString::fromLatin1(kMainScope)));
  ApplyComponentTexts();
}

void TfmMain::ApplyComponentTexts() {
  ApplyTexts(this, WindowTexts(QString::fromLatin1(kMainScope)));
  for (const ComponentText& text : tables_.ComponentTexts) SetTextByKey(this, text.objectName, text.text);
  // The grid header is replaced only when the side-column text exists; otherwise the panel keeps
  // its current header.
  if (!tables_.LangTexts[kSlotGridSide].isEmpty())
    linesPanel_->SetGridHeader(tables_.LangTexts[kSlotGridNumber], tables_.LangTexts[kSlotGridSide],
                               tables_.LangTexts[kSlotGridLength]);
  // The two offset editors get the left and right labels from slots 100 and 101 only when the
  // program's effects ask for it.
  if (EffectsOf(settings_.Program).OffsetEditsLeftRight) {
    SetTextByKey(this, QStringLiteral("dxBEOtstupUp"), tables_.LangTexts[100]);     // ID_OtstLeft
    SetTextByKey(this, QStringLiteral("dxBEOtstupDown"), tables_.LangTexts[101]);   // ID_OtstRight
  }
  AboutForm_->ApplyLanguage(WindowTexts(QString::fromLatin1(kAboutScope)));
  AboutForm_->SetCaptionText(tables_.AboutCaption);
  AboutForm_->SetMailSubject(tables_.MailSubject);
  // The null check covers the calls made from LoadLanguageTexts and LoadSettings, which run before
  // CreateProgressWindow; that step applies the progress window's texts itself.
  if (fmProgressBar_) ApplyTexts(fmProgressBar_, WindowTexts(QString::fromLatin1(kProgressScope)));
}

void TfmMain::LoadSettings() {
  const Registry registry;
  SettingsIniStore store(settings_.SettingsDir, settings_.ExeDir, SettingsPassPhrase(registry));
  LoadProgramSettings(store, settings_);
  // The store may settle on a different folder than the one it was given, so its choice is copied
  // back.
  settings_.SettingsDir = store.SettingsDir();
  ribbon_->SetItemVisible(QStringLiteral("dxBLBSite"), EffectsOf(settings_.Program).SiteButtonVisible);
  // The loaded program settings can change EffectsOf(settings_.Program), which decides the site
  // button and the offset labels, so the texts are applied again.
  ApplyComponentTexts();
}

void TfmMain::ApplyFixedPresentation() {
  settings_.ProgVersionText = MakeProgVersionText(settings_.ProgVersion, settings_.ProgBuild);
  // When the editor is missing or is not a QLineEdit, the cast gives null and nothing is changed.
  if (auto* word = qobject_cast<QLineEdit*>(ribbon_->Editor(QStringLiteral("dxBEWord")))) word->setReadOnly(true);
  ribbon_->SetItemVisible(QStringLiteral("dxBECountPoints"), false);
  ribbon_->SetItemVisible(QStringLiteral("dxBPrintImageMontage"), false);
  ribbon_->SetItemVisible(QStringLiteral("dxBPrinterIspoln"), false);
}

void TfmMain::CreateProgressWindow() {
  fmProgressBar_ = new TfmProgressBar(this);
  ApplyTexts(fmProgressBar_, WindowTexts(QString::fromLatin1(kProgressScope)));
}

void TfmMain::LoadRecentFiles() { ribbon_->SetRecentFiles(ReadRecentFiles(RecentFilesPath(settings_.TempDir))); }

void TfmMain::OpenCommandLineProject(const QStringList& arguments) {
  // The flag is cleared first, so a start without arguments never counts as a command-line open.
  // Only the first argument is opened.
  OpenedFromCommandLine = false;
  if (arguments.isEmpty()) return;
  OpenProjectFile(arguments.first());
  OpenedFromCommandLine = true;
}

void TfmMain::SetStartFlags() {
  LockRadioEvents = false;
  KoefEditsEnabled = true;
  DelPointMode = false;
  ImageEditLock = false;
  ArtExportMode = false;
  OnePagePrint = true;
}

// ---------------------------------------------------------------- show, resize

void TfmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous shows from the window system and every show after the first are skipped, so
  // FormShow runs once.
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  FormShow();
}

void TfmMain::FormShow() {
  for (const char* name : kFirstShowCommands) ribbon_->SetItemVisible(QString::fromLatin1(name), true);
  ribbon_->SetTabVisible(kArtTabIndex, true);
  ApplyWindowSetup();
  // A project opened before the window was visible has its result contour rebuilt now.
  if (OpenedFromCommandLine) RebuildResultContour();
}

void TfmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TfmMain::FormResize() {
  // Only the current page's chart is fitted. The cutting and art pages share chart 3; other pages
  // fit nothing but still get the title.
  switch (cxPageControl1_->currentIndex()) {
    case kPageBaseDrawing: FitChart1(); break;
    case kPageShapes: FitChart2(); break;
    case kPageCutting:
    case kPageArt: FitChart3(); break;
    default: break;
  }
  ApplyWindowSetup();
}

// The fixed title is set again on the first show and on every resize.
void TfmMain::ApplyWindowSetup() { setWindowTitle(QString::fromUtf8(kApplicationTitle)); }

}  // namespace quodrel
