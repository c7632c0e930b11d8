/*
 * Answers each request from its own queue after appending a record of it to asked_, so the records
 * keep the order of the requests whatever the answers. Once a queue is empty, message boxes fall
 * back to DefaultButtonOf, choices to -1 and file, text and corner-count requests to nothing. A
 * queued empty optional also answers as cancelled.
 */
#include "platform/scripted_prompter.h"

namespace quodrel {

namespace {

// The first queued answer, taken off the queue; nothing when none is queued.
std::optional<QString> TakeFront(std::deque<std::optional<QString>>& queue) {
  if (queue.empty()) return std::nullopt;
  // A queued nullopt is used up like any answer, so it scripts exactly one cancel and the next
  // request gets the entry after it.
  const bool given = queue.front().has_value();
  const QString answer = queue.front().value_or(QString());
  queue.pop_front();
  if (!given) return std::nullopt;
  return answer;
}

}  // namespace

// The returned reference is good only until the next record is added, since emplace_back may move
// the vector's elements.
ScriptedPrompter::Record& ScriptedPrompter::Recorded(Record::Kind kind) {
  asked_.emplace_back();
  asked_.back().kind = kind;
  return asked_.back();
}

PromptButton ScriptedPrompter::Ask(const PromptMessage& message) {
  Recorded(Record::Kind::Message).message = message;
  // Answers from the default rule, so a test that queues no buttons sees the box's own default.
  if (buttons_.empty()) return DefaultButtonOf(message);
  const PromptButton answer = buttons_.front();
  buttons_.pop_front();
  return answer;
}

int ScriptedPrompter::Choose(const ChoiceRequest& request) {
  Recorded(Record::Kind::Choice).choice = request;
  return NextChoice();
}

int ScriptedPrompter::ChoosePiece(const PieceChoiceRequest& request) {
  Recorded(Record::Kind::PieceChoice).pieceChoice = request;
  return NextChoice();
}

int ScriptedPrompter::NextChoice() {
  if (choices_.empty()) return -1;
  const int answer = choices_.front();
  choices_.pop_front();
  return answer;
}

std::optional<QString> ScriptedPrompter::AskFile(const FileRequest& request) {
  Recorded(Record::Kind::File).file = request;
  return TakeFront(files_);
}

std::optional<QString> ScriptedPrompter::AskText(const TextRequest& request) {
  Recorded(Record::Kind::Text).text = request;
  return TakeFront(texts_);
}

std::optional<QString> ScriptedPrompter::AskCornerCount(const CornerCountRequest& request) {
  Recorded(Record::Kind::CornerCount).cornerCount = request;
  return TakeFront(cornerCounts_);
}

std::vector<PromptMessage> ScriptedPrompter::Messages() const {
  std::vector<PromptMessage> out;
  for (const Record& r : asked_)
    if (r.kind == Record::Kind::Message) out.push_back(r.message);
  return out;
}

}  // namespace quodrel
