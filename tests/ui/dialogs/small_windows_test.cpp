/*
 * Tests three small windows: the progress window driven through its ProgressSink interface, the
 * about window with its version caption, banner click and links, and the export choice dialog.
 * Link clicks go to a recording URL opener installed in SetUp and removed in TearDown. Modal
 * answers are queued on zero-delay timers that fire inside exec(). Each window's language switch
 * is fed a lookup built from TDMLanguage texts for that window's scope.
 */
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

#include "settings/language_dispatcher.h"
#include "test_support.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/export_dialog.h"
#include "platform/external_links.h"
#include "ui/dialogs/progress_window.h"

namespace quodrel {
namespace {

// The returned lookup captures dm by reference, so dm must outlive every call; each literal
// backslash-n in a text becomes a real line break.
std::function<QString(const QString&)> TextsOf(const TDMLanguage& dm, const char* scope) {
  return [&dm, scope](const QString& key) {
    return dm.GetTextOrDefault(QString::fromLatin1(scope), key).replace("\\n", "\n");
  };
}

TEST(ProgressWindow, ShowsAdvancesAndCloses) {
  QWidget owner;
  owner.resize(800, 600);
  TfmProgressBar progress(&owner);
  EXPECT_EQ(progress.size(), QSize(392, 88));
  EXPECT_EQ(progress.Comment(), "Идет построение чертежа...");
  EXPECT_FALSE(progress.isVisible());

  ProgressSink& sink = progress;
  // Start shows the window and sets title, comment and maximum together; before it, the window is
  // hidden and keeps its defaults.
  sink.Start(40, "Подождите", "Загрузка изображений...");
  EXPECT_TRUE(progress.isVisible());
  EXPECT_EQ(progress.windowTitle(), "Подождите");
  EXPECT_EQ(progress.Comment(), "Загрузка изображений...");
  EXPECT_EQ(progress.Maximum(), 40);
  EXPECT_EQ(sink.Position(), 0);
  auto* bar = progress.findChild<QProgressBar*>("cxPB");
  ASSERT_NE(bar, nullptr);
  // The two steps, 2.5 and 7.5, sum to 10 of a maximum of 40, so the bar must stand at a quarter
  // of its own range, whatever that range is.
  sink.SetPosition(sink.Position() + 2.5);
  sink.SetPosition(sink.Position() + 7.5);
  EXPECT_EQ(sink.Position(), 10);
  EXPECT_EQ(bar->value(), bar->maximum() / 4);
  sink.Finish();
  EXPECT_FALSE(progress.isVisible());
  // The next user finds the last values until it sets its own.
  EXPECT_EQ(progress.Maximum(), 40);
  EXPECT_EQ(progress.Comment(), "Загрузка изображений...");
}

class AboutWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Records each URL and reports success, so clicks on links open nothing.
    SetUrlOpener([this](const QUrl& url) {
      opened_.push_back(url);
      return true;
    });
    // Major and minor parts; the tests expect them shown as " 1.25", with a leading space, after
    // the caption.
    about_.SetVersion("1", "25");
    about_.SetCaptionText("О программе, Версия");
    about_.SetMailSubject("Программа");
  }
  void TearDown() override { SetUrlOpener(nullptr); }

  std::vector<QUrl> opened_;
  TfmAbout about_;
};

TEST_F(AboutWindowTest, ShowsTheVersion) {
  about_.show();
  EXPECT_EQ(about_.VersionText(), " 1.25");
  EXPECT_EQ(about_.windowTitle(), "О программе, Версия 1.25");
  EXPECT_EQ(about_.findChild<QLabel*>("LVersion")->text(), "Версия 1.25");
  EXPECT_EQ(about_.size(), QSize(552, 281));

  TDMLanguage dm(test::SourceDataDir() + "/texts");
  dm.SetActiveLanguage(kLangEnglish);
  about_.ApplyLanguage(TextsOf(dm, "fmAbout"));
  // The caption is set again after the language change, and the window is shown afresh before the
  // title and version label are checked.
  about_.SetCaptionText("About the programme, Version");
  about_.hide();
  about_.show();
  EXPECT_EQ(about_.windowTitle(), "About the programme, Version 1.25");
  EXPECT_EQ(about_.findChild<QLabel*>("LVersion")->text(), "Version 1.25");
  EXPECT_TRUE(about_.findChild<QLabel*>("Label1")->text().contains('\n'));
}

TEST_F(AboutWindowTest, BannerClosesTheWindowExceptAtTheFirstStartOfAVersion) {
  about_.SetFirstStart(true);
  about_.show();
  // At the first start of a version, a click on the banner leaves the window open.
  QTest::mouseClick(about_.findChild<QLabel*>("ImageBaner"), Qt::LeftButton, {}, QPoint(500, 240));
  EXPECT_TRUE(about_.isVisible());

  about_.SetFirstStart(false);
  QTest::mouseClick(about_.findChild<QLabel*>("ImageBaner"), Qt::LeftButton, {}, QPoint(500, 240));
  EXPECT_FALSE(about_.isVisible());
}

TEST_F(AboutWindowTest, LinksOpenTheWebPageAndTheMailClient) {
  about_.show();
  QTest::mouseClick(about_.findChild<QLabel*>("Label2"), Qt::LeftButton);
  QTest::mouseClick(about_.findChild<QLabel*>("Label4"), Qt::LeftButton);
  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(opened_[0], QUrl(QString::fromLatin1(kProductWebPage)));
  // The mail subject set in SetUp is expected back with the product name appended.
  EXPECT_EQ(opened_[1], MailLink(QString::fromLatin1(kMakerMail), "Программа Tolvaran"));
  EXPECT_TRUE(about_.isVisible());
}

TEST(ExportChoice, OfferFourDrawingsAndAnswersOkOrCancel) {
  TfmExport choice;
  EXPECT_EQ(choice.windowTitle(), "Экспорт чертежа");
  EXPECT_EQ(choice.ItemIndex(), 0);
  EXPECT_EQ(choice.findChild<QRadioButton*>("RGTypePolygonItem1")->text(), "Чертеж с дополнителными формами");

  // The timer fires inside the modal loop of exec(), selects the third drawing and presses OK.
  QTimer::singleShot(0, &choice, [&] {
    choice.findChild<QRadioButton*>("RGTypePolygonItem3")->setChecked(true);
    choice.findChild<QPushButton*>("cxButton1")->click();
  });
  EXPECT_EQ(choice.exec(), QDialog::Accepted);
  EXPECT_EQ(choice.ItemIndex(), static_cast<int>(ExportDrawing::CuttingWithSeams));

  QTimer::singleShot(0, &choice, [&] { choice.findChild<QPushButton*>("cxButton2")->click(); });
  EXPECT_EQ(choice.exec(), QDialog::Rejected);
  QTimer::singleShot(0, &choice, [&] { choice.close(); });  // the window's close button
  // Closing the window counts as a rejection, as Cancel does.
  EXPECT_EQ(choice.exec(), QDialog::Rejected);

  TDMLanguage dm(test::SourceDataDir() + "/texts");
  dm.SetActiveLanguage(kLangEnglish);
  choice.ApplyLanguage(TextsOf(dm, "fmExport"));
  EXPECT_EQ(choice.windowTitle(), "Export drawing");
  EXPECT_EQ(choice.findChild<QPushButton*>("cxButton2")->text(), "Cancel");
}

}  // namespace
}  // namespace quodrel
