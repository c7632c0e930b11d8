/*
 * Builds the dialog for extra print-form information and converts its memo's text to and from a
 * list of lines. The memo sits in a group box, and its OK and cancel buttons are wired to accept
 * and reject. Lines splits the memo at newlines, and SetLines joins a list back into it.
 */
#include "ui/dialogs/option_proiz_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quodrel {

TfmOptionProiz::TfmOptionProiz(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("fmOptionProiz"));
  setWindowTitle(QStringLiteral("Дополнительная информация для печатной формы"));
  resize(460, 320);

  auto* layout = new QVBoxLayout(this);
  group_ = new QGroupBox(this);
  group_->setObjectName(QStringLiteral("GBCaption"));
  auto* inside = new QVBoxLayout(group_);
  memo_ = new QPlainTextEdit(group_);
  memo_->setObjectName(QStringLiteral("MOptionInfa"));
  inside->addWidget(memo_);
  // A stretch factor of 1 gives the group all the extra height, so the button row below keeps its
  // natural size.
  layout->addWidget(group_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ok_ = new QPushButton(QStringLiteral("Ok"), this);
  ok_->setObjectName(QStringLiteral("BBOk"));
  cancel_ = new QPushButton(QStringLiteral("Отмена"), this);
  cancel_->setObjectName(QStringLiteral("BitBtn1"));
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

TfmOptionProiz::~TfmOptionProiz() = default;

QStringList TfmOptionProiz::Lines() const {
  const QString text = memo_->toPlainText();
  // Splitting an empty string would give one empty line, so an empty memo returns no lines
  // instead. The text "a\n" gives {"a", ""}.
  return text.isEmpty() ? QStringList{} : text.split(u'\n');
}

// A list holding only one empty string leaves the memo empty, so Lines returns it as no lines.
void TfmOptionProiz::SetLines(const QStringList& lines) { memo_->setPlainText(lines.join(u'\n')); }

}  // namespace quodrel
