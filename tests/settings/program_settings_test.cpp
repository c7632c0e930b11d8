/*
 * Tests ProgramSettings against INI text, EffectsOf, the IdentitySettings defaults, and
 * LoadSettings and SaveSettings over the enciphered Settings.ini. ReadFrom gives each field its
 * default when the key is missing or unreadable. WriteTo writes sections and keys in a fixed order
 * and takes the ArcPerim values from UserSettings. LoadSettings fills the settings, writes nothing
 * and returns the read IniFile so that prices can be loaded from it. SaveSettings writes the
 * options first and then calls the price callback, keeping sections of the old file it does not
 * write.
 */
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "settings/price_list.h"

#include "platform/ini_file.h"
#include "settings/identity_settings.h"
#include "settings/program_settings.h"
#include "settings/program_settings_file.h"
#include "settings/settings_cipher_store.h"
#include "settings/user_settings.h"
#include "settings_cipher_test_util.h"

namespace quodrel {
namespace {

using test::ReadAllBytes;
using test::ReadEnciphered;
using test::WriteEnciphered;

// Each test reads into a fresh ProgramSettings, so a field not set by the text shows its default.
ProgramSettings Read(const QByteArray& text) {
  ProgramSettings s;
  s.ReadFrom(IniFile::FromBytes(text));
  return s;
}

// Reading empty text gives the whole default table listed here.
TEST(ProgramSettings, EmptyFileGivesTheDefaultTable) {
  const ProgramSettings s = Read("");
  EXPECT_EQ(s.TypeRaskroy, 0);
  EXPECT_EQ(s.KoefType, 0);
  EXPECT_FALSE(s.DealerEditKXY);
  EXPECT_TRUE(s.ViewProcessGreateListDiagonal);
  EXPECT_FALSE(s.DialogSaveLines);
  EXPECT_EQ(s.ErrorMax, 3.0);
  EXPECT_FALSE(s.ErrorPrint);
  EXPECT_EQ(s.ErrorType, 0);
  EXPECT_TRUE(s.ErrorQDelPoint);
  EXPECT_EQ(s.ErrorVDelPoint, 1.0);
  EXPECT_FALSE(s.ErrorTriangle);
  EXPECT_FALSE(s.SaveLogoProiz);
  EXPECT_TRUE(s.SaveLogoDialer);
  EXPECT_TRUE(s.DialerChange);
  EXPECT_TRUE(s.OregResolution);
  EXPECT_FALSE(s.Zahvat2cm);
  EXPECT_FALSE(s.DrawInfoART);
  EXPECT_FALSE(s.DrawShovART);
  EXPECT_FALSE(s.FormatBMP);
  EXPECT_TRUE(s.TransperentImageColorFact);
  EXPECT_EQ(s.NotPayS, 1.0);
  EXPECT_EQ(s.ProcPay, 50.0);
  EXPECT_TRUE(s.VisibleRealPlochad);
  EXPECT_FALSE(s.RoundPerimetr);
  EXPECT_EQ(s.LenBaget, 2.5);
  EXPECT_TRUE(s.VisibleRealPerim);
  EXPECT_EQ(s.TypeLineVector, 0);
  EXPECT_EQ(s.TypeCalcUsadca, 0);
  EXPECT_EQ(s.CountPrintClient, 1);
  EXPECT_EQ(s.CountPrintProizv, 1);
  EXPECT_FALSE(s.UsePrintDialog);
  EXPECT_TRUE(s.PrintClientBaseGraph);
  EXPECT_TRUE(s.PrintProizvRotate);
  EXPECT_TRUE(s.IgnorPolMinWidth);
  EXPECT_EQ(s.MinWidthPol, 3.0);
  EXPECT_EQ(s.TypeSortXY, 0);
  EXPECT_EQ(s.TypeNamePolotna, 0);
  EXPECT_EQ(s.PositionXY, 0);
  EXPECT_EQ(s.SiteUrl, "");
  // The defaults enable no koef edits, show the dealer logo controls, keep the left and right
  // offset edits off and hide the site button.
  const ProgramSettingsEffects e = EffectsOf(s);
  EXPECT_FALSE(e.KoefEditsEnabled);
  EXPECT_TRUE(e.DealerLogoControlsVisible);
  EXPECT_FALSE(e.OffsetEditsLeftRight);
  EXPECT_FALSE(e.SiteButtonVisible);

  // With no sections, both logos are null and both are marked as empty.
  IdentitySettings id;
  id.ReadFrom(IniFile::FromBytes(""));
  EXPECT_TRUE(id.IspolnitelEmptyLogo);
  EXPECT_TRUE(id.DialerEmptyLogo);
  EXPECT_TRUE(id.IspolnitelLogo.isNull());
  EXPECT_TRUE(id.DialerLogo.isNull());
  EXPECT_EQ(id.DialerTexts.FullName, "");
  EXPECT_EQ(id.IspolnHash, "");
}

// Any nonzero integer, hexadecimal 0x1 included, reads as true. A word or a missing key keeps the
// default. A comma works as the decimal separator. A whole-number field given 2.5 keeps its
// default of 1.
TEST(ProgramSettings, ValueFormsAndEffects) {
  const ProgramSettings s = Read(
      "[DealerEditKXY]\r\nValue=2\r\n[DialogSaveLines]\r\nType=-1\r\n[Print]\r\nDialog=0x1\r\n"
      "[Error]\r\nQDelPoint=yes\r\nMax=4,5\r\nVDelPoint=abc\r\n[ART]\r\nOregResolution=word\r\n"
      "[KoefType]\r\nType=1\r\n[CountPrint]\r\nClient=3\r\nProizv=2.5\r\n"
      "[CalcPlochadPerim]\r\nTypeLineVector=1\r\n[SaveLogo]\r\nDialerChange=0\r\n[Site]\r\nURL=https://x.example\r\n");
  EXPECT_TRUE(s.DealerEditKXY);    // "2"
  EXPECT_TRUE(s.DialogSaveLines);  // "-1"
  EXPECT_TRUE(s.UsePrintDialog);   // hexadecimal
  EXPECT_TRUE(s.ErrorQDelPoint);   // a word: the default
  EXPECT_TRUE(s.OregResolution);   // a word: the default
  EXPECT_FALSE(s.ErrorPrint);      // missing: the default
  EXPECT_EQ(s.ErrorMax, 4.5);
  EXPECT_EQ(s.ErrorVDelPoint, 1.0);
  // KoefType is reset to 0 whatever was stored.
  EXPECT_EQ(s.KoefType, 0);  // stored 1, always 0 after loading
  EXPECT_EQ(s.CountPrintClient, 3);
  EXPECT_EQ(s.CountPrintProizv, 1);  // not a whole number
  EXPECT_EQ(s.SiteUrl, "https://x.example");
  const ProgramSettingsEffects e = EffectsOf(s);
  // The effects follow DealerEditKXY, DialerChange being 0, TypeLineVector being 1, and a
  // non-empty SiteUrl.
  EXPECT_TRUE(e.KoefEditsEnabled);
  EXPECT_FALSE(e.DealerLogoControlsVisible);
  EXPECT_TRUE(e.OffsetEditsLeftRight);
  EXPECT_TRUE(e.SiteButtonVisible);
  // Only TypeLineVector 1 turns the offset edits on; 2 leaves them off.
  EXPECT_FALSE(EffectsOf(Read("[CalcPlochadPerim]\r\nTypeLineVector=2\r\n")).OffsetEditsLeftRight);
}

// 0.1 + 0.2 is written with 15 significant digits as "0.3" and so reads back as exactly 0.3.
// ArcPerim MinPoint 4.9 is written as the whole number 4. MaxLine takes 60 from a default
// UserSettings.
TEST(ProgramSettings, WriterKeepsTheDialogsOrderAndRoundTrips) {
  ProgramSettings s;
  s.TypeRaskroy = 1;
  s.ErrorMax = 0.1 + 0.2;
  s.ErrorType = 2;
  s.NotPayS = 1.25;
  s.CountPrintProizv = 3;
  s.FormatBMP = true;
  s.MinWidthPol = 10000000;  // an unset value from the dialog passes through as it is
  UserSettings user;
  user.ArcPerimUses = true;
  user.ArcPerimMinPoint = 4.9;
  IniFile ini;
  s.WriteTo(ini, user);
  EXPECT_EQ(ini.Sections(),
            QStringList({"TypeRaskroy", "KoefType", "EnterArticul", "DealerEditKXY", "ViewProcessGreateListDiagonal",
                         "DialogSaveLines", "Error", "SaveLogo", "ArcPerim", "CalcPlochadPerim", "Print", "PrintClient",
                         "PrintProizv", "CountPrint", "ART"}));
  // Within a section, keys also keep a fixed order.
  EXPECT_EQ(ini.Keys("Error"), QStringList({"Max", "Print", "Type", "ErrorTriangle", "QDelPoint", "VDelPoint"}));
  EXPECT_EQ(ini.Keys("PrintProizv"),
            QStringList({"Rotate", "IgnorPolMinWidth", "MinWidthPol", "TypeSortXY", "TypeNamePolotna", "PositionXY"}));
  EXPECT_EQ(ini.ReadString("EnterArticul", "Type", ""), "0");
  EXPECT_EQ(ini.ReadString("Error", "Max", ""), "0.3");  // 15 significant digits
  EXPECT_EQ(ini.ReadString("ArcPerim", "MinPoint", ""), "4");
  EXPECT_EQ(ini.ReadString("ArcPerim", "MaxLine", ""), "60");
  EXPECT_EQ(ini.ReadString("PrintProizv", "MinWidthPol", ""), "10000000");

  ProgramSettings back;
  back.ReadFrom(ini);
  EXPECT_EQ(back.TypeRaskroy, 1);
  EXPECT_EQ(back.ErrorMax, 0.3);
  EXPECT_EQ(back.ErrorType, 2);
  EXPECT_EQ(back.NotPayS, 1.25);
  EXPECT_EQ(back.CountPrintProizv, 3);
  EXPECT_TRUE(back.FormatBMP);
  // Writing what was read gives the same text again.
  IniFile again;
  back.WriteTo(again, user);
  // Writing what was read gives the same bytes, which is the base of the byte-for-byte check in
  // the options file tests.
  EXPECT_EQ(again.ToBytes(), ini.ToBytes());
}

// Separate folders stand for the settings, the program and the user cache.
struct SettingsFile : ::testing::Test {
  QTemporaryDir root;
  QString settingsDir = root.filePath("settings");
  QString exeDir = root.filePath("program");
  QString cacheDir = root.filePath("user");
  void SetUp() override {
    for (const QString& d : {settingsDir, exeDir, cacheDir}) QDir().mkpath(d);
  }
};

// With no file, loading resets the fields to defaults, returns an empty IniFile and creates
// nothing. The first save then creates the file.
TEST_F(SettingsFile, NoSettingsFileGivesDefaultsAndTheDialogCreatesIt) {
  SettingsIniStore store(settingsDir, exeDir);
  ProgramSettings s;
  s.ErrorMax = 7;  // whatever was there is replaced by the default
  IdentitySettings id;
  const IniFile loaded = LoadSettings(store, cacheDir, s, id);
  EXPECT_EQ(s.ErrorMax, 3.0);
  EXPECT_TRUE(loaded.Sections().isEmpty());
  EXPECT_FALSE(QFile::exists(settingsDir + "/Settings.ini"));  // loading writes nothing

  s.ErrorMax = 2.5;
  bool pricesWritten = false;
  QString error;
  ASSERT_TRUE(SaveSettings(
      store, s, UserSettings(),
      [&](IniFile& ini) {
        pricesWritten = true;
        // The callback runs after the options are in the IniFile, so the price sections come after
        // them in the file.
        EXPECT_TRUE(ini.ValueExists("ART", "TransperentImageColorFact"));  // the options are written first
        ini.WriteInteger("PriceProizv", "Count", 3);
      },
      &error))
      << error.toStdString();
  EXPECT_TRUE(pricesWritten);
  const IniFile onDisk = ReadEnciphered(settingsDir + "/Settings.ini");
  EXPECT_EQ(onDisk.ReadFloat("Error", "Max", 0), 2.5);
  EXPECT_EQ(onDisk.ReadInteger("PriceProizv", "Count", 0), 3);
}

TEST_F(SettingsFile, LoaderHandsThePriceSectionsOnAndNeverWritesBack) {
  const QByteArray plain =
      "[Error]\r\nMax=5\r\n[PriceProizv]\r\nCount=2\r\n[PriceProizv0]\r\nPrice=120.5\r\n[PriceProizv1]\r\nPrice=80\r\n"
      "[Site]\r\nURL=https://example.org\r\n";
  WriteEnciphered(settingsDir + "/Settings.ini", plain);
  const QByteArray before = ReadAllBytes(settingsDir + "/Settings.ini");
  SettingsIniStore store(settingsDir, exeDir);
  ProgramSettings s;
  IdentitySettings id;
  // The returned IniFile keeps every section of the file, the price sections included, for the
  // caller to load from.
  IniFile loaded = LoadSettings(store, cacheDir, s, id);
  EXPECT_EQ(s.ErrorMax, 5.0);
  EXPECT_EQ(loaded.ReadInteger("PriceProizv", "Count", 0), 2);
  EXPECT_EQ(loaded.ReadFloat("PriceProizv0", "Price", 0), 120.5);
  EXPECT_EQ(loaded.ReadFloat("PriceProizv1", "Price", 0), 80.0);
  // Count=2 sets the first two of the three start-up prices.
  CCalcPriceProizvArray prices;
  prices.AddDefaultPrices(QStringLiteral("Гарпун"));
  prices.LoadFromIni(loaded);
  EXPECT_EQ(prices[0]->Price, 120.5);
  EXPECT_EQ(prices[1]->Price, 80.0);
  EXPECT_EQ(prices[2]->Price, 0.0);
  // Changing the returned copy touches neither the file nor the folder, which still holds only
  // Settings.ini.
  loaded.WriteString("Error", "Max", "9");  // the caller's copy is only in memory
  EXPECT_EQ(ReadAllBytes(settingsDir + "/Settings.ini"), before);
  EXPECT_EQ(QDir(settingsDir).entryList(QDir::Files), QStringList{"Settings.ini"});

  // The dialog's save keeps the sections it does not write.
  ASSERT_TRUE(SaveSettings(store, s, UserSettings(), nullptr));
  const IniFile onDisk = ReadEnciphered(settingsDir + "/Settings.ini");
  EXPECT_EQ(onDisk.ReadString("Site", "URL", ""), "https://example.org");
  EXPECT_EQ(onDisk.ReadFloat("PriceProizv0", "Price", 0), 120.5);
  EXPECT_EQ(onDisk.ReadFloat("Error", "Max", 0), 5.0);
}

}  // namespace
}  // namespace quodrel
