#pragma once
// The key filter of the numeric edits of the area-calculation page: digits,
// Backspace and one point pass (a comma becomes the point); Enter runs the edit's
// command instead of going in.

#include <QObject>
#include <functional>

class QLineEdit;

namespace quodrel {

class OffsetKeyFilter : public QObject {
 public:
  OffsetKeyFilter(QLineEdit* edit, std::function<void()> enter);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* edit_;
  std::function<void()> enter_;
};

}  // namespace quodrel
