#include "measure/corner_count.h"

#include <algorithm>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"
#include "measure/measure_texts.h"
#include "measure/measurements.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"

namespace quodrel {

namespace {

constexpr int kInvalidNameCount = 3;

int CountOfName(const std::string& name) {
  const int k = LastCornerNameToCount(name);
  return k > 0 ? std::min(k, kMaxCornerCount) : kInvalidNameCount;
}

bool HasNamedLine(const CLineArray& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const CLine* line) { return !line->IsNameEmpty(); });
}

// Copies of the named lines, kept across the new measurement.
std::unique_ptr<CLineArray> NamedLines(const CLineArray& lines) {
  auto kept = std::make_unique<CLineArray>();
  for (const CLine* line : lines)
    if (!line->IsNameEmpty()) kept->AddLineCopy(*line);
  return kept;
}

// The sides AB, BC, ..., and the closing side, all unmeasured, in contour order.
void AddSides(Measurements& m) {
  const int n = m.PointCount;
  for (int i = 1; i < n; ++i) m.Lines->AddLine(PointNameByNumber(i) + PointNameByNumber(i + 1), kUnset, false);
  m.Lines->AddLine(PointNameByNumber(n) + PointNameByNumber(1), kUnset, false);
}

// A kept side takes its length again; a kept diagonal comes back when both of its
// corners are corners of the new contour.
void RestoreLines(Measurements& m, const CLineArray& kept) {
  for (const CLine* saved : kept) {
    if (CLine* side = m.Lines->FindByName(saved->Name)) {
      side->Name = saved->Name;
      side->Length = saved->Length;
      side->P1 = saved->P1;
      side->P2 = saved->P2;
      side->CalcLength = saved->Length;
      continue;
    }
    const CLine probe(saved->Name, saved->Length);
    if (m.Points->FindByName(probe.P1) && m.Points->FindByName(probe.P2))
      m.Lines->AddLine(saved->Name, saved->Length, false);
  }
}

// The count holder := count; true when it changed.
bool StoreCount(Measurements& m, int count) {
  if (m.CountPoints == count) return false;
  m.CountPoints = count;
  return true;
}

// The count-to-name conversion (when the corner count changes).
bool FollowCount(Measurements& m) {
  const int n = m.CountPoints;
  if (n == 0) {
    m.LastCornerName.clear();
    return false;
  }
  if (n > 2) {
    m.LastCornerName = FromCp1251(PointNameByNumber(n));
    return false;
  }
  const bool modified = StoreCount(m, kInvalidNameCount);
  m.LastCornerName = QStringLiteral("C");
  return modified;
}

PromptMessage Message(const QString& text, const QString& caption, PromptIcon icon, PromptButtons buttons) {
  PromptMessage message;
  message.text = text;
  message.caption = caption;
  message.icon = icon;
  message.buttons = buttons;
  return message;
}

}  // namespace

int LastCornerNameToCount(const std::string& name) {
  if (name.empty() || name[0] < 'A' || name[0] > 'Z') return 0;
  long long suffix = 0;
  if (name.size() > 1 && !TextToInt(FromCp1251(name.substr(1)), &suffix)) return 0;
  return PointNumberByName(name);
}

int LastCornerNameToCount(Measurements& m, const std::string& name, bool& modified) {
  const int k = LastCornerNameToCount(name);
  if (k == 0) {
    modified = SetCountPoints(m, kInvalidNameCount) || modified;
    return 0;
  }
  // The name stays as it was typed: the count does not write it back.
  StoreCount(m, std::min(k, kMaxCornerCount));
  modified = true;
  return k;
}

bool SetLastCornerName(Measurements& m, const QString& name) {
  m.LastCornerName = name;
  bool modified = false;
  LastCornerNameToCount(m, ToCp1251(name), modified);
  return modified;
}

bool SetCountPoints(Measurements& m, int count) {
  const bool changed = StoreCount(m, std::min(count, kMaxCornerCount));
  return FollowCount(m) || changed;
}

CornerCountCheck CheckCornerCount(const Measurements& m, const QString& lastCornerText, const ProgramSettings& program,
                                  const LanguageTables& texts) {
  CornerCountCheck check;
  if (CountOfName(ToCp1251(lastCornerText)) < 3) {
    check.Refusal = Message(texts.Messages.GetText(kMessageTooFewCorners), texts.Captions.GetText(kCaptionMessage),
                            PromptIcon::Information, PromptButton::Ok);
    return check;
  }
  if (program.DialogSaveLines && HasNamedLine(*m.Lines))
    check.KeepLengthsQuestion =
        Message(texts.Messages.GetText(kMessageKeepLengths), texts.Captions.GetText(kCaptionWarning),
                PromptIcon::Question, PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
  return check;
}

MeasurementStart StartMeasurement(Measurements& m, bool keepLengths) {
  std::unique_ptr<CLineArray> kept;
  if (keepLengths) kept = NamedLines(*m.Lines);
  m.WasBuilt = true;
  m.Lines = std::make_unique<CLineArray>();
  m.PointCount = m.CountPoints;
  m.IsBuilt = false;
  m.Points = std::make_unique<CPointArray>(m.PointCount, 0);
  m.AnglePoints = std::make_unique<CPointArray>();
  AddSides(m);
  if (kept) RestoreLines(m, *kept);
  if (kept && m.Lines->GetCount() >= 2 * m.PointCount - 3) return MeasurementStart::Build;
  // No room is built from so few lines: the mirror is let go, as the building driver
  // lets it go for them (the next length typed, or the design opened again).
  m.Inverted = false;
  return kept ? MeasurementStart::Kept : MeasurementStart::AllUnplaced;
}

}  // namespace quodrel
