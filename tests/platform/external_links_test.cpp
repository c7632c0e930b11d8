/*
 * Checks the link helpers: only web and mail schemes reach the opener, a mail link carries a
 * decoded subject, and the help file is opened by its full local path. SetUp installs an opener
 * that records each URL and reports success, so each test reads what was opened from opened_.
 * TearDown hands nullptr back so that no later test sees this recorder.
 */
#include "platform/external_links.h"

#include <QUrlQuery>
#include <gtest/gtest.h>
#include <vector>

namespace quodrel {
namespace {

class ExternalLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUrlOpener([this](const QUrl& url) {
      opened_.push_back(url);
      return true;
    });
  }
  void TearDown() override { SetUrlOpener(nullptr); }
  std::vector<QUrl> opened_;
};

TEST_F(ExternalLinksTest, OnlyWebAndMailLinksLeaveTheProgram) {
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {
      {"http://quodrel.example/", true},
      {"https://quodrel.example/a?b=c", true},
      {"mailto:a@b.example", true},
      {"HTTPS://quodrel.example/", true},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"javascript:alert(1)", false},
      {"smb://host/share", false},
      {"", false},
  };
  // opened_ is cleared for each case so the count below belongs to that case alone; a refused link
  // must return false without ever reaching the opener.
  for (const auto& c : cases) {
    opened_.clear();
    const QUrl url(QString::fromLatin1(c.url));
    EXPECT_EQ(IsAllowedLinkScheme(url), c.allowed) << c.url;
    EXPECT_EQ(OpenExternalLink(url), c.allowed) << c.url;
    EXPECT_EQ(opened_.size(), c.allowed ? 1u : 0u) << c.url;
  }
}

TEST_F(ExternalLinksTest, MailLinkCarriesTheSubject) {
  const QUrl url = MailLink("support@quodrel-studio.example", "Программа QuodrelStudio");
  EXPECT_EQ(url.scheme(), "mailto");
  EXPECT_EQ(url.path(), "support@quodrel-studio.example");
  EXPECT_EQ(QUrlQuery(url).queryItemValue("Subject", QUrl::FullyDecoded), "Программа QuodrelStudio");
  EXPECT_TRUE(url.toString(QUrl::FullyEncoded).startsWith("mailto:support@quodrel-studio.example?Subject="));
}

TEST_F(ExternalLinksTest, HelpFileIsOpenedByItsFullPathInTheProgramFolder) {
  EXPECT_TRUE(OpenHelpFile("/opt/quodrel/data"));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_TRUE(opened_[0].isLocalFile());
  // The path is the folder given, joined with the help file's name.
  EXPECT_EQ(opened_[0].toLocalFile(), "/opt/quodrel/data/QuodrelStudio.html");
}

}  // namespace
}  // namespace quodrel
