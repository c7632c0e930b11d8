#pragma once
// The Prompter of the running program: Qt message boxes and dialogs.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/prompter.h"

namespace quodrel {

class DialogPrompter : public Prompter {
 public:
  explicit DialogPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  QWidget* Parent() const { return parent_; }
  // The texts of a window (its scope) in the active language, for the windows the
  // prompter shows with texts of their own; without them they speak Russian.
  using WindowTextsOf = std::function<std::function<QString(const QString& key)>(const QString& scope)>;
  void SetWindowTexts(WindowTextsOf texts) { windowTexts_ = std::move(texts); }

  PromptButton Ask(const PromptMessage& message) override;
  int Choose(const ChoiceRequest& request) override;
  // The ceiling chooser "Выбор варианта потолка" with the pieces previewed.
  int ChoosePiece(const PieceChoiceRequest& request) override;
  std::optional<QString> AskFile(const FileRequest& request) override;
  std::optional<QString> AskText(const TextRequest& request) override;

 protected:
  // The texts of a window's scope; none when no texts were given.
  std::function<QString(const QString& key)> TextsOf(const QString& scope) const {
    return windowTexts_ ? windowTexts_(scope) : nullptr;
  }

 private:
  QPointer<QWidget> parent_;
  WindowTextsOf windowTexts_;
};

}  // namespace quodrel
