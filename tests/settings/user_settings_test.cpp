/*
 * Tests the per-user settings: the defaults when no file exists, how hand-edited values are read,
 * and the first-start marker. It also covers the window placement kept across a maximised close
 * and fitted to the screen, saving that keeps other content, and the recent-files list. Read
 * parses INI text in memory, while LoadCurrSettings and SaveCurrSettings use the file in a folder.
 * StoredPlacement combines the stored geometry with the current window and, where given, the
 * available screen area.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "settings/recent_files.h"
#include "settings/user_settings.h"
#include "settings_cipher_test_util.h"
#include "test_support.h"

namespace quodrel {
namespace {

// Parses the text in memory, starting from a default UserSettings. No file is read or written.
UserSettings Read(const QByteArray& text) {
  UserSettings s;
  s.ReadFrom(IniFile::FromBytes(text));
  return s;
}

TEST(UserSettings, FirstStartWithoutAFileGivesTheDefaults) {
  QTemporaryDir dir;
  const UserSettings s = LoadCurrSettings(dir.path());
  EXPECT_EQ(s.CurrLanguage, "1");
  EXPECT_TRUE(s.NamePoint);
  EXPECT_FALSE(s.LengthLine);
  EXPECT_FALSE(s.LengthDiagon);
  EXPECT_TRUE(s.NamePointRask);
  EXPECT_FALSE(s.OptimizeRaskroy);
  EXPECT_FALSE(s.SetkaVisible);
  EXPECT_EQ(s.SetkaShag, "30");
  EXPECT_EQ(s.PrintXYVariant, 1);
  EXPECT_TRUE(s.TableView);
  EXPECT_TRUE(s.AllLineInTreView);
  EXPECT_TRUE(s.PrintViewPoint);
  EXPECT_TRUE(s.PrintViewDiagon);
  EXPECT_TRUE(s.PrintViewLengthLine);
  EXPECT_EQ(s.TypePrintLenLine, 0);
  EXPECT_FALSE(s.ArcPerimUses);
  EXPECT_EQ(s.ArcPerimMaxLine, 60.0);
  EXPECT_EQ(s.ArcPerimMaxAngle, 45.0);
  EXPECT_EQ(s.ArcPerimMinPoint, 3.0);
  EXPECT_EQ(s.WinMinimize, UserSettings::kNormal);
  EXPECT_TRUE(s.FirstStart);
  const QRect current(10, 20, 800, 600);
  EXPECT_EQ(StoredPlacement(s, current), current);  // no stored placement applied
  EXPECT_TRUE(ReadRecentFiles(RecentFilesPath(dir.path())).isEmpty());
  EXPECT_TRUE(QDir(dir.path()).isEmpty());  // reading creates nothing
}

TEST(UserSettings, HandEditedValues) {
  struct Case {
    const char* text;
    double minPoint;
    int variant;
  };
  // A fractional MinPoint (3.7, 5.7) falls back to 3, and a whole 5 is kept. Type 3 is kept, while
  // Type 4 and an empty Type give variant 0.
  for (const Case& c : {Case{"[ArcPerim]\r\nMinPoint=3.7\r\n", 3, 1}, Case{"[ArcPerim]\r\nMinPoint=5.7\r\n", 3, 1},
                        Case{"[ArcPerim]\r\nMinPoint=5\r\n[PrintType]\r\nType=3\r\n", 5, 3},
                        Case{"[PrintType]\r\nType=4\r\n", 3, 0}, Case{"[PrintType]\r\nType=\r\n", 3, 0}}) {
    SCOPED_TRACE(c.text);
    const UserSettings s = Read(c.text);
    EXPECT_EQ(s.ArcPerimMinPoint, c.minPoint);
    EXPECT_EQ(s.PrintXYVariant, c.variant);
  }
  // No variant checked writes an empty Type.
  IniFile ini;
  Read("[PrintType]\r\nType=4\r\n").WriteTo(ini);
  EXPECT_TRUE(ini.ValueExists("PrintType", "Type"));
  EXPECT_EQ(ini.ReadString("PrintType", "Type", "x"), "");

  EXPECT_EQ(Read("[Settings]\r\nCurrLanguage=2.9\r\n").CurrLanguage, "2.9");  // kept as text
  // An unknown window state (7) reads as normal; 2 reads as maximised.
  EXPECT_EQ(Read("[Settings]\r\nWinMinimize=7\r\n").WinMinimize, UserSettings::kNormal);
  EXPECT_EQ(Read("[Settings]\r\nWinMinimize=2\r\n").WinMinimize, UserSettings::kMaximized);
  EXPECT_EQ(Read("[Setka]\r\nShag=abc\r\n").SetkaShag, "abc");  // the text as stored
}

TEST(UserSettings, FirstStartMarkerComesBackForAnotherBuild) {
  // The marker is cleared only when Value is 0 and VerProg/VerBuild equal this program's "1" and
  // "27". Any other version brings the first start back.
  EXPECT_TRUE(Read("[FirstStart]\r\nValue=0\r\nVerProg=1\r\nVerBuild=22\r\n").FirstStart);
  EXPECT_TRUE(Read("[FirstStart]\r\nValue=0\r\n").FirstStart);  // VerBuild defaults to "22"
  EXPECT_TRUE(Read("[FirstStart]\r\nValue=0\r\nVerProg=2\r\nVerBuild=27\r\n").FirstStart);
  EXPECT_TRUE(Read("[FirstStart]\r\nValue=0\r\nVerProg=1\r\nVerBuild=26\r\n").FirstStart);
  EXPECT_FALSE(Read("[FirstStart]\r\nValue=0\r\nVerProg=1\r\nVerBuild=27\r\n").FirstStart);
  // The marker is written back unchanged with this program's version.
  IniFile ini;
  // With no stored marker, first start is true, so Value is written as "1".
  Read("").WriteTo(ini);
  EXPECT_EQ(ini.ReadString("FirstStart", "Value", ""), "1");
  EXPECT_EQ(ini.ReadString("FirstStart", "VerProg", ""), "1");
  EXPECT_EQ(ini.ReadString("FirstStart", "VerBuild", ""), "27");
}

TEST(UserSettings, MaximisedWindowKeepsItsNormalPlacementOnClose) {
  QTemporaryDir dir;
  UserSettings s;
  s.WinX = 100, s.WinY = 50, s.WinW = 900, s.WinH = 700;
  // The first save stores the normal placement that is expected back later.
  ASSERT_TRUE(SaveCurrSettings(s, dir.path()));

  UserSettings closing = LoadCurrSettings(dir.path());
  closing.WinMinimize = UserSettings::kMaximized;
  closing.WinX = 0, closing.WinY = 0, closing.WinW = 1920, closing.WinH = 1080;  // the maximised geometry
  closing.LengthLine = true;
  ASSERT_TRUE(SaveCurrSettings(closing, dir.path()));

  const UserSettings next = LoadCurrSettings(dir.path());
  EXPECT_EQ(next.WinMinimize, UserSettings::kMaximized);
  EXPECT_TRUE(next.LengthLine);
  // Saving while maximised kept the earlier 100,50,900,700, not the full-screen geometry.
  EXPECT_EQ(StoredPlacement(next, QRect(0, 0, 640, 480)), QRect(100, 50, 900, 700));
}

TEST(UserSettings, PlacementOfZeroOrLessIsNotApplied) {
  UserSettings s;
  s.WinX = -1200, s.WinY = 0, s.WinW = 0, s.WinH = 500;
  // Each value of zero or less keeps the current one: x -1200 and y 0 keep 10 and 20, and width 0
  // keeps 800. Only the height 500 is applied.
  EXPECT_EQ(StoredPlacement(s, QRect(10, 20, 800, 600)), QRect(10, 20, 800, 500));
}

TEST(UserSettings, StoredPlacementStaysOnTheAvailableScreen) {
  const QRect screen(0, 0, 1280, 720);
  const QRect current(10, 20, 800, 600);
  const struct {
    int x, y, w, h;
    QRect available;
    QRect expected;
  } cases[] = {
      {0, 0, 2000000000, 2000000000, screen, QRect(10, 20, 1280, 720)},            // a size far above the screen
      {5000, 3000, 900, 700, screen, QRect(380, 20, 900, 700)},                    // edges beyond the screen
      {100, 50, 900, 600, screen, QRect(100, 50, 900, 600)},                       // fits: as stored
      {100, 50, 900, 600, QRect(1280, 0, 1920, 1080), QRect(1280, 50, 900, 600)},  // a second screen
      {0, 0, 2000000000, 0, QRect(), QRect(10, 20, 2000000000, 600)},              // no screen known: as stored
  };
  for (const auto& c : cases) {
    UserSettings s;
    s.WinX = c.x, s.WinY = c.y, s.WinW = c.w, s.WinH = c.h;
    EXPECT_EQ(StoredPlacement(s, current, c.available), c.expected) << c.x << "," << c.y << " " << c.w << "x" << c.h;
  }
}

TEST(UserSettings, SavingKeepsOtherContentAndWritesInTheTablesOrder) {
  QTemporaryDir dir;
  {
    QFile f(CurrSettingsPath(dir.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A comment and a section of another owner come first. Saving keeps them and appends its own
    // sections after them.
    f.write("; mine\r\n[Other]\r\nKey=kept\r\n");
  }
  UserSettings s;
  s.ArcPerimMinPoint = 7.9;
  s.ArcPerimMaxLine = 62.5;
  ASSERT_TRUE(SaveCurrSettings(s, dir.path()));
  const IniFile ini(CurrSettingsPath(dir.path()));
  EXPECT_EQ(ini.ReadString("Other", "Key", ""), "kept");
  EXPECT_EQ(ini.Sections(), QStringList({"Other", "Settings", "Setka", "PrintType", "TableView", "AllLineInTreView",
                                         "PrintSettings", "ArcPerim", "FirstStart"}));
  EXPECT_EQ(ini.Keys("Settings"),
            QStringList({"CurrLanguage", "NamePoint", "LengthLine", "LengthDiagon", "NamePointRask", "OptimizeRaskroy",
                         "WinX", "WinY", "WinW", "WinH", "WinMinimize"}));
  EXPECT_EQ(ini.ReadString("ArcPerim", "MinPoint", ""), "7");  // truncated
  EXPECT_EQ(ini.ReadString("ArcPerim", "MaxLine", ""), "62.5");
  EXPECT_EQ(LoadCurrSettings(dir.path()).ArcPerimMaxLine, 62.5);

  UserSettings huge;
  huge.ArcPerimMinPoint = 1e300;
  // A value beyond int range is capped at the int maximum when made whole.
  EXPECT_EQ(huge.ArcPerimMinPointWhole(), std::numeric_limits<int>::max());
  // A folder that does not exist makes saving return false.
  EXPECT_FALSE(SaveCurrSettings(s, dir.filePath("no/such/folder")));
}

// Creates an empty file, because paths of files that are gone are dropped from the list when it is
// read. The open result is not checked.
QString MakeFile(const QString& path) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  return path;
}

TEST(RecentFiles, FifteenItemsWriteTenLinesAndListTen) {
  QTemporaryDir dir;
  QStringList paths;
  for (int i = 0; i < 15; ++i) paths << MakeFile(dir.filePath(QStringLiteral("Потолок %1.qdr").arg(i)));
  const QString file = RecentFilesPath(dir.path());
  // Fifteen paths are given, but only the first ten are written.
  ASSERT_TRUE(WriteRecentFiles(file, paths));
  const QByteArray bytes = test::ReadAllBytes(file);
  QByteArray expected;
  for (int i = 0; i < 10; ++i) expected += ToUtf16Le(paths[i] + u'\n');
  EXPECT_EQ(bytes, expected);  // UTF-16LE, no byte-order mark, bare line feeds
  EXPECT_EQ(ReadRecentFiles(file), paths.mid(0, 10));

  // A file of eleven lines (as an earlier version wrote): paths of files that are
  // gone are dropped, and the eleventh line fills in.
  QByteArray eleven;
  for (int i = 0; i < 11; ++i) eleven += ToUtf16Le(paths[i] + u'\n');
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(eleven);
  }
  QFile::remove(paths[2]);
  // Indices 0, 1 and 3 to 10, so the list still holds ten paths.
  QStringList expectedList = paths.mid(0, 11);
  expectedList.removeAt(2);
  EXPECT_EQ(ReadRecentFiles(file), expectedList);
}

TEST(RecentFiles, CloseWritesBothFilesInThePerUserFolder) {
  const QString dir = PerUserDataDir();
  // PerUserDataDir resolves under the test home, so the writes below stay inside it.
  EXPECT_TRUE(dir.startsWith(test::TestHome()));
  const QString project = MakeFile(QDir(dir).filePath("a.qdr"));
  UserSettings s;
  s.CurrLanguage = "2";
  // Writes both the user settings file and the recent-files list into the folder.
  WriteCloseTimeFiles(dir, s, {project});
  EXPECT_EQ(LoadCurrSettings(dir).CurrLanguage, "2");
  EXPECT_EQ(ReadRecentFiles(RecentFilesPath(dir)), QStringList{project});
  // A folder that cannot be written loses nothing else and reports nothing.
  WriteCloseTimeFiles(QDir(dir).filePath("no/such"), s, {project});
}

}  // namespace
}  // namespace quodrel
