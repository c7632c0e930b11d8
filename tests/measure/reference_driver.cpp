// The building driver as it stood before (see reference_driver.h).
#include "reference_driver.h"

#include <cmath>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/measure_texts.h"
#include "measure/measurements.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "reference_circle_build.h"
#include "reference_solver.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"

namespace quodrel::reference {

// ---- point_array_intersections.cpp
namespace {

// Rounds to 4 decimal places, for comparing a crossing with a corner.
double Round4(double v) { return RoundTo(v, -4); }

// Matches an edge only in the segment's own direction: start against s1 and end against s2, never
// reversed.
bool IsEdge(const CPoint& start, const CPoint& end, const CFloatPoint& s1, const CFloatPoint& s2) {
  return SameValue(start.X, s1.X) && SameValue(start.Y, s1.Y) && SameValue(end.X, s2.X) && SameValue(end.Y, s2.Y);
}

bool AtCornerRounded(const CFloatPoint& c, const CPoint& corner) {
  return Round4(c.X) == Round4(corner.X) && Round4(c.Y) == Round4(corner.Y);
}

// True when the absolute spans differ by 5 or less: an edge dx of 100 and a segment dx of -103
// differ by 3 and count as similar.
bool SimilarSpan(double edgeSpan, double segmentSpan) {
  const double difference = std::fabs(std::fabs(edgeSpan) - std::fabs(segmentSpan));
  return difference <= 5 || SameValue(difference, 5);
}

}  // namespace

CFloatPointArray SegmentIntersections(const CPointArray& contour, const CFloatPoint& s1, const CFloatPoint& s2,
                                      bool clip, bool dropEnds, bool skipOwnEdge, bool dropSimilarSpans) {
  CFloatPointArray crossings;
  // One walk serves the outer contour and each inner one, and outer is true only for the first.
  const auto walkEdges = [&](const CPointArray& ring, bool outer) {
    const std::vector<CPoint*>& corners = ring.Entries();
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
      const CPoint& start = *corners[i];
      // The last corner joins back to the first, so a ring of n corners has n edges.
      const CPoint& end = *corners[i + 1 == n ? 0 : i + 1];
      // Edges with an unplaced end are passed over only on the outer ring.
      if (outer && (start.IsUnknown() || end.IsUnknown())) continue;
      if (skipOwnEdge && IsEdge(start, end, s1, s2)) continue;
      std::optional<CFloatPoint> c = CPointArray::IntersectSegments(start, end, s1, s2, clip, dropEnds);
      if (!c) continue;
      // The corner and span filters apply only to crossings with the outer ring.
      if (outer) {
        if (skipOwnEdge && (AtCornerRounded(*c, start) || AtCornerRounded(*c, end))) continue;
        if (dropSimilarSpans &&
            (SimilarSpan(end.X - start.X, s2.X - s1.X) || SimilarSpan(end.Y - start.Y, s2.Y - s1.Y)))
          continue;
      }
      // A crossing at coordinates already listed, such as a corner shared by two edges, is kept
      // once, under the first edge's name.
      if (crossings.FindByCoords(c->X, c->Y)) continue;
      // The crossing is named by its edge's two corners, e.g. "AB".
      c->Name = start.Name + end.Name;
      crossings.Add(new CFloatPoint(std::move(*c)));
    }
  };
  walkEdges(contour, true);
  for (const CPointArray* inner : *contour.InnerContours) walkEdges(*inner, false);
  return crossings;
}

// ---- building_cascade.cpp

