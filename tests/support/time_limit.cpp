/*
 * Runs a test body in a forked child and polls it every 5 ms until it exits or the deadline
 * passes, in which case the child is killed and the run counts as failed. HangBudget gives longer
 * limits to sanitized and unoptimised builds.
 */
#include "time_limit.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUODREL_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUODREL_SANITIZED 1
#endif

namespace quodrel::test {

bool EndsWithin(std::chrono::milliseconds limit, const std::function<void()>& body) {
  const pid_t child = fork();
  // A failed fork counts as not ending within the limit.
  if (child < 0) return false;
  if (child == 0) {
    body();
    // _exit skips atexit handlers and static destructors, so the child does not tear down the
    // state it copied from the test program.
    _exit(0);
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // Reaps the killed child so it leaves no zombie and its status is final.
      waitpid(child, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::chrono::milliseconds HangBudget() {
#if defined(QUODREL_SANITIZED) || !defined(NDEBUG)
  return std::chrono::seconds(150);
#else
  return std::chrono::seconds(30);
#endif
}

}  // namespace quodrel::test
