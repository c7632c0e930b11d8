// The strip sheet's options on the print page: the film sheets to turn by half a
// revolution, one tick per film sheet, and their reset.

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "model/print_sheet_commands.h"
#include "settings/language_tables.h"
#include "ui/pages/print_page.h"
#include "ui/pages/keyed_widgets.h"
#include "ui/pages/print_page_controls.h"

namespace quodrel {

// The group starts hidden in the option panel. Every change to an item's tick reaches
// TurnTickedStrips, which does nothing while lockRadioEvents_ is set.
void PrintOptions::BuildStripOptions() {
  auto* group = Texted(new QGroupBox(form_.OptionPanel), print_controls::kStripOptions, "Полотна");
  auto* layout = new QVBoxLayout(group);
  turnedStrips_ = new QListWidget(group);
  turnedStrips_->setObjectName(QString::fromLatin1(print_controls::kTurnedStrips));
  auto* clear = Texted(new QPushButton(group), print_controls::kClearTurnedStrips, "Сбросить");
  layout->addWidget(turnedStrips_, 1);
  layout->addWidget(clear);
  form_.OptionPanel->layout()->addWidget(group);
  group->hide();
  stripOptions_ = group;
  connect(clear, &QPushButton::clicked, this, [this] { ClearTurnedStrips(); });
  connect(turnedStrips_, &QListWidget::itemChanged, this, [this] { TurnTickedStrips(); });
}

void PrintOptions::ShowStripTicks() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  // The list is trimmed or grown to the layout's film sheet count, 0 when there is no layout;
  // items that already exist keep their ticks.
  const int sheets = doc.Cutting.Polotna ? doc.Cutting.Polotna->GetCount() : 0;
  const bool locked = lockRadioEvents_;
  // The lock keeps added items and their ticks from redrawing; the earlier value is restored, so a
  // caller's own lock survives.
  lockRadioEvents_ = true;
  while (turnedStrips_->count() > sheets) delete turnedStrips_->takeItem(turnedStrips_->count() - 1);
  while (turnedStrips_->count() < sheets) {
    auto* item = new QListWidgetItem(TurnedStripText(turnedStrips_->count()));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    const size_t index = static_cast<size_t>(turnedStrips_->count());
    // A new item's tick comes from RotateStrips at its index, and it is unticked past that
    // vector's end.
    item->setCheckState(index < doc.RotateStrips.size() && doc.RotateStrips[index] ? Qt::Checked : Qt::Unchecked);
    turnedStrips_->addItem(item);
  }
  lockRadioEvents_ = locked;
  // The panel shows the strip options alone; the others come back with the next sheet.
  for (QWidget* other : form_.OptionPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (other != stripOptions_ && !other->isHidden()) {
      // Only the widgets hidden here are recorded, so HideStripOptions shows those again while
      // already hidden ones stay hidden.
      other->hide();
      hiddenForStrips_.push_back(other);
    }
  stripOptions_->show();
  form_.OptionPanel->show();
}

void PrintOptions::HideStripOptions() {
  stripOptions_->hide();
  for (QWidget* other : hiddenForStrips_) other->show();
  hiddenForStrips_.clear();
}

QString PrintOptions::TurnedStripText(int index) const {
  const QString text = ctx_.Host.WindowTexts(QString::fromLatin1(kMainWindowScope))(
      QString::fromLatin1(print_controls::kTurnedStripItem.Key));
  // An empty translated text falls back to the built-in one; items are numbered from 1, so index 0
  // reads as sheet 1.
  return (text.isEmpty() ? QString::fromUtf8(print_controls::kTurnedStripItem.Text) : text).arg(index + 1);
}

void PrintOptions::ShowStripTickTexts() {
  const bool locked = lockRadioEvents_;
  lockRadioEvents_ = true;
  for (int i = 0; i < turnedStrips_->count(); ++i) turnedStrips_->item(i)->setText(TurnedStripText(i));
  lockRadioEvents_ = locked;
}

void PrintOptions::ClearTurnedStrips() {
  // Unticking under the lock, then calling TurnTickedStrips once, gives a single turn command and
  // redraw instead of one for each item.
  lockRadioEvents_ = true;
  for (int i = 0; i < turnedStrips_->count(); ++i)
    if (turnedStrips_->item(i)->checkState() == Qt::Checked) turnedStrips_->item(i)->setCheckState(Qt::Unchecked);
  lockRadioEvents_ = false;
  TurnTickedStrips();
}

void PrintOptions::TurnTickedStrips() {
  if (lockRadioEvents_) return;
  std::vector<bool> ticks;
  // The ticks go by list index, one per film sheet; after the turn the layout is marked stale, and
  // the strip sheet is redrawn at the current production page.
  for (int i = 0; i < turnedStrips_->count(); ++i) ticks.push_back(turnedStrips_->item(i)->checkState() == Qt::Checked);
  TurnFilmSheets(ctx_.Editor, ticks);
  page_.layoutStale_ = true;
  page_.DrawSheet(kPrintStrips, page_.pageIndexProizv_);
}

}  // namespace quodrel