namespace {

// True also for an empty contour.
bool AllPlaced(const CPointArray& contour) {
  for (const CPoint* corner : contour)
    if (corner->IsUnknown()) return false;
  return true;
}

std::unique_ptr<CPointArray> NewCandidate(int n) { return std::make_unique<CPointArray>(n, 0); }

double MisfitOf(CLineArray& lines, const CPointArray& contour, int errorType) {
  return std::fabs(lines.CalcErrors(contour, errorType));
}

// A bad candidate keeps misfit kUnset and is never measured against the lines.
BuildCandidate Judged(std::unique_ptr<CPointArray> contour, bool good, CLineArray& lines, int errorType) {
  BuildCandidate c;
  c.Bad = !good;
  c.Misfit = good ? MisfitOf(lines, *contour, errorType) : kUnset;
  c.Contour = std::move(contour);
  return c;
}

// The trilateration solver; valid when every corner is placed, no side crosses the
// contour and the area is above 0.
BuildCandidate SolverCandidate(CLineArray& lines, int n, int errorType, ProgressSink& progress) {
  auto contour = NewCandidate(n);
  {
    CAlgoBuild solver(progress);
    solver.Build(lines, *contour);
  }
  const bool valid = AllPlaced(*contour) && !reference::ContourSelfIntersects(*contour) && contour->Area() > 0;
  return Judged(std::move(contour), valid, lines, errorType);
}

// Side i of the list seeds a builder with corner i at (0, 0) and the next corner at
// (0, the side's measured length).
double SeedLength(const CLineArray& lines, int i) { return lines.GetItem(i)->Length; }

// The sequential builder from start sides 0, 1, ... until a contour has every
// corner placed and does not cross itself.
BuildCandidate SequentialCandidate(CLineArray& lines, int n, int errorType, ProgressSink& progress) {
  std::unique_ptr<CPointArray> contour;
  bool good = false;
  // The loop stops at the first good contour; otherwise the last attempt is kept and judged bad.
  for (int i = 0; i < n && i < lines.GetCount() && !good; ++i) {
    contour = NewCandidate(n);
    reference::BuildFromLinesSequential(*contour, i, 0, 0, 0, SeedLength(lines, i), n, lines, progress);
    good = AllPlaced(*contour) && !reference::ContourSelfIntersects(*contour);
  }
  // With n or the line count at 0 the loop never runs, and the candidate is a fresh array of n
  // corners.
  if (!contour) contour = NewCandidate(n);
  return Judged(std::move(contour), good, lines, errorType);
}

BuildCandidate ABCandidate(CLineArray& lines, int n, int errorType, ProgressSink& progress) {
  auto contour = NewCandidate(n);
  // A is seeded at (0, 0) and B at (0, length of the first line).
  reference::BuildFromLinesAB(*contour, 0, 0, 0, SeedLength(lines, 0), n, lines, progress);
  const bool good = AllPlaced(*contour) && !reference::ContourSelfIntersects(*contour);
  return Judged(std::move(contour), good, lines, errorType);
}

// The last resort: the first contour of the builder from start sides 0, 1, ...
// that places every corner, else its last attempt; not tested further.
BuildCandidate LastResortCandidate(const CLineArray& lines, int n, ProgressSink& progress) {
  BuildCandidate c;
  c.Bad = true;
  c.Misfit = kUnset;
  c.LastResort = true;
  // Unlike the sequential loop, this one asks only that every corner be placed and never looks for
  // crossings.
  for (int k = 0; k < n && k < lines.GetCount(); ++k) {
    c.Contour = NewCandidate(n);
    reference::BuildFromLines(*c.Contour, k, 0, 0, 0, SeedLength(lines, k), n, lines, progress);
    if (AllPlaced(*c.Contour)) break;
  }
  if (!c.Contour) c.Contour = NewCandidate(n);
  return c;
}

}  // namespace

// A bad solver contour always gives way; otherwise the sequential one must be good and strictly
// better, so a tie keeps the solver's.
bool SequentialReplaces(const BuildCandidate& solver, const BuildCandidate& sequential) {
  return solver.Bad || (!sequential.Bad && sequential.Misfit < solver.Misfit);
}

// A current candidate with misfit kUnset gives way even to a bad AB candidate; otherwise a good AB
// candidate also wins ties.
bool ABReplaces(const BuildCandidate& current, const BuildCandidate& ab) {
  return current.Misfit == kUnset || (!ab.Bad && ab.Misfit <= current.Misfit);
}

// Each side is crossed with the whole contour, clipped, with ends dropped, its own edge skipped
// and similar spans dropped, so crossings that fall on a corner of the walked edge are not
// counted.
bool ContourSelfIntersects(const CPointArray& contour) {
  const int n = contour.GetCount();
  for (int i = 0; i < n; ++i) {
    const CFloatPoint from(contour.GetItem(i));
    const CFloatPoint to(contour.NextCyclic(i));
    if (!SegmentIntersections(contour, from, to, true, true, true, true).IsEmpty()) return true;
  }
  return false;
}

BuildCandidate ConstructContour(CLineArray& lines, int n, int errorType, ProgressSink& progress, const QString& caption,
                                const QString& comment) {
  BuildCandidate current = SolverCandidate(lines, n, errorType, progress);
  // An exact solver contour returns before the progress range is reset.
  if (!current.Bad && current.Misfit == 0) return current;

  const int m = lines.GetCount();
  // The range is the lines beyond n times n: 17 lines and 10 corners give 70.
  progress.Start(double(m - n) * n, caption, comment);

  BuildCandidate b = SequentialCandidate(lines, n, errorType, progress);
  if (reference::SequentialReplaces(current, b)) current = std::move(b);

  // AB is tried only when the contour so far misfits or is bad.
  if (current.Misfit > 0 || current.Bad) {
    BuildCandidate c = ABCandidate(lines, n, errorType, progress);
    if (reference::ABReplaces(current, c))
      current = std::move(c);
    else
      current.Bad = false;  // the candidate that stays counts as good
  }
  // Here current is bad only when AB replaced it with a bad candidate, since a candidate that
  // stays was marked good.
  if (current.Bad) current = LastResortCandidate(lines, n, progress);
  return current;
}

