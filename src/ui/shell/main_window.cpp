#include "ui/shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QStackedWidget>

#include "measure/measure_texts.h"
#include "model/document_commands.h"
#include "model/document_editor.h"
#include "platform/app_identity.h"
#include "settings/factura_database.h"
#include "settings/language_dispatcher.h"
#include "ui/dialogs/progress_window.h"
#include "ui/dialogs/prompter_dialog.h"
#include "ui/pages/art_page.h"
#include "ui/pages/cutting_page.h"
#include "ui/pages/measure_page.h"
#include "ui/pages/order_page.h"
#include "ui/pages/print_page.h"
#include "ui/pages/shapes_page.h"
#include "ui/shell/keyboard_router.h"
#include "ui/shell/project_files.h"
#include "ui/shell/shell_controls.h"
#include "ui/shell/shell_startup.h"
#include "ui/shell/status_bar.h"
#include "ui/shell/view_commands.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace {

// "The file %1 could not be saved!", and the refusal of a name that is no file's.
constexpr char kSaveFailedKey[] = "IDS_QuodrelSaveFailed";
constexpr char kSaveNotAFileKey[] = "IDS_QuodrelSaveNotAFile";

}  // namespace

TfmMain::~TfmMain() { StopHandlers(); }

void TfmMain::StopHandlers() {
  delete keyboard_;
  keyboard_ = nullptr;
  // The widgets outlive the document and the texts that their handlers use (the
  // base class deletes them after the members are gone, and hiding them on the way
  // moves the focus): from here on no widget may run a handler.
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
  if (editor_) editor_->disconnect();
}

const CeilingDocument& TfmMain::Document() const { return editor_->Document(); }

void TfmMain::SetPrompter(Prompter* prompter) {
  prompter_ = prompter ? prompter : dialogPrompter_.get();
  // The choices the shapes ask for while they are applied go there too.
  if (editor_) editor_->SetChooser(prompter_);
}

ProgressSink& TfmMain::Progress() { return progress_ ? *progress_ : ProgressSink::Null(); }

PageController& TfmMain::Page(int index) const {
  PageController* page = pages_[static_cast<size_t>(index)];
  return page ? *page : ShellStartUp::MakeLatePage(const_cast<TfmMain&>(*this), index);
}

void TfmMain::MakePages() const {
  for (int index = 0; index < kPageCount; ++index) Page(index);
}

int TfmMain::ShownPage() const { return pageStack_->currentIndex(); }

const UserSheetPanel* TfmMain::UserSheetSelection() const {
  const auto* cutting = qobject_cast<const CuttingPage*>(pages_[kPageCutting]);
  return cutting ? &cutting->SheetSelection() : nullptr;
}

QString TfmMain::MainText(const char* key) const {
  return WindowTexts(QString::fromLatin1(kMainWindowScope))(QString::fromLatin1(key));
}

void TfmMain::ReportSaveFailure(const QString& path, SaveFailure failure) {
  const char* key = failure == SaveFailure::NotRegularFile ? kSaveNotAFileKey : kSaveFailedKey;
  prompter_->Error(MainText(key).arg(path), tables_.Captions.GetText(kCaptionError));
}

std::function<QString(const QString&)> TfmMain::WindowTexts(const QString& scope) const {
  const TDMLanguage* language = language_.get();
  return [language, scope](const QString& key) {
    QString text = language->GetTextOrDefault(scope, key);
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return text;
  };
}

// ---------------------------------------------------------------- the tab change

// The checks the new page needs (page_rules.h) and what the pages do on entry.
void TfmMain::CheckTabChange(int newTab, bool& allow) {
  if (!pageStack_ || newTab < 0 || newTab >= kPageCount) return;  // the form is still being built
  ArtPage& art = PageOf<ArtPage>();
  art.ClearSelection();
  editor_->ClearMessage();

  const PageEntryPlan plan = Page(newTab).EntryPlan(Document());
  MeasurePage& measure = PageOf<MeasurePage>();
  ShapesPage& shapes = PageOf<ShapesPage>();
  if (plan.ShowPageFirst) pageStack_->setCurrentIndex(newTab);
  if (plan.RunCornerCount) measure.ApplyCornerCount();
  if (plan.FitChart1) measure.FitChart1();
  if (plan.RefillCornerCombos) shapes.RefillCornerCombos();

  if (!plan.Allowed()) {
    const int message = WarningMessageId(plan.Warning);
    const int caption = WarningCaptionId(plan.Warning);
    const auto warn = [&] { prompter_->Warning(tables_.Messages.GetText(message), tables_.Captions.GetText(caption)); };
    if (plan.WarnBeforeSendBack) warn();
    ribbon_->SetActiveTab(plan.SendBackTo);
    pageStack_->setCurrentIndex(plan.SendBackTo);
    allow = false;
    if (plan.Focus != PageFocus::None) PageOf<OrderPage>().FocusFilmList(plan.Focus == PageFocus::ColorCombo);
    if (!plan.WarnBeforeSendBack) warn();
    return;
  }

  if (plan.PressRulerVisible) art.ShowRulers();
  if (plan.ComputeLayout) PageOf<CuttingPage>().CalcRaskroy();
  if (plan.ShowPrintPage) pageStack_->setCurrentIndex(kPagePrint);
  if (plan.PrintEntry >= 0) PageOf<PrintPage>().RenderPrintPreview(plan.PrintEntry);
  if (plan.FitChart2) shapes.FitChart2();
}

// ---------------------------------------------------------------- the document

void TfmMain::ResetDocument() {
  StartNewDocument(*editor_, tables_.LangTexts[kSlotNewDocumentName],
                   [this](EditScope& s) { PageOf<OrderPage>().ResetFacturaChoice(s); });
  inter_.Reset();
  using namespace shell_controls;
  // A button on a tab not built yet starts released.
  for (const char* name : {cutting_controls::kAutoSeams, cutting_controls::kRulerTool, art_controls::kMirrorView})
    if (QAction* button = ribbon_->BuiltAction(QString::fromLatin1(name))) button->setChecked(false);
  if (ribbon_->BuiltAction(QString::fromLatin1(art_controls::kMirrorView))) PageOf<ArtPage>().ToggleViewMirror();
  ribbon_->SetActiveTab(kPageOrder);
  pageStack_->setCurrentIndex(kPageOrder);
  files_->ResetTitle();
}

}  // namespace quodrel
