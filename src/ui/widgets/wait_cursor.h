#pragma once
// The hourglass over the application while it lives, when asked for.

namespace quodrel {

class WaitCursor {
 public:
  explicit WaitCursor(bool on);
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool on_;
};

}  // namespace quodrel
