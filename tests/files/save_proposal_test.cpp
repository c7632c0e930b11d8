// The save dialog's proposed name and the file-name check behind it.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "files/save_proposal.h"
#include "project_samples.h"

namespace quodrel {
namespace {

TEST(SaveProposal, NumberAndClientInUnicode) {
  struct Case {
    const char* number;
    const char* client;
    const char* proposal;
  } cases[] = {
      {"12", "Иванов", "N12 Иванов.qdr"},
      {"", "Иванов", "Иванов.qdr"},
      {"12", "", "N12.qdr"},
      {"12", " ", "N12.qdr"},  // the blank a new document's client holder keeps
      {"", "", ".qdr"},
      {"7", "Łukasz Ölund 李", "N7 Łukasz Ölund 李.qdr"},  // letters of any script stay
  };
  for (const Case& c : cases) {
    OrderHeader order;
    order.Ribbon.NumZakaz = QString::fromUtf8(c.number);
    order.Company = QString::fromUtf8(c.client);
    EXPECT_EQ(SaveProposal(order), QString::fromUtf8(c.proposal)) << c.proposal;
  }
}

TEST(SaveProposal, OnlyPlainNamesPassAndNothingIsCreated) {
  // A temporary folder of this test alone: other test programs use the shared one.
  QTemporaryDir own;
  const QByteArray tmpBefore = qgetenv("TMPDIR");
  qputenv("TMPDIR", own.path().toLocal8Bit());
  for (const char* good : {"N12 Иванов.qdr", ".qdr", "a.b.c", "..qdr"})
    EXPECT_TRUE(IsPlainFileName(QString::fromUtf8(good))) << good;
  for (const char* bad : {"", ".", "..", "a/b.qdr", "c:d.qdr", "..\\x.qdr", "../x.qdr", "a*b", "a?b", "a\"b", "a<b",
                          "a>b", "a|b", "a\tb", "a\nb"})
    EXPECT_FALSE(IsPlainFileName(QString::fromUtf8(bad))) << bad;
  EXPECT_FALSE(IsPlainFileName(QString(1, QChar(0x7F))));
  EXPECT_TRUE(IsPlainFileName(QString(255, 'a')));
  EXPECT_FALSE(IsPlainFileName(QString(256, 'a')));
  EXPECT_FALSE(IsPlainFileName(QString(128, QChar(0x0416))));  // 256 bytes as UTF-8
  EXPECT_EQ(QDir::tempPath(), own.path());
  EXPECT_TRUE(QDir::temp().isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  if (tmpBefore.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", tmpBefore);
}

}  // namespace
}  // namespace quodrel
