#pragma once
// The commands of the base-drawing page, each one editor command: they change the
// measurements (through the measurement functions), record undo steps, name what
// must be regenerated and collect what the user must be told.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "measure/corner_angles.h"
#include "measure/ellipse_contour.h"
#include "measure/line_entry.h"
#include "measure/measure_undo.h"
#include "model/document_editor.h"

namespace quodrel {

class CLineArray;
class CFloatPoint;

// The corner-count command after its dialog and questions (measure/corner_count.h):
// a new measurement with the count's corners; the previous contour's shapes, lamps
// and results and the undo steps are dropped; kept lengths build the contour when
// there are enough of them, otherwise (no lengths kept) every corner is listed as
// unplaced.
CommandResult StartCornerCount(DocumentEditor& editor, const QString& lastCornerText, bool keepLengths);

// The line entry: the typed line and length; a change is recorded for undo, the
// contour is built again and the document is marked modified.
struct LineEntryOutcome {
  LineEntryResult Entry;
  CommandResult Command;
};
LineEntryOutcome EnterLine(DocumentEditor& editor, const std::string& name, const QString& lengthText);

// The angle typed for a corner, entered as the diagonal between its neighbours.
struct AngleEntryOutcome {
  AngleEntryResult Entry;
  CommandResult Command;
};
AngleEntryOutcome ApplyCornerAngle(DocumentEditor& editor, int cornerIndex, const QString& angleText);

// Undo and redo of measurement edits: a length step builds the contour again, a
// corner move the result contour; both mark the document modified.
UndoStep UndoMeasurement(DocumentEditor& editor);
UndoStep RedoMeasurement(DocumentEditor& editor);

// A corner dragged on the base drawing: while the mouse moves the corner only
// follows it (nothing else changes and nothing is announced), as far as the reach
// of any room (kFarthestCorner): a move beyond it is not taken; the release records
// the move for undo, rebuilds the result contour and marks the document modified;
// what it tells (a shape the move left without effect) is in its result.
void DragCorner(DocumentEditor& editor, const std::string& name, double x, double y);
CommandResult EndCornerDrag(DocumentEditor& editor, const std::string& name, const CFloatPoint& from);

// "Построить Эллипс": the ellipse of the quick-build holders replaces the ceiling
// (its results, shapes, lamps and undo steps are dropped); its lines are built and
// the built perimeter is kept as the curved perimeter.
struct EllipseBuildOutcome {
  EllipseOutcome Outcome = EllipseOutcome::CountTooSmall;
  CommandResult Command;
};
EllipseBuildOutcome BuildEllipseCeiling(DocumentEditor& editor);

// "Построить Полуэллипс": the half ellipse replaces the ceiling in the same way; the
// curved perimeter is the built outline without its diameter (last corner to A).
// Refused input changes nothing.
EllipseBuildOutcome BuildHalfEllipseCeiling(DocumentEditor& editor);

// OK of the manual drawing editor: the document takes the editor's lines for its
// count corners, the contour is built from them, the document is marked modified
// and the undo steps are dropped (their records name lines that are gone).
CommandResult AdoptManualDrawing(DocumentEditor& editor, std::unique_ptr<CLineArray> lines, int count);

// The mirror switch: the views follow it; the document is marked modified.
CommandResult SetMirror(DocumentEditor& editor, bool inverted);

// "Повернуть": the drawing turned by 90 degrees (dropShapes: the user agreed to
// drop the shapes first); then the result contour, the views fitted afresh, the
// document marked modified.
CommandResult TurnContour(DocumentEditor& editor, bool dropShapes);

// The holders of the base-drawing ribbon: the last corner's name (as typed: the
// count follows without writing the name back; set: the name's change handling),
// the ellipse's corner count and radius texts, the auto-build switch.
CommandResult LastCornerTyped(DocumentEditor& editor, const std::string& name);
CommandResult SetLastCornerName(DocumentEditor& editor, const QString& name);
CommandResult SetEllipseCount(DocumentEditor& editor, int count);
CommandResult SetEllipseRadius(DocumentEditor& editor, bool first, const QString& text);
void SetAutoBuild(DocumentEditor& editor, bool on);

// The step-by-step construction inside one editor command: the caller asks each
// question (after showing the drawing) and passes the answer on, then finishes.
// A stopped construction, or one whose answers leave an outline no room has (told),
// puts back the contour, the built mark, the area and the layout state the document
// had; a finished one gives the accuracy, the result contour and the modified mark.
class StepBuildCommand {
 public:
  explicit StepBuildCommand(EditScope& scope);
  ~StepBuildCommand();
  std::optional<PromptMessage> NextQuestion();
  void Answer(PromptButton answer);
  // True when the construction was finished (not stopped, not told of no room).
  bool Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// "Построить пошагово" as one editor command: ask answers each question (the caller
// shows the drawing first); ended is told whether the construction was finished,
// still inside the command, before its change notice. Returns the same.
struct StepBuildOutcome {
  bool Finished = false;
  CommandResult Command;
};
StepBuildOutcome RunStepBuild(DocumentEditor& editor, const std::function<PromptButton(const PromptMessage&)>& ask,
                              const std::function<void(bool finished)>& ended);

}  // namespace quodrel
