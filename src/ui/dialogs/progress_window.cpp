/*
 * Builds the progress window, a fixed-size, non-modal dark dialog with a comment label over a bar,
 * and drives it through the ProgressSink calls. Start stores the maximum, resets the position,
 * centres the window and shows it. SetPosition and SetComment then repaint at once, and Finish
 * closes it.
 */
#include "ui/dialogs/progress_window.h"

#include <QLabel>
#include <QProgressBar>

#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace {
constexpr int kWidth = 392;
constexpr int kHeight = 88;
constexpr int kBarSteps = 10000;  // the bar's resolution; position and maximum are doubles
}  // namespace

TfmProgressBar::TfmProgressBar(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QString::fromLatin1(kProgressWindowName));
  SetBaseText(this, QStringLiteral("Подождите"));
  setFixedSize(kWidth, kHeight);
  setModal(false);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0x3C, 0x4A, 0x5C));
  setPalette(palette);

  cxLComment = new QLabel(this);
  cxLComment->setObjectName(QStringLiteral("cxLComment"));
  SetBaseText(cxLComment, QStringLiteral("Идет построение чертежа..."));
  cxLComment->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  cxLComment->setGeometry(16, 32 - 16, kWidth - 32, 18);

  cxPB = new QProgressBar(this);
  cxPB->setObjectName(QStringLiteral("cxPB"));
  cxPB->setGeometry(8, 52, 369, 20);
  cxPB->setRange(0, kBarSteps);
  cxPB->setTextVisible(false);
  cxPB->setStyleSheet(
      QStringLiteral("QProgressBar { border: 1px solid #202020; background: white; }"
                     "QProgressBar::chunk { background-color: rgb(0, 164, 242); }"));
}

QString TfmProgressBar::Comment() const { return cxLComment->text(); }

void TfmProgressBar::SetPercentageVisible(bool visible) { cxPB->setTextVisible(visible); }

void TfmProgressBar::ShowBar() {
  // A maximum of zero or less shows an empty bar instead of dividing by it, and a position outside
  // the range is clamped: position 150 of maximum 100 gives a fraction of 1.5, bounded to 1.0, so
  // the bar shows all 10000 steps.
  const double fraction = maximum_ > 0 ? position_ / maximum_ : 0;
  cxPB->setValue(static_cast<int>(qBound(0.0, fraction, 1.0) * kBarSteps));
  // repaint() rather than update(), because no event loop runs between steps to deliver a queued
  // paint.
  repaint();
}

void TfmProgressBar::Start(double maximum, const QString& caption, const QString& comment) {
  maximum_ = maximum;
  position_ = 0;
  setWindowTitle(caption);
  cxLComment->setText(comment);
  // Without an owner the window keeps the position it had.
  if (QWidget* owner = parentWidget()) {
    const QRect frame = owner->geometry();
    move(frame.center() - QPoint(kWidth / 2, kHeight / 2));
  }
  show();
  raise();
  ShowBar();
}

void TfmProgressBar::SetComment(const QString& comment) {
  cxLComment->setText(comment);
  repaint();
}

void TfmProgressBar::SetPosition(double position) {
  position_ = position;
  ShowBar();
}

void TfmProgressBar::Finish() { close(); }

}  // namespace quodrel
