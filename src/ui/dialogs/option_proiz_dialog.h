#pragma once
// The dialog for additional print information: a memo of lines in a captioned
// group, OK and "Отмена". Its callers set the window caption, the group caption,
// the cancel button's text and the memo's lines, and read the lines back on OK.

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace quodrel {

class TfmOptionProiz : public QDialog {
  Q_OBJECT
 public:
  explicit TfmOptionProiz(QWidget* owner = nullptr);
  ~TfmOptionProiz() override;

  QPlainTextEdit* MOptionInfa() const { return memo_; }
  QPushButton* BitBtn1() const { return cancel_; }
  QGroupBox* GBCaption() const { return group_; }
  QPushButton* OkButton() const { return ok_; }

  // The memo's lines (an empty memo has none).
  QStringList Lines() const;
  void SetLines(const QStringList& lines);

 private:
  QGroupBox* group_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace quodrel
