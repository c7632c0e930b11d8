#include "platform/scripted_prompter.h"

namespace quodrel {

PromptButton ScriptedPrompter::Ask(const PromptMessage& message) {
  Record r{Record::Kind::Message, message, {}, {}, {}};
  asked_.push_back(r);
  if (buttons_.empty()) return DefaultButtonOf(message);
  const PromptButton answer = buttons_.front();
  buttons_.pop_front();
  return answer;
}

int ScriptedPrompter::Choose(const ChoiceRequest& request) {
  asked_.push_back(Record{Record::Kind::Choice, {}, request, {}, {}});
  if (choices_.empty()) return -1;
  const int answer = choices_.front();
  choices_.pop_front();
  return answer;
}

std::optional<QString> ScriptedPrompter::AskFile(const FileRequest& request) {
  asked_.push_back(Record{Record::Kind::File, {}, {}, request, {}});
  if (files_.empty()) return std::nullopt;
  auto answer = files_.front();
  files_.pop_front();
  return answer;
}

std::optional<QString> ScriptedPrompter::AskText(const TextRequest& request) {
  asked_.push_back(Record{Record::Kind::Text, {}, {}, {}, request});
  if (texts_.empty()) return std::nullopt;
  auto answer = texts_.front();
  texts_.pop_front();
  return answer;
}

std::vector<PromptMessage> ScriptedPrompter::Messages() const {
  std::vector<PromptMessage> out;
  for (const Record& r : asked_)
    if (r.kind == Record::Kind::Message) out.push_back(r.message);
  return out;
}

}  // namespace quodrel
