#include "settings/user_settings.h"

#include <cmath>
#include <limits>

#include "platform/folders.h"
#include "platform/ini_file.h"
#include "settings/recent_files.h"

namespace quodrel {

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kSetka = QStringLiteral("Setka");
const QString kPrintType = QStringLiteral("PrintType");
const QString kPrintSettings = QStringLiteral("PrintSettings");
const QString kArcPerim = QStringLiteral("ArcPerim");
const QString kFirstStart = QStringLiteral("FirstStart");
const QString kValue = QStringLiteral("Value");

int VariantOfText(const QString& text) {
  if (text == QLatin1String("1")) return 1;
  if (text == QLatin1String("2")) return 2;
  if (text == QLatin1String("3")) return 3;
  return 0;  // no variant button checked
}

}  // namespace

void UserSettings::ReadFrom(const IniFile& ini, const QString& progVersion, const QString& progBuild) {
  CurrLanguage = ini.ReadString(kSettings, QStringLiteral("CurrLanguage"), CurrLanguage);
  NamePoint = ini.ReadBool(kSettings, QStringLiteral("NamePoint"), NamePoint);
  LengthLine = ini.ReadBool(kSettings, QStringLiteral("LengthLine"), LengthLine);
  LengthDiagon = ini.ReadBool(kSettings, QStringLiteral("LengthDiagon"), LengthDiagon);
  NamePointRask = ini.ReadBool(kSettings, QStringLiteral("NamePointRask"), NamePointRask);
  OptimizeRaskroy = ini.ReadBool(kSettings, QStringLiteral("OptimizeRaskroy"), OptimizeRaskroy);
  WinX = ini.ReadInteger(kSettings, QStringLiteral("WinX"), WinX);
  WinY = ini.ReadInteger(kSettings, QStringLiteral("WinY"), WinY);
  WinW = ini.ReadInteger(kSettings, QStringLiteral("WinW"), WinW);
  WinH = ini.ReadInteger(kSettings, QStringLiteral("WinH"), WinH);
  WinMinimize = ini.ReadInteger(kSettings, QStringLiteral("WinMinimize"), WinMinimize);
  // A hand-edited state other than minimised or maximised opens the window normally.
  if (WinMinimize != kMinimized && WinMinimize != kMaximized) WinMinimize = kNormal;
  SetkaVisible = ini.ReadBool(kSetka, QStringLiteral("Visible"), SetkaVisible);
  SetkaShag = ini.ReadString(kSetka, QStringLiteral("Shag"), SetkaShag);
  PrintXYVariant = VariantOfText(ini.ReadString(kPrintType, QStringLiteral("Type"), QStringLiteral("1")));
  TableView = ini.ReadBool(QStringLiteral("TableView"), kValue, TableView);
  AllLineInTreView = ini.ReadBool(QStringLiteral("AllLineInTreView"), kValue, AllLineInTreView);
  PrintViewPoint = ini.ReadBool(kPrintSettings, QStringLiteral("ViewPoint"), PrintViewPoint);
  PrintViewDiagon = ini.ReadBool(kPrintSettings, QStringLiteral("ViewDiagon"), PrintViewDiagon);
  PrintViewLengthLine = ini.ReadBool(kPrintSettings, QStringLiteral("ViewLengthLine"), PrintViewLengthLine);
  TypePrintLenLine = ini.ReadInteger(kPrintSettings, QStringLiteral("TypePrintLenLine"), TypePrintLenLine);
  ArcPerimUses = ini.ReadBool(kArcPerim, QStringLiteral("Uses"), ArcPerimUses);
  ArcPerimMaxLine = ini.ReadFloat(kArcPerim, QStringLiteral("MaxLine"), ArcPerimMaxLine);
  ArcPerimMaxAngle = ini.ReadFloat(kArcPerim, QStringLiteral("MaxAngle"), ArcPerimMaxAngle);
  ArcPerimMinPoint = ini.ReadInteger(kArcPerim, QStringLiteral("MinPoint"), ArcPerimMinPointWhole());
  FirstStart = ini.ReadBool(kFirstStart, kValue, FirstStart);
  if (!FirstStart) {
    const QString verProg = ini.ReadString(kFirstStart, QStringLiteral("VerProg"), QStringLiteral("1"));
    const QString verBuild = ini.ReadString(kFirstStart, QStringLiteral("VerBuild"), QStringLiteral("22"));
    if (verProg != progVersion || verBuild != progBuild) FirstStart = true;
  }
}

