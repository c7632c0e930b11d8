#pragma once
// The step-by-step construction of a built ceiling: the corners are placed one at
// a time from the measured lengths, each where the circles about two corners
// already placed meet; every new triangle is shown on the base drawing and the user
// accepts it, takes the other crossing point of the circles, or stops. The lines
// are never changed.
//
// Of a corner's two points, the one from which the construction can still end with
// an outline a room has is offered first, where only one of them can: the user who
// turned one triangle over is offered the next corners where the room follows it.
// Answers that turn a corner over where the room does not allow it can still end
// with an outline no room has; LeavesNoRoom tells the caller.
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

// A measured line from a corner to be placed to another corner.
struct CornerReach {
  int Other;  // the other corner's index
  double Length;
};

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
  // No room has the outline: a corner no pair of measured lines reached is left
  // unplaced, or the outline crosses or touches itself, folds back or lies flat.
  bool LeavesNoRoom() const;

 private:
  bool StartCorner();
  bool PlaceFromNextPair();
  void LeaveCorner();
  void OfferRoomFirst(CPoint& corner);

  Measurements& m_;
  // The measured lines at each corner, in list order.
  std::vector<std::vector<CornerReach>> linesAt_;
  int corner_ = 0;  // the corner being placed
  bool inCorner_ = false;
  bool placed_ = false;               // the corner got a position from some pair
  std::vector<CornerReach> reaches_;  // the corner's lines to placed corners
  size_t s_ = 0;
  size_t t_ = 1;
  std::string triangle_;   // the names of the triangle asked about
  bool askAgain_ = false;  // the first No was given: the same triangle is asked again
  bool asked_ = false;     // a question waits for its answer
  bool stopped_ = false;
};

}  // namespace quodrel
