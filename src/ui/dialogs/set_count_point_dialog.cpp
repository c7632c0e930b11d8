/*
 * Lays out the corner-count dialog on a grid and keeps its name edit, its narrow spin box and its
 * count label in step. The spin box writes the corner name of its value through PointNameByNumber.
 * Typing a name reads its number through PointNumberByName, with LockSpinEvents stopping the
 * spin's handler from rewriting the name being typed. MainWindowPrompter runs the dialog for a
 * corner-count request and returns the name shown when Принять is pressed.
 */
#include "ui/dialogs/set_count_point_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <limits>

#include "geometry/shared_functions.h"
#include "ui/widgets/named_widget.h"
#include "platform/text_codec.h"
#include "ui/dialogs/dialog_parts.h"
#include "ui/dialogs/set_count_point_dialog_controls.h"

namespace quodrel {

using namespace set_count_point_dialog_controls;

TfmSetCountPoint::TfmSetCountPoint(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(kWindow));
  SetBaseText(this, QStringLiteral("Определение количества углов"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* heading = TextedLabel(this, kHeading, "Определние количества углов");
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  auto* nameLabel = TextedLabel(this, kLastCornerLabel, "Последний угол:");
  TEEndPoint = Named(new QLineEdit(QStringLiteral("C"), this), "TEEndPoint");
  SBPoints = Named(new QSpinBox(this), "SBPoints");
  // The spin box refuses counts below 3.
  SBPoints->setRange(3, std::numeric_limits<int>::max());
  SBPoints->setValue(3);
  SBPoints->setFixedWidth(22);  // a spin button: the count shows in LCountPoint
  auto* countLabel = TextedLabel(this, kCornerCountLabel, "Количеcтво углов:");
  LCountPoint = Named(new QLabel(QStringLiteral("3"), this), "LCountPoint");
  cxButton1 = TextedButton(this, kAccept, "Принять");
  cxButton1->setDefault(true);
  nameLabel->setBuddy(TEEndPoint);

  auto* grid = new QGridLayout(this);
  grid->addWidget(heading, 0, 0, 1, 3);
  grid->addWidget(nameLabel, 1, 0);
  grid->addWidget(TEEndPoint, 1, 1);
  grid->addWidget(SBPoints, 1, 2);
  grid->addWidget(countLabel, 2, 0);
  grid->addWidget(LCountPoint, 2, 1, 1, 2);
  grid->addWidget(cxButton1, 3, 0, 1, 3, Qt::AlignRight);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(SBPoints, &QSpinBox::valueChanged, this, [this] { FollowCornerCount(); });
  connect(TEEndPoint, &QLineEdit::textEdited, this, [this] { TEEndPointKeyUp(); });
  connect(cxButton1, &QPushButton::clicked, this, &QDialog::accept);
}

void TfmSetCountPoint::FollowCornerCount() {
  if (LockSpinEvents) return;
  // The name functions work on CP1251 text, hence the conversions in both directions.
  TEEndPoint->setText(FromCp1251(PointNameByNumber(SBPoints->value())));
  LCountPoint->setText(QString::number(SBPoints->value()));
}

void TfmSetCountPoint::TEEndPointKeyUp() {
  // The lock stays set across setValue, whose valueChanged runs FollowCornerCount at once and
  // returns without touching the typed text. A name whose number is below 3 is clamped to 3 in the
  // spin box, while the label still shows that number.
  LockSpinEvents = true;
  const int n = PointNumberByName(ToCp1251(TEEndPoint->text()));
  SBPoints->setValue(n);
  LCountPoint->setText(QString::number(n));
  LockSpinEvents = false;
}

std::optional<QString> MainWindowPrompter::AskCornerCount(const CornerCountRequest& request) {
  TfmSetCountPoint dialog(Parent());
  if (const auto texts = TextsOf(QString::fromLatin1(kWindow))) ApplyTexts(&dialog, texts);
  dialog.SBPoints->setValue(request.count);
  dialog.FollowCornerCount();  // also when the value was 3 already
  // The label is set again from the request, so a count below 3 still shows as given, while the
  // spin box and the name show the clamped value 3.
  dialog.LCountPoint->setText(QString::number(request.count));
  // Closing without Принять gives no name.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.TEEndPoint->text();
}

}  // namespace quodrel