void UserSettings::WriteTo(IniFile& ini, const QString& progVersion, const QString& progBuild) const {
  ini.WriteString(kSettings, QStringLiteral("CurrLanguage"), CurrLanguage);
  ini.WriteBool(kSettings, QStringLiteral("NamePoint"), NamePoint);
  ini.WriteBool(kSettings, QStringLiteral("LengthLine"), LengthLine);
  ini.WriteBool(kSettings, QStringLiteral("LengthDiagon"), LengthDiagon);
  ini.WriteBool(kSettings, QStringLiteral("NamePointRask"), NamePointRask);
  ini.WriteBool(kSettings, QStringLiteral("OptimizeRaskroy"), OptimizeRaskroy);
  if (WinMinimize == kNormal) {
    ini.WriteInteger(kSettings, QStringLiteral("WinX"), WinX);
    ini.WriteInteger(kSettings, QStringLiteral("WinY"), WinY);
    ini.WriteInteger(kSettings, QStringLiteral("WinW"), WinW);
    ini.WriteInteger(kSettings, QStringLiteral("WinH"), WinH);
  }
  ini.WriteInteger(kSettings, QStringLiteral("WinMinimize"), WinMinimize);
  ini.WriteBool(kSetka, QStringLiteral("Visible"), SetkaVisible);
  ini.WriteString(kSetka, QStringLiteral("Shag"), SetkaShag);
  ini.WriteString(kPrintType, QStringLiteral("Type"),
                  PrintXYVariant >= 1 && PrintXYVariant <= 3 ? QString::number(PrintXYVariant) : QString());
  ini.WriteBool(QStringLiteral("TableView"), kValue, TableView);
  ini.WriteBool(QStringLiteral("AllLineInTreView"), kValue, AllLineInTreView);
  ini.WriteBool(kPrintSettings, QStringLiteral("ViewPoint"), PrintViewPoint);
  ini.WriteBool(kPrintSettings, QStringLiteral("ViewDiagon"), PrintViewDiagon);
  ini.WriteBool(kPrintSettings, QStringLiteral("ViewLengthLine"), PrintViewLengthLine);
  ini.WriteInteger(kPrintSettings, QStringLiteral("TypePrintLenLine"), TypePrintLenLine);
  WriteArcPerim(ini);
  ini.WriteBool(kFirstStart, kValue, FirstStart);
  ini.WriteString(kFirstStart, QStringLiteral("VerProg"), progVersion);
  ini.WriteString(kFirstStart, QStringLiteral("VerBuild"), progBuild);
}

void UserSettings::WriteArcPerim(IniFile& ini) const {
  ini.WriteBool(kArcPerim, QStringLiteral("Uses"), ArcPerimUses);
  ini.WriteFloat(kArcPerim, QStringLiteral("MaxLine"), ArcPerimMaxLine);
  ini.WriteFloat(kArcPerim, QStringLiteral("MaxAngle"), ArcPerimMaxAngle);
  ini.WriteInteger(kArcPerim, QStringLiteral("MinPoint"), ArcPerimMinPointWhole());
}

int UserSettings::ArcPerimMinPointWhole() const {
  // Truncation toward zero; a value beyond the integer range stops at its end.
  if (std::isnan(ArcPerimMinPoint)) return 0;
  const double t = std::trunc(ArcPerimMinPoint);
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

QRect StoredPlacement(const UserSettings& settings, const QRect& current) {
  QRect r = current;
  if (settings.WinX > 0) r.moveLeft(settings.WinX);
  if (settings.WinY > 0) r.moveTop(settings.WinY);
  if (settings.WinW > 0) r.setWidth(settings.WinW);
  if (settings.WinH > 0) r.setHeight(settings.WinH);
  return r;
}

void WriteCloseTimeFiles(const QString& dir, const UserSettings& settings, const QStringList& recentFiles) {
  SaveCurrSettings(settings, dir);
  WriteRecentFiles(RecentFilesPath(dir), recentFiles);
}

}  // namespace quodrel
