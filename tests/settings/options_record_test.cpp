/*
 * Tests the options dialog record and the settings file the dialog saves. FillOptionsRecord turns
 * a SettingsSet into the dialog's text fields and flags. FirstBadNumber checks the shown number
 * fields, and StoreOptionsRecord writes the record back into the set and reports which views must
 * redraw or refill. SaveOptionsFile writes the enciphered Settings.ini into a chosen folder
 * through a SettingsIniStore. It keeps the sections it does not write, moves the store to a new
 * folder only on success, and puts a file that does not decipher to INI text aside under an unused
 * name. IsIniText and ReadableIniLines decide how much of the deciphered bytes counts as INI text.
 */
#include "settings/options_record.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "settings/options_save.h"
#include "settings/settings_cipher_store.h"
#include "settings/startup_steps.h"
#include "settings_cipher_test_util.h"

namespace quodrel {
namespace {

using test::ReadAllBytes;
using test::ReadEnciphered;
using test::WriteEnciphered;

// ErrorMax is one third so that the 15-digit text form shows up. The second of the three default
// prices is set to 12.5.
SettingsSet SomeSettings() {
  SettingsSet set;
  set.CalcPriceProizv.AddDefaultPrices("Гарпун");
  set.CalcPriceProizv[1]->Price = 12.5;
  set.Program.ErrorMax = 1.0 / 3;
  set.Program.LenBaget = 3;
  set.Program.TypeLineVector = 1;
  set.User.ArcPerimMinPoint = 4;
  set.SettingsDir = "/settings";
  set.FacturaDir = "/catalogue";
  return set;
}

TEST(OptionsRecord, StoringTheRecordAsFilledChangesNothing) {
  SettingsSet set = SomeSettings();
  const OptionsRecord record = FillOptionsRecord(set, 2);
  // One third is shown with 15 significant digits, so a round trip through the record stores
  // 0.333333333333333 rather than the exact quotient.
  EXPECT_EQ(record.ErrorMax, "0.333333333333333");
  EXPECT_EQ(record.LenBaget, "3");
  EXPECT_EQ(record.Prices[1], "12.5");
  EXPECT_EQ(record.Language, 2);
  // The dialog flag is the inverse of the stored AllLineInTreView.
  EXPECT_EQ(record.NoRepeatedDiagonals, !set.User.AllLineInTreView);

  SettingsSet stored = SomeSettings();
  // With nothing changed, neither redraw nor refill is asked for. e.Program still reports
  // OffsetEditsLeftRight, because TypeLineVector is 1 in these settings.
  const OptionsEffects e = StoreOptionsRecord(record, stored);
  EXPECT_FALSE(e.RedrawAccuracy);
  EXPECT_FALSE(e.RefillLinesTree);
  EXPECT_TRUE(e.Program.OffsetEditsLeftRight);
  EXPECT_DOUBLE_EQ(stored.Program.ErrorMax, 0.333333333333333);  // through text with 15 digits
  EXPECT_DOUBLE_EQ(stored.Program.LenBaget, 3);
  EXPECT_DOUBLE_EQ(stored.CalcPriceProizv[1]->Price, 12.5);
  EXPECT_DOUBLE_EQ(stored.User.ArcPerimMinPoint, 4);
}

// Either decimal separator is accepted. ErrorMax is checked before LenBaget and is reported even
// when both are bad. LenBaget must parse, and a parsed length of zero or below is reported with
// false, while 0.01 passes.
TEST(OptionsRecord, ShownNumbersMustBeNumbersAndTheBaguetteALength) {
  using F = OptionsNumberField;
  struct Case {
    const char* errorMax;
    const char* lenBaget;
    std::optional<BadOptionsNumber> bad;
    double stored;
  } cases[] = {
      {"3,5", "2.5", std::nullopt, 3.5},
      {"3.5", "2,75", std::nullopt, 3.5},
      {"3", "0.01", std::nullopt, 3},
      {"abc", "2.5", BadOptionsNumber{F::ErrorMax}, 0},
      {"", "2.5", BadOptionsNumber{F::ErrorMax}, 0},
      {"abc", "-5", BadOptionsNumber{F::ErrorMax}, 0},
      {"3", "2.5 m", BadOptionsNumber{F::LenBaget}, 0},
      {"3", "-5", BadOptionsNumber{F::LenBaget, false}, 0},
      {"3", "0", BadOptionsNumber{F::LenBaget, false}, 0},
  };
  for (const Case& c : cases) {
    SettingsSet set = SomeSettings();
    OptionsRecord r = FillOptionsRecord(set, 1);
    r.ErrorMax = c.errorMax;
    r.LenBaget = c.lenBaget;
    // A text that is not a number in NotPayS shows that FirstBadNumber never looks at that field.
    r.NotPayS = "not shown, never checked";
    EXPECT_EQ(FirstBadNumber(r), c.bad) << c.errorMax << " " << c.lenBaget;
    // Only records with no bad number are stored, and each round stores into a fresh set.
    if (c.bad) continue;
    StoreOptionsRecord(r, set);
    EXPECT_DOUBLE_EQ(set.Program.ErrorMax, c.stored);
  }
}

// A changed ErrorType asks for a redraw of accuracy, and a toggled NoRepeatedDiagonals asks for a
// refill of the lines tree. DialerChange false hides the dealer logo controls, and DealerEditKXY
// true enables the koef edits.
TEST(OptionsRecord, EffectsFollowTheChangedValues) {
  SettingsSet set = SomeSettings();
  OptionsRecord r = FillOptionsRecord(set, 1);
  r.Program.ErrorType = 2;
  r.NoRepeatedDiagonals = !r.NoRepeatedDiagonals;
  r.Program.DialerChange = false;
  r.Program.DealerEditKXY = true;
  const OptionsEffects e = StoreOptionsRecord(r, set);
  EXPECT_TRUE(e.RedrawAccuracy);
  EXPECT_TRUE(e.RefillLinesTree);
  EXPECT_FALSE(e.Program.DealerLogoControlsVisible);
  EXPECT_TRUE(e.Program.KoefEditsEnabled);
  EXPECT_EQ(set.User.AllLineInTreView, !r.NoRepeatedDiagonals);
}

// Empty bytes count as INI. Sections, key=value lines, blank lines and ";" comments are INI text,
// and so is UTF-16LE after its FF FE mark. A control byte, a line of bare words or a NUL byte in
// 8-bit text makes the whole text not INI.
TEST(IniText, DecipheredBytesAreTextOrNot) {
  struct Case {
    QByteArray bytes;
    bool ini;
  } cases[] = {
      {"", true},
      {"[Error]\r\nMax=3\r\n\r\n; note\r\n", true},
      {QByteArray("\xFF\xFE[\0A\0]\0\r\0\n\0", 12), true},
      {QByteArray("[Error]\r\nMax=3\x01\r\n"), false},
      {"just words\r\n", false},
      {QByteArray("[Error]\0", 8), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsIniText(c.bytes), c.ini) << c.bytes.toHex().toStdString();
}

// The old folder holds an enciphered Settings.ini with Error, Dialer and Site sections. The new
// folder starts empty. The program folder is there so that a write beside the program would show
// up.
struct OptionsFile : ::testing::Test {
  QTemporaryDir root;
  QString oldDir = root.filePath("old");
  QString newDir = root.filePath("new");
  QString exeDir = root.filePath("program");
  void SetUp() override {
    for (const QString& d : {oldDir, newDir, exeDir}) QDir().mkpath(d);
    WriteEnciphered(oldDir + "/Settings.ini",
                    "[Error]\r\nMax=4\r\n[Dialer]\r\nFullName=Dealer Ltd\r\n[Site]\r\nURL=https://example.org\r\n");
  }
  // This loads the way start-up does: default prices, then the program settings through a store on
  // the old folder, whose folder is then recorded in the set.
  SettingsSet Loaded() {
    SettingsSet set;
    set.CalcPriceProizv.AddDefaultPrices("Гарпун");
    SettingsIniStore store(oldDir, exeDir);
    LoadProgramSettings(store, set);
    set.SettingsDir = store.SettingsDir();
    return set;
  }
  // The price writer is passed as a callback so that the price sections go into the same file.
  OptionsFileResult Save(SettingsIniStore& store, const QString& dir, const SettingsSet& set) {
    return SaveOptionsFile(store, dir, set.Program, set.User,
                           [&set](IniFile& ini) { set.CalcPriceProizv.SaveToIni(ini); });
  }
};

TEST_F(OptionsFile, OkWithoutChangesWritesTheSameValues) {
  SettingsSet set = Loaded();
  StoreOptionsRecord(FillOptionsRecord(set, 1), set);
  SettingsIniStore store(oldDir, exeDir);
  // The Dialer section, which the dialog does not write, survives the save.
  ASSERT_TRUE(Save(store, oldDir, set).Ok());
  const QByteArray first = ReadAllBytes(oldDir + "/Settings.ini");
  EXPECT_EQ(ReadEnciphered(oldDir + "/Settings.ini").ReadFloat("Error", "Max", 0), 4.0);
  EXPECT_EQ(ReadEnciphered(oldDir + "/Settings.ini").ReadString("Dialer", "FullName", ""), "Dealer Ltd");

  // A second OK without changes gives the same file byte for byte.
  SettingsSet again = Loaded();
  StoreOptionsRecord(FillOptionsRecord(again, 1), again);
  ASSERT_TRUE(Save(store, oldDir, again).Ok());
  // The same values must give identical bytes, so section order, key order and number text are
  // fixed, and so is the enciphered form of equal text.
  EXPECT_EQ(ReadAllBytes(oldDir + "/Settings.ini"), first);
}

TEST_F(OptionsFile, ANewFolderGetsTheFileWithTheSectionsOfTheOldOne) {
  SettingsSet set = Loaded();
  set.Program.ErrorMax = 5;
  const QByteArray old = ReadAllBytes(oldDir + "/Settings.ini");
  SettingsIniStore store(oldDir, exeDir);
  // A successful save into another folder switches the store to that folder.
  ASSERT_TRUE(Save(store, newDir, set).Ok());
  EXPECT_EQ(store.SettingsDir(), newDir);
  const IniFile written = ReadEnciphered(newDir + "/Settings.ini");
  EXPECT_EQ(written.ReadFloat("Error", "Max", 0), 5.0);
  EXPECT_EQ(written.ReadString("Dialer", "FullName", ""), "Dealer Ltd");
  EXPECT_EQ(written.ReadString("Site", "URL", ""), "https://example.org");
  // The new folder gets a copy; the old file is not touched.
  EXPECT_EQ(ReadAllBytes(oldDir + "/Settings.ini"), old);  // the old file stays
  EXPECT_FALSE(QFile::exists(exeDir + "/Settings.ini"));   // nothing beside the program
}

TEST_F(OptionsFile, AFolderThatCannotBeWrittenKeepsTheOldOne) {
  SettingsSet set = Loaded();
  SettingsIniStore store(oldDir, exeDir);
  // A folder that does not exist is not created. The save reports WriteFailed with a reason and
  // the store keeps the old folder.
  const OptionsFileResult r = Save(store, root.filePath("no/such"), set);
  EXPECT_EQ(r.outcome, OptionsFileResult::WriteFailed);
  EXPECT_FALSE(r.Reason.isEmpty());
  EXPECT_EQ(store.SettingsDir(), oldDir);
}

// A file in the settings folder that does not decipher to INI text all through
// (damage, another pass phrase) is kept beside the new file, byte for byte, under
// a name of its own; the new file is INI text with the dialog's values and what
// could be read of the old one. The next OK writes over the now whole file.
TEST_F(OptionsFile, ADamagedFileIsKeptAsideAndWrittenAnew) {
  // The first file deciphers with the default phrase but holds control bytes in one value. The
  // second is INI text enciphered with a different phrase.
  const QString file = oldDir + "/Settings.ini";
  const QByteArray damaged =
      EncryptRijndael("[Dialer]\r\nFullName=Dealer Ltd\r\nTel=\x01\x02\x03\r\n[Site]\r\nURL=https://example.org\r\n",
                      QString::fromLatin1(kDefaultSettingsPassPhrase))
          .value();
  const QByteArray otherPhrase =
      EncryptRijndael(QByteArray(300, 'k') + "=1\r\n[Error]\r\nMax=4\r\n", "another phrase").value();
  for (const QByteArray& before : {damaged, otherPhrase}) {
    // Each round starts from an empty folder, so files left by the previous round cannot change
    // the name chosen for the copy set aside.
    for (const QString& name : QDir(oldDir).entryList(QDir::Files)) QFile::remove(oldDir + "/" + name);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(before);
    f.close();
    // A name taken already is not used for the damaged file.
    if (before == otherPhrase) WriteEnciphered(oldDir + "/Settings.damaged.ini", "[Error]\r\nMax=7\r\n");
    const QString aside = oldDir + (before == otherPhrase ? "/Settings.damaged-2.ini" : "/Settings.damaged.ini");

    SettingsSet set = Loaded();
    set.Program.ErrorMax = 5;
    SettingsIniStore store(oldDir, exeDir);
    const OptionsFileResult r = Save(store, oldDir, set);
    ASSERT_EQ(r.outcome, OptionsFileResult::Written);
    EXPECT_EQ(r.SetAsideAs, aside);
    // The file set aside holds exactly the bytes that were there before the save.
    EXPECT_EQ(ReadAllBytes(aside), before);
    const QByteArray plain =
        DecryptRijndael(ReadAllBytes(file), QString::fromLatin1(kDefaultSettingsPassPhrase)).value();
    EXPECT_TRUE(IsIniText(plain));
    const IniFile written = IniFile::FromBytes(plain);
    EXPECT_DOUBLE_EQ(written.ReadFloat("Error", "Max", 0), 5.0);
    // Only the file that deciphers with the default phrase is checked for carried-over values from
    // its readable Dialer and Site lines.
    if (before == damaged) {
      EXPECT_EQ(written.ReadString("Dialer", "FullName", ""), "Dealer Ltd");
      EXPECT_EQ(written.ReadString("Site", "URL", ""), "https://example.org");
    }

    const QStringList files = QDir(oldDir).entryList(QDir::Files);
    // The file is whole INI text now, so a second save sets nothing aside and the folder keeps the
    // same file list.
    ASSERT_TRUE(Save(store, oldDir, set).Ok());
    EXPECT_EQ(QDir(oldDir).entryList(QDir::Files), files);  // nothing more put aside
  }
}

// ReadableIniLines keeps each line that is INI syntax, in its own encoding and with its line
// ending, BOM included. It counts all lines, the lines kept and the key=value lines kept. In the
// first case four lines go in, the one with 01 is dropped, three are kept and only Print=1 is a
// value. An unclosed "[Err" is dropped as well.
TEST(IniText, TheReadableLinesOfDamagedTextAreKeptInTheirEncoding) {
  struct Case {
    QByteArray plain;
    QByteArray readable;
    int lines, read, values;
  } cases[] = {
      {"[Error]\r\nMax=3\x01\r\n; note\r\nPrint=1", "[Error]\r\n; note\r\nPrint=1", 4, 3, 1},
      {"[Err\r\nMax=3\r\n\r\n", "Max=3\r\n\r\n", 3, 2, 1},
      {QByteArray("\xFF\xFE", 2) + ToUtf16Le(QString::fromUtf8("[Ошибка]\r\nMax=3\x01\r\nPrint=1\r\n")),
       QByteArray("\xFF\xFE", 2) + ToUtf16Le(QString::fromUtf8("[Ошибка]\r\nPrint=1\r\n")), 3, 2, 1},
  };
  for (const Case& c : cases) {
    SettingsDamage damage;
    EXPECT_EQ(ReadableIniLines(c.plain, &damage), c.readable) << c.plain.toHex().toStdString();
    EXPECT_EQ(damage.Lines, c.lines);
    EXPECT_EQ(damage.LinesRead, c.read);
    EXPECT_EQ(damage.ValuesTaken, c.values);
  }
}

}  // namespace
}  // namespace quodrel
