#include "settings/options_record.h"

#include "platform/numbers.h"
#include "settings/startup_steps.h"

namespace quodrel {

OptionsRecord FillOptionsRecord(const SettingsSet& set, int activeLanguage) {
  OptionsRecord r;
  const ProgramSettings& p = set.Program;
  const UserSettings& u = set.User;
  r.Program = p;
  r.NoRepeatedDiagonals = !u.AllLineInTreView;
  r.ArcPerimUses = u.ArcPerimUses;
  r.ErrorMax = FloatToStr(p.ErrorMax);
  r.ErrorVDelPoint = FloatToStr(p.ErrorVDelPoint);
  r.ArcMaxLine = FloatToStr(u.ArcPerimMaxLine);
  r.ArcMaxAngle = FloatToStr(u.ArcPerimMaxAngle);
  r.ArcMinPoint = FloatToStr(u.ArcPerimMinPoint);
  r.NotPayS = FloatToStr(p.NotPayS);
  r.ProcPay = FloatToStr(p.ProcPay);
  r.LenBaget = FloatToStr(p.LenBaget);
  r.MinWidthPol = FloatToStr(p.MinWidthPol);
  for (int i = 0; i < kOptionPriceCount; ++i)
    r.Prices[size_t(i)] = i < set.CalcPriceProizv.GetCount() ? FloatToStr(set.CalcPriceProizv[i]->Price) : QStringLiteral("0");
  r.SettingsDir = set.SettingsDir;
  r.FacturaDir = set.FacturaDir;
  r.Language = activeLanguage;
  return r;
}

std::optional<OptionsNumberField> FirstBadNumber(const OptionsRecord& r) {
  double value = 0;
  if (!TryTextToFloat(r.ErrorMax, &value)) return OptionsNumberField::ErrorMax;
  if (!TryTextToFloat(r.LenBaget, &value)) return OptionsNumberField::LenBaget;
  return std::nullopt;
}

OptionsEffects StoreOptionsRecord(const OptionsRecord& r, SettingsSet& set) {
  ProgramSettings& p = set.Program;
  UserSettings& u = set.User;
  OptionsEffects e;
  const int oldErrorType = p.ErrorType;
  const bool oldAllLines = u.AllLineInTreView;
  const std::string siteUrl = p.SiteUrl;  // not edited here
  p = r.Program;
  p.SiteUrl = siteUrl;
  p.ErrorMax = TextToFloat(r.ErrorMax);
  p.ErrorVDelPoint = TextToFloat(r.ErrorVDelPoint);
  p.NotPayS = TextToFloat(r.NotPayS);
  p.ProcPay = TextToFloat(r.ProcPay);
  p.LenBaget = TextToFloat(r.LenBaget);
  p.MinWidthPol = TextToFloat(r.MinWidthPol);
  u.ArcPerimUses = r.ArcPerimUses;
  u.ArcPerimMaxLine = TextToFloat(r.ArcMaxLine);
  u.ArcPerimMaxAngle = TextToFloat(r.ArcMaxAngle);
  u.ArcPerimMinPoint = TextToFloat(r.ArcMinPoint);
  u.AllLineInTreView = !r.NoRepeatedDiagonals;
  for (int i = 0; i < kOptionPriceCount && i < set.CalcPriceProizv.GetCount(); ++i)
    set.CalcPriceProizv[i]->Price = TextToFloat(r.Prices[size_t(i)]);

  e.Program = EffectsOf(p);
  e.RedrawAccuracy = p.ErrorType != oldErrorType;
  e.RefillLinesTree = u.AllLineInTreView != oldAllLines;
  return e;
}

}  // namespace quodrel
