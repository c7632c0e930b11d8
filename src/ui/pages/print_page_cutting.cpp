// The cutting sheet's options on the print page: the one-page box and the three
// layouts of its coordinate table.

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include "model/document_editor.h"
#include "settings/startup_steps.h"
#include "ui/pages/print_page.h"

namespace quodrel {

namespace {

constexpr int kXYVariantCount = 3;

}  // namespace

std::vector<RibbonCommand> PrintPage::CuttingSheetCommands() {
  return {
      {"dxBBPrintXYVar1", [this] { dxBBPrintXYVarClick(1); }},
      {"dxBBPrintXYVar2", [this] { dxBBPrintXYVarClick(2); }},
      {"dxBBPrintXYVar3", [this] { dxBBPrintXYVarClick(3); }},
  };
}

void PrintPage::ShowOnePageBox(bool enabled) {
  lockOnePageEvents_ = true;
  form_.CBOnePage->setEnabled(enabled);
  form_.CBOnePage->setChecked(enabled && onePageChecked_);
  lockOnePageEvents_ = false;
}

void PrintPage::CBOnePageClick() {
  if (lockOnePageEvents_) return;
  onePageChecked_ = form_.CBOnePage->isChecked();
  pageCountProizv_ = onePageChecked_ ? 1 : 2;
  pageIndexProizv_ = 0;
  if (Down("dxBPrinterIspoln")) DrawSheet(kPrintCut, 0);
}

void PrintPage::dxBBPrintXYVarClick(int variant) {
  for (int i = 1; i <= kXYVariantCount; ++i)
    ctx_.Ribbon.RequireAction(QStringLiteral("dxBBPrintXYVar%1").arg(i)).setChecked(i == variant);
  ctx_.Settings.User.PrintXYVariant = variant;
  form_.cxBNext->setEnabled(true);
  form_.cxBPrev->setEnabled(false);
  pageIndexProizv_ = 0;
  // Every layout redraws, the one without a table too, so the page buttons follow it.
  if (ctx_.Host.ShownPage() == kPagePrint &&
      (form_.PCPrinterMode->currentIndex() == 1 || Down("dxBPrintImageMontage")))
    RedrawPrintPreview();
}

}  // namespace quodrel
