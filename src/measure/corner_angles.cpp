#include "measure/corner_angles.h"

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "measure/line_entry.h"
#include "measure/measure_texts.h"
#include "measure/measurements.h"

namespace quodrel {

namespace {

// The side between two neighbouring corners as the lines name it; its measured
// length, or nothing when the side has none.
const CLine* MeasuredSide(const CLineArray& lines, const std::string& a, const std::string& b) {
  const CLine* side = lines.FindByPoints(a, b);
  return side && !side->IsLengthUnknown() ? side : nullptr;
}

// The name an unmeasured side is reported by: its line's, or the two corner names
// ordered by corner number when there is no such line.
std::string SideName(const CLineArray& lines, const std::string& a, const std::string& b) {
  if (const CLine* side = lines.FindByPoints(a, b)) return side->Name;
  return CLine(a + b, kUnset).Name;
}

}  // namespace

std::vector<AngleGridRow> AngleGridRows(const Measurements& m) {
  std::vector<AngleGridRow> rows;
  if (!m.Points) return rows;
  const CPointArray& points = *m.Points;
  // Every corner placed and nothing built: the outline is one the building driver
  // refused, which no room has. It shows no angles, as corners not placed show none.
  bool refused = !m.IsBuilt;
  for (const CPoint* corner : points)
    if (corner->IsUnknown()) refused = false;
  rows.reserve(static_cast<size_t>(points.Count()));
  for (int i = 0; i < points.Count(); ++i) {
    const double angle = refused ? 0 : RoundTo(points.CornerAngle(i, false), -2);
    rows.push_back({QString::number(i + 1), FromCp1251(points[i]->Name), FloatToStr(angle)});
  }
  return rows;
}

std::string AngleDiagonalName(const CPointArray& points, int index) {
  const std::string& before = points.PrevCyclic(index)->Name;
  const std::string& after = points.NextCyclic(index)->Name;
  return before < after ? before + after : after + before;
}

AngleEntryResult ApplyCornerAngle(Measurements& m, int cornerIndex, const QString& angleText,
                                  const LanguageTables& texts) {
  AngleEntryResult result;
  // An empty box gives nothing; it is not read as the largest angle.
  if (angleText.trimmed().isEmpty() || !m.Points || cornerIndex < 0 || cornerIndex >= m.Points->Count()) return result;
  double angle = TextToFloat(angleText);
  if (angle > kMaxCornerAngle) {
    angle = kMaxCornerAngle;
    result.Clamped = true;
  }

  const CPointArray& points = *m.Points;
  CLineArray& lines = *m.Lines;
  const std::string& corner = points[cornerIndex]->Name;
  const std::string& before = points.PrevCyclic(cornerIndex)->Name;
  const std::string& after = points.NextCyclic(cornerIndex)->Name;
  // Both sides at the corner must be measured; an unset length would give a
  // meaningless diagonal.
  const CLine* a = MeasuredSide(lines, before, corner);
  const CLine* b = MeasuredSide(lines, corner, after);
  if (!a || !b) {
    result.Messages.push_back(
        LineWarning(texts, kMessageBadLength, a ? SideName(lines, corner, after) : SideName(lines, before, corner)));
    result.Action = AngleAction::Refused;
    return result;
  }

  const double d = RoundTo(CPointArray::ThirdSide(a->Length, b->Length, angle), -2);
  const std::string name = AngleDiagonalName(points, cornerIndex);
  if (CLine* diagonal = lines.FindByName(name)) {
    result.Edit = {name, diagonal->Length, d};
    diagonal->Length = d;
  } else {
    result.Edit = {name, -1, d};
    lines.AddLine(name, d, false);
  }
  result.Action = AngleAction::Applied;
  result.Diagonal = name;
  result.Length = d;
  return result;
}

}  // namespace quodrel
