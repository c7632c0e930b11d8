// New, Open (the open dialog, the recent files, the command line), writing the
// project for Save and Save As, the recent files and the window's title.

#include "ui/shell/project_files.h"

#include <QFileInfo>
#include <QStackedWidget>

#include "files/open_project.h"
#include "files/project_save_command.h"
#include "files/save_proposal.h"
#include "measure/measure_texts.h"
#include "model/document_editor.h"
#include "model/regeneration.h"
#include "platform/app_identity.h"
#include "platform/prompter.h"
#include "settings/recent_files.h"
#include "ui/dialogs/progress_window.h"
#include "ui/pages/main_panel_rules.h"
#include "ui/pages/order_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/save_question.h"
#include "ui/shell/shell_controls.h"
#include "ui/widgets/ribbon_widget.h"
#include "ui/widgets/wait_cursor.h"

namespace quodrel {

namespace {

constexpr int kDamagedFileMessage = 6;  // IDS_182 "Файл поврежден! Открыть не возможно!"
constexpr int kWarningCaption = 0;      // IDS_3 "Предупреждение"
// "The file %1 cannot be read ..." and "%1 is a folder ...".
constexpr char kOpenUnreadableKey[] = "IDS_QuodrelOpenUnreadable";
constexpr char kOpenFolderKey[] = "IDS_QuodrelOpenFolder";
// The comments of the art images' progress (caption "Подождите"):
// "Загрузка изображений...", "Сохранение изображений...".
constexpr char kLoadingImagesKey[] = "IDS_0";
constexpr char kSavingImagesKey[] = "IDS_4";
constexpr char kProjectFilter[] = "QuodrelStudio (*.qdr *.QDR)";

// A name chosen without an extension gets the project file's, as the save dialog
// itself adds it.
QString WithProjectExtension(const QString& path) {
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  return path + (path.endsWith(QLatin1Char('.')) ? QStringLiteral("qdr") : QStringLiteral(".qdr"));
}

}  // namespace

ProjectFiles::ProjectFiles(TfmMain& window) : window_(window) {}

bool ProjectFiles::ConfirmDropDocument() {
  const LanguageTables& tables = window_.Tables();
  return quodrel::ConfirmDropDocument(window_.Document(), tables.LangTexts[kSlotNewDocumentName], tables.Messages,
                                      tables.Captions, window_.GetPrompter(), [this] { return SaveProject(); });
}

bool ProjectFiles::ConfirmClose() { return ConfirmDropDocument(); }

void ProjectFiles::SetProjectWriter(ProjectWriter writer) {
  writeProject_ = std::move(writer);
  // The save commands are in the application menu, built after the first picture.
  RibbonWidget& ribbon = *window_.Ribbon();
  ribbon.WhenBuilt(&window_, [this, &ribbon] {
    for (const char* name : {shell_controls::kSaveProject, shell_controls::kSaveProjectAs})
      ribbon.RequireAction(QString::fromLatin1(name)).setEnabled(bool(writeProject_));
  });
}

void ProjectFiles::NewProject() {
  if (!ConfirmDropDocument()) return;
  window_.ResetDocument();
}

bool ProjectFiles::SaveProject() {
  const CeilingDocument& doc = window_.Document();
  if (doc.HasFileName) return writeProject_ && writeProject_(doc.FileName);
  return SaveProjectAs();
}

bool ProjectFiles::SaveProjectAs() {
  if (!writeProject_) return false;  // nothing could be written: ask for no file
  FileRequest request;
  request.mode = FileRequest::Mode::Save;
  request.filter = QString::fromLatin1(kProjectFilter);
  request.defaultSuffix = QStringLiteral("qdr");
  const QString proposal = SaveProposal(window_.Document().Order);
  if (CanCreateFile(proposal)) request.fileName = proposal;
  request.canClose = SaveDialog1CanClose;
  const std::optional<QString> path = window_.GetPrompter().AskFile(request);
  if (!path || !SaveDialog1CanClose(*path)) return false;
  return writeProject_ && writeProject_(WithProjectExtension(*path));
}

void ProjectFiles::ApplyWindowSetup() {
  if (applicationTitle_.isEmpty()) applicationTitle_ = QString::fromUtf8(kApplicationTitle);
  window_.setWindowTitle(applicationTitle_);
}

void ProjectFiles::ResetTitle() {
  applicationTitle_ = QString::fromUtf8(kApplicationTitle);
  ApplyWindowSetup();
}

void ProjectFiles::ChooseAndOpenProject() {
  FileRequest request;
  request.mode = FileRequest::Mode::Open;
  request.filter = QString::fromLatin1(kOpenProjectFilter);
  const std::optional<QString> path = window_.GetPrompter().AskFile(request);
  if (path && !path->isEmpty()) OpenProjectFile(*path);
}

ProjectFileSettings ProjectFiles::ReadingSettings() {
  const ProgramSettings& program = window_.Settings().Program;
  ProjectFileSettings reading;
  reading.KoefType = program.KoefType;
  reading.SaveLogoProiz = program.SaveLogoProiz;
  reading.SaveLogoDialer = program.SaveLogoDialer;
  reading.Identity = &window_.Settings().Identity;
  reading.Texts = &window_.Tables();
  reading.ImageProgress = ImageProgress(kLoadingImagesKey);
  reading.Program = program;
  return reading;
}

bool ProjectFiles::OpenProjectFile(const QString& path, bool askFirst) {
  if (askFirst && !ConfirmDropDocument()) return false;

  TfmMain& w = window_;
  const LanguageTables& tables = w.Tables();
  Prompter& prompter = w.GetPrompter();
  std::vector<ProjectWarning> warnings;
  QString refusal;                      // why the file was not opened
  std::vector<PromptMessage> reported;  // what opening the design tells, its shapes left without effect
  {
    const WaitCursor wait(true);  // gone before any message, on every path
    OrderPage& order = w.PageOf<OrderPage>();
    OpenOutcome outcome = quodrel::OpenProjectFile(path, order.ReadingCatalogue(), ReadingSettings(), importers_);
    if (outcome.NotRead()) return false;  // a file of another program whose reader is not there
    if (outcome.Folder)
      refusal = w.MainText(kOpenFolderKey).arg(path);
    else if (outcome.Unreadable)
      refusal = w.MainText(kOpenUnreadableKey).arg(path);
    else if (outcome.Failed())
      refusal = tables.Messages.GetText(kDamagedFileMessage);
    if (refusal.isEmpty()) {
      warnings = std::move(outcome.Read.Warnings);
      const std::vector<CMaterial> additions = std::move(outcome.Read.CatalogueAdditions);
      // The building driver ran on the measurements read: it tells what it tells
      // when lengths are typed, after the file's own messages.
      const std::optional<BuildReport> built = std::move(outcome.Read.Construction);
      reported = w.Editor()
                     .OpenDocument(std::move(outcome.Read.Document),
                                   [&](EditScope& s) {
                                     order.ShowOpenedFactura(s, additions);
                                     if (built) TellBuild(s, *built);
                                   })
                     .Messages;
      w.inter_.Reset();
      w.Ribbon()->SetActiveTab(kPageOrder);
      w.Pages()->setCurrentIndex(kPageOrder);
      ShowFileInTitle(path);
    }
  }
  if (!refusal.isEmpty()) {
    // The design, its name, the title and the recent files stay as they were.
    w.Progress().Finish();
    prompter.Error(refusal, tables.Captions.GetText(kCaptionError));
    return false;
  }
  for (const ProjectWarning& warning : warnings)
    prompter.Warning(warning.Text, tables.Captions.GetText(kWarningCaption));
  for (const PromptMessage& message : reported) prompter.Ask(message);
  AddRecentFile(path);
  return true;
}

void ProjectFiles::ShowFileInTitle(const QString& path) {
  applicationTitle_ =
      QString::fromUtf8(kApplicationTitle) + QStringLiteral(" - ") + path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  ApplyWindowSetup();
}

ArtProgress ProjectFiles::ImageProgress(const char* commentKey) {
  return {&window_.Progress(), window_.Tables().Captions.GetText(kCaptionWait), window_.MainText(commentKey)};
}

bool ProjectFiles::CanCreateFile(const QString& name) { return IsPlainFileName(name); }

void ProjectFiles::AddRecentFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return;
  RibbonWidget& ribbon = *window_.Ribbon();
  QStringList recent = ribbon.RecentFiles();
  recent.removeAll(path);
  recent.prepend(path);
  // The pane keeps the newest only, as the next start reads them: a long session
  // does not push the menu's own items off the screen.
  ribbon.SetRecentFiles(recent.mid(0, kRecentFilesKept));
}

void ProjectFiles::OpenRecentFile(int index) {
  RibbonWidget& ribbon = *window_.Ribbon();
  QStringList recent = ribbon.RecentFiles();
  if (index < 0 || index >= recent.size()) return;
  const QString path = recent[index];
  if (QFileInfo(path).isFile()) {
    OpenProjectFile(path);
    return;
  }
  recent.removeAt(index);
  ribbon.SetRecentFiles(recent);
}

bool ProjectFiles::WriteProject(const QString& path) {
  SaveFailure failure = SaveFailure::None;
  if (!SaveDesignToFile(window_.Editor(), path, &failure, ImageProgress(kSavingImagesKey))) {
    window_.ReportSaveFailure(path, failure);
    return false;
  }
  ShowFileInTitle(path);
  AddRecentFile(path);
  return true;
}

}  // namespace quodrel
