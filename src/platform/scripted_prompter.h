#pragma once
// A Prompter that answers from queued answers and records every request; for
// tests. With an empty queue a message box takes its default button, a choice, a
// file, text or corner-count request are cancelled. The queued choices answer the
// choices of items and of pieces alike.

#include <deque>
#include <optional>
#include <vector>

#include "platform/prompter.h"

namespace quodrel {

class ScriptedPrompter : public Prompter {
 public:
  struct Record {
    enum class Kind { Message, Choice, PieceChoice, File, Text, CornerCount } kind = Kind::Message;
    PromptMessage message;
    ChoiceRequest choice;
    PieceChoiceRequest pieceChoice;
    FileRequest file;
    TextRequest text;
    CornerCountRequest cornerCount;
  };

  void QueueButton(PromptButton answer) { buttons_.push_back(answer); }
  void QueueChoice(int index) { choices_.push_back(index); }
  void QueueFile(std::optional<QString> path) { files_.push_back(std::move(path)); }
  void QueueText(std::optional<QString> text) { texts_.push_back(std::move(text)); }
  void QueueCornerCount(std::optional<QString> name) { cornerCounts_.push_back(std::move(name)); }

  PromptButton Ask(const PromptMessage& message) override;
  int Choose(const ChoiceRequest& request) override;
  int ChoosePiece(const PieceChoiceRequest& request) override;
  std::optional<QString> AskFile(const FileRequest& request) override;
  std::optional<QString> AskText(const TextRequest& request) override;
  std::optional<QString> AskCornerCount(const CornerCountRequest& request) override;

  const std::vector<Record>& Asked() const { return asked_; }
  // The message boxes only, in order.
  std::vector<PromptMessage> Messages() const;
  void ClearRecords() { asked_.clear(); }
  bool AllAnswersUsed() const {
    return buttons_.empty() && choices_.empty() && files_.empty() && texts_.empty() && cornerCounts_.empty();
  }

 private:
  // A new record of that kind at the end of the requests.
  Record& Recorded(Record::Kind kind);
  // The first queued choice, taken off the queue; -1 when none is queued.
  int NextChoice();

  std::deque<PromptButton> buttons_;
  std::deque<int> choices_;
  std::deque<std::optional<QString>> files_;
  std::deque<std::optional<QString>> texts_;
  std::deque<std::optional<QString>> cornerCounts_;
  std::vector<Record> asked_;
};

}  // namespace quodrel
