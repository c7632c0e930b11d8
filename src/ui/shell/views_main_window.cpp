// The drawing views of the main window: the base view on the base-drawing page,
// the zoom commands, the label toggles, the grid and the ruler buttons. Each view
// paints from the document with the switches of opts_; the shapes, layout and art
// views join with their pages.

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

#include "ui/widgets/ribbon_widget.h"
#include "ui/views/base_drawing_view.h"
#include "ui/shell/main_window.h"
#include "ui/pages/measure_lines_panel.h"
#include "ui/pages/page_rules.h"
#include "drawing/view_rulers.h"

namespace quodrel {

void TfmMain::BuildBaseDrawingPage() {
  QWidget* page = cxPageControl1_->widget(kPageBaseDrawing);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  BuildLinesPanel();
  row->addWidget(linesPanel_);
  chart1_ = new BaseDrawingView(doc_, &opts_, &inter_, page);
  row->addWidget(chart1_, 1);
  static_cast<QBoxLayout*>(page->layout())->addLayout(row, 1);
  chart1_->MouseTools().Hooks.RebuildResultContour = [this] { RebuildResultContour(); };
  chart1_->MouseTools().Hooks.CornerDragged = [this](const std::string&) {
    PCLinesChange();
    ShowMeasureView();  // the undo step and the modified mark
  };
}

void TfmMain::ConnectViewCommands() {
  ribbon_->OnTriggered(QStringLiteral("dxBBZoomIn"), this, [this] { dxBBZoomInClick(); });
  ribbon_->OnTriggered(QStringLiteral("dxBBZoomOut"), this, [this] { dxBBZoomOutClick(); });
  ribbon_->OnTriggered(QStringLiteral("dxBBZoomAll"), this, [this] { dxBBZoomAllClick(); });
  ribbon_->OnTriggered(QStringLiteral("dxBRuler"), this, [this] { dxBRulerClick(); });
  ribbon_->OnTriggered(QStringLiteral("BBRulerVisible"), this, [this] { BBRulerVisibleClick(); });
  ribbon_->OnTriggered(QStringLiteral("BBRulerClear"), this, [this] { BBRulerClearClick(); });

  // The switches follow their buttons however these are set (clicks, the per-user
  // settings, the reset), and every change repaints.
  const auto follow = [this](const char* name, bool DrawingOptions::*field) {
    connect(ribbon_->Action(QString::fromLatin1(name)), &QAction::toggled, this, [this, field](bool down) {
      opts_.*field = down;
      RepaintActiveView();
    });
  };
  follow("cxBETextNamePoint", &DrawingOptions::NamePoint);
  follow("cxBETextLineLen", &DrawingOptions::LengthLine);
  follow("cxBETextLenDiagonal", &DrawingOptions::LengthDiagon);
  follow("dxBNamePointRasskroy", &DrawingOptions::NamePointRask);
  follow("dxBBShowSetka", &DrawingOptions::GridVisible);
  follow("BBRulerVisible", &DrawingOptions::RulersVisible);
  follow("dxBRuler", &DrawingOptions::RulerTool);
  // The mirror toggle is the document's; applying it to the views is the mirror command's.
  connect(ribbon_->Action(QStringLiteral("dxBBInvert")), &QAction::toggled, this,
          [this](bool down) { doc_.Inverted = down; });

  if (auto* step = qobject_cast<QLineEdit*>(ribbon_->Editor(QStringLiteral("dxBEShagSetki")))) {
    step->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), step));
    connect(step, &QLineEdit::textChanged, this, [this](const QString& text) {
      opts_.GridStep = text;
      RepaintActiveView();
    });
  }
}

void TfmMain::RepaintActiveView() {
  if (chart1_) chart1_->update();
}

void TfmMain::FitChart1() { chart1_->FitChart1(); }

void TfmMain::dxBBZoomInClick() {
  if (cxPageControl1_->currentIndex() == kPageBaseDrawing) chart1_->ZoomIn();
}

void TfmMain::dxBBZoomOutClick() {
  if (cxPageControl1_->currentIndex() == kPageBaseDrawing) chart1_->ZoomOut();
}

void TfmMain::dxBBZoomAllClick() {
  if (cxPageControl1_->currentIndex() == kPageBaseDrawing) chart1_->ZoomAll();
}

void TfmMain::dxBRulerClick() {
  ribbon_->Action(QStringLiteral("BBRulerVisible"))->setChecked(true);
  const int page = cxPageControl1_->currentIndex();
  if (page >= kPageBaseDrawing && page <= kPageCutting) EnsureRulerList(doc_, page - 1);
  RepaintActiveView();
}

void TfmMain::BBRulerVisibleClick() {
  ribbon_->Action(QStringLiteral("dxBRuler"))->setChecked(ribbon_->Action(QStringLiteral("BBRulerVisible"))->isChecked());
  RepaintActiveView();
}

void TfmMain::BBRulerClearClick() {
  ClearPageRulers(doc_, cxPageControl1_->currentIndex());
  RepaintActiveView();
}

}  // namespace quodrel
