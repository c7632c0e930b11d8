/*
 * Turns a last corner's name into a corner count and starts a new measurement from it.
 * LastCornerNameToCount reads a count from the name. SetCountPoints and
 * dxBECountPointsPropertiesChange keep CountPoints and LastCornerName in step, using
 * LockCountEditEvents so that a count written from a name does not write the name back.
 * ApplyCornerCount checks the count, may keep the named lines after asking, discards the previous
 * results, creates the sides, restores the kept lines and builds when enough are known.
 */
#include "workspace/corner_count.h"

#include <algorithm>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "settings/order_header_edit.h"
#include "settings/program_settings.h"
#include "workspace/building_driver.h"
#include "workspace/ceiling_document.h"
#include "workspace/measure_context.h"
#include "workspace/measure_texts.h"
#include "workspace/measure_undo.h"
#include "workspace/status_bar_text.h"

namespace quodrel {

namespace {

constexpr int kInvalidNameCount = 3;

// An unreadable name (count 0) falls back to 3, and any count is capped at kMaxCornerCount.
int CountOfName(const std::string& name) {
  const int k = LastCornerNameToCount(name);
  return k > 0 ? std::min(k, kMaxCornerCount) : kInvalidNameCount;
}

bool HasNamedLine(const CLineArray& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const CLine* line) { return !line->IsNameEmpty(); });
}

// Copies of the named lines, kept across the new measurement.
std::unique_ptr<CLineArray> NamedLines(const CLineArray& lines) {
  // Copies are taken because DiscardResults replaces doc.Lines before they are restored.
  auto kept = std::make_unique<CLineArray>();
  for (const CLine* line : lines)
    if (!line->IsNameEmpty()) kept->AddLineCopy(*line);
  return kept;
}

// The previous contour's shapes, lamps and results are dropped.
void DiscardResults(CeilingDocument& doc) {
  doc.ExtraCurvePerimeter = doc.CurvePerimeter = doc.CutoutCurvePerimeter = 0;
  doc.CutoutPerimeter = doc.Perimeter = 0;
  doc.TotalArea = doc.BaseArea = 0;
  doc.ResultContour.reset();
  doc.RaskroyContour.reset();
  doc.DopForms = std::make_unique<CFigureArray>();
  doc.LampGroups = std::make_unique<CLampArrayArray>();
  doc.Lines = std::make_unique<CLineArray>();
}

// The sides AB, BC, ..., and the closing side, all unmeasured, in contour order.
void AddSides(CeilingDocument& doc) {
  const int n = doc.PointCount;
  // With n corners, this adds n−1 consecutive sides and then the side from corner n back to corner
  // 1, n sides in all.
  for (int i = 1; i < n; ++i) doc.Lines->AddLine(PointNameByNumber(i) + PointNameByNumber(i + 1), kUnset, false);
  doc.Lines->AddLine(PointNameByNumber(n) + PointNameByNumber(1), kUnset, false);
}

// A kept side takes its length again; a kept diagonal comes back when both of its
// corners are corners of the new contour.
void RestoreLines(CeilingDocument& doc, const CLineArray& kept) {
  for (const CLine* saved : kept) {
    // A side found by name takes the saved length as both its measured and its calculated length.
    if (CLine* side = doc.Lines->FindByName(saved->Name)) {
      side->Name = saved->Name;
      side->Length = saved->Length;
      side->P1 = saved->P1;
      side->P2 = saved->P2;
      side->CalcLength = saved->Length;
      continue;
    }
    const CLine probe(saved->Name, saved->Length);
    // A diagonal comes back only when both of its corners still exist in the new contour;
    // otherwise it is dropped.
    if (doc.Points->FindByName(probe.P1) && doc.Points->FindByName(probe.P2))
      doc.Lines->AddLine(saved->Name, saved->Length, false);
  }
}

// Every corner is unplaced: listed in panel 0 and in the label.
void ListAllUnplaced(MeasureContext& ctx) {
  std::string names;
  for (const CPoint* corner : *ctx.Doc.Points) names += corner->Name + ' ';
  UpdateStatusBar(ctx);
  const QString caption = ctx.Texts.LangTexts[kSlotUnplacedPoints];
  ctx.View.StatusPanels[0] = caption + FromCp1251(names);
  ctx.View.UnknownPoints = caption + u' ' + FromCp1251(names);
  ctx.View.UnknownPointsVisible = true;
}

}  // namespace

int LastCornerNameToCount(const std::string& name) {
  // The first character must be A to Z, and anything after it must read as an integer; otherwise
  // the result is 0. The count itself comes from PointNumberByName on the whole name.
  if (name.empty() || name[0] < 'A' || name[0] > 'Z') return 0;
  long long suffix = 0;
  if (name.size() > 1 && !TextToInt(FromCp1251(name.substr(1)), &suffix)) return 0;
  return PointNumberByName(name);
}

