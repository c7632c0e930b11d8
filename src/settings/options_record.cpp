/*
 * Moves the settings in force into the dialog's record and back. FillOptionsRecord turns the
 * numbers into text, FirstBadNumber checks the two shown number edits, and StoreOptionsRecord
 * writes the record into the SettingsSet and reports what the main window must redo. Both
 * directions walk the one kNumbers table, so an edit added there is filled and stored alike.
 * FirstBadNumber looks only at ErrorMax and LenBaget; the other texts are converted as they stand
 * when stored.
 */
#include "settings/options_record.h"

#include "platform/numbers.h"
#include "settings/startup_steps.h"

namespace quodrel {

namespace {

// A number edit of the dialog and the setting it shows, of the program or of the user.
struct NumberBinding {
  QString OptionsRecord::*text;
  double ProgramSettings::*program;
  double UserSettings::*user;
};

// Each entry sets exactly one of program and user; the loops below use program when it is set,
// else user.
constexpr NumberBinding kNumbers[] = {
    {&OptionsRecord::ErrorMax, &ProgramSettings::ErrorMax, nullptr},
    {&OptionsRecord::ErrorVDelPoint, &ProgramSettings::ErrorVDelPoint, nullptr},
    {&OptionsRecord::NotPayS, &ProgramSettings::NotPayS, nullptr},
    {&OptionsRecord::ProcPay, &ProgramSettings::ProcPay, nullptr},
    {&OptionsRecord::LenBaget, &ProgramSettings::LenBaget, nullptr},
    {&OptionsRecord::MinWidthPol, &ProgramSettings::MinWidthPol, nullptr},
    {&OptionsRecord::ArcMaxLine, nullptr, &UserSettings::ArcPerimMaxLine},
    {&OptionsRecord::ArcMaxAngle, nullptr, &UserSettings::ArcPerimMaxAngle},
    {&OptionsRecord::ArcMinPoint, nullptr, &UserSettings::ArcPerimMinPoint},
};

}  // namespace

OptionsRecord FillOptionsRecord(const SettingsSet& set, int activeLanguage) {
  OptionsRecord r;
  const ProgramSettings& p = set.Program;
  const UserSettings& u = set.User;
  r.Program = p;
  // The check box shows the opposite of the stored flag, and StoreOptionsRecord negates it back.
  r.NoRepeatedDiagonals = !u.AllLineInTreView;
  r.ArcPerimUses = u.ArcPerimUses;
  for (const NumberBinding& n : kNumbers) r.*n.text = FloatToStr(n.program ? p.*n.program : u.*n.user);
  // Positions the price list lacks show "0": with two entries in the list, Prices[2] is "0".
  for (int i = 0; i < kOptionPriceCount; ++i)
    r.Prices[size_t(i)] =
        i < set.CalcPriceProizv.GetCount() ? FloatToStr(set.CalcPriceProizv[i]->Price) : QStringLiteral("0");
  r.SettingsDir = set.SettingsDir;
  r.FacturaDir = set.FacturaDir;
  r.Language = activeLanguage;
  return r;
}

// ErrorMax is tested first, so when both texts are bad only ErrorMax is reported.
std::optional<BadOptionsNumber> FirstBadNumber(const OptionsRecord& r) {
  double value = 0;
  if (!TryTextToFloat(r.ErrorMax, &value)) return BadOptionsNumber{OptionsNumberField::ErrorMax};
  // value now holds the length, replacing the ErrorMax number, so the test that follows sees the
  // length: "0" gives {LenBaget, false}.
  if (!TryTextToFloat(r.LenBaget, &value)) return BadOptionsNumber{OptionsNumberField::LenBaget};
  // The sheets count the profile's pieces by this length.
  if (!(value > 0)) return BadOptionsNumber{OptionsNumberField::LenBaget, false};
  return std::nullopt;
}

OptionsEffects StoreOptionsRecord(const OptionsRecord& r, SettingsSet& set) {
  ProgramSettings& p = set.Program;
  UserSettings& u = set.User;
  OptionsEffects e;
  // The old error type and diagonals flag are kept before the overwrite so the effects below can
  // compare them.
  const int oldErrorType = p.ErrorType;
  const bool oldAllLines = u.AllLineInTreView;
  const std::string siteUrl = p.SiteUrl;  // not edited here
  // The whole ProgramSettings is replaced by the record's copy, so the site address, which the
  // dialog does not show, is put back from the value kept above.
  p = r.Program;
  p.SiteUrl = siteUrl;
  u.ArcPerimUses = r.ArcPerimUses;
  // Runs after the Program copy, so the edited texts win over the number members that copy
  // carried.
  for (const NumberBinding& n : kNumbers) (n.program ? p.*n.program : u.*n.user) = TextToFloat(r.*n.text);
  u.AllLineInTreView = !r.NoRepeatedDiagonals;
  // Stops at the shorter of the three texts and the price list; texts for entries the list lacks
  // are dropped.
  for (int i = 0; i < kOptionPriceCount && i < set.CalcPriceProizv.GetCount(); ++i)
    set.CalcPriceProizv[i]->Price = TextToFloat(r.Prices[size_t(i)]);

  e.Program = EffectsOf(p);
  // True only when the value changed, e.g. 0 before and 2 now.
  e.RedrawAccuracy = p.ErrorType != oldErrorType;
  e.RefillLinesTree = u.AllLineInTreView != oldAllLines;
  return e;
}

}  // namespace quodrel
