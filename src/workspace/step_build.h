#pragma once
// The step-by-step construction of a built ceiling: the corners are placed one at
// a time from the measured lengths, each where the circles about two corners
// already placed meet; every new triangle is shown on the base drawing and the user
// accepts it, takes the other crossing point of the circles, or stops. The lines
// are never changed.

namespace quodrel {

struct MeasureContext;

enum class StepBuildOutcome {
  Finished,   // every reachable corner was placed (unreachable ones stay unplaced)
  Cancelled,  // stopped at a question: the contour is as it was before the command
};

// Runs the construction. A and B are placed first, at (0, 0) and at (0, the
// measured length of the first line). The question after each new corner goes
// through the prompter (Yes, No, Cancel); ctx.Hooks.FitBaseView fits and repaints
// the base view, which draws the step picture while the construction runs. At the
// end the accuracy, the result contour and the modified mark follow; a cancelled
// construction puts back the contour, the built mark, the area and the zoom that
// the document had before it.
StepBuildOutcome StepByStepBuild(MeasureContext& ctx);

}  // namespace quodrel
