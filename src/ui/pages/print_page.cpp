#include "ui/pages/print_page.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "ui/pages/window_shortcuts.h"

namespace quodrel {

PrintPage::PrintPage(PageContext& context, int index, QWidget* page) : PageController(context, index, page) {}

void PrintPage::Refresh(DocumentChanges changes) {
  // A new document starts on the client sheet's first page.
  if (changes == DocumentChange::Everything) {
    printPreviewType_ = 0;
    pageIndex_ = 0;
    pageIndexProizv_ = 0;
  }
}

PageEntryPlan PrintPage::EntryPlan(const CeilingDocument& doc) const {
  return PlanPageEntry(Index(), doc, printPreviewType_);
}

void PrintPage::RenderPrintPreview(int printType) { printPreviewType_ = printType; }

bool PrintPage::ScrollPrintPreview(bool up) {
  QWidget& window = ctx_.Window;
  const auto* mode = window.findChild<QTabWidget*>(QStringLiteral("PCPrinterMode"));
  const bool production = mode && mode->currentIndex() != 0;
  auto* box =
      window.findChild<QAbstractScrollArea*>(production ? QStringLiteral("SBProizNew") : QStringLiteral("SBNewImage"));
  if (!box) return false;
  QScrollBar* bar = box->verticalScrollBar();
  auto* previous = window.findChild<QAbstractButton*>(QStringLiteral("cxBPrev"));
  auto* next = window.findChild<QAbstractButton*>(QStringLiteral("cxBNext"));
  const PrintWheelStep step =
      PrintPreviewWheel(up, bar->value(), bar->maximum(), box->height(), production ? pageCountProizv_ : pageCount_,
                        previous && previous->isEnabled(), next && next->isEnabled());
  if (step.ShowPrevious) previous->click();
  if (step.ShowNext) next->click();
  bar->setValue(step.Position);
  return true;
}

}  // namespace quodrel
