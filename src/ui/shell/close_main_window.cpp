// Dropping the document: the save question before New and before closing, the
// Save command the question runs, and what closing writes.

#include <QCloseEvent>

#include "platform/prompter.h"
#include "ui/widgets/ribbon_widget.h"
#include "settings/language_dispatcher.h"
#include "settings/user_settings.h"
#include "ui/shell/main_panel_rules.h"
#include "ui/shell/main_window.h"
#include "ui/shell/save_question.h"
#include "ui/shell/user_choices_ribbon.h"

namespace quodrel {

namespace {
// The save dialog's filter; the qdr suffix is appended by default.
constexpr char kProjectFilter[] = "QuodrelStudio (*.qdr)";
}  // namespace

// True means the document may be dropped. The Save command is passed as the question's save
// action.
bool TfmMain::FormCloseQuery() {
  return ConfirmDropDocument(doc_, NewDocumentName(), tables_.Messages, tables_.Captions, *prompter_,
                             [this] { return dxBarLargeButton3Click(); });
}

void TfmMain::closeEvent(QCloseEvent* event) {
  // On refusal the window stays open and no choices or close-time files are written.
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TfmMain::FormClose() {
  // The user's choices are stored before the close-time files are written.
  StoreUserChoices();
  WriteCloseTimeFiles(settings_.TempDir, settings_.User, RecentFiles());
}

void TfmMain::StoreUserChoices() {
  UserSettings& user = settings_.User;
  opts_.StoreInto(user);
  TakeUserChoices(*ribbon_, user);
  user.CurrLanguage = QString::number(language_->ActiveLanguage());
  // Minimised is tested before maximised.
  user.WinMinimize = isMinimized() ? UserSettings::kMinimized
                     : isMaximized() ? UserSettings::kMaximized
                                     : UserSettings::kNormal;
  // The placement is stored only in the normal state, so a maximised or minimised window keeps its
  // last normal placement.
  if (user.WinMinimize == UserSettings::kNormal) {
    const QRect placement = geometry();
    user.WinX = placement.x();
    user.WinY = placement.y();
    user.WinW = placement.width();
    user.WinH = placement.height();
  }
}

void TfmMain::dxBExitClick() { close(); }

void TfmMain::SetProjectWriter(ProjectWriter writer) {
  writeProject_ = std::move(writer);
  // Save and Save As are enabled only while a writer is set.
  for (const char* name : {"dxBarLargeButton3", "dxBarLargeButton18"})
    if (QAction* action = ribbon_->Action(QString::fromLatin1(name))) action->setEnabled(bool(writeProject_));
}

void TfmMain::dxBarLargeButton1Click() {
  // New asks the same question as closing does, and resets only when it is confirmed.
  if (!ConfirmDropDocument(doc_, NewDocumentName(), tables_.Messages, tables_.Captions, *prompter_,
                           [this] { return dxBarLargeButton3Click(); }))
    return;
  ResetDocument();
}

bool TfmMain::dxBarLargeButton3Click() {
  // A known file name is written directly; otherwise Save As asks for one. Without a writer the
  // result is false.
  if (doc_.HasFileName) return writeProject_ && writeProject_(doc_.FileName);
  return dxBarLargeButton18Click();
}

bool TfmMain::dxBarLargeButton18Click() {
  if (!writeProject_) return false;  // nothing could be written: ask for no file
  FileRequest request;
  request.mode = FileRequest::Mode::Save;
  request.filter = QString::fromLatin1(kProjectFilter);
  request.defaultSuffix = QStringLiteral("qdr");
  request.canClose = SaveDialog1CanClose;
  const std::optional<QString> path = prompter_->AskFile(request);
  // The dialog's close check is run again on the returned path; a cancel or a refused path gives
  // false.
  if (!path || !SaveDialog1CanClose(*path)) return false;
  return writeProject_ && writeProject_(*path);
}

}  // namespace quodrel
