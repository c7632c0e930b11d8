#pragma once
// The print page (ribbon tab "Печать"): the sheet whose preview is shown, its pages
// and the preview's scrolling. The sheets and their preview join this page.

#include "ui/pages/page_controller.h"

namespace quodrel {

class PrintPage : public PageController {
  Q_OBJECT
 public:
  PrintPage(PageContext& context, int index, QWidget* page);

  // The sheet the preview shows (0 the client sheet), and the pages of the client
  // and production sheets.
  int PrintPreviewType() const { return printPreviewType_; }
  int PageCount() const { return pageCount_; }
  int PageCountProizv() const { return pageCountProizv_; }
  bool OnePagePrint() const { return onePagePrint_; }

  // Draws the preview of sheet printType.
  void RenderPrintPreview(int printType);
  // The preview scrolls by steps and turns its pages at either end; false when
  // there is no preview.
  bool ScrollPrintPreview(bool up);

  // Entering the page renders the preview of the sheet shown last.
  PageEntryPlan EntryPlan(const CeilingDocument& doc) const override;
  void Refresh(DocumentChanges changes) override;

 private:
  int printPreviewType_ = 0;
  int pageIndex_ = 0;
  int pageIndexProizv_ = 0;
  int pageCount_ = 0;
  int pageCountProizv_ = 0;
  bool onePagePrint_ = true;
};

}  // namespace quodrel
