#pragma once
// The log of a window walk: its seed, the step it is at and what its last steps
// did, so that a failure can be replayed. A failed check prints it (Replay()); a
// crash prints it from the signal handler before the crash goes on as it would
// have (the sanitizers' report included); a step that does not end within the hang
// budget prints it and aborts. QUODREL_WALK_LOG=1 prints every line as it comes.

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace quodrel::test {

class WalkLog {
 public:
  WalkLog(unsigned seed, int steps);
  ~WalkLog();
  WalkLog(const WalkLog&) = delete;
  WalkLog& operator=(const WalkLog&) = delete;

  void BeginStep(int step);
  void Add(const QString& line);
  int Step() const { return step_; }
  // The seed, the step, how to replay it and the last lines.
  QString Replay() const;

 private:
  void Publish();  // the text a crash or a hang prints
  void Watch();

  unsigned seed_;
  int steps_;
  int step_ = 0;
  std::deque<QString> lines_;
  bool verbose_ = false;
  std::atomic<std::chrono::steady_clock::rep> stepStarted_{0};
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread watchdog_;
};

}  // namespace quodrel::test
