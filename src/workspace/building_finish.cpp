// The steps after a complete build, and the accuracy label.

#include <cmath>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "workspace/building_driver.h"
#include "workspace/ceiling_document.h"
#include "workspace/measure_context.h"
#include "workspace/measure_texts.h"
#include "workspace/result_contour.h"
#include "workspace/status_bar_text.h"

namespace quodrel {

void FinishContourBuild(MeasureContext& ctx) {
  CeilingDocument& doc = ctx.Doc;
  MeasureView& view = ctx.View;
  // ApplyMirror runs before the area, perimeter and fit are taken, so all of them describe the
  // contour as it is finally shown.
  RunHook(ctx.Hooks.ApplyMirror);
  view.UnknownPointsVisible = false;
  doc.BaseArea = doc.Points->Area();
  doc.TotalArea = doc.BaseArea;
  // ZoomFactor goes back to 1.0 before the fit, so the view fits the new contour rather than the
  // axis range kept from an earlier zoom.
  doc.ZoomFactor = 1.0;
  RunHook(ctx.Hooks.FitBaseView);
  doc.Perimeter = doc.Points->Perimeter();
  view.UnknownPoints.clear();
  view.StatusPanels[0].clear();
  UpdateStatusBar(ctx);
  view.BuildCommandsEnabled = true;
  doc.IsBuilt = true;
  RebuildResultContour(ctx);
  RunHook(ctx.Hooks.FillAngleGrid);
  // The lines show the errors of the final contour, and the label its misfit.
  ShowBuildAccuracy(ctx);
  RunHook(ctx.Hooks.RefreshLinesTree);
}

void ShowBuildAccuracy(MeasureContext& ctx) {
  CeilingDocument& doc = ctx.Doc;
  // When either list is missing, the accuracy label is left exactly as it was.
  if (!doc.Lines || !doc.Points) return;
  // The misfit is rounded to two decimals and taken as an absolute value. For example, 0.004
  // rounds to 0 and hides the label, while -1.237 shows as "1.24%" and is red when above ErrorMax.
  const double e = std::fabs(RoundTo(doc.Lines->CalcErrors(*doc.Points, ctx.Program.ErrorType), -2));
  MeasureView& view = ctx.View;
  view.CalcErrorVisible = e != 0;
  if (!view.CalcErrorVisible) return;
  view.CalcError = ctx.Texts.LangTexts[kSlotAccuracy] + u' ' + FloatToStr(e) + u'%';
  view.CalcErrorRed = e > ctx.Program.ErrorMax;
}

}  // namespace quodrel
