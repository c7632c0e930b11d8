/*
 * Copies the label and grid switches between DrawingOptions and the per-user settings, field by
 * field. The two ruler switches are never carried, so FromUserSettings leaves them at their
 * defaults.
 */
#include "drawing/drawing_options.h"

#include "settings/user_settings.h"

namespace quodrel {

DrawingOptions DrawingOptions::FromUserSettings(const UserSettings& settings) {
  DrawingOptions options;
  options.NamePoint = settings.NamePoint;
  options.LengthLine = settings.LengthLine;
  options.LengthDiagon = settings.LengthDiagon;
  options.NamePointRask = settings.NamePointRask;
  options.GridVisible = settings.SetkaVisible;
  options.GridStep = settings.SetkaShag;
  return options;
}

// Only these six settings fields are overwritten; every other field of settings keeps its value.
void DrawingOptions::StoreInto(UserSettings& settings) const {
  settings.NamePoint = NamePoint;
  settings.LengthLine = LengthLine;
  settings.LengthDiagon = LengthDiagon;
  settings.NamePointRask = NamePointRask;
  settings.SetkaVisible = GridVisible;
  settings.SetkaShag = GridStep;
}

}  // namespace quodrel
