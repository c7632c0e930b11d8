#include "model/measure_commands.h"

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/contour_reach.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/building_driver.h"
#include "measure/contour_turn.h"
#include "measure/corner_count.h"
#include "measure/quick_build.h"
#include "measure/step_build.h"
#include "model/kept_sheets.h"
#include "model/order_header_edit.h"
#include "model/user_sheet_commands.h"
#include "platform/text_codec.h"

namespace quodrel {

namespace {

// Shapes emptied take the anchors of their manual cut-outs with them.
void DropShapes(CeilingDocument& doc) {
  doc.DopForms = std::make_unique<CFigureArray>();
  doc.FigureAnchors = std::make_unique<CFloatPointArray>();
}

// What the previous ceiling leaves behind when a new one is started: its results,
// shapes, lamps, areas and perimeters, and the undo records that name its lines.
void DropPreviousCeiling(EditScope& s) {
  CeilingDocument& doc = s.Doc;
  doc.ExtraCurvePerimeter = doc.CurvePerimeter = doc.CutoutCurvePerimeter = 0;
  doc.CutoutPerimeter = doc.Perimeter = 0;
  doc.TotalArea = doc.BaseArea = 0;
  doc.ResultContour.reset();
  doc.RaskroyContour.reset();
  DropShapes(doc);
  doc.LampGroups = std::make_unique<CLampArrayArray>();
  s.UndoStack().Clear();
  s.RedoStack().Clear();
  s.Touch(DocumentChange::Measurements | DocumentChange::NewMeasurement | DocumentChange::Shapes |
          DocumentChange::Result | DocumentChange::UndoSteps | DocumentChange::Holders);
}

// A length edit: recorded for undo, the contour built again, the document marked
// modified. The corner moves it takes off the undo stack leave it the sheets they
// kept: its undo builds the drawing as it was before the first of them.
void TakeLineEdit(EditScope& s, const LineEdit& edit) {
  std::vector<std::shared_ptr<const void>> moves;
  for (const CValueLine* step : s.UndoStack())
    if (step->IsPointMove) moves.push_back(step->Kept);
  PushLineUndo(s.UndoStack(), s.RedoStack(), edit);
  s.UndoStack().Last()->Kept = KeepUserSheets(s.Doc, std::move(moves));
  s.Touch(DocumentChange::Measurements | DocumentChange::UndoSteps);
  s.Rebuild(Stage::BaseContour);
  s.MarkModified();
}

// Every corner is unplaced: listed in the message panel and in the label.
void ListAllUnplaced(EditScope& s) {
  std::string names;
  for (const CPoint* corner : *s.Doc.Points) names += corner->Name + ' ';
  s.SetMessage([names](const LanguageTables& texts) { return UnplacedStatusText(names, texts); });
  s.SetUnplaced(names, true);
}

}  // namespace

CommandResult StartCornerCount(DocumentEditor& editor, const QString& lastCornerText, bool keepLengths) {
  return editor.Run([&](EditScope& s) {
    if (quodrel::SetLastCornerName(s.Doc, lastCornerText)) s.MarkModified();
    // A name beyond the largest count is held as the largest count, and the name
    // then says so too.
    if (LastCornerNameToCount(ToCp1251(lastCornerText)) > kMaxCornerCount) SetCountPoints(s.Doc, kMaxCornerCount);
    const MeasurementStart start = StartMeasurement(s.Doc, keepLengths);
    DropPreviousCeiling(s);
    switch (start) {
      case MeasurementStart::AllUnplaced: ListAllUnplaced(s); break;
      case MeasurementStart::Build: s.Rebuild(Stage::BaseContour); break;
      case MeasurementStart::Kept: break;
    }
  });
}

LineEntryOutcome EnterLine(DocumentEditor& editor, const std::string& name, const QString& lengthText) {
  LineEntryOutcome out;
  out.Command = editor.Run([&](EditScope& s) {
    out.Entry = quodrel::EnterLine(s.Doc, name, lengthText, s.Texts(), s.Program());
    s.Report(out.Entry.Messages);
    if (out.Entry.ChangedLines()) TakeLineEdit(s, out.Entry.Edit);
  });
  return out;
}

AngleEntryOutcome ApplyCornerAngle(DocumentEditor& editor, int cornerIndex, const QString& angleText) {
  AngleEntryOutcome out;
  out.Command = editor.Run([&](EditScope& s) {
    out.Entry = quodrel::ApplyCornerAngle(s.Doc, cornerIndex, angleText, s.Texts());
    s.Report(out.Entry.Messages);
    if (out.Entry.Action == AngleAction::Applied) TakeLineEdit(s, out.Entry.Edit);
  });
  return out;
}

namespace {

UndoStep TakeUndoStep(EditScope& s, UndoStep step) {
  switch (step) {
    case UndoStep::None: break;
    case UndoStep::Lost: s.Touch(DocumentChange::UndoSteps); break;
    case UndoStep::Length:
      s.Touch(DocumentChange::UndoSteps | DocumentChange::Measurements);
      s.Rebuild(Stage::BaseContour);
      s.MarkModified();
      break;
    case UndoStep::CornerMove:
      s.Touch(DocumentChange::UndoSteps | DocumentChange::Corners);
      s.Rebuild(Stage::Result);
      s.MarkModified();
      break;
  }
  return step;
}

}  // namespace

namespace {

using MeasureStep = UndoStep (*)(Measurements&, CValueLineArray&, CValueLineArray&);

// One step undone or redone. A corner put back or moved again on its own leaves the
// user's film sheets where they lie, as its drag did. The sheets the step kept come
// back with it, and it keeps those it leaves for when it is taken the other way.
UndoStep TakeMeasureStep(DocumentEditor& editor, MeasureStep take, bool undo) {
  UndoStep step = UndoStep::None;
  editor.Run([&](EditScope& s) {
    const CPointArray* corners = s.Doc.Points.get();
    const auto corner = [&](int i) {
      return corners && i < corners->GetCount() ? CFloatPoint((*corners)[i]) : CFloatPoint();
    };
    const CFloatPoint a = corner(0), b = corner(1);
    std::shared_ptr<const void> leaving = KeepUserSheets(s.Doc);
    step = take(s.Doc, s.UndoStack(), s.RedoStack());
    if (step == UndoStep::CornerMove) KeepSheetsThroughCornerMove(s.Doc, a, b);
    TakeUndoStep(s, step);
    if (step != UndoStep::Length && step != UndoStep::CornerMove) return;
    CValueLine& taken = *(undo ? s.RedoStack() : s.UndoStack()).Last();
    s.RegenerateNow();
    if (GiveBackUserSheets(s, taken.Kept, leaving)) s.Touch(DocumentChange::Layout | DocumentChange::LayoutChoices);
    taken.Kept = std::move(leaving);
  });
  return step;
}

}  // namespace

UndoStep UndoMeasurement(DocumentEditor& editor) { return TakeMeasureStep(editor, quodrel::UndoMeasurement, true); }

UndoStep RedoMeasurement(DocumentEditor& editor) { return TakeMeasureStep(editor, quodrel::RedoMeasurement, false); }

void DragCorner(DocumentEditor& editor, const std::string& name, double x, double y) {
  // No corner goes beyond the reach of any room: such a move is not taken, and the
  // corner stays at its last place.
  if (!(std::fabs(x) <= kFarthestCorner && std::fabs(y) <= kFarthestCorner)) return;
  editor.Run([&](EditScope& s) {
    if (CPoint* corner = s.Doc.Points ? s.Doc.Points->FindByName(name) : nullptr) {
      corner->X = x;
      corner->Y = y;
    }
  });
}

CommandResult EndCornerDrag(DocumentEditor& editor, const std::string& name, const CFloatPoint& from) {
  return editor.Run([&](EditScope& s) {
    const CPoint* corner = s.Doc.Points ? s.Doc.Points->FindByName(name) : nullptr;
    if (!corner) return;
    PushPointUndo(s.UndoStack(), s.RedoStack(), name, from, CFloatPoint(corner->X, corner->Y),
                  QuarterTurnsOf(s.Doc.UpVector));
    s.UndoStack().Last()->Kept = KeepUserSheets(s.Doc);
    // Side AB as it lay before the drag: the drag moved this corner alone.
    const CPointArray& corners = *s.Doc.Points;
    const auto before = [&](int i) -> CFloatPoint {
      return i < corners.GetCount() && corners[i] != corner ? CFloatPoint(corners[i]) : from;
    };
    KeepSheetsThroughCornerMove(s.Doc, before(0), before(1));
    s.Touch(DocumentChange::Corners | DocumentChange::UndoSteps);
    s.Rebuild(Stage::Result);
    s.MarkModified();
  });
}

namespace {

using PlanOfCurve = EllipsePlan (*)(const Measurements&, const LanguageTables&);
using CurvedLength = double (*)(const CPointArray& built);

EllipseBuildOutcome BuildCurvedCeiling(DocumentEditor& editor, PlanOfCurve planOf, CurvedLength curvedLength) {
  EllipseBuildOutcome out;
  out.Command = editor.Run([&](EditScope& s) {
    EllipsePlan plan = planOf(s.Doc, s.Texts());
    out.Outcome = plan.Outcome;
    if (plan.Refusal) s.Report(*plan.Refusal);
    if (plan.Outcome != EllipseOutcome::Built) return;
    DropPreviousCeiling(s);
    StartEllipseMeasurement(s.Doc, plan);
    s.Rebuild(Stage::BaseContour);
    s.RegenerateNow();
    s.Doc.ExtraCurvePerimeter = curvedLength(*s.Doc.Points);
  });
  return out;
}

double WholeOutline(const CPointArray& built) { return built.Perimeter(); }

double OutlineWithoutDiameter(const CPointArray& built) {
  return built.Perimeter() - built.DistanceByIndex(0, built.Count() - 1);
}

}  // namespace

EllipseBuildOutcome BuildEllipseCeiling(DocumentEditor& editor) {
  return BuildCurvedCeiling(editor, PlanEllipseCeiling, WholeOutline);
}

EllipseBuildOutcome BuildHalfEllipseCeiling(DocumentEditor& editor) {
  return BuildCurvedCeiling(editor, PlanHalfEllipseCeiling, OutlineWithoutDiameter);
}

CommandResult AdoptManualDrawing(DocumentEditor& editor, std::unique_ptr<CLineArray> lines, int count) {
  return editor.Run([&](EditScope& s) {
    TakeMeasuredLines(s.Doc, std::move(lines), count);
    UnplaceCorners(s.Doc, count);
    s.Rebuild(Stage::BaseContour);
    s.MarkModified();
    s.UndoStack().Clear();
    s.RedoStack().Clear();
    s.Touch(DocumentChange::Measurements | DocumentChange::NewMeasurement | DocumentChange::UndoSteps |
            DocumentChange::Holders);
  });
}

CommandResult SetMirror(DocumentEditor& editor, bool inverted) {
  return editor.Run([&](EditScope& s) {
    s.Doc.Inverted = inverted;
    s.Touch(DocumentChange::Mirror);
    s.MarkModified();
  });
}

CommandResult TurnContour(DocumentEditor& editor, bool dropShapes) {
  return editor.Run([&](EditScope& s) {
    // The user's film sheets lie on the ceiling as it is shown, then turn with it.
    FitUserSheets(s);
    if (dropShapes) {
      DropShapes(s.Doc);
      s.Touch(DocumentChange::Shapes);
    }
    TurnBaseContour(s.Doc, s.Doc.LampGroups.get());
    if (s.Doc.DopForms) TurnHandPlacedCutouts(*s.Doc.DopForms);
    if (s.Doc.FigureAnchors) TurnQuarter(*s.Doc.FigureAnchors);
    // So does a user sheet being drawn or edited over the ceiling.
    if (s.Doc.UserPolotnoPoints) TurnQuarter(*s.Doc.UserPolotnoPoints);
    s.Touch(DocumentChange::Corners | DocumentChange::NewContour);
    s.Rebuild(Stage::Result);
    s.RegenerateNow();
    FitUserSheets(s);
    s.MarkModified();
  });
}

CommandResult LastCornerTyped(DocumentEditor& editor, const std::string& name) {
  return editor.Run([&](EditScope& s) {
    bool modified = false;
    LastCornerNameToCount(s.Doc, name, modified);
    if (modified) s.MarkModified();
    s.Touch(DocumentChange::Holders);
  });
}

CommandResult SetLastCornerName(DocumentEditor& editor, const QString& name) {
  return editor.Run([&](EditScope& s) {
    if (quodrel::SetLastCornerName(s.Doc, name)) s.MarkModified();
    s.Touch(DocumentChange::Holders);
  });
}

CommandResult SetEllipseCount(DocumentEditor& editor, int count) {
  return editor.Run([&](EditScope& s) {
    StoreEllipseCornerCount(s.Doc, count);
    s.Touch(DocumentChange::Holders);
  });
}

CommandResult SetEllipseRadius(DocumentEditor& editor, bool first, const QString& text) {
  return editor.Run([&](EditScope& s) {
    StoreEllipseRadiusText(s.Doc, first ? &CeilingDocument::EllipseR1Text : &CeilingDocument::EllipseR2Text, text);
    s.Touch(DocumentChange::Holders);
  });
}

void SetAutoBuild(DocumentEditor& editor, bool on) {
  editor.Run([&](EditScope& s) { s.Doc.AutoBuild = on; });
}

// ---------------------------------------------------------------- step by step

struct StepBuildCommand::State {
  EditScope& Scope;
  // What the construction changes before its first question, kept to be put back.
  std::unique_ptr<CPointArray> Points;
  bool IsBuilt;
  double BaseArea;
  bool IsRaskroyDone;
  std::unique_ptr<StepByStepBuild> Build;
};

StepBuildCommand::StepBuildCommand(EditScope& s)
    : state_(new State{s, std::move(s.Doc.Points), s.Doc.IsBuilt, s.Doc.BaseArea, s.Doc.Cutting.IsRaskroyDone, {}}) {
  s.Doc.Cutting.IsRaskroyDone = false;  // the layout must be laid again
  s.Doc.BaseArea = 0;
  state_->Build = std::make_unique<StepByStepBuild>(s.Doc);
}

StepBuildCommand::~StepBuildCommand() = default;

std::optional<PromptMessage> StepBuildCommand::NextQuestion() {
  return state_->Build->NextQuestion(state_->Scope.Texts());
}

void StepBuildCommand::Answer(PromptButton answer) { state_->Build->Answer(answer); }

bool StepBuildCommand::Finish() {
  EditScope& s = state_->Scope;
  CeilingDocument& doc = s.Doc;
  // Answers that leave an outline no room has are told, and the room stays as it
  // was before the construction.
  const bool noRoom = !state_->Build->Stopped() && state_->Build->LeavesNoRoom();
  if (noRoom) s.Report(LengthsDoNotCloseWarning(s.Texts()));
  if (state_->Build->Stopped() || noRoom) {
    // Nothing of the construction stays: the contour the views showed comes back.
    doc.Points = std::move(state_->Points);
    doc.IsBuilt = state_->IsBuilt;
    doc.BaseArea = state_->BaseArea;
    doc.Cutting.IsRaskroyDone = state_->IsRaskroyDone;
    s.Touch(DocumentChange::Corners);
    return false;
  }
  s.Touch(DocumentChange::Corners | DocumentChange::Measurements);
  s.Rebuild(Stage::Result);
  s.MarkModified();
  return true;
}

StepBuildOutcome RunStepBuild(DocumentEditor& editor, const std::function<PromptButton(const PromptMessage&)>& ask,
                              const std::function<void(bool finished)>& ended) {
  StepBuildOutcome out;
  out.Command = editor.Run([&](EditScope& s) {
    StepBuildCommand step(s);
    while (const std::optional<PromptMessage> question = step.NextQuestion()) step.Answer(ask(*question));
    out.Finished = step.Finish();
    ended(out.Finished);
  });
  return out;
}

}  // namespace quodrel
