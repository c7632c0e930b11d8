#pragma once
// The corner-count dialog "Определение количества углов": the last corner's name
// with a spin button for the count beside it and the count as text. Typing a name
// shows its count; the spin button writes the name of its count.

#include <QDialog>

#include "ui/dialogs/prompter_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quodrel {

class TfmSetCountPoint : public QDialog {
  Q_OBJECT
 public:
  explicit TfmSetCountPoint(QWidget* parent = nullptr);

  QLineEdit* TEEndPoint = nullptr;
  QSpinBox* SBPoints = nullptr;
  QLabel* LCountPoint = nullptr;
  QPushButton* cxButton1 = nullptr;
  // Set while the name edit writes the spin value, so that the spin does not write
  // the name back.
  bool LockSpinEvents = false;

  void FollowCornerCount();
  void TEEndPointKeyUp();
};

// The dialogs of the running program, with the corner-count dialog for the
// corner-count request.
class MainWindowPrompter : public DialogPrompter {
 public:
  using DialogPrompter::DialogPrompter;
  std::optional<QString> AskCornerCount(const CornerCountRequest& request) override;
};

}  // namespace quodrel
