#pragma once
// The step-by-step construction of a built ceiling: the corners are placed one at
// a time from the measured lengths, each where the circles about two corners
// already placed meet; every new triangle is shown on the base drawing and the user
// accepts it, takes the other crossing point of the circles, or stops. The lines
// are never changed.
//
// The construction is driven from outside: NextQuestion places the next corner and
// says what to ask about it; the caller shows the drawing, asks, and passes the
// answer on. What the document does before and after is the document's.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompter.h"

namespace quodrel {

class CPoint;
struct LanguageTables;
struct Measurements;

class StepByStepBuild {
 public:
  // Replaces the corners by PointCount unplaced ones, then places A at (0, 0) and B
  // at (0, the measured length of the first line).
  explicit StepByStepBuild(Measurements& m);
  ~StepByStepBuild();

  // Places the next corner it can reach and gives the question about its triangle
  // (Yes, No, Cancel); none when every reachable corner is placed (unreachable ones
  // stay unplaced) or the construction was stopped.
  std::optional<PromptMessage> NextQuestion(const LanguageTables& texts);
  // Yes accepts the corner. The first No puts the corner at its other position and
  // the next question asks about it again; the second No goes on to the next pair of
  // lines. Anything else stops the construction.
  void Answer(PromptButton answer);
  bool Stopped() const { return stopped_; }

 private:
  struct Reach {
    const CPoint* Other;
    int OtherIndex;
    double Radius;
  };
  bool StartCorner();
  bool PlaceFromNextPair();
  void LeaveCorner();

  Measurements& m_;
  int corner_ = 0;  // the corner being placed
  bool inCorner_ = false;
  bool placed_ = false;  // the corner got a position from some pair
  std::vector<Reach> reaches_;
  size_t s_ = 0;
  size_t t_ = 1;
  std::string triangle_;   // the names of the triangle asked about
  bool askAgain_ = false;  // the first No was given: the same triangle is asked again
  bool asked_ = false;     // a question waits for its answer
  bool stopped_ = false;
};

}  // namespace quodrel
