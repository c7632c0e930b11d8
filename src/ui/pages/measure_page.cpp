/*
 * Puts the lines panel and the base view side by side on the page, and runs the base drawing's
 * ribbon commands against the document's editor. Each command calls a measurement function with
 * ctx_.Editor and passes the reported messages to ShowMessages. Any question goes through the
 * host's Prompter first, and a cancel or refusal returns before anything changes. Refresh hands
 * each change notice to the lines controller, then updates the ribbon's actions and holders from
 * the document with their signals blocked, so showing a value never sends it back as an edit.
 */
#include "ui/pages/measure_page.h"

#include <QAction>
#include <QBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include "geometry/shared_functions.h"
#include "measure/contour_turn.h"
#include "measure/corner_count.h"
#include "model/document_editor.h"
#include "model/measure_commands.h"
#include "platform/text_codec.h"
#include "settings/startup_steps.h"
#include "ui/dialogs/set_count_point_dialog_controls.h"
#include "ui/dialogs/user_edit_point_dialog.h"
#include "ui/pages/lines_panel_controller.h"
#include "ui/pages/measure_lines_panel.h"
#include "ui/pages/measure_page_controls.h"
#include "ui/views/base_drawing_view.h"
#include "ui/widgets/wait_cursor.h"

namespace quodrel {

using namespace measure_controls;

namespace {

// More corners than this show the hourglass while the contour is built.
constexpr int kWaitCursorFromCorners = 10;

// Turns a Latin-1 control key into the QString that Require and RequireAction look up.
QString N(const char* name) { return QString::fromLatin1(name); }

}  // namespace

// The panel keeps its fixed width and the view takes stretch 1; page must already have a box
// layout, since it is cast to QBoxLayout without a check.
MeasurePage::MeasurePage(PageContext& context, int index, QWidget* page) : PageController(context, index, page) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  panel_ = new MeasureLinesPanel(page);
  lines_ = new LinesPanelController(context, panel_);
  row->addWidget(panel_);
  chart1_ = new BaseDrawingView(context.Editor, &context.ViewOptions, &context.Interaction, page);
  row->addWidget(chart1_, 1);
  // Messages the view reports are shown the same way as the messages a command returns.
  connect(chart1_, &DocumentChartView::Told, this,
          [this](const std::vector<PromptMessage>& messages) { ShowMessages(messages); });
  static_cast<QBoxLayout*>(page->layout())->addLayout(row, 1);
  ConnectHolders();
}

MeasureLinesPanel* MeasurePage::LinesPanel() const { return panel_; }

// The ellipse holders keep their values in the document; a change marks it modified.
void MeasurePage::ConnectHolders() {
  RibbonWidget& r = ctx_.Ribbon;
  // Every change of the spin box or of either radius edit goes to the editor at once; ShowHolders
  // blocks these signals when it writes the document's values back.
  connect(&r.Require<QSpinBox>(N(kEllipseCornerCount)), &QSpinBox::valueChanged, this,
          [this](int value) { SetEllipseCount(ctx_.Editor, value); });
  // first is captured by value, so each lambda tells SetEllipseRadius whether it came from radius
  // 1 or radius 2.
  for (const bool first : {true, false})
    connect(&r.Require<QLineEdit>(N(first ? kEllipseRadius1 : kEllipseRadius2)), &QLineEdit::textChanged, this,
            [this, first](const QString& text) { SetEllipseRadius(ctx_.Editor, first, text); });
}

// ---------------------------------------------------------------- refresh

void MeasurePage::Refresh(DocumentChanges changes) {
  lines_->Refresh(changes);
  const CeilingDocument& doc = ctx_.Editor.Document();
  // The actions listed in kBuiltContourCommands are enabled only while the contour is built.
  for (const char* name : kBuiltContourCommands) ctx_.Ribbon.RequireAction(N(name)).setEnabled(doc.IsBuilt);
  QAction& invert = ctx_.Ribbon.RequireAction(N(kMirror));
  {
    // The blocker lets the action show doc.Inverted without emitting toggled to its handlers.
    const QSignalBlocker quiet(&invert);
    invert.setChecked(doc.Inverted);
  }
  // The holders are rewritten only when the notice carries the Holders or Measurements flag.
  if (changes & (DocumentChange::Holders | DocumentChange::Measurements)) ShowHolders();
}

