// The settings dialog's command on the main window: the dialog is made once and
// kept; after OK the window takes the new texts, the new catalogue and what the
// stored options change on it.

#include <QStackedWidget>

#include "model/document_commands.h"
#include "platform/registry.h"
#include "settings/factura_database.h"
#include "settings/language_dispatcher.h"
#include "ui/dialogs/options_command.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/dialogs/options_dialog_controls.h"
#include "ui/pages/lines_panel_controller.h"
#include "ui/pages/measure_page.h"
#include "ui/pages/order_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/shell_controls.h"
#include "ui/shell/shell_startup.h"
#include "ui/shell/status_bar.h"

namespace quodrel {

namespace {

TfmOptions& OptionsDialog(TfmMain& w) {
  if (auto* dialog =
          w.findChild<TfmOptions*>(QString::fromLatin1(options_dialog_controls::kWindow), Qt::FindDirectChildrenOnly))
    return *dialog;
  const TDMLanguage* language = &w.Language();
  const auto textsOf = [language](int number) {
    return TfmOptions::TextOf([language, number](const QString& key) {
      QString text =
          language->Texts().GetTextOrDefault(QString::fromLatin1(options_dialog_controls::kWindow), key, number);
      text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
      return text;
    });
  };
  return *new TfmOptions(w.GetPrompter(), textsOf, language->LanguageNames(), &w);
}

}  // namespace

void ShellStartUp::ShowOffsetCaptions(TfmMain& w) {
  if (!EffectsOf(w.settings_.Program).OffsetEditsLeftRight) return;
  SetTextByKey(&w, QString::fromLatin1(cutting_controls::kSeamShiftUp), w.tables_.LangTexts[100]);    // ID_OtstLeft
  SetTextByKey(&w, QString::fromLatin1(cutting_controls::kSeamShiftDown), w.tables_.LangTexts[101]);  // ID_OtstRight
}

void ShellStartUp::ShowSettingsDialog(TfmMain& w) {
  Registry values;
  OptionsCommandEnv env{w.settings_, w.templates_, *w.language_, values, *w.prompter_};
  OptionsCommandResult result = RunOptionsDialog(OptionsDialog(w), env);
  if (result.Accepted) {
    LoadLanguageTexts(w);  // the message tables and texts of the language now in force
    if (result.NewCatalogue) w.PageOf<OrderPage>().ReplaceCatalogue(std::move(result.NewCatalogue));
    ApplyOptionsEffects(w, result.Effects);
  }
  ShowOffsetCaptions(w);
  w.statusBar_->Refresh();
}

void ShellStartUp::ApplyOptionsEffects(TfmMain& w, const OptionsEffects& effects) {
  for (const char* name : order_controls::kDealerLogoControls)
    if (auto* control = w.findChild<QWidget*>(QString::fromLatin1(name)))
      control->setVisible(effects.Program.DealerLogoControlsVisible);
  if (effects.RefillLinesTree) w.PageOf<MeasurePage>().Lines().FillLinesTree();
  // The accuracy is measured again by the new rule, and its label follows.
  if (effects.RedrawAccuracy) RefreshAccuracy(*w.editor_);
  if (w.pageStack_->currentIndex() == kPageArt) w.Page(kPageArt).RepaintViews();
}

}  // namespace quodrel
