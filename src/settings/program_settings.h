#pragma once
// The program's options kept in the enciphered Settings.ini: every key with its
// default, the reader the start-up loader uses and the writer of the settings
// dialog. The executor and dealer identity is in identity_settings.h; the view
// options of one user are in user_settings.h.

#include <QString>
#include <string>

namespace quodrel {

class IniFile;
struct UserSettings;

struct ProgramSettings {
  int TypeRaskroy = 0;                        // [TypeRaskroy] Type: 0 face side, 1 back side of the film
  int KoefType = 0;                           // [KoefType] Type: always 0 after loading
  bool DealerEditKXY = false;                 // [DealerEditKXY] Value: stretch edits enabled
  bool ViewProcessGreateListDiagonal = true;  // [ViewProcessGreateListDiagonal] Type
  bool DialogSaveLines = false;               // [DialogSaveLines] Type
  double ErrorMax = 3.0;                      // [Error] Max, percent
  bool ErrorPrint = false;                    // [Error] Print
  int ErrorType = 0;                          // [Error] Type: 0 total, 1 mean, 2 maximum
  bool ErrorQDelPoint = true;                 // [Error] QDelPoint
  double ErrorVDelPoint = 1.0;                // [Error] VDelPoint, cm
  bool ErrorTriangle = false;                 // [Error] ErrorTriangle
  bool SaveLogoProiz = false;                 // [SaveLogo] Proiz
  bool SaveLogoDialer = true;                 // [SaveLogo] Dialer
  bool DialerChange = true;                   // [SaveLogo] DialerChange
  bool OregResolution = true;                 // [ART] OregResolution
  bool Zahvat2cm = false;                     // [ART] Zahvat2cm
  bool DrawInfoART = false;                   // [ART] DrawInfoART
  bool DrawShovART = false;                   // [ART] DrawShovART
  bool FormatBMP = false;                     // [ART] FormatBMP
  bool TransperentImageColorFact = true;      // [ART] TransperentImageColorFact
  double NotPayS = 1.0;                       // [CalcPlochadPerim] NotPayS, m²
  double ProcPay = 50.0;                      // [CalcPlochadPerim] ProcPay, percent
  bool VisibleRealPlochad = true;             // [CalcPlochadPerim] VisibleRealPlochad
  bool RoundPerimetr = false;                 // [CalcPlochadPerim] RoundPerimetr
  double LenBaget = 2.5;                      // [CalcPlochadPerim] LenBaget, running metres
  bool VisibleRealPerim = true;               // [CalcPlochadPerim] VisibleRealPerim
  int TypeLineVector = 0;                     // [CalcPlochadPerim] TypeLineVector: 0 horizontal, 1 vertical seams
  int TypeCalcUsadca = 0;                     // [CalcPlochadPerim] TypeCalcUsadca: 0 ×(1+k), 1 ÷(1−k)
  int CountPrintClient = 1;                   // [CountPrint] Client
  int CountPrintProizv = 1;                   // [CountPrint] Proizv
  bool UsePrintDialog = false;                // [Print] Dialog
  bool PrintClientBaseGraph = true;           // [PrintClient] BaseGraph
  bool PrintProizvRotate = true;              // [PrintProizv] Rotate
  bool IgnorPolMinWidth = true;               // [PrintProizv] IgnorPolMinWidth
  double MinWidthPol = 3.0;                   // [PrintProizv] MinWidthPol, cm
  int TypeSortXY = 0;                         // [PrintProizv] TypeSortXY
  int TypeNamePolotna = 0;                    // [PrintProizv] TypeNamePolotna
  int PositionXY = 0;                         // [PrintProizv] PositionXY
  std::string SiteUrl;                        // [Site] URL (Windows-1251 bytes); empty hides the site button
  // The manual article entry flag: nothing sets it; written as [EnterArticul] Type.
  bool EnterArticul = false;

  // Reads the option keys and the site address in the order the file lists them;
  // a missing or unreadable value gives the default above. KoefType ends as 0.
  void ReadFrom(const IniFile& ini);
  // Writes the keys the settings dialog saves, in its order, with the curved
  // perimeter rule taken from the user's settings.
  void WriteTo(IniFile& ini, const UserSettings& user) const;
};

// What the loaded options change on the main window.
struct ProgramSettingsEffects {
  bool KoefEditsEnabled = false;          // dxBEKoefRasX, dxBEKoefRasY enabled
  bool DealerLogoControlsVisible = true;  // cxLLogoDialer, CBLogoDialer, cxBELogoDialer shown
  bool OffsetEditsLeftRight = false;      // dxBEOtstupUp/Down captioned "left"/"right" (ID_OtstLeft, ID_OtstRight)
  bool SiteButtonVisible = false;         // dxBLBSite and dxBarSeparator1 shown
};
ProgramSettingsEffects EffectsOf(const ProgramSettings& settings);

}  // namespace quodrel
