#pragma once
// The building driver: turns the measured sides and diagonals into the corners of
// the base contour. It runs once at least 2n - 3 lines are listed for n corners
// (unmeasured ones included) and the auto-build switch is on: the trilateration
// solver first, then, while the result is not exact or not valid, the circle
// builders, keeping the better result by misfit. A result with unplaced corners is
// reported; a complete one is moved so that corner A is at the origin with AB
// pointing up, and is taken only when a room can have that outline (see
// geometry/room_outline.h): else the next construction whose outline a room can
// have, and when there is none the user is told that the lengths do not close.
// What follows a complete build (areas, the result contour) is the document's.

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/progress.h"
#include "platform/prompter.h"

namespace quodrel {

class CLineArray;
class CPointArray;
struct LanguageTables;
struct Measurements;
struct ProgramSettings;

enum class BuildOutcome {
  NotTriggered,  // switch off or too few lines: n unplaced corners, nothing reported
  NoCorners,     // no corner count yet
  Unplaced,      // some corners could not be placed; they are listed
  NotClosed,     // every corner placed, but no room has the outline (it crosses or touches
                 // itself, folds back or has no area): shown, not built, and told
  Built,
};

// What one run of the driver did.
struct BuildReport {
  BuildOutcome Outcome = BuildOutcome::NotTriggered;
  // Unplaced: the names of the unplaced corners, each followed by a blank.
  std::string Unplaced;
  // Unplaced: the lengths would have put a corner beyond kFarthestCorner, so none
  // was placed.
  bool BeyondReach = false;
  // What to tell the user, in order (the triangles that could still be used, the
  // contour that does not close).
  std::vector<PromptMessage> Messages;
};

// The driver (BuildContour). Replaces the corners; sets IsBuilt for a complete
// contour (and clears it otherwise). The mirror switch is off while the contour is
// constructed and stays off when the driver does not run. Lengths that would put a
// corner beyond kFarthestCorner leave every corner unplaced, with the warning that
// the longest line's length is wrong.
BuildReport BuildContour(Measurements& m, const ProgramSettings& program, const LanguageTables& texts,
                         ProgressSink& progress);

// True when the driver, given lines in place of the measured ones, would put a
// corner beyond kFarthestCorner, with the auto-build switch on or off (an opened
// file builds its corners). Nothing changes; the construction is tried only when
// the lengths together reach that far.
bool BuildWouldReachBeyond(const Measurements& m, const CLineArray& lines, const ProgramSettings& program);

// True when the corners, moved as the driver leaves a complete contour (corner A at
// the origin, AB upright), reach beyond kFarthestCorner.
bool BuiltBeyondReach(const CPointArray& corners);

// One construction of the cascade and its judgement.
struct BuildCandidate {
  std::unique_ptr<CPointArray> Contour;
  double Misfit = 0;  // kUnset for a bad candidate
  bool Bad = false;
  bool LastResort = false;  // taken untested after every other construction failed
  bool NoRoom = false;      // complete, but no room has this outline nor that of any construction
};

// The cascade: the solver's contour, then the sequential builder from successive
// start sides, then the AB builder, keeping the smaller misfit (the solver's on a
// tie with the sequential builder, the AB builder's on a tie with the others);
// when no candidate is valid, the first contour of the last-resort builder from
// successive start sides that places every corner (or its last attempt). A
// complete contour whose outline, moved into place, no room can have gives way to
// a search for a room that fits every length, or else to the construction with the
// smallest misfit whose outline a room can have (the AB builder's, the solver's,
// then the first of the sequential builder's and of the last resort's from
// successive start sides, the search's, first on a tie); with none, it stays,
// marked NoRoom. The lines' computed lengths and errors are left as the last
// candidate scored set them (the contour returned, when a room was looked for).
// The circle builders restart the progress display (maximum (m - n) n for m lines)
// with the caption and comment given.
BuildCandidate ConstructContour(CLineArray& lines, int n, int errorType, ProgressSink& progress = ProgressSink::Null(),
                                const QString& caption = QString(), const QString& comment = QString());

// The choices of the cascade: the sequential builder's contour replaces the
// solver's when that one is bad or it fits strictly better; the AB builder's
// replaces the current one when that one has no misfit (bad) or it is good and
// fits at least as well.
bool SequentialReplaces(const BuildCandidate& solver, const BuildCandidate& sequential);
bool ABReplaces(const BuildCandidate& current, const BuildCandidate& ab);

// True when a side of the contour crosses the contour (its own ends not counted).
bool ContourSelfIntersects(const CPointArray& contour);

// Shifts the corners (not their second positions) so that corner A is at the
// origin and turns the contour so that B lies on the positive Y axis; nothing when
// A is at the origin already.
void NormaliseContour(CPointArray& contour);

// The misfit of the lines in the contour, rounded to 0.01 and without its sign
// (the lines take their computed lengths and errors); 0 without lines or corners.
double BuildAccuracy(CLineArray* lines, const CPointArray* points, int errorType);

// The accuracy label for a misfit: "Погрешность: 2.91%"; empty for 0 (the label is
// then hidden). Shown red above the limit of the settings.
QString AccuracyText(double misfit, const LanguageTables& texts);
bool AccuracyAboveLimit(double misfit, const ProgramSettings& program);

// The warning that the lengths fit no room: the outline crosses itself or has no
// area.
PromptMessage LengthsDoNotCloseWarning(const LanguageTables& texts);

// The label of unplaced corners (names as the report gives them): the caption, a
// blank and the names; the status bar shows the caption and names without the blank.
QString UnplacedLabelText(const std::string& names, const LanguageTables& texts);
QString UnplacedStatusText(const std::string& names, const LanguageTables& texts);

}  // namespace quodrel
