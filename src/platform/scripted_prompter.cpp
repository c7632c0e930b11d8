#include "platform/scripted_prompter.h"

namespace quodrel {

namespace {

// The first queued answer, taken off the queue; nothing when none is queued.
std::optional<QString> TakeFront(std::deque<std::optional<QString>>& queue) {
  if (queue.empty()) return std::nullopt;
  std::optional<QString> answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}

}  // namespace

PromptButton ScriptedPrompter::Ask(const PromptMessage& message) {
  Record r;
  r.message = message;
  asked_.push_back(r);
  if (buttons_.empty()) return DefaultButtonOf(message);
  const PromptButton answer = buttons_.front();
  buttons_.pop_front();
  return answer;
}

int ScriptedPrompter::Choose(const ChoiceRequest& request) {
  Record r;
  r.kind = Record::Kind::Choice;
  r.choice = request;
  asked_.push_back(r);
  if (choices_.empty()) return -1;
  const int answer = choices_.front();
  choices_.pop_front();
  return answer;
}

std::optional<QString> ScriptedPrompter::AskFile(const FileRequest& request) {
  Record r;
  r.kind = Record::Kind::File;
  r.file = request;
  asked_.push_back(r);
  return TakeFront(files_);
}

std::optional<QString> ScriptedPrompter::AskText(const TextRequest& request) {
  Record r;
  r.kind = Record::Kind::Text;
  r.text = request;
  asked_.push_back(r);
  return TakeFront(texts_);
}

std::optional<QString> ScriptedPrompter::AskCornerCount(const CornerCountRequest& request) {
  Record r;
  r.kind = Record::Kind::CornerCount;
  r.cornerCount = request;
  asked_.push_back(r);
  return TakeFront(cornerCounts_);
}

std::vector<PromptMessage> ScriptedPrompter::Messages() const {
  std::vector<PromptMessage> out;
  for (const Record& r : asked_)
    if (r.kind == Record::Kind::Message) out.push_back(r.message);
  return out;
}

}  // namespace quodrel
