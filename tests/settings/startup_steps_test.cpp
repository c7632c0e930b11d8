/*
 * Tests the startup helpers: the version text, and the choice of folders from the registry, with
 * the given fallback folders when no path is stored. It also tests LoadProgramSettings, which
 * reads the enciphered settings file through a SettingsIniStore into a SettingsSet. Options and
 * prices that the file lacks keep the defaults set before loading.
 */
#include "settings/startup_steps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "platform/registry.h"
#include "platform/text_codec.h"
#include "settings/settings_cipher_store.h"

namespace quodrel {
namespace {

TEST(StartupSteps, VersionTextIsThreeVersionBuild) {
  // The text is "3." followed by version and build.
  EXPECT_EQ(MakeProgVersionText("1", "25"), "3.1.25");
  SettingsSet set;
  // A default SettingsSet carries version "1" and build "27". User settings compare against this
  // pair for the first-start marker.
  EXPECT_EQ(set.ProgVersion, "1");
  EXPECT_EQ(set.ProgBuild, "27");
}

TEST(StartupSteps, FoldersFallBackWhenTheRegistryHoldsNone) {
  QTemporaryDir dir;
  Registry registry(dir.filePath("registry.ini"));
  InstallPaths paths = ReadInstallPaths(registry);
  EXPECT_TRUE(paths.PathFactura.isEmpty());
  EXPECT_TRUE(paths.PathSettings.isEmpty());
  EXPECT_EQ(ResolveSettingsDir(paths, "/home/u/.config/q"), "/home/u/.config/q");
  EXPECT_EQ(ResolveFacturaDir(paths, "/home/u/.local/share/q"), "/home/u/.local/share/q");

  ASSERT_TRUE(registry.WriteString("PathFactura", "/srv/catalogue"));
  ASSERT_TRUE(registry.WriteString("PathSettings", "/srv/settings"));
  paths = ReadInstallPaths(registry);
  EXPECT_EQ(ResolveSettingsDir(paths, "/home/u/.config/q"), "/srv/settings");
  EXPECT_EQ(ResolveFacturaDir(paths, "/home/u/.local/share/q"), "/srv/catalogue");
}

TEST(StartupSteps, SettingsFileGivesOptionsAndPrices) {
  QTemporaryDir dir;
  // The settings folder and the program folder are the same here, so the file written below is the
  // one that is read.
  SettingsIniStore store(dir.path(), dir.path());
  IniFile ini;
  ini.WriteString("Error", "Max", "5.5");
  ini.WriteString("PriceProizv", "Count", "3");
  ini.WriteString("PriceProizv2", "Price", "12.5");
  ASSERT_TRUE(store.EncryptSettingsIni(ini));

  SettingsSet set;
  set.TempDir = dir.path();
  // The default price list must exist before loading. Section PriceProizv2 then fills item 2,
  // while item 0, absent from the file, keeps price 0.
  set.CalcPriceProizv.AddDefaultPrices("Гарпун");
  LoadProgramSettings(store, set);
  EXPECT_EQ(set.Program.ErrorMax, 5.5);
  EXPECT_EQ(set.CalcPriceProizv.GetItem(2)->Name, "Гарпун");
  EXPECT_EQ(set.CalcPriceProizv.GetItem(2)->Price, 12.5);
  EXPECT_EQ(set.CalcPriceProizv.GetItem(0)->Price, 0);

  // Without any settings file everything keeps its default.
  QTemporaryDir empty;
  SettingsIniStore none(empty.path(), empty.path());
  SettingsSet defaults;
  defaults.TempDir = empty.path();
  defaults.CalcPriceProizv.AddDefaultPrices("Гарпун");
  LoadProgramSettings(none, defaults);
  // With no file, ErrorMax keeps 3.0 and the three default prices stay.
  EXPECT_EQ(defaults.Program.ErrorMax, 3.0);
  EXPECT_EQ(defaults.CalcPriceProizv.GetCount(), 3);
}

}  // namespace
}  // namespace quodrel
