#pragma once
// The values the settings dialog edits, taken from the program's settings when it
// opens and stored back when the user confirms it. Number edits carry their text:
// the dialog shows and returns text, and the record turns it into numbers.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "settings/program_settings.h"

namespace quodrel {

struct SettingsSet;

// The title and lines of one print template.
struct TemplateText {
  QString Title;
  QStringList Lines;
  bool operator==(const TemplateText&) const = default;
};

inline constexpr int kOptionTemplateCount = 7;
inline constexpr int kOptionPriceCount = 3;

struct OptionsRecord {
  // Radio groups and check boxes, each under its setting's name.
  ProgramSettings Program;
  bool NoRepeatedDiagonals = false;  // CBAllLineInTreView: the negation of AllLineInTreView
  bool ArcPerimUses = false;         // CBUseAutoCurv

  // Number edits, as text.
  QString ErrorMax;                               // cxTEMaxError (shown)
  QString ErrorVDelPoint;                         // cxTEDelPointVal
  QString ArcMaxLine;                             // TEArcMaxLine
  QString ArcMaxAngle;                            // TEArcMaxAngle
  QString ArcMinPoint;                            // TEArcMinPoint
  QString NotPayS;                                // cxTENotPayS
  QString ProcPay;                                // cxTEProcPayPolotno
  QString LenBaget;                               // cxTELenProfil (shown)
  QString MinWidthPol;                            // EMinWidthPol
  std::array<QString, kOptionPriceCount> Prices;  // TEPointPrice, TEShovPrice, TEGarpunPrice

  // The print templates in their loading order (client, client art, installers,
  // manufacturer's drawing, strips, unified cutting, image).
  std::array<TemplateText, kOptionTemplateCount> Templates;

  QString SettingsDir;  // cxBEPathSettings
  QString FacturaDir;   // cxBEPathFactura
  int Language = 1;     // the language combo, 1..7
};

// The shown number edits that must hold a number.
enum class OptionsNumberField { ErrorMax, LenBaget };
struct BadOptionsNumber {
  OptionsNumberField Field = OptionsNumberField::ErrorMax;
  bool NotANumber = true;  // else a length that is not above 0
  bool operator==(const BadOptionsNumber&) const = default;
};

// The record of the settings in force; templates are filled by the caller.
OptionsRecord FillOptionsRecord(const SettingsSet& set, int activeLanguage);

// The first shown number edit whose text is not a number (a point or a comma
// separates the decimals), or whose length is not above 0 (the baguette's), or
// nothing.
std::optional<BadOptionsNumber> FirstBadNumber(const OptionsRecord& record);

// What storing the record changes on the main window.
struct OptionsEffects {
  ProgramSettingsEffects Program;  // stretch edits, dealer logo controls, offset captions
  bool RedrawAccuracy = false;     // the error type changed
  bool RefillLinesTree = false;    // the diagonals rule changed
};

// Stores the record's values into the settings (not the folders, the language and
// the templates, which the caller applies). Number texts that are no number store
// 10000000, as the hidden edits always held numbers that the dialog wrote.
OptionsEffects StoreOptionsRecord(const OptionsRecord& record, SettingsSet& set);

}  // namespace quodrel
