// The commands of the window itself: New, Open, Save and Save As with the save question
// before a modified document is dropped, help, About, the links, and closing with
// what it writes.

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QUrl>

#include "files/save_proposal.h"
#include "model/document_editor.h"
#include "platform/app_identity.h"
#include "platform/external_links.h"
#include "platform/prompter.h"
#include "platform/text_codec.h"
#include "settings/language_dispatcher.h"
#include "settings/recent_files.h"
#include "settings/user_settings.h"
#include "ui/dialogs/about_window.h"
#include "ui/pages/main_panel_rules.h"
#include "ui/shell/main_window.h"
#include "ui/shell/save_question.h"
#include "ui/shell/shell_startup.h"
#include "ui/shell/user_choices_ribbon.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace {

// Both cases of the extension are listed, so files named with an upper-case extension also show in
// the dialog.
constexpr char kProjectFilter[] = "QuodrelStudio (*.qdr *.QDR)";

// Entry 4 of the language texts is passed to ConfirmDropDocument as the document's name, both for
// New and for closing the window.
QString NewDocumentName(const LanguageTables& tables) { return tables.LangTexts[4]; }

// A name chosen without an extension gets the project file's, as the save dialog
// itself adds it.
QString WithProjectExtension(const QString& path) {
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  // A name that has any suffix is kept: "plan.txt" stays as it is, "plan" becomes "plan.qdr", and
  // "plan.", whose suffix is empty, becomes "plan.qdr" rather than "plan..qdr".
  return path + (path.endsWith(QLatin1Char('.')) ? QStringLiteral("qdr") : QStringLiteral(".qdr"));
}

// The maker's site from the settings; only a web address is opened, never a file
// or a program.
void OpenMakersSite(const ProgramSettings& program) {
  // fromUserInput turns a bare host name into an http address and a local path into a file URL,
  // which the scheme test below then refuses.
  const QUrl site = QUrl::fromUserInput(FromCp1251(program.SiteUrl));
  const QString scheme = site.scheme().toLower();
  if (scheme == u"http" || scheme == u"https") OpenExternalLink(site);
}

}  // namespace

// Pairs each ribbon action's object name with what it runs; every lambda but the last holds w by
// reference, so the list must not outlive the window.
std::vector<RibbonCommand> ShellStartUp::WindowCommands(TfmMain& w) {
  return {
      {"dxBarLargeButton1", [&w] { w.dxBarLargeButton1Click(); }},
      {"dxBarLargeButton2", [&w] { w.dxBarLargeButton2Click(); }},
      {"dxBarLargeButton3", [&w] { w.dxBarLargeButton3Click(); }},
      {"dxBarLargeButton18", [&w] { w.dxBarLargeButton18Click(); }},
      {"BLBExportInSVG", [&w] { w.BLBExportInSVGClick(); }},
      {"dxBLBExport", [&w] { w.dxBLBExportClick(); }},
      {"dxBarLargeButton11", [&w] { OpenHelpFile(w.Settings().ExeDir); }},  // Help
      {"dxBarLargeButton12",  // About
       [&w] {
         TfmAbout& about = *w.AboutForm();
         about.SetVersion(QString::fromStdString(w.Settings().ProgVersion),
                          QString::fromStdString(w.Settings().ProgBuild));
         about.SetFirstStart(w.FirstStart());
         about.exec();
       }},
      {"dxBExit", [&w] { w.close(); }},
      {"dxBarLargeButton14", [&w] { OpenExternalLink(DeveloperMailLink(w.Tables().MailSubject)); }},
      {"dxBLBSite", [&w] { OpenMakersSite(w.Settings().Program); }},
      {"dxBarLargeButton13", [] { OpenExternalLink(QUrl(QString::fromLatin1(kProductWebPage))); }},
  };
}

// ConfirmDropDocument gets Save (dxBarLargeButton3Click) as its save step; its answer is also the
// close query's answer, and false keeps both the window and the document.
bool TfmMain::FormCloseQuery() {
  return ConfirmDropDocument(Document(), NewDocumentName(tables_), tables_.Messages, tables_.Captions, *prompter_,
                             [this] { return dxBarLargeButton3Click(); });
}

void TfmMain::closeEvent(QCloseEvent* event) {
  // A refused close leaves the window open and writes nothing, so the settings and recent files
  // are stored only when the window really closes.
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  // The choices go into settings_.User first, because WriteCloseTimeFiles writes that same object
  // together with the ribbon's recent files.
  StoreUserChoices();
  WriteCloseTimeFiles(settings_.TempDir, settings_.User, ribbon_->RecentFiles());
  event->accept();
}

void TfmMain::StoreUserChoices() {
  UserSettings& user = settings_.User;
  opts_.StoreInto(user);
  TakeUserChoices(*ribbon_, user);
  user.CurrLanguage = QString::number(language_->ActiveLanguage());
  // Minimized is tested before maximized, so a window that reports both is stored as minimized.
  user.WinMinimize = isMinimized() ? UserSettings::kMinimized
                     : isMaximized() ? UserSettings::kMaximized
                                     : UserSettings::kNormal;
  // Placement is taken only from a normal window; after a minimized or maximized close, the stored
  // position and size stay as they were.
  if (user.WinMinimize == UserSettings::kNormal) {
    const QRect placement = geometry();
    user.WinX = placement.x();
    user.WinY = placement.y();
    user.WinW = placement.width();
    user.WinH = placement.height();
  }
}

void TfmMain::SaveUserChoices() {
  StoreUserChoices();
  SaveCurrSettings(settings_.User, settings_.TempDir);
}

void TfmMain::SetProjectWriter(ProjectWriter writer) {
  writeProject_ = std::move(writer);
  // Save and Save As are enabled exactly when a writer is set, so setting an empty writer disables
  // both.
  for (const char* name : {"dxBarLargeButton3", "dxBarLargeButton18"})
    ribbon_->RequireAction(QString::fromLatin1(name)).setEnabled(bool(writeProject_));
}

void TfmMain::dxBarLargeButton1Click() {
  if (!ConfirmDropDocument(Document(), NewDocumentName(tables_), tables_.Messages, tables_.Captions, *prompter_,
                           [this] { return dxBarLargeButton3Click(); }))
    return;
  ResetDocument();
}

bool TfmMain::dxBarLargeButton3Click() {
  // A document with a file name is written in place without a dialog; one without a file name goes
  // to Save As.
  if (Document().HasFileName) return writeProject_ && writeProject_(Document().FileName);
  return dxBarLargeButton18Click();
}

bool TfmMain::dxBarLargeButton18Click() {
  if (!writeProject_) return false;  // nothing could be written: ask for no file
  FileRequest request;
  request.mode = FileRequest::Mode::Save;
  request.filter = QString::fromLatin1(kProjectFilter);
  request.defaultSuffix = QStringLiteral("qdr");
  // The proposed name is preset only when CanCreateFile accepts it; otherwise the dialog opens
  // without a name.
  const QString proposal = SaveProposal(Document().Order.Ribbon);
  if (CanCreateFile(proposal)) request.fileName = proposal;
  request.canClose = SaveDialog1CanClose;
  const std::optional<QString> path = prompter_->AskFile(request);
  // SaveDialog1CanClose checks the returned path again, whatever the dialog itself did with
  // canClose.
  if (!path || !SaveDialog1CanClose(*path)) return false;
  return writeProject_ && writeProject_(WithProjectExtension(*path));
}

}  // namespace quodrel
