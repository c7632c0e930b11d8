// Opening a file (the open dialog, the recent files, the command line), writing
// the project for Save and Save As, the recent files and the window's title.

#include <QFileInfo>
#include <QStackedWidget>

#include "files/open_project.h"
#include "files/save_proposal.h"
#include "measure/measure_texts.h"
#include "model/document_editor.h"
#include "platform/app_identity.h"
#include "platform/prompter.h"
#include "ui/dialogs/progress_window.h"
#include "ui/pages/order_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/save_question.h"
#include "ui/widgets/ribbon_widget.h"
#include "ui/widgets/wait_cursor.h"

namespace quodrel {

namespace {

constexpr int kDamagedFileMessage = 6;  // IDS_182 "Файл поврежден! Открыть не возможно!"
constexpr int kWarningCaption = 0;      // IDS_3 "Предупреждение"
// "The file %1 could not be saved!", and the refusal of a name that is no file's.
constexpr char kSaveFailedKey[] = "IDS_QuodrelSaveFailed";
constexpr char kSaveNotAFileKey[] = "IDS_QuodrelSaveNotAFile";
// "The file %1 cannot be read ..." and "%1 is a folder ...".
constexpr char kOpenUnreadableKey[] = "IDS_QuodrelOpenUnreadable";
constexpr char kOpenFolderKey[] = "IDS_QuodrelOpenFolder";
// The comments of the art images' progress (caption "Подождите"):
// "Загрузка изображений...", "Сохранение изображений...".
constexpr char kLoadingImagesKey[] = "IDS_0";
constexpr char kSavingImagesKey[] = "IDS_4";

}  // namespace

void TfmMain::ApplyWindowSetup() {
  if (applicationTitle_.isEmpty()) applicationTitle_ = QString::fromUtf8(kApplicationTitle);
  setWindowTitle(applicationTitle_);
}

void TfmMain::dxBarLargeButton2Click() {
  FileRequest request;
  request.mode = FileRequest::Mode::Open;
  request.filter = QString::fromLatin1(kOpenProjectFilter);
  const std::optional<QString> path = prompter_->AskFile(request);
  if (path && !path->isEmpty()) OpenProjectFile(*path);
}

ProjectFileSettings TfmMain::ReadingSettings() {
  ProjectFileSettings reading;
  reading.KoefType = settings_.Program.KoefType;
  reading.SaveLogoProiz = settings_.Program.SaveLogoProiz;
  reading.SaveLogoDialer = settings_.Program.SaveLogoDialer;
  reading.Texts = &tables_;
  reading.ImageProgress = ImageProgress(kLoadingImagesKey);
  reading.Program = settings_.Program;
  return reading;
}

bool TfmMain::OpenProjectFile(const QString& path, bool askFirst) {
  if (askFirst && !ConfirmDropDocument(Document(), tables_.LangTexts[4], tables_.Messages, tables_.Captions,
                                       *prompter_, [this] { return dxBarLargeButton3Click(); }))
    return false;

  std::vector<ProjectWarning> warnings;
  QString refusal;  // why the file was not opened
  std::vector<PromptMessage> reported;  // what opening the design tells, its shapes left without effect
  {
    const WaitCursor wait(true);  // gone before any message, on every path
    OrderPage& order = PageOf<OrderPage>();
    OpenOutcome outcome = quodrel::OpenProjectFile(path, order.ReadingCatalogue(), ReadingSettings(), importers_);
    if (outcome.NotRead()) return false;  // a file of another program whose reader is not there
    if (outcome.Folder)
      refusal = MainText(kOpenFolderKey).arg(path);
    else if (outcome.Unreadable)
      refusal = MainText(kOpenUnreadableKey).arg(path);
    else if (outcome.Failed())
      refusal = tables_.Messages.GetText(kDamagedFileMessage);
    if (refusal.isEmpty()) {
      warnings = std::move(outcome.Read.Warnings);
      const std::vector<CMaterial> additions = std::move(outcome.Read.CatalogueAdditions);
      reported = editor_->OpenDocument(std::move(outcome.Read.Document),
                                       [&](EditScope& s) { order.ShowOpenedFactura(s, additions); })
                     .Messages;
      inter_.Reset();
      ribbon_->SetActiveTab(kPageOrder);
      cxPageControl1_->setCurrentIndex(kPageOrder);
      ShowFileInTitle(path);
    }
  }
  if (!refusal.isEmpty()) {
    // The design, its name, the title and the recent files stay as they were.
    if (fmProgressBar_) fmProgressBar_->Finish();
    prompter_->Error(refusal, tables_.Captions.GetText(kCaptionError));
    return false;
  }
  for (const ProjectWarning& warning : warnings)
    prompter_->Warning(warning.Text, tables_.Captions.GetText(kWarningCaption));
  for (const PromptMessage& message : reported) prompter_->Ask(message);
  AddRecentFile(path);
  return true;
}

QString TfmMain::MainText(const char* key) const {
  return WindowTexts(QString::fromLatin1(kMainWindowScope))(QString::fromLatin1(key));
}

void TfmMain::ShowFileInTitle(const QString& path) {
  applicationTitle_ =
      QString::fromUtf8(kApplicationTitle) + QStringLiteral(" - ") + path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  ApplyWindowSetup();
}

void TfmMain::ReportSaveFailure(const QString& path, SaveFailure failure) {
  const char* key = failure == SaveFailure::NotRegularFile ? kSaveNotAFileKey : kSaveFailedKey;
  prompter_->Error(MainText(key).arg(path), tables_.Captions.GetText(kCaptionError));
}

ArtProgress TfmMain::ImageProgress(const char* commentKey) {
  return {&Progress(), tables_.Captions.GetText(kCaptionWait), MainText(commentKey)};
}

bool TfmMain::CanCreateFile(const QString& name) { return IsPlainFileName(name); }

void TfmMain::AddRecentFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return;
  QStringList recent = ribbon_->RecentFiles();
  recent.removeAll(path);
  recent.prepend(path);
  ribbon_->SetRecentFiles(recent);
}

void TfmMain::dxBarApplicationMenu1ExtraPaneItemClick(int index) {
  QStringList recent = ribbon_->RecentFiles();
  if (index < 0 || index >= recent.size()) return;
  const QString path = recent[index];
  if (QFileInfo(path).isFile()) {
    OpenProjectFile(path);
    return;
  }
  recent.removeAt(index);
  ribbon_->SetRecentFiles(recent);
}

bool TfmMain::WriteProject(const QString& path) {
  SaveFailure failure = SaveFailure::None;
  bool written = false;
  editor_->Run([&](EditScope& s) {
    written = SaveProjectFile(s.Doc, path, &failure, ImageProgress(kSavingImagesKey));
    if (written) s.Touch(DocumentChange::Name);
  });
  if (!written) {
    ReportSaveFailure(path, failure);
    return false;
  }
  ShowFileInTitle(path);
  AddRecentFile(path);
  return true;
}

}  // namespace quodrel
