#include "measure/building_driver.h"

#include <cmath>

#include "geometry/circle_build.h"
#include "geometry/contour_reach.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/line_entry.h"
#include "measure/measure_texts.h"
#include "measure/measurements.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"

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

// With the setting on, the triangles that could still have been used are reported.
void ReportUnplacedTriples(const Measurements& m, const ProgramSettings& program, const LanguageTables& texts,
                           BuildReport& report) {
  if (!program.ErrorTriangle) return;
  const std::string triples = UnplacedTriples(*m.Points, *m.Lines, kTriplesPerLine);
  if (triples.empty()) return;
  PromptMessage message;
  message.text = texts.Messages.FormatText(kMessageTriangleErrors, FromCp1251(triples));
  message.caption = texts.Captions.GetText(kCaptionError);
  message.icon = PromptIcon::Error;
  message.buttons = PromptButton::Ok;
  report.Messages.push_back(message);
}

// A corner whose position no arithmetic could give (far lengths overflow) is not
// placed: it goes back to the unset position.
void UnplaceNonFiniteCorners(CPointArray& contour) {
  for (CPoint* corner : contour)
    if (!std::isfinite(corner->X) || !std::isfinite(corner->Y)) {
      corner->X = kUnset;
      corner->Y = kUnset;
    }
}

// Every measured length as a project file keeps it: its 15 significant digits. A
// length typed with more digits would otherwise build another room once the design
// was saved and opened again, where a choice between two points is decided by the
// last bits.
void KeepLengthsAsFilesDo(CLineArray& lines) {
  for (CLine* line : lines)
    if (std::isfinite(line->Length)) line->Length = TextToFloat(FloatToStr(line->Length));
}

// The longest measured line, the likeliest to be mistyped; none without lengths.
std::string LongestLineName(const CLineArray& lines) {
  const CLine* longest = nullptr;
  for (const CLine* line : lines)
    if (line->Length < kUnset && (!longest || line->Length > longest->Length)) longest = line;
  return longest ? longest->Name : std::string();
}

// The corners the driver keeps: a complete contour moved to its place (corner A at
// the origin, AB upright) first.
bool PlacedBeyondReach(CPointArray& contour) {
  if (UnplacedNames(contour).empty()) NormaliseContour(contour);
  return HasCornerBeyondReach(contour);
}

}  // namespace

PromptMessage LengthsDoNotCloseWarning(const LanguageTables& texts) {
  PromptMessage message;
  message.text = texts.Messages.GetText(kMessageNotClosed);
  message.caption = texts.Captions.GetText(kCaptionWarning);
  message.icon = PromptIcon::Warning;
  message.buttons = PromptButton::Ok;
  return message;
}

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

BuildReport BuildContour(Measurements& m, const ProgramSettings& program, const LanguageTables& texts,
                         ProgressSink& progressSink) {
  BuildReport report;
  KeepLengthsAsFilesDo(*m.Lines);
  const int n = m.PointCount;
  const int lineCount = m.Lines->GetCount();
  const bool wasInverted = m.Inverted;
  m.Inverted = false;
  m.IsBuilt = false;

  if (!m.AutoBuild || lineCount < 2 * n - 3) {
    m.Points = std::make_unique<CPointArray>(n, 0);
    m.UpVector = CFloatPoint(0, 50);
    return report;
  }
  const bool showProgress = n > kProgressFromCorners;
  ProgressSink& progress = showProgress ? progressSink : ProgressSink::Null();
  const QString caption = texts.Captions.GetText(kCaptionWait);
  const QString comment = texts.LangTexts[kSlotBuildingDrawing];
  progress.Start(100, caption, comment);
  if (n == 0) {
    progress.Finish();
    report.Outcome = BuildOutcome::NoCorners;
    return report;
  }

  BuildCandidate chosen = ConstructContour(*m.Lines, n, program.ErrorType, progress, caption, comment);
  m.Points = std::move(chosen.Contour);
  UnplaceNonFiniteCorners(*m.Points);
  progress.Finish();
  m.Inverted = wasInverted;

  if (PlacedBeyondReach(*m.Points)) {
    m.Points = std::make_unique<CPointArray>(n, 0);
    m.UpVector = CFloatPoint(0, 50);
    report.Outcome = BuildOutcome::Unplaced;
    report.Unplaced = UnplacedNames(*m.Points);
    report.BeyondReach = true;
    report.Messages.push_back(LineWarning(texts, kMessageBadLength, LongestLineName(*m.Lines)));
    return report;
  }
  report.Unplaced = UnplacedNames(*m.Points);
  if (!report.Unplaced.empty()) {
    report.Outcome = BuildOutcome::Unplaced;
    ReportUnplacedTriples(m, program, texts, report);
    return report;
  }
  NormaliseContour(*m.Points);
  m.UpVector = CFloatPoint(0, 50);
  if (chosen.NoRoom) {
    report.Outcome = BuildOutcome::NotClosed;
    report.Messages.push_back(LengthsDoNotCloseWarning(texts));
    return report;
  }
  m.IsBuilt = true;
  report.Outcome = BuildOutcome::Built;
  return report;
}

bool BuildWouldReachBeyond(const Measurements& m, const CLineArray& lines, const ProgramSettings& program) {
  const int n = m.PointCount;
  if (n == 0 || lines.GetCount() < 2 * n - 3) return false;
  // A placed corner lies no farther from corner A than the lengths that lead to it.
  double total = 0;
  for (const CLine* line : lines)
    if (line->Length < kUnset) total += line->Length;
  if (total <= kFarthestCorner) return false;
  CLineArray trial;
  for (const CLine* line : lines) trial.AddLineCopy(*line);
  KeepLengthsAsFilesDo(trial);
  BuildCandidate chosen = ConstructContour(trial, n, program.ErrorType);
  UnplaceNonFiniteCorners(*chosen.Contour);
  return PlacedBeyondReach(*chosen.Contour);
}

bool BuiltBeyondReach(const CPointArray& corners) {
  CPointArray built(&corners);
  return PlacedBeyondReach(built);
}

}  // namespace quodrel
