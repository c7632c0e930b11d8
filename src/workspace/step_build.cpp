#include "workspace/step_build.h"

#include <memory>
#include <vector>

#include "geometry/circle_build.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/prompter.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "workspace/building_driver.h"
#include "workspace/ceiling_document.h"
#include "workspace/measure_context.h"
#include "workspace/result_contour.h"

namespace quodrel {

namespace {

constexpr int kMessageTriangleRight = 87;  // "Треугольник  %s\nПостроен правильно?"
constexpr int kCaptionStepBuild = 2;       // "По шаговое построение"

// A measured line from the corner to a placed corner: that corner and the length.
struct Reach {
  const CPoint* Other;
  int OtherIndex;
  double Radius;
};

// The lines through the corner, in list order, whose other corner is placed and
// whose length is measured.
std::vector<Reach> ReachesOf(const CPointArray& points, const CLineArray& lines, const std::string& corner) {
  std::vector<Reach> reaches;
  for (const CLine* line : lines.LinesThrough(corner)) {
    if (line->IsLengthUnknown()) continue;
    const int i = points.IndexOfName(line->OtherEnd(corner));
    if (i < 0 || points[i]->IsUnknown()) continue;
    reaches.push_back({points[i], i, line->Length});
  }
  return reaches;
}

// Where the circles about the two corners put the new corner: the second crossing
// point with the first as its other position, the one touching point, or the
// middle of the gap between circles that do not meet. False when there is none.
bool CandidateOf(const Reach& d, const Reach& o, CPoint& candidate) {
  double x = 0, y = 0, x2 = 0, y2 = 0;
  switch (IntersectCircles(d.Other->X, d.Other->Y, d.Radius, o.Other->X, o.Other->Y, o.Radius, x, y, x2, y2)) {
    case 2:
      candidate.X = x2;
      candidate.Y = y2;
      candidate.X2 = x;
      candidate.Y2 = y;
      candidate.HasAlt = true;
      return true;
    case 1:
      candidate.X = x;
      candidate.Y = y;
      return true;
    default:
      break;
  }
  if (!ApproachCircles(d.Other->X, d.Other->Y, d.Radius, o.Other->X, o.Other->Y, o.Radius, x, y)) return false;
  candidate.X = x;
  candidate.Y = y;
  return true;
}

enum class Answer { Accepted, Rejected, Cancelled };

class StepBuilder {
 public:
  explicit StepBuilder(MeasureContext& ctx) : ctx_(ctx), doc_(ctx.Doc) {}

  // False when the user stopped the construction.
  bool Run() {
    CPointArray& points = *doc_.Points;
    const int n = doc_.PointCount;
    int m = 0;
    while (m < n) {
      CPoint& corner = *points[m];
      if (corner.IsUnknown()) {
        bool placed = false;
        if (!PlaceCorner(m, corner, placed)) return false;
        if (placed) {
          m = 0;  // the new corner may complete the pairs of corners before it
          continue;
        }
      }
      ++m;
    }
    return true;
  }

 private:
  // Tries the pairs of lines of the corner until one is accepted; placed tells
  // whether the corner got a position at all. False when the user stopped.
  bool PlaceCorner(int m, CPoint& corner, bool& placed) {
    const std::vector<Reach> reaches = ReachesOf(*doc_.Points, *doc_.Lines, corner.Name);
    for (size_t s = 0; s + 1 < reaches.size(); ++s) {
      for (size_t t = s + 1; t < reaches.size(); ++t) {
        Reach d = reaches[s];
        Reach o = reaches[t];
        if (CPointArray::Distance(d.Other->X, d.Other->Y, o.Other->X, o.Other->Y) > d.Radius + o.Radius) continue;
        if (d.OtherIndex > o.OtherIndex) std::swap(d, o);
        CPoint candidate;
        if (!CandidateOf(d, o, candidate)) continue;
        if (d.OtherIndex < m && m < o.OtherIndex) candidate.SwapPositions();
        corner.X = candidate.X;
        corner.Y = candidate.Y;
        corner.X2 = candidate.X2;
        corner.Y2 = candidate.Y2;
        corner.HasAlt = candidate.HasAlt;
        placed = true;
        RunHook(ctx_.Hooks.FitBaseView);
        switch (AskTwice(d.Other->Name + ' ' + o.Other->Name + ' ' + corner.Name, corner)) {
          case Answer::Accepted: return true;
          case Answer::Cancelled: return false;
          case Answer::Rejected: break;
        }
      }
    }
    return true;
  }

  // The question, and after No once more with the corner at its other position.
  Answer AskTwice(const std::string& triangle, CPoint& corner) {
    const Answer first = Ask(triangle);
    if (first != Answer::Rejected) return first;
    corner.SwapPositions();
    RunHook(ctx_.Hooks.FitBaseView);
    return Ask(triangle);
  }

  Answer Ask(const std::string& triangle) {
    PromptMessage message;
    message.text = ctx_.Texts.Messages.FormatText(kMessageTriangleRight, FromCp1251(triangle));
    message.caption = ctx_.Texts.Captions.GetText(kCaptionStepBuild);
    message.icon = PromptIcon::Question;
    message.buttons = PromptButton::Yes | PromptButton::No | PromptButton::Cancel;
    switch (ctx_.Prompt.Ask(message)) {
      case PromptButton::Yes: return Answer::Accepted;
      case PromptButton::No: return Answer::Rejected;
      default: return Answer::Cancelled;
    }
  }

  MeasureContext& ctx_;
  CeilingDocument& doc_;
};

// What the construction changes before its first question, kept to be put back.
struct Before {
  std::unique_ptr<CPointArray> Points;
  bool IsBuilt;
  double BaseArea;
  double ZoomFactor;
  bool IsRaskroyDone;
};

}  // namespace

StepBuildOutcome StepByStepBuild(MeasureContext& ctx) {
  CeilingDocument& doc = ctx.Doc;
  Before before{std::move(doc.Points), doc.IsBuilt, doc.BaseArea, doc.ZoomFactor, doc.Cutting.IsRaskroyDone};
  doc.ZoomFactor = 1.0;
  doc.Cutting.IsRaskroyDone = false;  // the layout must be laid again
  doc.StepBuildRunning = true;
  doc.BaseArea = 0;
  doc.Points = std::make_unique<CPointArray>(doc.PointCount, 0);
  if (doc.PointCount >= 2 && !doc.Lines->IsEmpty()) {
    const std::string a = CPointArray::NameOfIndex(0);
    const std::string b = CPointArray::NameOfIndex(1);
    doc.Points->SetPointByName(a, CPoint(a, 0, 0));
    doc.Points->SetPointByName(b, CPoint(b, 0, doc.Lines->GetItem(0)->Length));
  }

  const bool finished = StepBuilder(ctx).Run();
  doc.StepBuildRunning = false;
  if (!finished) {
    // Nothing of the construction stays: the contour the views showed comes back.
    doc.Points = std::move(before.Points);
    doc.IsBuilt = before.IsBuilt;
    doc.BaseArea = before.BaseArea;
    doc.ZoomFactor = before.ZoomFactor;
    doc.Cutting.IsRaskroyDone = before.IsRaskroyDone;
    RunHook(ctx.Hooks.FitBaseView);
    return StepBuildOutcome::Cancelled;
  }
  RunHook(ctx.Hooks.FitBaseView);
  ShowBuildAccuracy(ctx);
  RebuildResultContour(ctx);
  doc.MarkModified();
  return StepBuildOutcome::Finished;
}

}  // namespace quodrel
