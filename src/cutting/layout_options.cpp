/*
 * Copies the ten program options one by one from the settings into a fresh CuttingParams; the page
 * and sheet fields keep their defaults, so an option added to both structs needs its own line
 * here.
 */
#include "cutting/layout_options.h"

#include "settings/program_settings.h"

namespace quodrel {

CuttingParams CuttingParams::FromSettings(const ProgramSettings& settings) {
  CuttingParams p;
  p.KoefType = settings.KoefType;
  p.TypeCalcUsadca = settings.TypeCalcUsadca;
  p.TypeRaskroy = settings.TypeRaskroy;
  p.TypeNamePolotna = settings.TypeNamePolotna;
  p.TypeLineVector = settings.TypeLineVector;
  p.PrintProizvRotate = settings.PrintProizvRotate;
  p.IgnorPolMinWidth = settings.IgnorPolMinWidth;
  p.MinWidthPol = settings.MinWidthPol;
  p.NotPayS = settings.NotPayS;
  p.ProcPay = settings.ProcPay;
  return p;
}

}  // namespace quodrel
