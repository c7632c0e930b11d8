// The options of the unified cutting sheet: the diagonals and the coordinate
// column, and the list of corners the diagonals start from.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

#include "geometry/point_array.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "platform/text_codec.h"
#include "ui/pages/print_page.h"

namespace quodrel {

void PrintOptions::ConnectUnifiedOptions() {
  connect(form_.UnifiedDiagonals, &QCheckBox::clicked, this, [this] { ShowDiagonalSettings(); });
  connect(form_.UnifiedDiagonals, &QCheckBox::toggled, this, [this] { RedrawUnifiedSheet(); });
  connect(form_.UnifiedCoordinates, &QCheckBox::toggled, this, [this] { RedrawUnifiedSheet(); });
  connect(form_.DiagonalCorners, &QListWidget::itemChanged, this, [this] {
    if (!lockRadioEvents_) page_.DrawSheet(kPrintUnified, page_.pageIndexProizv_);
  });
}

void PrintOptions::ShowDiagonalSettings() { form_.OptionPanel->setVisible(form_.UnifiedDiagonals->isChecked()); }

void PrintOptions::RedrawUnifiedSheet() {
  page_.pageIndexProizv_ = 0;
  page_.DrawSheet(kPrintUnified, 0);
}

void PrintOptions::LockCornerChoice() {
  const bool free = !form_.BaseDiagonals->isChecked();
  form_.ClearDiagonals->setEnabled(free);
  form_.DiagonalCorners->setEnabled(free);
}

void PrintOptions::ClearDiagonalCorners() {
  lockRadioEvents_ = true;
  for (int i = 0; i < form_.DiagonalCorners->count(); ++i) {
    QListWidgetItem* item = form_.DiagonalCorners->item(i);
    if (item->checkState() == Qt::Checked) item->setCheckState(Qt::Unchecked);
  }
  lockRadioEvents_ = false;
  page_.DrawSheet(kPrintUnified, page_.pageIndexProizv_);
}

UnifiedSheetOptions PrintOptions::RefreshUnifiedOptions() {
  QListWidget& list = *form_.DiagonalCorners;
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
  options.Diagonals = form_.UnifiedDiagonals->isChecked();
  options.Coordinates = form_.UnifiedCoordinates->isChecked();
  options.BaseDiagonals = form_.BaseDiagonals->isChecked();
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i)->checkState() == Qt::Checked) options.TickedCorners << list.item(i)->text();
  return options;
}

}  // namespace quodrel
