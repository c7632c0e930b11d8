// The corner angles of the lines panel: the grid of the corners with the angle the
// built contour has at each, and the angle given for a corner, which the core turns
// into the diagonal between its neighbours (corner_angles.h).

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "platform/numbers.h"
#include "ui/widgets/ribbon_widget.h"
#include "model/ceiling_document.h"
#include "measure/corner_angles.h"
#include "ui/shell/main_window.h"
#include "ui/pages/measure_lines_panel.h"
#include "measure/measure_texts.h"

namespace quodrel {

namespace {

// Interface texts of the angle grid's header.
constexpr int kSlotNumber = kSlotGridNumber;  // "№"
constexpr int kSlotCorner = 1;   // "Угол"
constexpr int kSlotDegrees = 2;  // "Градус"

}  // namespace

// The fixed-angle buttons end in cxBApplyAngleClick as well. The three ribbon commands are found
// by their action names.
void TfmMain::ConnectAnglesAndSteps() {
  MeasureLinesPanel& p = *linesPanel_;
  connect(p.cxBApplyAngle, &QPushButton::clicked, this, [this] { cxBApplyAngleClick(); });
  connect(p.cxB45G, &QPushButton::clicked, this, [this] { cxB45GClick(); });
  connect(p.cxB90G, &QPushButton::clicked, this, [this] { cxB90GClick(); });
  connect(p.cxB180G, &QPushButton::clicked, this, [this] { cxB180GClick(); });
  // Registers a handler with the ribbon under a Latin-1 action name.
  const auto on = [this](const char* name, std::function<void()> handler) {
    ribbon_->OnTriggered(QString::fromLatin1(name), this, std::move(handler));
  };
  on("dxBBShags", [this] { dxBBShagsClick(); });
  on("dxBBInvert", [this] { dxBBInvertClick(); });
  on("dxBBRotate", [this] { dxBBRotateClick(); });
}

void TfmMain::FillAngleGrid() {
  MeasureLinesPanel& p = *linesPanel_;
  // The inputs are enabled before the early returns, so they follow the corner count even when the
  // grid is left as it was.
  const bool hasCorners = doc_.PointCount > 0;
  for (QWidget* input : {static_cast<QWidget*>(p.cxB45G), static_cast<QWidget*>(p.cxB90G),
                         static_cast<QWidget*>(p.cxB180G), static_cast<QWidget*>(p.EAngle),
                         static_cast<QWidget*>(p.cxBApplyAngle)})
    input->setEnabled(hasCorners);

  QTableWidget* grid = p.SGPointsAngle;
  // Signals are blocked so that refilling the grid does not run its selection handlers.
  const QSignalBlocker quiet(grid);
  // The row is remembered so it can be restored after the refill if it is still in range;
  // otherwise row 0 is selected.
  const int selected = grid->currentRow();
  p.SetAngleGridHeader(tables_.LangTexts[kSlotNumber], tables_.LangTexts[kSlotCorner], tables_.LangTexts[kSlotDegrees]);
  // Without points, only the header is refreshed and the old rows stay.
  if (!doc_.Points) return;
  const std::vector<AngleGridRow> rows = AngleGridRows(doc_);
  if (rows.empty()) {
    grid->clearContents();
    // An empty result keeps one blank row instead of zero rows.
    grid->setRowCount(1);
    return;
  }
  grid->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < grid->rowCount(); ++r) {
    const AngleGridRow& row = rows[static_cast<size_t>(r)];
    MeasureLinesPanel::SetCell(grid, r, 0, row.Number);
    MeasureLinesPanel::SetCell(grid, r, 1, row.Name);
    MeasureLinesPanel::SetCell(grid, r, 2, row.Degrees);
  }
  // Column 1 holds the corner's name.
  grid->setCurrentCell(selected >= 0 && selected < grid->rowCount() ? selected : 0, 1);
}

void TfmMain::cxBApplyAngleClick() {
  MeasureLinesPanel& p = *linesPanel_;
  MeasureContext ctx = MeasureCtx();
  AngleEntryResult result;
  {
    // The hourglass appears above 10 corners. The inner block restores the cursor before the grid
    // and the view are refreshed.
    const WaitCursor wait(doc_.PointCount > 10);
    result = ApplyCornerAngle(ctx, p.SGPointsAngle->currentRow(), p.EAngle->text());
  }
  // An entry above the limit is rewritten to the maximum in the edit, even when the angle was not
  // applied.
  if (result.Clamped) p.EAngle->setText(FloatToStr(kMaxCornerAngle));
  // The grid and the view are refreshed only after an applied angle.
  if (result.Action != AngleAction::Applied) return;
  FillAngleGrid();
  ShowMeasureView();
}

void TfmMain::ApplyFixedAngle(const QString& degrees) {
  // The degrees go into the edit first because cxBApplyAngleClick reads the value from there; the
  // edit keeps the value afterwards.
  linesPanel_->EAngle->setText(degrees);
  cxBApplyAngleClick();
}

void TfmMain::cxB45GClick() { ApplyFixedAngle(QStringLiteral("45")); }
void TfmMain::cxB90GClick() { ApplyFixedAngle(QStringLiteral("90")); }
void TfmMain::cxB180GClick() { ApplyFixedAngle(QStringLiteral("180")); }

}  // namespace quodrel
