/*
 * Turns a typed line name and length into an edit of the measured lines. No length deletes a
 * diagonal, a non-number is refused, and otherwise an existing line takes the length or a checked
 * new one is appended. Each edit is pushed for undo, then the contour is built again and the
 * document marked modified; refusals and no-ops build nothing.
 */
#include "workspace/line_entry.h"

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "workspace/ceiling_document.h"
#include "workspace/measure_context.h"
#include "workspace/measure_texts.h"
#include "workspace/measure_undo.h"
#include "workspace/status_bar_text.h"

namespace quodrel {

namespace {

// The checks of a new line, in their order; false (told) at the first failure.
bool NewLineAllowed(MeasureContext& ctx, const CLine& probe) {
  // Corner existence is checked before sameness, so a name with an unknown corner reports that
  // corner as not found.
  const CPointArray& corners = *ctx.Doc.Points;
  if (!corners.FindByName(probe.P1)) {
    WarnAboutLine(ctx, kMessageCornerNotFound, probe.P1);
    return false;
  }
  if (!corners.FindByName(probe.P2)) {
    WarnAboutLine(ctx, kMessageCornerNotFound, probe.P2);
    return false;
  }
  if (probe.P1 == probe.P2) {
    WarnAboutLine(ctx, kMessageSameCorners, probe.P2);
    return false;
  }
  return true;
}

void DisableBuildCommands(MeasureContext& ctx) {
  ctx.View.CalcError.clear();
  ctx.View.CalcErrorVisible = false;
  ctx.View.BuildCommandsEnabled = false;
}

}  // namespace

void WarnAboutLine(MeasureContext& ctx, int messageId, const std::string& name) {
  ctx.Prompt.Warning(ctx.Texts.Messages.FormatText(messageId, FromCp1251(name)),
                     ctx.Texts.Captions.GetText(kCaptionWarning));
}

void ShowNotBuilt(MeasureContext& ctx) {
  ShowZeroPerimeters(ctx);
  DisableBuildCommands(ctx);
}

LineEntryResult EnterLine(MeasureContext& ctx, const std::string& name, const QString& lengthText) {
  CeilingDocument& doc = ctx.Doc;
  CLineArray& lines = *doc.Lines;
  LineEntryResult result;
  double length = 0;
  const bool isNumber = TryTextToFloat(lengthText, &length);
  // Text "0" sets LengthCleared and counts as no length; "" is no length without the flag; "abc"
  // reaches the refusal below.
  result.LengthCleared = !lengthText.isEmpty() && isNumber && length == 0;
  const bool noLength = lengthText.isEmpty() || result.LengthCleared;

  const int i = lines.IndexOfName(name);
  if (noLength) {
    // Index -1 (unknown name) and every side index return unchanged; with 5 corners index 4 is a
    // side and kept, index 5 a diagonal and deleted.
    if (i < doc.PointCount) return result;
    PushLineUndo(doc, name, lines.GetItem(i)->Length, -1);
    lines.Delete(i);
    result.Action = LineEntryAction::Deleted;
    result.Build = BuildContour(ctx);
    doc.MarkModified();
    // After a deletion only the build commands and accuracy label are cleared; the perimeters are
    // left as shown.
    if (!doc.IsBuilt) DisableBuildCommands(ctx);
    return result;
  }
  if (!isNumber) {
    WarnAboutLine(ctx, kMessageBadLength, name);
    result.Action = LineEntryAction::Refused;
    return result;
  }
  if (i >= 0) {
    CLine* line = lines.GetItem(i);
    // Recorded before the overwrite so the undo step holds the old length.
    PushLineUndo(doc, name, line->Length, length);
    line->Length = length;
    line->CalcLength = length;
    result.Action = LineEntryAction::Changed;
  } else {
    if (!NewLineAllowed(ctx, CLine(name, length))) {
      result.Action = LineEntryAction::Refused;
      return result;
    }
    lines.AddLine(name, length, false);
    // Pushed after the append, with -1 as the old length, the reverse of a deletion's record.
    PushLineUndo(doc, name, -1, length);
    result.Action = LineEntryAction::Added;
  }
  result.Build = BuildContour(ctx);
  doc.MarkModified();
  if (!doc.IsBuilt) ShowNotBuilt(ctx);
  return result;
}

}  // namespace quodrel
