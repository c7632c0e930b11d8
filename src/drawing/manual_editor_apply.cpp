#include "drawing/manual_editor_apply.h"

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "drawing/manual_editor_model.h"
#include "measure/building_driver.h"

namespace quodrel {

namespace {

constexpr int kWarningCaption = 0;       // IDS_3 "Предупреждение"
constexpr int kBadLengthMessage = 20;    // IDS_196 "Длина стороны %s задана не верно!"
constexpr int kNoLengthMessage = 84;     // IDS_260
constexpr int kNotPositiveMessage = 85;  // IDS_261
constexpr int kNoDiagonalsMessage = 86;  // IDS_262

double Rounded(double length) { return RoundTo(length, -2); }

double CornerDistance(const CPoint* a, const CPoint* b) { return CPointArray::Distance(a->X, a->Y, b->X, b->Y); }

// The area compare of the ear cut: a larger by more than the relative tolerance.
bool Greater(double a, double b) { return a > b && !SameValue(a, b); }

// True when the corner at index of the ring is an ear: the segment joining its
// neighbours crosses no side (ends not counted), the triangle has an area smaller
// than the ring's, and cutting it off makes the ring smaller. The ear is then
// removed from the ring and its diagonal appended.
bool CutEar(CPointArray& ring, int index, CLineArray& lines) {
  const CPoint* prev = ring.PrevCyclic(index);
  const CPoint* cur = ring[index];
  const CPoint* next = ring.NextCyclic(index);
  const CFloatPoint from(prev);
  const CFloatPoint to(next);
  if (!ring.SegmentIntersections(from, to, true, true, false, false).IsEmpty()) return false;

  const double diagonal = CornerDistance(prev, next);
  const double triangle =
      Rounded(CPointArray::HeronArea(CornerDistance(prev, cur), CornerDistance(cur, next), diagonal));
  const double area = ring.Area();
  if (SameValue(triangle, 0) || !Greater(area, triangle)) return false;

  const std::string name = prev->Name + next->Name;
  std::unique_ptr<CPoint> taken = ring.Take(index);
  if (!Greater(area, ring.Area())) {  // a reflex corner: cutting it adds area
    ring.Insert(index, std::move(taken));
    return false;
  }
  lines.AddLine(name, Rounded(diagonal), true);
  return true;
}

// The outcome of a check that failed: its warning.
ManualApplyOutcome Warned(ManualApplyOutcome outcome, const LanguageTables& texts, int message,
                          const QString& argument = QString()) {
  outcome.Messages.push_back({texts.Messages.FormatText(message, argument), texts.Captions.GetText(kWarningCaption),
                              PromptIcon::Warning, PromptButton::Ok, PromptButton::None});
  return outcome;
}

}  // namespace

void ScaleCorners(CPointArray& corners, double factor) {
  for (CPoint* corner : corners) {
    corner->X *= factor;
    corner->Y *= factor;
  }
}

std::unique_ptr<CLineArray> DrawingSides(const CPointArray& corners) {
  auto lines = std::make_unique<CLineArray>();
  const int n = corners.Count();
  if (n == 0) return lines;
  for (int i = 0; i + 1 < n; ++i)
    lines->AddLine(corners[i]->Name + corners[i + 1]->Name, Rounded(corners.DistanceByIndex(i, i + 1)), false);
  lines->AddLine(corners[0]->Name + corners[n - 1]->Name, Rounded(corners.DistanceByIndex(0, n - 1)), false);
  return lines;
}

bool AddEarDiagonals(const CPointArray& corners, CLineArray& lines) {
  CPointArray ring(&corners);
  int index = 0;
  int failedPasses = 0;
  while (ring.Count() > 3 && failedPasses < kEarPassLimit) {
    if (CutEar(ring, index, lines)) {
      if (index >= ring.Count()) index = 0;
      failedPasses = 0;
      continue;
    }
    if (++index >= ring.Count()) {
      index = 0;
      ++failedPasses;
    }
  }
  return ring.Count() <= 3;
}

ManualApplyOutcome ApplyManualDrawing(ManualEditorModel& model, const LanguageTables& texts) {
  const ManualApplyOutcome refused{ManualApplyResult::StayOpen, true, {}};
  if (model.LengthText.isEmpty()) return Warned(refused, texts, kNoLengthMessage);
  std::string firstName, secondName;
  SplitLineName(model.SideName, firstName, secondName);
  CPointArray& drawing = model.DrawnPoints;
  const CPoint* first = drawing.FindByName(firstName);
  const CPoint* second = drawing.FindByName(secondName);
  if (!first || !second) return {};

  const QString sideName = FromCp1251(model.SideName);
  const double length = TextToFloat(model.LengthText);
  if (length == kUnset) return Warned(refused, texts, kBadLengthMessage, sideName);
  if (length <= 0) return Warned(refused, texts, kNotPositiveMessage);
  const double drawn = CornerDistance(first, second);
  if (drawn == 0) return Warned(refused, texts, kBadLengthMessage, sideName);
  // A drawing that scales a corner beyond the reach of any room could not be built.
  const double factor = length / drawn;
  CPointArray scaled(&drawing);
  ScaleCorners(scaled, factor);
  if (BuiltBeyondReach(scaled)) return Warned(refused, texts, kBadLengthMessage, sideName);

  ScaleCorners(drawing, factor);
  model.ResultLines = DrawingSides(drawing);
  if (AddEarDiagonals(drawing, *model.ResultLines)) return {ManualApplyResult::Ok, false, {}};
  return Warned({ManualApplyResult::Cancel, false, {}}, texts, kNoDiagonalsMessage);
}

}  // namespace quodrel
