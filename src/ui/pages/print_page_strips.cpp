// The strip sheet's options on the print page: the film sheets to turn by half a
// revolution, one tick per film sheet, and their reset.

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "ui/pages/print_page.h"

namespace quodrel {

void PrintPage::BuildStripOptions() {
  auto* group = new QGroupBox(QStringLiteral("Полотна"), form_.PSettingPrint);
  group->setObjectName(QStringLiteral("cxGroupBox5"));
  auto* layout = new QVBoxLayout(group);
  rotatePolotna_ = new QListWidget(group);
  rotatePolotna_->setObjectName(QStringLiteral("cxCLBRotatePolotna"));
  auto* clear = new QPushButton(QStringLiteral("Сбросить"), group);
  clear->setObjectName(QStringLiteral("cxBClearPolotna"));
  layout->addWidget(rotatePolotna_, 1);
  layout->addWidget(clear);
  form_.PSettingPrint->layout()->addWidget(group);
  group->hide();
  stripOptions_ = group;
  connect(clear, &QPushButton::clicked, this, [this] { cxBClearPolotnaClick(); });
  connect(rotatePolotna_, &QListWidget::itemChanged, this, [this] { cxCLBRotatePolotnaCheckStatesToEditValue(); });
}

void PrintPage::ShowStripTicks() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  const int sheets = doc.Cutting.Polotna ? doc.Cutting.Polotna->GetCount() : 0;
  const bool locked = lockRadioEvents_;
  lockRadioEvents_ = true;
  while (rotatePolotna_->count() > sheets) delete rotatePolotna_->takeItem(rotatePolotna_->count() - 1);
  while (rotatePolotna_->count() < sheets) {
    auto* item = new QListWidgetItem(QStringLiteral("Полотно %1").arg(rotatePolotna_->count() + 1));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    const size_t index = static_cast<size_t>(rotatePolotna_->count());
    item->setCheckState(index < doc.RotateStrips.size() && doc.RotateStrips[index] ? Qt::Checked : Qt::Unchecked);
    rotatePolotna_->addItem(item);
  }
  lockRadioEvents_ = locked;
  // The panel shows the strip options alone; the others come back with the next sheet.
  for (QWidget* other : form_.PSettingPrint->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (other != stripOptions_ && !other->isHidden()) {
      other->hide();
      hiddenForStrips_.push_back(other);
    }
  stripOptions_->show();
  form_.PSettingPrint->show();
}

void PrintPage::HideStripOptions() {
  stripOptions_->hide();
  for (QWidget* other : hiddenForStrips_) other->show();
  hiddenForStrips_.clear();
}

void PrintPage::cxBClearPolotnaClick() {
  lockRadioEvents_ = true;
  for (int i = 0; i < rotatePolotna_->count(); ++i)
    if (rotatePolotna_->item(i)->checkState() == Qt::Checked) rotatePolotna_->item(i)->setCheckState(Qt::Unchecked);
  lockRadioEvents_ = false;
  cxCLBRotatePolotnaCheckStatesToEditValue();
}

void PrintPage::cxCLBRotatePolotnaCheckStatesToEditValue() {
  if (lockRadioEvents_) return;
  std::vector<bool> ticks;
  for (int i = 0; i < rotatePolotna_->count(); ++i) ticks.push_back(rotatePolotna_->item(i)->checkState() == Qt::Checked);
  ctx_.Editor.Run([&](EditScope& s) { s.Doc.RotateStrips = ticks; });
  layoutStale_ = true;
  DrawSheet(kPrintStrips, pageIndexProizv_);
}

}  // namespace quodrel
