#pragma once
// The Prompter of the running program: Qt message boxes and dialogs.

#include <QPointer>
#include <QWidget>

#include "platform/prompter.h"

namespace quodrel {

class DialogPrompter : public Prompter {
 public:
  explicit DialogPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  QWidget* Parent() const { return parent_; }

  PromptButton Ask(const PromptMessage& message) override;
  int Choose(const ChoiceRequest& request) override;
  // The ceiling chooser "Выбор варианта потолка" with the pieces previewed.
  int ChoosePiece(const PieceChoiceRequest& request) override;
  std::optional<QString> AskFile(const FileRequest& request) override;
  std::optional<QString> AskText(const TextRequest& request) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace quodrel
