#pragma once
// Starting the main window in a test: every start is like a first start (no
// per-user settings, no recent files) and every question goes to a scripted
// prompter.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include "platform/folders.h"
#include "platform/scripted_prompter.h"
#include "settings/language_dispatcher.h"
#include "settings/recent_files.h"
#include "settings/user_settings.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "ui/pages/cutting_page.h"
#include "ui/pages/measure_lines_panel.h"
#include "ui/pages/measure_page.h"
#include "ui/pages/order_page.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/pages/shapes_page.h"
#include "ui/shell/keyboard_router.h"
#include "ui/shell/main_window.h"
#include "ui/views/base_drawing_view.h"
#include "ui/views/cutting_view.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel::test {

// The tests arrange the document directly, as a project reader would; what the user
// does goes through the window.
inline CeilingDocument& Doc(TfmMain& w) { return const_cast<CeilingDocument&>(w.Document()); }
inline MeasureLinesPanel* LinesPanel(TfmMain& w) { return w.PageOf<MeasurePage>().LinesPanel(); }
inline BaseDrawingView* Chart1(TfmMain& w) { return w.PageOf<MeasurePage>().Chart1(); }
inline CuttingView* Chart3(TfmMain& w) { return w.PageOf<CuttingPage>().Chart3(); }
inline QWidget* OrderPageHost(TfmMain& w) { return w.Page(kPageOrder).Page(); }

// Settings → "Данные" → the language → OK, as the user does it.
inline void ChooseLanguageInSettings(TfmMain& w, int language) {
  QTimer::singleShot(0, [language] {
    auto* dialog = qobject_cast<TfmOptions*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* languages = dialog->findChild<QComboBox*>("siLangCombo1");
    languages->setCurrentIndex(language - 1);
    emit languages->activated(language - 1);
    dialog->findChild<QPushButton*>("cxBOk")->click();
  });
  w.Ribbon()->RequireAction("dxBarButton8").trigger();
  ASSERT_EQ(w.Language().ActiveLanguage(), language);
}

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {kCurrSettingsFileName, kRecentFilesFileName})
      QFile::remove(JoinPath(PerUserDataDir(), QString::fromLatin1(name)));
  }

  // With every page made, as a shown window has them once it has been painted.
  std::unique_ptr<TfmMain> Start(QLocale system = QLocale(QLocale::Russian, QLocale::Russia),
                                 QStringList arguments = {}) {
    auto w = StartUnpainted(system, std::move(arguments));
    w->MakePages();
    return w;
  }
  // As the constructor leaves the window: the pages it does not show are not made yet.
  std::unique_ptr<TfmMain> StartUnpainted(QLocale system = QLocale(QLocale::Russian, QLocale::Russia),
                                          QStringList arguments = {}) {
    TfmMainOptions options;
    options.PromptWith = promptWith_ ? promptWith_ : &prompter_;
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
  // Another prompter for the windows started (none: prompter_).
  Prompter* promptWith_ = nullptr;
};

}  // namespace quodrel::test

namespace quodrel {
using test::Chart1;
using test::Chart3;
using test::Doc;
using test::LinesPanel;
using test::OrderPageHost;
}  // namespace quodrel
