#pragma once
// The questions of the window walk: until the walk starts, the fixture's scripted
// prompter answers (a start types its room as a script does); then every question
// gets an answer at random among those it allows: a button of the message box, an
// item or none, a text (plausible or not) or nothing. A file is always one inside
// the walk's own folder: an existing file that fits the dialog's filter (or, now and
// then, one that does not, a missing one or the folder itself) for Open, a new or
// existing name there for Save. Every question and its answer go to the walk's log.

#include <QString>
#include <functional>
#include <random>

#include "platform/prompter.h"

namespace quodrel::test {

class WalkPrompter : public Prompter {
 public:
  // folder: where every file answered lies; log: told each question and answer.
  WalkPrompter(Prompter& script, std::mt19937& random, QString folder, std::function<void(const QString&)> log);

  // From now on the answers are random.
  void StartWalk() { walking_ = true; }
  int Questions() const { return questions_; }

  PromptButton Ask(const PromptMessage& message) override;
  int Choose(const ChoiceRequest& request) override;
  int ChoosePiece(const PieceChoiceRequest& request) override;
  std::optional<QString> AskFile(const FileRequest& request) override;
  std::optional<QString> AskText(const TextRequest& request) override;
  std::optional<QString> AskCornerCount(const CornerCountRequest& request) override;

 private:
  int Below(int bound);  // 0 .. bound-1
  bool Chance(int percent) { return Below(100) < percent; }
  std::optional<QString> OpenAnswer(const FileRequest& request);
  std::optional<QString> SaveAnswer(const FileRequest& request);
  void Log(const QString& line) const;

  Prompter& script_;
  std::mt19937& random_;
  QString folder_;
  std::function<void(const QString&)> log_;
  bool walking_ = false;
  int questions_ = 0;
  int names_ = 0;  // new file names given so far
};

// A text a user might type into a field: numbers whole and decimal (with a dot or a
// comma), negative, huge, tiny, empty, letters, corner and line names, junk.
QString RandomFieldText(std::mt19937& random);

}  // namespace quodrel::test