// The holders of the base-drawing ribbon show the document's values; no change
// handling runs.
void MeasurePage::ShowHolders() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  RibbonWidget& r = ctx_.Ribbon;
  r.Require<QLineEdit>(N(kLastCorner)).setText(doc.LastCornerName);
  for (const auto& [name, value] :
       {std::pair{kCornerCount, doc.CountPoints}, std::pair{kEllipseCornerCount, doc.EllipseCountPoints}}) {
    auto& spin = r.Require<QSpinBox>(N(name));
    const QSignalBlocker quiet(&spin);
    spin.setValue(value);
  }
  for (const auto& [name, text] :
       {std::pair{kEllipseRadius1, &doc.EllipseR1Text}, std::pair{kEllipseRadius2, &doc.EllipseR2Text}}) {
    auto& edit = r.Require<QLineEdit>(N(name));
    // An edit that already shows the text is skipped, because setText would move the cursor of an
    // edit the user is typing in.
    if (edit.text() == *text) continue;
    const QSignalBlocker quiet(&edit);
    edit.setText(*text);
  }
}

// ---------------------------------------------------------------- commands

void MeasurePage::ApplyCornerCount() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  CornerCountRequest request;
  const auto dialogTexts = ctx_.Host.WindowTexts(N(set_count_point_dialog_controls::kWindow));
  request.caption = dialogTexts(N(set_count_point_dialog_controls::kWindow));
  request.label = dialogTexts(N(set_count_point_dialog_controls::kLastCornerLabel));
  request.count = doc.CountPoints;
  // The dialog proposes the last corner's name for the current count, converted from cp1251.
  request.name = FromCp1251(PointNameByNumber(doc.CountPoints));
  Prompter& prompter = ctx_.Host.Prompt();
  const std::optional<QString> name = prompter.AskCornerCount(request);
  // An empty result means the dialog was cancelled, and the document is left as it was.
  if (!name) return;

  const CornerCountCheck check = CheckCornerCount(doc, *name, ctx_.Settings.Program, ctx_.Tables);
  if (check.Refusal) {
    prompter.Ask(*check.Refusal);
    return;
  }
  bool keep = false;
  if (check.KeepLengthsQuestion) {
    const PromptButton answer = prompter.Ask(*check.KeepLengthsQuestion);
    // Any answer other than Yes or No drops the command; Yes keeps the entered lengths.
    if (answer != PromptButton::Yes && answer != PromptButton::No) return;
    keep = answer == PromptButton::Yes;
  }
  CommandResult result;
  {
    // For example, a name whose count is 12 shows the hourglass, while 10 does not; the scope ends
    // here so the normal cursor is back before any message appears.
    const WaitCursor wait(LastCornerNameToCount(ToCp1251(*name)) > kWaitCursorFromCorners);
    result = StartCornerCount(ctx_.Editor, *name, keep);
  }
  emit NewMeasurementStarted();
  ShowMessages(result.Messages);
  // A new measurement starts on the page the user's view setting asks for, with row 1 and its line
  // in the edits.
  lines_->ShowLinesPageOfView();
  lines_->SelectFirstRow();
}

void MeasurePage::BuildEllipse() {
  const EllipseBuildOutcome out = BuildEllipseCeiling(ctx_.Editor);
  ShowMessages(out.Command.Messages);
  // The lines page is changed only when the ellipse was actually built.
  if (out.Outcome == EllipseOutcome::Built) lines_->ShowLinesPageOfView();
}

void MeasurePage::BuildHalfEllipse() {
  const EllipseBuildOutcome out = BuildHalfEllipseCeiling(ctx_.Editor);
  ShowMessages(out.Command.Messages);
  if (out.Outcome == EllipseOutcome::Built) lines_->ShowLinesPageOfView();
}

