// The tab change of the main window: the checks the new page needs (the rules
// are core code, page_rules.h) and what the page does on entry.

#include <QAction>
#include <QLabel>
#include <QStackedWidget>

#include "platform/prompter.h"
#include "ui/widgets/ribbon_widget.h"
#include "ui/shell/main_window.h"
#include "ui/pages/page_rules.h"

namespace quodrel {

// Before the ribbon leaves for newTab, the selected art image and the first status panel are
// cleared, then PlanPageEntry decides from newTab and the document which preparation steps run and
// whether the page may be entered at all.
void TfmMain::dxRibbon1TabChanging(int newTab, bool& allow) {
  // Tab changes can arrive while the form is still being built; with no page control yet, nothing
  // is cleared or checked.
  if (!cxPageControl1_) return;  // the form is still being built
  doc_.SelectedImage = nullptr;
  RefreshArtControls();
  view_.StatusPanels[0].clear();
  statusPanels_[0]->clear();

  const PageEntryPlan plan = PlanPageEntry(newTab, doc_);
  if (plan.ShowPageFirst) ShowPage(newTab);
  if (plan.RunCornerCount) dxBBBuildClick();
  if (plan.FitChart1) FitChart1();
  if (plan.RefillCornerCombos) RefillCornerCombos();

  // On refusal exactly one of the two ShowPageWarning calls runs: before sending back, or after
  // the focus has moved to the combo, as WarnBeforeSendBack picks.
  if (!plan.Allowed()) {
    const int message = WarningMessageId(plan.Warning);
    const int caption = WarningCaptionId(plan.Warning);
    if (plan.WarnBeforeSendBack) ShowPageWarning(message, caption);
    SendBackToTab(plan.SendBackTo);
    // Cleared so that the ribbon stays on the tab SendBackToTab has just set.
    allow = false;
    if (plan.Focus != PageFocus::None) {
      const QString combo = plan.Focus == PageFocus::TextureCombo ? QStringLiteral("dxMaterial")
                                                                  : QStringLiteral("dxBEColorFactura");
      if (QWidget* editor = ribbon_->Editor(combo)) editor->setFocus(Qt::OtherFocusReason);
    }
    if (!plan.WarnBeforeSendBack) ShowPageWarning(message, caption);
    return;
  }

  if (plan.PressRulerVisible) ribbon_->Action(QStringLiteral("BBRulerVisible"))->setChecked(true);
  if (plan.ComputeLayout) CalcRaskroy();
  if (plan.ShowPrintPage) ShowPage(kPagePrint);
  if (plan.PrintEntry >= 0) RenderPrintPreview(plan.PrintEntry);
  if (plan.FitChart2) FitChart2();
}

// Switches only the page stack; SendBackToTab also moves the ribbon tab.
void TfmMain::ShowPage(int index) { cxPageControl1_->setCurrentIndex(index); }

void TfmMain::SendBackToTab(int tab) {
  ribbon_->SetActiveTab(tab);
  ShowPage(tab);
}

void TfmMain::ShowPageWarning(int messageId, int captionId) {
  prompter_->Warning(tables_.Messages.GetText(messageId), tables_.Captions.GetText(captionId));
}

}  // namespace quodrel
