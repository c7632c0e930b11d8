#pragma once
// The view choices of one user on one machine, kept in CurrSettings.ini in the
// per-user data folder: labelling toggles, grid, lines view, coordinate-table
// variant, print labels, the curved-perimeter rule, the language, the first-start
// marker and the window placement.

#include <QRect>
#include <QString>
#include <QStringList>

namespace quodrel {

class IniFile;

inline constexpr char kCurrSettingsFileName[] = "CurrSettings.ini";
// The program's major version and build as the per-user file records them.
inline constexpr char kProgVersion[] = "1";
inline constexpr char kProgBuild[] = "27";

struct UserSettings {
  enum WindowState { kNormal = 0, kMinimized = 1, kMaximized = 2 };

  QString CurrLanguage = QStringLiteral("1");  // [Settings] CurrLanguage: language number 1..7, as text
  bool NamePoint = true;                       // [Settings] NamePoint: cxBETextNamePoint, corner names on the drawing
  bool LengthLine = false;                     // [Settings] LengthLine: cxBETextLineLen, side lengths on the drawing
  bool LengthDiagon = false;                   // [Settings] LengthDiagon: cxBETextLenDiagonal, diagonal lengths
  bool NamePointRask = true;     // [Settings] NamePointRask: dxBNamePointRasskroy, point names on layout and art
  bool OptimizeRaskroy = false;  // [Settings] OptimizeRaskroy: dxBBOptimizeRaskroy, strip-rotation optimiser
  int WinX = 0;                  // [Settings] WinX, WinY, WinW, WinH: the last normal placement, pixels
  int WinY = 0;
  int WinW = 0;
  int WinH = 0;
  int WinMinimize = kNormal;                 // [Settings] WinMinimize: the window state
  bool SetkaVisible = false;                 // [Setka] Visible: dxBBShowSetka
  QString SetkaShag = QStringLiteral("30");  // [Setka] Shag: text of dxBEShagSetki
  int PrintXYVariant = 1;                    // [PrintType] Type: dxBBPrintXYVar1..3 checked (1..3), 0 none
  bool TableView = true;                     // [TableView] Value: lines as a table (else a tree)
  bool AllLineInTreView = true;              // [AllLineInTreView] Value
  bool PrintViewPoint = true;                // [PrintSettings] ViewPoint: dxBWritePoint
  bool PrintViewDiagon = true;               // [PrintSettings] ViewDiagon: dxBViewDiagon
  bool PrintViewLengthLine = true;           // [PrintSettings] ViewLengthLine: dxBDrawLengthLinePrint
  int TypePrintLenLine = 0;       // [PrintSettings] TypePrintLenLine: cxRGTypeLenLine, 0 split by strips, 1 whole sides
  bool ArcPerimUses = false;      // [ArcPerim] Uses
  double ArcPerimMaxLine = 60.0;  // [ArcPerim] MaxLine, cm
  double ArcPerimMaxAngle = 45.0;  // [ArcPerim] MaxAngle, degrees
  double ArcPerimMinPoint = 3.0;   // [ArcPerim] MinPoint, stored as a whole number
  bool FirstStart = true;          // [FirstStart] Value, with VerProg and VerBuild

  // Reads every key with its default. A stored first-start marker that is clear
  // becomes set again when the file was written by another version or build.
  void ReadFrom(const IniFile& ini, const QString& progVersion = QString::fromLatin1(kProgVersion),
                const QString& progBuild = QString::fromLatin1(kProgBuild));
  // Writes every key in the file's order; the four placement keys only while the
  // window is in its normal state, so the file keeps the last normal placement.
  void WriteTo(IniFile& ini, const QString& progVersion = QString::fromLatin1(kProgVersion),
               const QString& progBuild = QString::fromLatin1(kProgBuild)) const;
  // The [ArcPerim] keys, as both settings files hold them.
  void WriteArcPerim(IniFile& ini) const;
  // MinPoint truncated toward zero, as it is written.
  int ArcPerimMinPointWhole() const;
};

QString CurrSettingsPath(const QString& dir);
// A missing or unreadable file gives every default.
UserSettings LoadCurrSettings(const QString& dir);
// Keeps other content of an existing file. False when it cannot be written.
bool SaveCurrSettings(const UserSettings& settings, const QString& dir);

// The window placement to apply at start-up: each stored edge and size replaces
// the current one only when it is greater than 0. Given the screen's available
// area, a stored size is cut to it and a stored edge moved so that the window
// lies on it (the file may hold any number).
QRect StoredPlacement(const UserSettings& settings, const QRect& current, const QRect& available = QRect());

// What closing the main window writes: the per-user settings, then the first 11
// recent files. Failures are not reported; closing goes on.
void WriteCloseTimeFiles(const QString& dir, const UserSettings& settings, const QStringList& recentFiles);

}  // namespace quodrel
