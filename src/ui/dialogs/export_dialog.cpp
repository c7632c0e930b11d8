/*
 * Builds the window that asks which drawing to export: a group of four radio buttons, one per
 * drawing, and the Export and Cancel buttons. The constructor gives every widget its object name
 * and base text, so ApplyLanguage can later swap the texts by those names. ItemIndex and
 * SetItemIndex read and set the checked radio button. Export accepts the dialog and Cancel closes
 * it.
 */
#include "ui/dialogs/export_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets/ribbon_widget.h"
#include "ui/dialogs/export_dialog_controls.h"

namespace quodrel {

using namespace export_dialog_controls;

TfmExport::TfmExport(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("fmExport"));
  SetBaseText(this, QStringLiteral("Экспорт чертежа"));
  setMinimumSize(255, 185);  // grows when the texts need more room

  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(this);
  group->setObjectName(QString::fromLatin1(kDrawingChoice));
  SetBaseText(group, QStringLiteral("Чертеж для экспорта"));
  auto* column = new QVBoxLayout(group);
  const char* const captions[] = {"Базовый чертеж", "Чертеж с дополнителными формами", "Чертеж раскроя без швов",
                                  "Чертеж раскроя со швами"};
  // The items are named RGTypePolygonItem0 to RGTypePolygonItem3 in the order of the captions, so
  // item i stands for the ExportDrawing with value i.
  for (int i = 0; i < 4; ++i) {
    auto* item = new QRadioButton(group);
    item->setObjectName(QStringLiteral("RGTypePolygonItem%1").arg(i));
    SetBaseText(item, QString::fromUtf8(captions[i]));
    column->addWidget(item);
    items_[size_t(i)] = item;
  }
  // The first item starts checked, so ItemIndex gives 0 (Base) until the user or SetItemIndex
  // picks another.
  items_[0]->setChecked(true);
  layout->addWidget(group);

  auto* buttons = new QHBoxLayout();
  auto* ok = new QPushButton(this);
  ok->setObjectName(QString::fromLatin1(kExport));
  SetBaseText(ok, QStringLiteral("Экспорт"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(this);
  cancel->setObjectName(QString::fromLatin1(kCancel));
  SetBaseText(cancel, QStringLiteral("Отмена"));
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &TfmExport::ConfirmExport);
  connect(cancel, &QPushButton::clicked, this, &TfmExport::CancelExport);
}

void TfmExport::ApplyLanguage(const std::function<QString(const QString& key)>& textOf) { ApplyTexts(this, textOf); }

int TfmExport::ItemIndex() const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->isChecked()) return static_cast<int>(i);
  // Reached only when none of the four items is checked.
  return -1;
}

void TfmExport::SetItemIndex(int index) {
  // An index outside 0..3, for example -1 or 4, is ignored and the checked item stays as it was.
  if (index >= 0 && index < static_cast<int>(items_.size())) items_[size_t(index)]->setChecked(true);
}

void TfmExport::ConfirmExport() { accept(); }

// Closing without accept() leaves exec() without the Accepted result.
void TfmExport::CancelExport() { close(); }

}  // namespace quodrel
