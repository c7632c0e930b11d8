#include "measure/line_entry.h"

#include "geometry/contour_reach.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/building_driver.h"
#include "measure/measure_texts.h"
#include "measure/measurements.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"

namespace quodrel {

namespace {

// The checks of a new line, in their order; the first failure, or none. A name
// that is one corner's, or has no second corner name, names no line: the message
// names it as typed.
std::optional<PromptMessage> NewLineRefusal(const Measurements& m, const std::string& name, const CLine& probe,
                                            const LanguageTables& texts) {
  const CPointArray& corners = *m.Points;
  if (probe.P2.empty() || corners.FindByName(name)) return LineWarning(texts, kMessageLineNotFound, name);
  if (!corners.FindByName(probe.P1)) return LineWarning(texts, kMessageCornerNotFound, probe.P1);
  if (!corners.FindByName(probe.P2)) return LineWarning(texts, kMessageCornerNotFound, probe.P2);
  if (probe.P1 == probe.P2) return LineWarning(texts, kMessageSameCorners, probe.P2);
  return std::nullopt;
}

// The measured lines with the entered length: the line at index changed, or a new
// one appended (index -1).
std::unique_ptr<CLineArray> LinesWithEntry(const CLineArray& lines, int index, const std::string& name, double length) {
  auto entered = std::make_unique<CLineArray>();
  for (const CLine* line : lines) entered->AddLineCopy(*line);
  if (index >= 0) {
    entered->GetItem(index)->Length = length;
    entered->GetItem(index)->CalcLength = length;
  } else {
    entered->AddLine(name, length, false);
  }
  return entered;
}

}  // namespace

PromptMessage LineWarning(const LanguageTables& texts, int messageId, const std::string& name) {
  PromptMessage message;
  message.text = texts.Messages.FormatText(messageId, FromCp1251(name));
  message.caption = texts.Captions.GetText(kCaptionWarning);
  message.icon = PromptIcon::Warning;
  message.buttons = PromptButton::Ok;
  return message;
}

LineEntryResult EnterLine(Measurements& m, const std::string& name, const QString& lengthText,
                          const LanguageTables& texts, const ProgramSettings& program) {
  CLineArray& lines = *m.Lines;
  LineEntryResult result;
  double length = 0;
  const bool isNumber = TryTextToFloat(lengthText, &length);
  result.LengthCleared = !lengthText.isEmpty() && isNumber && length == 0;
  const bool noLength = lengthText.isEmpty() || result.LengthCleared;

  const int i = lines.IndexOfName(name);
  if (noLength) {
    if (i < m.PointCount) return result;
    result.Edit = {name, lines.GetItem(i)->Length, -1};
    lines.Delete(i);
    result.Action = LineEntryAction::Deleted;
    return result;
  }
  // Below 0 no length is measured; beyond the reach of any room the number is a
  // mistake, and so is one that would build a corner out there.
  const auto refuseLength = [&] {
    result.Messages.push_back(LineWarning(texts, kMessageBadLength, name));
    result.Action = LineEntryAction::Refused;
    return result;
  };
  if (!isNumber || length < 0 || length > kFarthestCorner) return refuseLength();
  if (i >= 0) {
    if (BuildWouldReachBeyond(m, *LinesWithEntry(lines, i, name, length), program)) return refuseLength();
    CLine* line = lines.GetItem(i);
    result.Edit = {name, line->Length, length};
    line->Length = length;
    line->CalcLength = length;
    result.Action = LineEntryAction::Changed;
    return result;
  }
  if (std::optional<PromptMessage> refusal = NewLineRefusal(m, name, CLine(name, length), texts)) {
    result.Messages.push_back(*refusal);
    result.Action = LineEntryAction::Refused;
    return result;
  }
  if (BuildWouldReachBeyond(m, *LinesWithEntry(lines, -1, name, length), program)) return refuseLength();
  lines.AddLine(name, length, false);
  result.Edit = {name, -1, length};
  result.Action = LineEntryAction::Added;
  return result;
}

}  // namespace quodrel
