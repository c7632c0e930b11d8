#pragma once
// The progress window: the one display of every long operation. It is shown
// without a modal loop and repainted after each step, since the work runs on the
// one thread and no events are processed meanwhile.

#include <QDialog>

#include "platform/progress.h"

class QLabel;
class QProgressBar;

namespace quodrel {

// The object name of the progress window, also the scope of its texts.
inline constexpr char kProgressWindowName[] = "fmProgressBar";

class TfmProgressBar : public QDialog, public ProgressSink {
  Q_OBJECT
 public:
  // owner: the window the progress window is centred on.
  explicit TfmProgressBar(QWidget* owner = nullptr);

  // ProgressSink: set maximum, position 0, caption and comment, show and repaint.
  void Start(double maximum, const QString& caption, const QString& comment) override;
  void SetComment(const QString& comment) override;
  void SetPosition(double position) override;
  double Position() const override { return position_; }
  void Finish() override;

  double Maximum() const { return maximum_; }
  QString Comment() const;
  // The percentage text of the bar.
  void SetPercentageVisible(bool visible);

 private:
  void ShowBar();

  QLabel* cxLComment = nullptr;
  QProgressBar* cxPB = nullptr;
  double maximum_ = 100;
  double position_ = 0;
};

}  // namespace quodrel
