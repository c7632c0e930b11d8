#include "workspace/building_driver.h"

#include "geometry/circle_build.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "workspace/ceiling_document.h"
#include "workspace/measure_context.h"
#include "workspace/measure_texts.h"

namespace quodrel {

namespace {

// More corners than this show the progress window while the contour is built.
constexpr int kProgressFromCorners = 10;
constexpr int kTriplesPerLine = 5;

// The names of the unplaced corners, each followed by a space.
std::string UnplacedNames(const CPointArray& contour) {
  std::string names;
  for (const CPoint* corner : contour)
    if (corner->IsUnknown()) names += corner->Name + ' ';
  return names;
}

// Unplaced corners: listed in the label and in panel 0, the view fitted, and with
// the setting on, the triangles that could still have been used are reported.
void ReportUnplaced(MeasureContext& ctx, const std::string& names) {
  const QString caption = ctx.Texts.LangTexts[kSlotUnplacedPoints];
  const QString list = FromCp1251(names);
  ctx.View.UnknownPoints = caption + u' ' + list;
  ctx.View.UnknownPointsVisible = true;
  ctx.View.StatusPanels[0] = caption + list;
  RunHook(ctx.Hooks.FitBaseView);
  if (!ctx.Program.ErrorTriangle) return;
  const std::string triples = UnplacedTriples(*ctx.Doc.Points, *ctx.Doc.Lines, kTriplesPerLine);
  if (triples.empty()) return;
  PromptMessage message;
  message.text = ctx.Texts.Messages.FormatText(kMessageTriangleErrors, FromCp1251(triples));
  message.caption = ctx.Texts.Captions.GetText(kCaptionError);
  message.icon = PromptIcon::Error;
  message.buttons = PromptButton::Ok;
  ctx.Prompt.Ask(message);
}

// An area that rounds to 0.01 cm² or more; corners on one line give none, also
// when the arithmetic leaves a trace.
bool HasArea(const CPointArray& contour) { return RoundTo(contour.Area(), -2) > 0; }

// A last-resort contour with every corner placed that crosses itself or has no
// area: shown, but not a built contour.
void ReportNotClosed(MeasureContext& ctx) {
  ctx.View.UnknownPointsVisible = false;
  ctx.View.CalcError.clear();
  ctx.View.CalcErrorVisible = false;
  ctx.View.BuildCommandsEnabled = false;
  RunHook(ctx.Hooks.FitBaseView);
  ctx.Prompt.Warning(ctx.Texts.Messages.GetText(kMessageNotClosed), ctx.Texts.Captions.GetText(kCaptionWarning));
}

}  // namespace

void NormaliseContour(CPointArray& contour) {
  if (contour.IsEmpty()) return;
  const CPoint* a = contour.GetItem(0);
  if (a->X == 0 && a->Y == 0) return;
  const double dx = a->X;
  const double dy = a->Y;
  for (CPoint* corner : contour) {
    corner->X -= dx;
    corner->Y -= dy;
  }
  if (contour.GetCount() < 2) return;
  const CFloatPoint p0(contour.GetItem(0));
  const CFloatPoint p1(contour.GetItem(1));
  const double y = p0.Y <= p1.Y ? p1.Y : p0.Y;
  const double angle = CPointArray::VectorAngle(p0, p1, CFloatPoint(p0.X, y + 50), false);
  const double turn = p0.X <= p1.X ? angle : 360 - angle;
  contour.Rotate(-turn, false);
}

BuildOutcome BuildContour(MeasureContext& ctx) {
  CeilingDocument& doc = ctx.Doc;
  const int n = doc.PointCount;
  const int m = doc.Lines->GetCount();
  const bool wasInverted = doc.Inverted;
  doc.Inverted = false;
  doc.IsBuilt = false;
  doc.BaseArea = 0;

  if (!ctx.AutoBuild || m < 2 * n - 3) {
    doc.Points = std::make_unique<CPointArray>(n, 0);
    doc.UpVector = CFloatPoint(0, 50);
    return BuildOutcome::NotTriggered;
  }
  const bool showProgress = n > kProgressFromCorners;
  ProgressSink& progress = showProgress ? ctx.Progress : ProgressSink::Null();
  const QString caption = ctx.Texts.Captions.GetText(kCaptionWait);
  const QString comment = ctx.Texts.LangTexts[kSlotBuildingDrawing];
  progress.Start(100, caption, comment);
  if (n == 0) {
    progress.Finish();
    return BuildOutcome::NoCorners;
  }

  BuildCandidate chosen = ConstructContour(*doc.Lines, n, ctx.Program.ErrorType, progress, caption, comment);
  doc.Points = std::move(chosen.Contour);
  progress.Finish();
  doc.Inverted = wasInverted;

  const std::string unplaced = UnplacedNames(*doc.Points);
  if (!unplaced.empty()) {
    ReportUnplaced(ctx, unplaced);
    return BuildOutcome::Unplaced;
  }
  const bool closes = !chosen.LastResort || (!ContourSelfIntersects(*doc.Points) && HasArea(*doc.Points));
  NormaliseContour(*doc.Points);
  doc.UpVector = CFloatPoint(0, 50);
  if (!closes) {
    ReportNotClosed(ctx);
    return BuildOutcome::NotClosed;
  }
  FinishContourBuild(ctx);
  doc.UpVector = CFloatPoint(0, 50);
  return BuildOutcome::Built;
}

}  // namespace quodrel
