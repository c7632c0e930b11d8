/*
 * Implements the 90-degree turn command. When a subtraction shape is among the additional shapes,
 * the user must agree before anything changes, and the shapes are then cleared. The corners, lamps
 * and up direction are turned by the same angle, the result contour is rebuilt, the zoom is reset,
 * the view is fitted, and the document is marked modified.
 */
#include "workspace/contour_turn.h"

#include "geometry/point_array.h"
#include "platform/prompter.h"
#include "settings/language_tables.h"
#include "shapes/figure.h"
#include "shapes/lamp.h"
#include "workspace/ceiling_document.h"
#include "workspace/measure_context.h"
#include "workspace/measure_texts.h"
#include "workspace/result_contour.h"

namespace quodrel {

namespace {

constexpr int kMessageShapesDropped = 114;  // "Дополнительные формы будут сброшены! ..."
constexpr double kTurnAngle = 90;

bool HasSubtraction(const CFigureArray& shapes) {
  for (const CFigure* shape : shapes)
    if (shape->Type == kFigureSubtractCeiling) return true;
  return false;
}

}  // namespace

TurnOutcome TurnContour(MeasureContext& ctx) {
  CeilingDocument& doc = ctx.Doc;
  TurnOutcome outcome = TurnOutcome::Turned;
  // With no shape list, or no subtraction shape in it, the turn goes ahead without a question.
  if (doc.DopForms && HasSubtraction(*doc.DopForms)) {
    PromptMessage message;
    message.text = ctx.Texts.Messages.GetText(kMessageShapesDropped);
    message.caption = ctx.Texts.Captions.GetText(kCaptionWarning);
    message.icon = PromptIcon::Warning;
    message.buttons = PromptButton::Yes | PromptButton::No;
    // Any answer other than Yes, including closing the box, returns before anything is changed.
    if (ctx.Prompt.Ask(message) != PromptButton::Yes) return TurnOutcome::Kept;
    doc.DopForms->Clear();
    doc.DragFigureIndex = -1;  // no shape is left to drag
    outcome = TurnOutcome::TurnedShapesDropped;
  }
  doc.Points->Rotate(kTurnAngle, false);
  if (doc.LampGroups) doc.LampGroups->Rotate(kTurnAngle, false);
  doc.UpVector.Rotate(kTurnAngle, false);
  RebuildResultContour(ctx);
  // The zoom is reset before the fit, so the fit uses the turned contour rather than the kept axis
  // range.
  doc.ZoomFactor = 1.0;
  RunHook(ctx.Hooks.FitBaseView);
  doc.MarkModified();
  return outcome;
}

}  // namespace quodrel
