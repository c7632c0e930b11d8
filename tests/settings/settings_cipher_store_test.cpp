#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/registry.h"
#include "settings/settings_cipher_store.h"
#include "settings_cipher_test_util.h"

namespace quodrel {
namespace {

using test::ReadAllBytes;
using test::ReadEnciphered;
using test::WriteEnciphered;

struct StoreDirs : ::testing::Test {
  QTemporaryDir root;
  QString settingsDir = root.filePath("settings");
  QString exeDir = root.filePath("program");
  void SetUp() override {
    QDir().mkpath(settingsDir);
    QDir().mkpath(exeDir);
  }
};

TEST_F(StoreDirs, ReadsTheSettingsFolderFirstAndAsAWhole) {
  WriteEnciphered(settingsDir + "/Settings.ini", "[Error]\r\nMax=4\r\n");
  WriteEnciphered(exeDir + "/Settings.ini", "[Error]\r\nMax=9\r\nPrint=1\r\n");
  SettingsIniStore store(settingsDir, exeDir);
  const IniFile ini = store.DecryptSettingsIni();
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Error", "Max", 0), 4.0);
  EXPECT_FALSE(ini.ValueExists("Error", "Print"));  // nothing of the shipped file is merged in
  EXPECT_EQ(store.SettingsDir(), settingsDir);
}

TEST_F(StoreDirs, TheFileBesideTheProgramIsReadButNeverWritten) {
  WriteEnciphered(exeDir + "/Settings.ini", "[Error]\r\nMax=9\r\n");
  const QByteArray shipped = ReadAllBytes(exeDir + "/Settings.ini");
  SettingsIniStore store(settingsDir, exeDir);
  IniFile ini = store.DecryptSettingsIni();
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Error", "Max", 0), 9.0);
  EXPECT_EQ(store.SettingsDir(), settingsDir);
  EXPECT_EQ(ini.FileName(), settingsDir + "/Settings.ini");
  // The next write goes into the settings folder, the shipped file stays as it was.
  ini.WriteInteger("CountPrint", "Client", 2);
  ASSERT_TRUE(store.EncryptSettingsIni(ini));
  const IniFile written = ReadEnciphered(settingsDir + "/Settings.ini");
  EXPECT_EQ(written.ReadInteger("CountPrint", "Client", 0), 2);
  EXPECT_DOUBLE_EQ(written.ReadFloat("Error", "Max", 0), 9.0);
  EXPECT_EQ(ReadAllBytes(exeDir + "/Settings.ini"), shipped);
  EXPECT_EQ(QDir(exeDir).entryList(QDir::Files), QStringList{"Settings.ini"});
}

TEST_F(StoreDirs, NoFileGivesAnEmptyProfileAndAWriterCreatesTheFile) {
  SettingsIniStore store(settingsDir, exeDir);
  IniFile ini = store.DecryptSettingsIni();
  EXPECT_TRUE(ini.Sections().isEmpty());
  EXPECT_EQ(store.SettingsDir(), settingsDir);
  ini.WriteString("Site", "URL", "https://example.org");
  ASSERT_TRUE(store.EncryptSettingsIni(ini));
  const QByteArray onDisk = ReadAllBytes(settingsDir + "/Settings.ini");
  EXPECT_FALSE(onDisk.contains("[Site]"));  // enciphered, never plain
  EXPECT_EQ(onDisk.size(), ini.ToBytes().size());
  EXPECT_EQ(store.DecryptSettingsIni().ReadString("site", "url", ""), "https://example.org");
  // No plain copy is left anywhere in the folders.
  EXPECT_EQ(QDir(settingsDir).entryList(QDir::Files), QStringList{"Settings.ini"});
}

TEST_F(StoreDirs, AFailedWriteIsReportedAndKeepsThePreviousFile) {
  WriteEnciphered(settingsDir + "/Settings.ini", "[Error]\r\nMax=4\r\n");
  const QByteArray before = ReadAllBytes(settingsDir + "/Settings.ini");
  SettingsIniStore store(settingsDir, exeDir);
  IniFile ini = store.DecryptSettingsIni();
  ini.WriteString("Dialer", "FullName", QString(1500, u'x'));
  ini.WriteString("Dialer", "Adress", QString(1500, u'y'));

  // Writes past 1,000 bytes fail (even for the super-user), so the new file cannot
  // be completed.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &small);
  QString error;
  const bool ok = store.EncryptSettingsIni(ini, &error);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadAllBytes(settingsDir + "/Settings.ini"), before);

  SettingsIniStore nowhere(root.filePath("no/such"), root.filePath("no/such"));
  EXPECT_FALSE(nowhere.EncryptSettingsIni(ini, &error));
}

// A settings file damaged on disk (one byte of the cipher changed, or the file cut
// short) gives the lines that are still INI text and says what was taken. The file
// beside the program, read while the user has none, is not the user's to mend:
// what can be read of it is taken without a word.
TEST_F(StoreDirs, ADamagedFileGivesItsReadableLinesAndSaysWhatWasTaken) {
  struct Case {
    const char* fixture;
    int lines, read, values;
    int errorType;    // -1: its line was lost
    double lenBaget;  // -1: beyond the cut
  } cases[] = {
      {"Settings_byte_200_changed.ini", 65, 64, 45, -1, 3},
      {"Settings_cut_at_300.ini", 25, 23, 15, 1, -1},
  };
  const QString mine = settingsDir + "/Settings.ini";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const QString fixture = QStringLiteral(QUODREL_SOURCE_DIR "/tests/settings/damaged/") + c.fixture;
    QFile::remove(mine);
    ASSERT_TRUE(QFile::copy(fixture, mine));
    SettingsIniStore store(settingsDir, exeDir);
    SettingsDamage damage;
    const IniFile ini = store.DecryptSettingsIni(&damage);
    EXPECT_EQ(damage.Path, mine);
    EXPECT_EQ(damage.Lines, c.lines);
    EXPECT_EQ(damage.LinesRead, c.read);
    EXPECT_EQ(damage.ValuesTaken, c.values);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Error", "Max", -1), 2.5);
    EXPECT_EQ(ini.ReadInteger("Error", "Type", -1), c.errorType);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("CalcPlochadPerim", "LenBaget", -1), c.lenBaget);
    EXPECT_TRUE(IsIniText(ini.ToBytes()));
    EXPECT_EQ(ReadAllBytes(mine), ReadAllBytes(fixture));  // reading leaves it as it was

    QFile::remove(mine);
    ASSERT_TRUE(QFile::copy(fixture, exeDir + "/Settings.ini"));
    SettingsDamage shipped;
    EXPECT_DOUBLE_EQ(store.DecryptSettingsIni(&shipped).ReadFloat("Error", "Max", -1), 2.5);
    EXPECT_FALSE(shipped.Damaged());
    QFile::remove(exeDir + "/Settings.ini");
  }
  WriteEnciphered(mine, "[Error]\r\nMax=4\r\n");
  SettingsDamage none;
  SettingsIniStore(settingsDir, exeDir).DecryptSettingsIni(&none);
  EXPECT_FALSE(none.Damaged());
}

TEST(SettingsPassPhrase, ComesFromTheRegistryWithTheProgramsDefault) {
  QTemporaryDir dir;
  Registry reg(dir.filePath("registry.ini"));
  EXPECT_EQ(SettingsPassPhrase(reg), "Rq3$Lm9!Tz7#Wx5%Kp2^Nc8=H");
  ASSERT_TRUE(reg.WriteString("SettingsPassPhrase", "other"));
  EXPECT_EQ(SettingsPassPhrase(reg), "other");
}

}  // namespace
}  // namespace quodrel
