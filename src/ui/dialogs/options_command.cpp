/*
 * Runs the settings command. It fills the dialog from the settings, the seven print templates and
 * the active language, then runs it through the given runner or exec(). On OK it writes the
 * language number, stores the record into the settings, saves Settings.ini into the chosen folder,
 * writes every template and takes any catalogue the dialog opened. Failed registry writes are
 * gathered and reported once at the end, while file failures are reported as they happen.
 */
#include "ui/dialogs/options_command.h"

#include "platform/ini_file.h"
#include "platform/prompter.h"
#include "platform/registry.h"
#include "print/print_template.h"
#include "settings/factura_database.h"
#include "settings/language_dispatcher.h"
#include "settings/options_save.h"
#include "settings/settings_cipher_store.h"
#include "settings/startup_steps.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/dialogs/options_dialog_controls.h"

namespace quodrel {

namespace {

// The registry value that holds the chosen language's number.
constexpr char kCurLanguageValue[] = "CurLanguage";

}  // namespace

OptionsRecord OptionsRecordOf(const SettingsSet& settings, PrintTemplates& templates, int activeLanguage) {
  OptionsRecord record = FillOptionsRecord(settings, activeLanguage);
  const std::array<CTempletPrint*, 7> all = templates.All();
  // The entries follow the order of templates.All(), and the dialog and the command rely on that
  // same order. Each entry pairs the template's title with the template itself as its list of
  // lines.
  for (size_t i = 0; i < all.size(); ++i) record.Templates[i] = {all[i]->Title, *all[i]};
  return record;
}

OptionsCommandResult RunOptionsDialog(TfmOptions& dialog, OptionsCommandEnv& env, const OptionsDialogRunner& run) {
  OptionsCommandResult result;
  SettingsSet& set = env.Settings;
  dialog.Fill(OptionsRecordOf(set, env.Templates, env.Language.ActiveLanguage()));
  // A runner lets the dialog be driven without a modal exec(). On cancel nothing below runs, so
  // settings, registry and files stay as they were.
  result.Accepted = run ? run(dialog) : dialog.exec() == QDialog::Accepted;
  if (!result.Accepted) return result;
  const OptionsRecord r = dialog.Record();

  // The language: every window takes its texts again.
  const QString scope = QString::fromLatin1(options_dialog_controls::kWindow);
  // Each failure adds the registry's file name, but only the first one is reported at the end.
  QStringList registryFailures;
  const auto writeValue = [&](const char* name, const QString& value) {
    if (!env.Values.WriteString(QString::fromLatin1(name), value)) registryFailures << env.Values.FileName();
  };
  writeValue(kCurLanguageValue, QString::number(r.Language));
  // The language is switched before any message text is fetched, so every warning below comes in
  // the newly chosen language.
  env.Language.SetActiveLanguage(r.Language);
  const auto text = [&](const char* key) { return env.Language.GetTextOrDefault(scope, QString::fromLatin1(key)); };

  result.Effects = StoreOptionsRecord(r, set);

  // Settings.ini, into the chosen folder.
  SettingsIniStore store(set.SettingsDir, set.ExeDir, SettingsPassPhrase(env.Values));
  // The file is written into the folder chosen in the dialog, not the one in force. The callback
  // adds the price calculation section to the same file.
  const OptionsFileResult saved = SaveOptionsFile(store, r.SettingsDir, set.Program, set.User,
                                                  [&set](IniFile& ini) { set.CalcPriceProizv.SaveToIni(ini); });
  // On a read or write failure the registry keeps its old settings path.
  if (saved.outcome == OptionsFileResult::CannotRead) {
    env.Prompt.Warning(text("IDS_SettingsNotIni").arg(saved.Path), text("IDS_Attention"));
  } else if (saved.outcome == OptionsFileResult::WriteFailed) {
    env.Prompt.Error(text("IDS_SettingsNotWritten").arg(saved.Path), text("IDS_Error"));
  } else {
    // A damaged file the start told of was to be kept so; another one is told now.
    if (!saved.SetAsideAs.isEmpty() && saved.Path != set.DamagedSettingsFile)
      env.Prompt.Information(text("IDS_SettingsSetAside").arg(saved.Path, saved.SetAsideAs), text("IDS_Attention"));
    // Once the file that was marked damaged has been rewritten, the mark is cleared.
    if (saved.Path == set.DamagedSettingsFile) set.DamagedSettingsFile.clear();
    // The registry path is written only after a successful save, and only when the folder actually
    // changed.
    if (r.SettingsDir != set.SettingsDir) writeValue(kPathSettingsValue, r.SettingsDir);
  }
  // The folder comes from the store on every outcome, not from the record.
  set.SettingsDir = store.SettingsDir();

  // The print templates.
  const std::array<CTempletPrint*, 7> all = env.Templates.All();
  for (size_t i = 0; i < all.size(); ++i) {
    all[i]->Title = r.Templates[i].Title;
    // The cast writes the lines into the template's own string-list contents.
    static_cast<QStringList&>(*all[i]) = r.Templates[i].Lines;
  }
  // Each template is saved on its own, so one failed write does not stop the others from being
  // saved.
  for (CTempletPrint* templ : all)
    if (!templ->Save()) env.Prompt.Error(text("IDS_TemplateNotWritten").arg(templ->FileName), text("IDS_Error"));

  // The textures folder, whose catalogue the dialog has opened.
  result.NewCatalogue = dialog.TakeNewCatalogue();
  // The dialog opens a catalogue only for a textures folder that changed and opened without error.
  // An unchanged folder is therefore never rewritten.
  if (result.NewCatalogue) {
    writeValue(kPathFacturaValue, r.FacturaDir);
    set.FacturaDir = r.FacturaDir;
  }
  // The name shown is that of the first registry write that failed.
  if (!registryFailures.isEmpty())
    env.Prompt.Error(text("IDS_RegistryNotWritten").arg(registryFailures.first()), text("IDS_Error"));
  return result;
}

}  // namespace quodrel
