/*
 * Builds the Prompter's conveniences on its four abstract requests. The message helpers fill a
 * PromptMessage with one icon and only an Ok button, and pass it to Ask. The default piece and
 * corner-count requests fall back to Choose and AskText. DefaultButtonOf gives the button that a
 * defaulted box stands for.
 */
#include "platform/prompter.h"

namespace quodrel {

void Prompter::Warning(const QString& text, const QString& caption) {
  Ask({text, caption, PromptIcon::Warning, PromptButton::Ok, PromptButton::None});
}

// Each message is asked even after an earlier one was refused, and the buttons pressed are not
// returned.
void Prompter::AskEach(const std::vector<PromptMessage>& messages) {
  for (const PromptMessage& message : messages) Ask(message);
}

void Prompter::Error(const QString& text, const QString& caption) {
  Ask({text, caption, PromptIcon::Error, PromptButton::Ok, PromptButton::None});
}

void Prompter::Information(const QString& text, const QString& caption) {
  Ask({text, caption, PromptIcon::Information, PromptButton::Ok, PromptButton::None});
}

PromptButton Prompter::Question(const QString& text, const QString& caption, PromptButtons buttons) {
  return Ask({text, caption, PromptIcon::Question, buttons, PromptButton::None});
}

// Only the item names reach Choose: the outlines in request.pieces are dropped, and the first item
// starts selected.
int Prompter::ChoosePiece(const PieceChoiceRequest& request) {
  return Choose({QString(), QString(), request.items, 0});
}

std::optional<QString> Prompter::AskCornerCount(const CornerCountRequest& request) {
  return AskText({request.caption, request.label, request.name});
}

// With Yes | No and no default set, the scan returns Yes because Yes comes before No; an empty
// button set gives Ok.
PromptButton DefaultButtonOf(const PromptMessage& message) {
  if (message.defaultButton != PromptButton::None) return message.defaultButton;
  for (PromptButton b : {PromptButton::Ok, PromptButton::Yes, PromptButton::No, PromptButton::Cancel,
                         PromptButton::Abort, PromptButton::Retry, PromptButton::Ignore})
    if (message.buttons.testFlag(b)) return b;
  return PromptButton::Ok;
}

}  // namespace quodrel