// ---- building_driver.cpp

namespace {

// More corners than this show the progress window while the contour is built.
constexpr int kProgressFromCorners = 10;
constexpr int kTriplesPerLine = 5;

// The names of the unplaced corners, each followed by a space.
std::string UnplacedNames(const CPointArray& contour) {
  // Corners C and E unplaced give "C E ".
  std::string names;
  for (const CPoint* corner : contour)
    if (corner->IsUnknown()) names += corner->Name + ' ';
  return names;
}

// With the setting on, the triangles that could still have been used are reported.
void ReportUnplacedTriples(const Measurements& m, const ProgramSettings& program, const LanguageTables& texts,
                           BuildReport& report) {
  // Nothing is reported unless the ErrorTriangle setting is on.
  if (!program.ErrorTriangle) return;
  const std::string triples = UnplacedTriples(*m.Points, *m.Lines, kTriplesPerLine);
  if (triples.empty()) return;
  PromptMessage message;
  // The triples text is converted from Windows-1251 before it goes into the message.
  message.text = texts.Messages.FormatText(kMessageTriangleErrors, FromCp1251(triples));
  message.caption = texts.Captions.GetText(kCaptionError);
  message.icon = PromptIcon::Error;
  message.buttons = PromptButton::Ok;
  report.Messages.push_back(message);
}

// An area that rounds to 0.01 cm² or more; corners on one line give none, also
// when the arithmetic leaves a trace.
bool HasArea(const CPointArray& contour) { return RoundTo(contour.Area(), -2) > 0; }

PromptMessage NotClosedWarning(const LanguageTables& texts) {
  PromptMessage message;
  message.text = texts.Messages.GetText(kMessageNotClosed);
  message.caption = texts.Captions.GetText(kCaptionWarning);
  message.icon = PromptIcon::Warning;
  message.buttons = PromptButton::Ok;
  return message;
}

}  // namespace

BuildReport BuildContour(Measurements& m, const ProgramSettings& program, const LanguageTables& texts,
                         ProgressSink& progressSink) {
  BuildReport report;
  const int n = m.PointCount;
  const int lineCount = m.Lines->GetCount();
  // Inverted is cleared for the build and restored only once a contour is constructed, so the
  // early returns leave it false.
  const bool wasInverted = m.Inverted;
  m.Inverted = false;
  m.IsBuilt = false;

  // Fewer than 2n - 3 lines (under 5 for 4 corners) give a fresh array of n corners and no build.
  if (!m.AutoBuild || lineCount < 2 * n - 3) {
    m.Points = std::make_unique<CPointArray>(n, 0);
    m.UpVector = CFloatPoint(0, 50);
    return report;
  }
  const bool showProgress = n > kProgressFromCorners;
  // With 10 corners or fewer, progress goes to the null sink.
  ProgressSink& progress = showProgress ? progressSink : ProgressSink::Null();
  const QString caption = texts.Captions.GetText(kCaptionWait);
  const QString comment = texts.LangTexts[kSlotBuildingDrawing];
  progress.Start(100, caption, comment);
  // n = 0 passes the line check, since 2n - 3 is then -3, so it is reported here.
  if (n == 0) {
    progress.Finish();
    report.Outcome = BuildOutcome::NoCorners;
    return report;
  }

  BuildCandidate chosen = reference::ConstructContour(*m.Lines, n, program.ErrorType, progress, caption, comment);
  m.Points = std::move(chosen.Contour);
  progress.Finish();
  m.Inverted = wasInverted;

  report.Unplaced = UnplacedNames(*m.Points);
  // With corners unplaced, the contour is left as built, neither normalised nor marked built.
  if (!report.Unplaced.empty()) {
    report.Outcome = BuildOutcome::Unplaced;
    ReportUnplacedTriples(m, program, texts, report);
    return report;
  }
  // Only a last-resort contour is tested here; any other came through the cascade's own checks and
  // counts as closing.
  const bool closes = !chosen.LastResort || (!reference::ContourSelfIntersects(*m.Points) && HasArea(*m.Points));
  // The contour is normalised and given the up vector even when it does not close.
  NormaliseContour(*m.Points);
  m.UpVector = CFloatPoint(0, 50);
  if (!closes) {
    report.Outcome = BuildOutcome::NotClosed;
    report.Messages.push_back(NotClosedWarning(texts));
    return report;
  }
  // IsBuilt is set only here, after every check has passed.
  m.IsBuilt = true;
  report.Outcome = BuildOutcome::Built;
  return report;
}

}  // namespace quodrel::reference