void MeasurePage::EditManualDrawing() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  TfmUserEditPoint editor(ctx_.Host.Prompt(), ctx_.Tables, &ctx_.Window);
  editor.ApplyLanguage(ctx_.Host.WindowTexts(N(kManualDrawingTexts)));
  editor.SetPixelsPerInch(ctx_.Window.logicalDpiX());
  // The contour is handed over only when it is built and its points exist; the flag says whether
  // there are also lines.
  if (doc.IsBuilt && doc.Points) editor.TakeContour(*doc.Points, doc.Lines && !doc.Lines->IsEmpty());
  editor.SetHasBaseContour(doc.IsBuilt);
  // Any result other than Accepted leaves the document unchanged.
  if (editor.exec() != QDialog::Accepted) return;
  const int count = editor.Model().DrawnPoints.Count();
  ShowMessages(AdoptManualDrawing(ctx_.Editor, editor.TakeResultLines(), count).Messages);
}

// The construction asks about each new triangle with the step picture shown; a
// stopped construction puts the view's own zoom back.
void MeasurePage::BuildStepByStep() {
  const BaseViewZoom zoomBefore = chart1_->Zoom();
  // The run draws at zoom 1.0, and ask fits the view before each question so the new triangle is
  // visible.
  chart1_->Zoom().ZoomFactor = 1.0;
  ctx_.Interaction.StepBuildRunning = true;
  const auto ask = [this](const PromptMessage& question) {
    chart1_->FitChart1();
    return ctx_.Host.Prompt().Ask(question);
  };
  const StepBuildOutcome out = RunStepBuild(ctx_.Editor, ask, [&](bool finished) {
    // The end callback always clears StepBuildRunning, but puts back the saved zoom only when the
    // run did not finish.
    ctx_.Interaction.StepBuildRunning = false;
    if (!finished) chart1_->Zoom() = zoomBefore;
  });
  ShowMessages(out.Command.Messages);
  // The tree is rebuilt, moving to the next node, only after a finished run while the tree page is
  // showing.
  if (out.Finished && panel_->PCLines->currentIndex() == MeasureLinesPanel::kTreePage) lines_->UpdateLinesTree(true);
}

void MeasurePage::ToggleMirror() {
  // The click has already toggled the action, so its checked state is the mirror state passed to
  // SetMirror.
  ShowMessages(SetMirror(ctx_.Editor, ctx_.Ribbon.RequireAction(N(kMirror)).isChecked()).Messages);
}

void MeasurePage::TurnDrawing() {
  bool drop = false;
  if (const std::optional<PromptMessage> question = TurnQuestion(ctx_.Editor.Document().DopForms.get(), ctx_.Tables)) {
    // When the document's DopForms raise a question, any answer but Yes cancels the turn; Yes
    // turns the contour with drop set.
    if (ctx_.Host.Prompt().Ask(*question) != PromptButton::Yes) return;
    drop = true;
  }
  ShowMessages(TurnContour(ctx_.Editor, drop).Messages);
}

// Every keystroke passes the current text, in cp1251, to the editor.
void MeasurePage::TypeLastCorner(const QString& text) { LastCornerTyped(ctx_.Editor, ToCp1251(text)); }

void MeasurePage::CommitLastCorner(const QString& text) {
  // The name is committed only if it differs from the document's, so leaving the edit unchanged
  // issues no command.
  if (text != ctx_.Editor.Document().LastCornerName) SetLastCornerName(ctx_.Editor, text);
}

// ---------------------------------------------------------------- the view

void MeasurePage::FitChart1() { chart1_->FitChart1(); }
void MeasurePage::ZoomIn() { chart1_->ZoomIn(); }
void MeasurePage::ZoomOut() { chart1_->ZoomOut(); }
void MeasurePage::ZoomAll() { chart1_->ZoomAll(); }
// Only the base view is repainted; update schedules the repaint instead of painting right away.
void MeasurePage::RepaintViews() { chart1_->update(); }

}  // namespace quodrel
