// The options of the unified cutting sheet: the diagonals and the coordinate
// column, and the list of corners the diagonals start from.
#include <QCheckBox>
#include <QListWidget>
#include <QSet>

#include "geometry/point_array.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "platform/text_codec.h"
#include "ui/pages/print_page.h"

namespace quodrel {

void PrintPage::ConnectUnifiedOptions() {
  connect(form_.CBQuodrelDiagonali, &QCheckBox::clicked, this, [this] { CBQuodrelDiagonaliClick(); });
  connect(form_.CBQuodrelDiagonali, &QCheckBox::toggled, this, [this] { CBQuodrelDiagonaliPropertiesChange(); });
  connect(form_.CBQuodrelKoord, &QCheckBox::toggled, this, [this] { CBQuodrelKoordPropertiesChange(); });
  connect(form_.cxCLBPointDiag, &QListWidget::itemChanged, this, [this] { cxCLBPointDiagCheckStatesToEditValue(); });
}

void PrintPage::CBQuodrelDiagonaliClick() { form_.PSettingPrint->setVisible(form_.CBQuodrelDiagonali->isChecked()); }

void PrintPage::CBQuodrelDiagonaliPropertiesChange() {
  pageIndexProizv_ = 0;
  DrawSheet(kPrintUnified, 0);
}

void PrintPage::CBQuodrelKoordPropertiesChange() {
  pageIndexProizv_ = 0;
  DrawSheet(kPrintUnified, 0);
}

void PrintPage::cxCLBPointDiagCheckStatesToEditValue() {
  if (!lockRadioEvents_) DrawSheet(kPrintUnified, pageIndexProizv_);
}

UnifiedSheetOptions PrintPage::RefreshUnifiedOptions() {
  QListWidget& list = *form_.cxCLBPointDiag;
  QSet<QString> ticked;
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i)->checkState() == Qt::Checked) ticked.insert(list.item(i)->text());
  QStringList names;
  const CeilingDocument& doc = ctx_.Editor.Document();
  if (doc.ResultContour)
    for (const CPoint* corner : *doc.ResultContour) names << FromCp1251(corner->Name);
  QStringList shown;
  for (int i = 0; i < list.count(); ++i) shown << list.item(i)->text();
  if (shown != names) {
    const bool locked = lockRadioEvents_;
    lockRadioEvents_ = true;
    list.clear();
    for (const QString& name : names) {
      auto* item = new QListWidgetItem(name, &list);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(ticked.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
    lockRadioEvents_ = locked;
  }
  UnifiedSheetOptions options;
  options.Diagonals = form_.CBQuodrelDiagonali->isChecked();
  options.Coordinates = form_.CBQuodrelKoord->isChecked();
  options.BaseDiagonals = form_.cxCBBaseDiagon->isChecked();
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i)->checkState() == Qt::Checked) options.TickedCorners << list.item(i)->text();
  return options;
}

}  // namespace quodrel
