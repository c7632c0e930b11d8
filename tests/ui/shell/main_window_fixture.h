#pragma once
// Starting the main window in a test: every start is like a first start (no
// per-user settings, no recent files) and every question goes to a scripted
// prompter.

#include <QFile>
#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

#include "platform/folders.h"
#include "platform/scripted_prompter.h"
#include "settings/recent_files.h"
#include "settings/user_settings.h"
#include "ui/shell/main_window.h"

namespace quodrel::test {

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {kCurrSettingsFileName, kRecentFilesFileName})
      QFile::remove(JoinPath(PerUserDataDir(), QString::fromLatin1(name)));
  }

  std::unique_ptr<TfmMain> Start(QLocale system = QLocale(QLocale::Russian, QLocale::Russia),
                                 QStringList arguments = {}) {
    TfmMainOptions options;
    options.PromptWith = &prompter_;
    options.SystemLocale = system;
    options.Arguments = std::move(arguments);
    return std::make_unique<TfmMain>(options);
  }

  // Shown and active, so that the focus can be checked.
  std::unique_ptr<TfmMain> StartActive() {
    auto w = Start();
    w->show();
    w->activateWindow();
    return w;
  }

  ScriptedPrompter prompter_;
};

}  // namespace quodrel::test
