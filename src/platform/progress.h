#pragma once
// The one progress display of long operations. Core code reports through this
// interface; the main window shows it in the progress window. Everything runs on
// the one thread: an implementation repaints synchronously.

#include <QString>

namespace quodrel {

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  // Sets the maximum, position 0, the caption and the comment, and shows the display.
  virtual void Start(double maximum, const QString& caption, const QString& comment) {}
  virtual void SetComment(const QString& comment) {}
  virtual void SetPosition(double position) {}
  virtual double Position() const { return 0; }
  virtual void Finish() {}

  // A sink that shows nothing.
  static ProgressSink& Null();
};

}  // namespace quodrel
