#pragma once
// The command "Настройки...": fills the settings dialog from the settings in
// force, shows it, and on OK stores the values, switches the language, writes
// Settings.ini and the print templates and takes the new folders. What the stored
// values change on the main window comes back as effects for the window to apply.

#include <functional>
#include <memory>

#include "settings/options_record.h"

namespace quodrel {

class Prompter;
class Registry;
class TDMFactura;
class TDMLanguage;
class TfmOptions;
struct PrintTemplates;
struct SettingsSet;

struct OptionsCommandEnv {
  SettingsSet& Settings;
  PrintTemplates& Templates;
  TDMLanguage& Language;
  Registry& Values;  // PathSettings, PathFactura, CurLanguage
  Prompter& Prompt;
};

struct OptionsCommandResult {
  bool Accepted = false;
  OptionsEffects Effects;
  // The catalogue of a newly chosen textures folder, to replace the one in use.
  std::unique_ptr<TDMFactura> NewCatalogue;
};

// Shows the dialog and says whether it closed with OK; exec() by default.
using OptionsDialogRunner = std::function<bool(TfmOptions& dialog)>;

// The record of the settings and templates in force.
OptionsRecord OptionsRecordOf(const SettingsSet& settings, PrintTemplates& templates, int activeLanguage);

OptionsCommandResult RunOptionsDialog(TfmOptions& dialog, OptionsCommandEnv& env, const OptionsDialogRunner& run = {});

}  // namespace quodrel
