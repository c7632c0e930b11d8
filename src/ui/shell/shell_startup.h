#pragma once
// The main window's form and start-up steps, in their fixed order (startup.cpp),
// and the settings dialog's command (settings_commands.cpp).

#include <QStringList>

#include "ui/shell/startup_warm_up.h"

namespace quodrel {

class PageController;
class PrintPage;
class TfmMain;
struct OptionsEffects;
struct TfmMainOptions;

class ShellStartUp {
 public:
  static void Run(TfmMain& w, const TfmMainOptions& options);
  // "Настройки...": the settings dialog; after OK the window takes what it changed.
  static void ShowSettingsDialog(TfmMain& w);
  // The About window's texts in the active language.
  static void ApplyAboutTexts(TfmMain& w);
  // Makes the page of a tab that the start left for later (see TfmMain::MakePages).
  static PageController& MakeLatePage(TfmMain& w, int index);
  // Makes the late pages once the window's first picture has been painted.
  static void MakePagesAfterFirstPaint(TfmMain& w);

 private:
  static void BuildForm(TfmMain& w);
  static PageController* MakePage(TfmMain& w, int index);
  static void RegisterPrintSheets(TfmMain& w, PrintPage& print);
  static void ConnectCommands(TfmMain& w);
  static void SetProgramFolders(TfmMain& w);
  static void CreateLanguageModule(TfmMain& w, StartUpWarmUp::Texts texts);
  static void CreatePriceList(TfmMain& w);
  static void ReadInstallFolders(TfmMain& w);
  static void LoadUserSettings(TfmMain& w);
  static void LoadLanguageTexts(TfmMain& w);
  static void LoadSettings(TfmMain& w);
  static void OpenTexturesCatalogue(TfmMain& w);
  static void ApplyFixedPresentation(TfmMain& w);
  static void CreateProgressWindow(TfmMain& w);
  static void OpenCommandLineProject(TfmMain& w, const QStringList& arguments);
  static void ApplyTextsOfWindow(TfmMain& w);
  static void ApplyOptionsEffects(TfmMain& w, const OptionsEffects& effects);
  static void ShowOffsetCaptions(TfmMain& w);
};

}  // namespace quodrel
