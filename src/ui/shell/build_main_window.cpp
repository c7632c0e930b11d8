// The main window's side of the measurement work: the corner-count command, the
// building driver and the result contour run as core code on the document; the
// window then shows the page's labels, the status bar and the command states.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include "geometry/shared_functions.h"
#include "platform/prompter.h"
#include "ui/widgets/ribbon_widget.h"
#include "platform/text_codec.h"
#include "ui/views/base_drawing_view.h"
#include "measure/building_driver.h"
#include "measure/corner_count.h"
#include "ui/shell/main_window.h"
#include "ui/pages/measure_lines_panel.h"
#include "measure/measure_undo.h"
#include "model/result_contour.h"
#include "measure/status_bar_text.h"

namespace quodrel {

namespace {

// The commands a built contour enables.
constexpr std::array<const char*, 3> kBuildCommands = {"dxBBShags", "dxBBInvert", "dxBBRotate"};
// More corners than this show the hourglass while the contour is built.
constexpr int kWaitCursorFromCorners = 10;

}  // namespace

// The cursor is set only when on is true, and the destructor restores it only then, so each set
// has a matching restore when the scope ends.
WaitCursor::WaitCursor(bool on) : on_(on) {
  if (on_) QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
  if (on_) QApplication::restoreOverrideCursor();
}

// A fresh context is built on every call, and AutoBuild is read from the check box at that moment.
// The hooks let core code call back into the window. They capture this, so the context must not
// outlive the window.
MeasureContext TfmMain::MeasureCtx() {
  MeasureContext ctx{doc_, settings_.Program, settings_.User, tables_, *prompter_, Progress(), view_, {}, true};
  ctx.AutoBuild = linesPanel_->CBAutoBuild->isChecked();
  ctx.Hooks.FitBaseView = [this] { FitChart1(); };
  ctx.Hooks.ApplyMirror = [this] { dxBBInvertClick(); };
  ctx.Hooks.FillAngleGrid = [this] { FillAngleGrid(); };
  ctx.Hooks.RefreshLinesTree = [this] { RefreshLinesTreeTexts(); };
  return ctx;
}

void TfmMain::dxBBBuildClick() {
  CornerCountRequest request;
  request.caption = QStringLiteral("Определение количества углов");
  request.label = QStringLiteral("Последний угол:");
  request.count = doc_.CountPoints;
  // The document keeps names in CP1251. The proposed name is converted for the prompt, and the
  // typed name is converted back to find its corner count.
  request.name = FromCp1251(PointNameByNumber(doc_.CountPoints));
  const std::optional<QString> name = prompter_->AskCornerCount(request);
  // On cancel the document is left untouched.
  if (!name) return;

  MeasureContext ctx = MeasureCtx();
  CornerCountOutcome outcome;
  {
    // The hourglass depends on the count of the typed name, decided before ApplyCornerCount runs.
    const WaitCursor wait(LastCornerNameToCount(ToCp1251(*name)) > kWaitCursorFromCorners);
    outcome = ApplyCornerCount(ctx, *name);
  }
  // Only a started count resets the tools, refills the lines page and selects row 1. The view is
  // refreshed in every case.
  if (outcome == CornerCountOutcome::Started) {
    ResetFigureTools();
    ShowLinesPageOfView();
    FillLinesGrid();
    FillLinesTree();
    SelectGridRow(1);
    SGLinesClick();
    chart1_->update();
  }
  ShowMeasureView();
}

void TfmMain::BuildContour() {
  MeasureContext ctx = MeasureCtx();
  // The cursor stays for the whole call, ShowMeasureView included.
  const WaitCursor wait(doc_.PointCount > kWaitCursorFromCorners);
  // The qualified name calls the core function, not this member.
  quodrel::BuildContour(ctx);
  ShowMeasureView();
}

void TfmMain::RebuildResultContour() {
  MeasureContext ctx = MeasureCtx();
  quodrel::RebuildResultContour(ctx);
  ShowMeasureView();
}

void TfmMain::ShowBuildAccuracy() {
  MeasureContext ctx = MeasureCtx();
  quodrel::ShowBuildAccuracy(ctx);
  // Only the accuracy label can change here, so only the label is shown.
  ShowAccuracyLabel();
}

void TfmMain::UpdateStatusBar() {
  MeasureContext ctx = MeasureCtx();
  quodrel::UpdateStatusBar(ctx);
  ShowMeasureView();
}

void TfmMain::ShowAccuracyLabel() {
  QLabel* label = linesPanel_->LCalcError;
  label->setText(view_.CalcError);
  QPalette palette = label->palette();
  // Colour, text and visibility all come from view_; the red colour marks CalcErrorRed.
  palette.setColor(QPalette::WindowText, view_.CalcErrorRed ? Qt::red : Qt::black);
  label->setPalette(palette);
  label->setVisible(view_.CalcErrorVisible);
}

void TfmMain::ShowCornerCount() {
  // An editor that is missing, or is not of the expected widget type, is skipped.
  if (auto* word = qobject_cast<QLineEdit*>(ribbon_->Editor(QStringLiteral("dxBEWord"))))
    word->setText(doc_.LastCornerName);
  if (auto* count = qobject_cast<QSpinBox*>(ribbon_->Editor(QStringLiteral("dxBECountPoints")))) {
    // Signals are blocked so the new value does not run the spin box's change handler as if the
    // user had typed it.
    const QSignalBlocker quiet(count);
    count->setValue(doc_.CountPoints);
  }
}

// Everything the measurement work may have changed, as the page shows it.
void TfmMain::ShowMeasureView() {
  // The loop indexes statusPanels_ by the size of view_, so there must be at least that many
  // panels.
  for (size_t i = 0; i < view_.StatusPanels.size(); ++i) statusPanels_[i]->setText(view_.StatusPanels[i]);
  linesPanel_->LUnKnowPoints->setText(view_.UnknownPoints);
  linesPanel_->LUnKnowPoints->setVisible(view_.UnknownPointsVisible);
  ShowAccuracyLabel();
  for (const char* name : kBuildCommands)
    ribbon_->Action(QString::fromLatin1(name))->setEnabled(view_.BuildCommandsEnabled);
  {
    QAction* invert = ribbon_->Action(QStringLiteral("dxBBInvert"));
    // The check state follows the document without running the mirror command.
    const QSignalBlocker quiet(invert);
    invert->setChecked(doc_.Inverted);
  }
  // The undo and redo buttons follow the document's history.
  linesPanel_->cxBBackEdit->setEnabled(CanUndo(doc_));
  linesPanel_->cxBBackBackEdit->setEnabled(CanRedo(doc_));
  ShowCornerCount();
  ribbon_->SetDocumentName(doc_.DocumentName);
}

void TfmMain::ResetFigureTools() {}

}  // namespace quodrel
