#pragma once
// A one-line label whose text never sets its width: a text longer than the label
// is shown cut short with an ellipsis, and whole as the label's hint.

#include <QLabel>

namespace quodrel {

class ElidedLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  // The text, whole in text() and in the hint.
  void SetText(const QString& text);
  // Where the text is cut short: at its end unless set otherwise.
  void SetElideMode(Qt::TextElideMode mode) { elideMode_ = mode; }
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::TextElideMode elideMode_ = Qt::ElideRight;
};

}  // namespace quodrel
