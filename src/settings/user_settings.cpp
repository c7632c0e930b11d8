/*
 * Reads and writes the per-user settings file and places the main window. The key tables list the
 * keys in file order, in runs. ReadFrom and WriteTo walk those runs through ReadFields and
 * WriteFields, and handle the window state, the print variant, the arc rule's MinPoint and the
 * first-start check between them. WriteCloseTimeFiles saves the settings file and the recent-files
 * list into one folder.
 */
#include "settings/user_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/folders.h"
#include "platform/ini_file.h"
#include "settings/program_settings_field.h"
#include "settings/recent_files.h"

namespace quodrel {

namespace {

using US = UserSettings;
using Field = SettingsField<US>;

const QString kPrintType = QStringLiteral("PrintType");
const QString kArcPerim = QStringLiteral("ArcPerim");
const QString kFirstStart = QStringLiteral("FirstStart");

// The keys in the file's order, in runs between the keys that need more than a
// plain read and write.
constexpr Field kToggles[] = {
    {"Settings", "CurrLanguage", &US::CurrLanguage},   {"Settings", "NamePoint", &US::NamePoint},
    {"Settings", "LengthLine", &US::LengthLine},       {"Settings", "LengthDiagon", &US::LengthDiagon},
    {"Settings", "NamePointRask", &US::NamePointRask}, {"Settings", "OptimizeRaskroy", &US::OptimizeRaskroy}};
constexpr Field kPlacement[] = {{"Settings", "WinX", &US::WinX},
                                {"Settings", "WinY", &US::WinY},
                                {"Settings", "WinW", &US::WinW},
                                {"Settings", "WinH", &US::WinH}};
constexpr Field kStateAndGrid[] = {{"Settings", "WinMinimize", &US::WinMinimize},
                                   {"Setka", "Visible", &US::SetkaVisible},
                                   {"Setka", "Shag", &US::SetkaShag}};
constexpr Field kViews[] = {{"TableView", "Value", &US::TableView},
                            {"AllLineInTreView", "Value", &US::AllLineInTreView},
                            {"PrintSettings", "ViewPoint", &US::PrintViewPoint},
                            {"PrintSettings", "ViewDiagon", &US::PrintViewDiagon},
                            {"PrintSettings", "ViewLengthLine", &US::PrintViewLengthLine},
                            {"PrintSettings", "TypePrintLenLine", &US::TypePrintLenLine}};
constexpr Field kArcRule[] = {{"ArcPerim", "Uses", &US::ArcPerimUses},
                              {"ArcPerim", "MaxLine", &US::ArcPerimMaxLine},
                              {"ArcPerim", "MaxAngle", &US::ArcPerimMaxAngle}};
constexpr Field kFirstStartValue{"FirstStart", "Value", &US::FirstStart};

int VariantOfText(const QString& text) {
  if (text == QLatin1String("1")) return 1;
  if (text == QLatin1String("2")) return 2;
  if (text == QLatin1String("3")) return 3;
  // Only the exact texts 1, 2 and 3 count; anything else, empty included, maps to 0.
  return 0;  // no variant button checked
}

}  // namespace

void UserSettings::ReadFrom(const IniFile& ini, const QString& progVersion, const QString& progBuild) {
  *this = UserSettings();  // each key falls back to its own default
  ReadFields(kToggles, ini, *this);
  ReadFields(kPlacement, ini, *this);
  ReadFields(kStateAndGrid, ini, *this);
  // A hand-edited state other than minimised or maximised opens the window normally.
  if (WinMinimize != kMinimized && WinMinimize != kMaximized) WinMinimize = kNormal;
  // The default 1 applies when the key is missing; a value outside 1 to 3 gives 0.
  PrintXYVariant = VariantOfText(ini.ReadString(kPrintType, QStringLiteral("Type"), QStringLiteral("1")));
  ReadFields(kViews, ini, *this);
  ReadFields(kArcRule, ini, *this);
  // Read after the reset, so a missing MinPoint falls back to the truncated default value.
  ArcPerimMinPoint = ini.ReadInteger(kArcPerim, QStringLiteral("MinPoint"), ArcPerimMinPointWhole());
  kFirstStartValue.Read(ini, *this);
  // A stored false still turns true when the file was last written by another version or build.
  // Missing version keys compare as 1 and 22.
  if (!FirstStart) {
    const QString verProg = ini.ReadString(kFirstStart, QStringLiteral("VerProg"), QStringLiteral("1"));
    const QString verBuild = ini.ReadString(kFirstStart, QStringLiteral("VerBuild"), QStringLiteral("22"));
    if (verProg != progVersion || verBuild != progBuild) FirstStart = true;
  }
}

void UserSettings::WriteTo(IniFile& ini, const QString& progVersion, const QString& progBuild) const {
  WriteFields(kToggles, ini, *this);
  // Placement is written only for a normal window, so a minimised or maximised window's geometry
  // does not replace the stored normal one.
  if (WinMinimize == kNormal) WriteFields(kPlacement, ini, *this);
  WriteFields(kStateAndGrid, ini, *this);
  ini.WriteString(kPrintType, QStringLiteral("Type"),
                  PrintXYVariant >= 1 && PrintXYVariant <= 3 ? QString::number(PrintXYVariant) : QString());
  WriteFields(kViews, ini, *this);
  WriteArcPerim(ini);
  kFirstStartValue.Write(ini, *this);
  // Stamping the running version lets the next ReadFrom tell whether the version changed.
  ini.WriteString(kFirstStart, QStringLiteral("VerProg"), progVersion);
  ini.WriteString(kFirstStart, QStringLiteral("VerBuild"), progBuild);
}

void UserSettings::WriteArcPerim(IniFile& ini) const {
  WriteFields(kArcRule, ini, *this);
  // MinPoint is stored as an integer: 7.9 is written as 7 and -7.9 as -7.
  ini.WriteInteger(kArcPerim, QStringLiteral("MinPoint"), ArcPerimMinPointWhole());
}

int UserSettings::ArcPerimMinPointWhole() const {
  // Truncation toward zero; a value beyond the integer range stops at its end.
  if (std::isnan(ArcPerimMinPoint)) return 0;
  const double t = std::trunc(ArcPerimMinPoint);
  // E.g. 3e10 gives the int maximum instead of an out-of-range conversion.
  if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

QString CurrSettingsPath(const QString& dir) { return JoinPath(dir, QString::fromLatin1(kCurrSettingsFileName)); }

UserSettings LoadCurrSettings(const QString& dir) {
  UserSettings settings;
  settings.ReadFrom(IniFile(CurrSettingsPath(dir)));
  return settings;
}

bool SaveCurrSettings(const UserSettings& settings, const QString& dir) {
  IniFile ini(CurrSettingsPath(dir));
  settings.WriteTo(ini);
  return ini.Save();
}

QRect StoredPlacement(const UserSettings& settings, const QRect& current, const QRect& available) {
  // An invalid available rectangle means no screen limit: stored values are used as they are.
  const bool clamp = available.isValid();
  const auto size = [&](int stored, int limit) { return clamp ? std::min(stored, limit) : stored; };
  // The left or top edge that keeps an extent of the window inside [from, from + room).
  const auto edge = [&](int stored, int extent, int from, int room) {
    if (!clamp) return stored;
    // E.g. with available starting at 0 with room 1920, stored 1800 and width 800: min(1800, 1920
    // - 800) = 1120, then max(0, 1120) = 1120. A window wider than the room is pinned at from.
    return std::max(from, std::min(stored, from + room - std::min(extent, room)));
  };
  QRect r = current;
  // A stored size or edge of zero or less keeps current's value; e.g. a stored WinW of 2500 on a
  // 1920-wide area gives 1920. Sizes are set before edges so the edges use the clamped size.
  if (settings.WinW > 0) r.setWidth(size(settings.WinW, available.width()));
  if (settings.WinH > 0) r.setHeight(size(settings.WinH, available.height()));
  if (settings.WinX > 0) r.moveLeft(edge(settings.WinX, r.width(), available.left(), available.width()));
  if (settings.WinY > 0) r.moveTop(edge(settings.WinY, r.height(), available.top(), available.height()));
  return r;
}

void WriteCloseTimeFiles(const QString& dir, const UserSettings& settings, const QStringList& recentFiles) {
  SaveCurrSettings(settings, dir);
  WriteRecentFiles(RecentFilesPath(dir), recentFiles);
}

}  // namespace quodrel
