/*
 * Keeps a window walk's replay text ready for three ways a walk can end badly. Each WalkLog::Add
 * keeps the last lines, renders Replay() and copies it into a fixed global buffer with Publish, so
 * a signal handler can print it without allocating. The constructor installs handlers for the
 * crash signals and starts a watchdog thread, which aborts once no line has been added within the
 * hang budget; that abort goes through the same handler. The destructor stops the watchdog before
 * it restores the previous handlers.
 */
#include "walk_log.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "time_limit.h"

namespace quodrel::test {

namespace {

// Only the last 40 lines stay in lines_ and in the replay text.
constexpr size_t kKeptLines = 40;

// What a crash prints: written while the walk runs, read by the signal handler.
char g_crashText[64 * 1024];
std::atomic<size_t> g_crashLength{0};

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction g_previous[sizeof(kCrashSignals) / sizeof(kCrashSignals[0])];
std::vector<char> g_altStack;

// Uses only write(), and loops because write may take fewer bytes than asked; it stops on an error
// or a zero return.
void WriteCrashText() {
  const size_t length = g_crashLength.load();
  for (size_t done = 0; done < length;) {
    const ssize_t written = write(STDERR_FILENO, g_crashText + done, length - done);
    if (written <= 0) break;
    done += static_cast<size_t>(written);
  }
}

// Prints the log, gives the signal back to whoever handled it before (the
// sanitizers' report, the default core) and lets it happen again.
void OnCrash(int signal) {
  WriteCrashText();
  for (size_t i = 0; i < std::size(kCrashSignals); ++i)
    if (kCrashSignals[i] == signal) sigaction(signal, &g_previous[i], nullptr);
  // An abort does not fault again when the handler returns, so it is raised anew to reach the
  // restored handler.
  if (signal == SIGABRT) raise(SIGABRT);
  // The faulting instruction runs again and faults into the previous handler.
}

void InstallCrashHandler() {
  stack_t current{};
  // An alternate stack that is already set is left in place, and one is added only when none is.
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
    // A stack overflow needs a stack of its own to report on.
    g_altStack.resize(1 << 20);
    stack_t own{};
    own.ss_sp = g_altStack.data();
    own.ss_size = g_altStack.size();
    sigaltstack(&own, nullptr);
  }
  struct sigaction action {};
  action.sa_handler = OnCrash;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kCrashSignals); ++i) sigaction(kCrashSignals[i], &action, &g_previous[i]);
}

void RemoveCrashHandler() {
  for (size_t i = 0; i < std::size(kCrashSignals); ++i) sigaction(kCrashSignals[i], &g_previous[i], nullptr);
  g_crashLength = 0;
}

// Raw steady-clock ticks, so that the step's start fits in an atomic; Watch converts the budget to
// the same ticks.
std::chrono::steady_clock::rep Now() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

}  // namespace

WalkLog::WalkLog(unsigned seed, int steps)
    : seed_(seed), steps_(steps), verbose_(qEnvironmentVariableIntValue("QUODREL_WALK_LOG") > 0) {
  // Set before Publish, the handlers and the watchdog, so that the first check measures from
  // construction and a crash from then on has text to print.
  stepStarted_ = Now();
  Publish();
  InstallCrashHandler();
  watchdog_ = std::thread([this] { Watch(); });
}

WalkLog::~WalkLog() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  watchdog_.join();
  RemoveCrashHandler();
}

void WalkLog::BeginStep(int step) {
  step_ = step;
  stepStarted_ = Now();
  Add(QStringLiteral("step %1").arg(step));
}

void WalkLog::Add(const QString& line) {
  if (verbose_) std::fprintf(stderr, "[walk %u] %s\n", seed_, line.toUtf8().constData());
  lines_.push_back(line);
  while (lines_.size() > kKeptLines) lines_.pop_front();
  stepStarted_ = Now();  // a step that goes on acting is no hang
  Publish();
}

QString WalkLog::Replay() const {
  QString text = QStringLiteral(
                     "\nwindow walk: seed %1, failed at step %2 of %3; replay it with QUODREL_WALK_SEED=%1 "
                     "QUODREL_WALK_STEPS=%4 bin/test_ui_shell --gtest_filter='Seeds/WindowWalkTest.*' "
                     "(QUODREL_WALK_LOG=1 prints every step, QUODREL_WALK_READ_BACK=1 "
                     "reads the design back after every step)\nits last steps:\n")
                     .arg(seed_)
                     .arg(step_)
                     .arg(steps_)
                     .arg(std::max(step_, 1));
  for (const QString& line : lines_) text += QStringLiteral("  ") + line + QLatin1Char('\n');
  return text;
}

void WalkLog::Publish() {
  const QByteArray text = Replay().toUtf8();
  // When the text is longer than the buffer, its tail is kept: for 70,000 bytes, the copy starts
  // at byte 4,464 and holds 65,536.
  const size_t length = std::min(sizeof(g_crashText), static_cast<size_t>(text.size()));
  // A zero length while the copy runs lets a handler that comes in meanwhile print nothing rather
  // than half-written text.
  g_crashLength = 0;
  std::memcpy(g_crashText, text.constData() + (text.size() - static_cast<qsizetype>(length)), length);
  g_crashLength = length;
}

void WalkLog::Watch() {
  const auto budget = std::chrono::duration_cast<std::chrono::steady_clock::duration>(HangBudget()).count();
  std::unique_lock<std::mutex> lock(mutex_);
  // Checks every 250 ms, and ends at once when the destructor sets stopping_ and notifies.
  while (!stop_.wait_for(lock, std::chrono::milliseconds(250), [this] { return stopping_; })) {
    if (Now() - stepStarted_.load() < budget) continue;
    static const char hang[] = "\nwindow walk: a step did not end within the hang budget\n";
    (void)!write(STDERR_FILENO, hang, sizeof(hang) - 1);
    std::abort();  // the crash handler prints the log
  }
}

}  // namespace quodrel::test