int LastCornerNameToCount(CeilingDocument& doc, const std::string& name, bool apply) {
  const int k = LastCornerNameToCount(name);
  if (!apply) return k;
  // An invalid name sets the count to 3 without unlocking, so the name is rewritten to match that
  // count and the document is not marked modified.
  if (k == 0) {
    SetCountPoints(doc, kInvalidNameCount);
    return 0;
  }
  // The lock is cleared while the count is written, so dxBECountPointsPropertiesChange returns
  // early and leaves the typed name as it stands.
  doc.LockCountEditEvents = false;
  SetCountPoints(doc, k);
  doc.LockCountEditEvents = true;
  doc.MarkModified();
  return k;
}

void SetLastCornerName(CeilingDocument& doc, const QString& name) {
  doc.LastCornerName = name;
  LastCornerNameToCount(doc, ToCp1251(name), true);
}

void SetCountPoints(CeilingDocument& doc, int count) {
  dxBECountPointsChange(doc, std::min(count, kMaxCornerCount));
  dxBECountPointsPropertiesChange(doc);
}

void dxBECountPointsPropertiesChange(CeilingDocument& doc) {
  // This runs only while locked, that is, when the count did not come from a name.
  if (!doc.LockCountEditEvents) return;
  const int n = doc.CountPoints;
  // A count of 0 clears the name. A count of 1, 2 or below 0 is reset to 3 with the name "C", and
  // a larger count takes the name of its last corner.
  if (n == 0) {
    doc.LastCornerName.clear();
  } else if (n > 2) {
    doc.LastCornerName = FromCp1251(PointNameByNumber(n));
  } else {
    dxBECountPointsChange(doc, kInvalidNameCount);
    doc.LastCornerName = QStringLiteral("C");
  }
}

CornerCountOutcome ApplyCornerCount(MeasureContext& ctx, const QString& lastCornerText) {
  CeilingDocument& doc = ctx.Doc;
  const LanguageTables& texts = ctx.Texts;
  // Nothing changes before the count and the question have passed.
  const int n = CountOfName(ToCp1251(lastCornerText));
  // Names that read as 1 or 2 corners stop here with nothing changed. An unreadable name gives 3
  // and goes on.
  if (n < 3) {
    PromptMessage message;
    message.text = texts.Messages.GetText(kMessageTooFewCorners);
    message.caption = texts.Captions.GetText(kCaptionMessage);
    message.icon = PromptIcon::Information;
    message.buttons = PromptButton::Ok;
    ctx.Prompt.Ask(message);
    return CornerCountOutcome::TooFew;
  }
  std::unique_ptr<CLineArray> kept;
  // The question is asked only with the setting on and at least one named line. Yes keeps copies,
  // No goes on without them, and any other answer leaves the document untouched.
  if (ctx.Program.DialogSaveLines && HasNamedLine(*doc.Lines)) {
    PromptMessage question;
    question.text = texts.Messages.GetText(kMessageKeepLengths);
    question.caption = texts.Captions.GetText(kCaptionWarning);
    question.icon = PromptIcon::Question;
    question.buttons = PromptButton::Yes | PromptButton::No | PromptButton::Cancel;
    const PromptButton answer = ctx.Prompt.Ask(question);
    if (answer == PromptButton::Yes)
      kept = NamedLines(*doc.Lines);
    else if (answer != PromptButton::No)
      return CornerCountOutcome::Cancelled;
  }

  SetLastCornerName(doc, lastCornerText);
  doc.WasBuilt = true;
  DiscardResults(doc);
  ClearMeasureUndo(doc);
  // PointCount is taken from CountPoints after SetLastCornerName has set it from the name.
  doc.PointCount = doc.CountPoints;
  doc.IsBuilt = false;
  doc.Points = std::make_unique<CPointArray>(doc.PointCount, 0);
  doc.AnglePoints = std::make_unique<CPointArray>();
  AddSides(doc);
  if (kept) {
    RestoreLines(doc, *kept);
    // The build runs only when the lines reach 2n−3, the same threshold BuildContour needs. For
    // example, 5 corners need 7 lines.
    if (doc.Lines->GetCount() >= 2 * doc.PointCount - 3) BuildContour(ctx);
  } else {
    doc.Points = std::make_unique<CPointArray>(doc.PointCount, 0);
    // Without kept lines, every corner is unplaced and is listed in the status panel and the
    // label.
    ListAllUnplaced(ctx);
  }
  return CornerCountOutcome::Started;
}

}  // namespace quodrel
