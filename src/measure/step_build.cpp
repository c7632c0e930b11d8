#include "measure/step_build.h"

#include <utility>

#include "geometry/circle_build.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "geometry/room_outline.h"
#include "measure/measurements.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"

namespace quodrel {

namespace {

constexpr int kMessageTriangleRight = 87;  // "Треугольник  %s\nПостроен правильно?"
constexpr int kCaptionStepBuild = 2;       // "По шаговое построение"
// Corners placed ahead, at most, to find which of a corner's points can still end
// with a room; when they run out the points are offered in their usual order.
constexpr long kPlacementsAhead = 20000;

using LinesAtCorners = std::vector<std::vector<CornerReach>>;

// Where the circles about the two corners put the new corner: the second crossing
// point with the first as its other position, the one touching point, or the
// middle of the gap between circles that do not meet. False when there is none.
bool CandidateOf(const CPoint& d, double rd, const CPoint& o, double ro, CPoint& candidate) {
  double x = 0, y = 0, x2 = 0, y2 = 0;
  switch (IntersectCircles(d.X, d.Y, rd, o.X, o.Y, ro, x, y, x2, y2)) {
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
    default: break;
  }
  if (!ApproachCircles(d.X, d.Y, rd, o.X, o.Y, ro, x, y)) return false;
  candidate.X = x;
  candidate.Y = y;
  return true;
}

// The lines of corner k whose other corner is placed, in list order.
std::vector<CornerReach> ReachesOf(const CPointArray& points, const LinesAtCorners& linesAt, int k) {
  std::vector<CornerReach> reaches;
  for (const CornerReach& line : linesAt[static_cast<size_t>(k)])
    if (!points[line.Other]->IsUnknown()) reaches.push_back(line);
  return reaches;
}

// The pair found for a corner: its candidate and the corners of the triangle.
struct PairPoint {
  CPoint Candidate;
  int From = 0;  // the pair's corner of the lower index
  int To = 0;
};

// From the pair (s, t) of corner k's lines on, the first pair whose circles give
// the corner a point; s and t move past it. The point is turned to the other one
// when k lies between the pair's corners in contour order.
bool NextPairPoint(const CPointArray& points, const std::vector<CornerReach>& reaches, int k, size_t& s, size_t& t,
                   PairPoint& found) {
  for (; s + 1 < reaches.size(); ++s, t = s + 1) {
    while (t < reaches.size()) {
      CornerReach d = reaches[s];
      CornerReach o = reaches[t++];
      const CPoint& dc = *points[d.Other];
      const CPoint& oc = *points[o.Other];
      if (CPointArray::Distance(dc.X, dc.Y, oc.X, oc.Y) > d.Length + o.Length) continue;
      if (d.Other > o.Other) std::swap(d, o);
      CPoint candidate;
      if (!CandidateOf(*points[d.Other], d.Length, *points[o.Other], o.Length, candidate)) continue;
      if (d.Other < k && k < o.Other) candidate.SwapPositions();
      found = {candidate, d.Other, o.Other};
      return true;
    }
  }
  return false;
}

void PlaceAt(CPoint& corner, const CPoint& candidate) {
  corner.X = candidate.X;
  corner.Y = candidate.Y;
  corner.X2 = candidate.X2;
  corner.Y2 = candidate.Y2;
  corner.HasAlt = candidate.HasAlt;
}

// The rest of the construction as every Yes would place it, each corner at one of
// the two points of its first pair: whether it can end with an outline a room has.
class RoomAhead {
 public:
  explicit RoomAhead(const LinesAtCorners& linesAt) : linesAt_(linesAt) {}

  // From the corners placed, corner k placed last.
  bool CanEnd(CPointArray& points, int k) {
    if (!MayBecomeRoomOutline(points, k)) return false;
    int next = -1;
    PairPoint found;
    for (int c = 0; c < points.Count() && next < 0; ++c) {
      if (!points[c]->IsUnknown()) continue;
      size_t s = 0, t = 1;
      if (NextPairPoint(points, ReachesOf(points, linesAt_, c), c, s, t, found)) next = c;
    }
    if (next < 0) return IsRoomOutline(points);
    CPoint& corner = *points[next];
    bool can = false;
    for (int side = 0; side < (found.Candidate.HasAlt ? 2 : 1) && !can && left_ > 0; ++side) {
      --left_;
      PlaceAt(corner, found.Candidate);
      if (side == 1) corner.SwapPositions();
      can = CanEnd(points, next);
    }
    corner.X = corner.Y = kUnset;
    corner.HasAlt = false;
    return can;
  }
  bool RanOut() const { return left_ <= 0; }

 private:
  const LinesAtCorners& linesAt_;
  long left_ = kPlacementsAhead;
};

}  // namespace

StepByStepBuild::StepByStepBuild(Measurements& m) : m_(m) {
  m.Points = std::make_unique<CPointArray>(m.PointCount, 0);
  linesAt_.resize(static_cast<size_t>(m.Points->Count()));
  for (const CLine* line : *m.Lines) {
    if (line->IsLengthUnknown()) continue;
    const int i = m.Points->IndexOfName(line->P1);
    const int j = m.Points->IndexOfName(line->P2);
    if (i < 0 || j < 0 || i == j) continue;
    linesAt_[static_cast<size_t>(i)].push_back({j, line->Length});
    linesAt_[static_cast<size_t>(j)].push_back({i, line->Length});
  }
  if (m.PointCount >= 2 && !m.Lines->IsEmpty()) {
    const std::string a = CPointArray::NameOfIndex(0);
    const std::string b = CPointArray::NameOfIndex(1);
    m.Points->SetPointByName(a, CPoint(a, 0, 0));
    m.Points->SetPointByName(b, CPoint(b, 0, m.Lines->GetItem(0)->Length));
  }
}

StepByStepBuild::~StepByStepBuild() = default;

// The lines through the corner, in list order, whose other corner is placed and
// whose length is measured. False when the corner needs no position.
bool StepByStepBuild::StartCorner() {
  if (!(*m_.Points)[corner_]->IsUnknown()) return false;
  reaches_ = ReachesOf(*m_.Points, linesAt_, corner_);
  s_ = 0;
  t_ = 1;
  placed_ = false;
  inCorner_ = true;
  return true;
}

// Tries the pairs of lines of the corner from the next one on; true when one gave
// the corner a position.
bool StepByStepBuild::PlaceFromNextPair() {
  PairPoint found;
  if (!NextPairPoint(*m_.Points, reaches_, corner_, s_, t_, found)) return false;
  CPoint& corner = *(*m_.Points)[corner_];
  PlaceAt(corner, found.Candidate);
  OfferRoomFirst(corner);
  placed_ = true;
  triangle_ = (*m_.Points)[found.From]->Name + ' ' + (*m_.Points)[found.To]->Name + ' ' + corner.Name;
  return true;
}

// The corner's other point first when only from there the construction can still
// end with a room.
void StepByStepBuild::OfferRoomFirst(CPoint& corner) {
  if (!corner.HasAlt) return;
  CPointArray trial(m_.Points.get());
  RoomAhead ahead(linesAt_);
  if (ahead.CanEnd(trial, corner_) || ahead.RanOut()) return;
  trial[corner_]->SwapPositions();
  if (ahead.CanEnd(trial, corner_)) corner.SwapPositions();
}

bool StepByStepBuild::LeavesNoRoom() const {
  for (const CPoint* corner : *m_.Points)
    if (corner->IsUnknown()) return true;
  return !IsRoomOutline(*m_.Points);
}

// The corner is done: a corner that got a position may complete the pairs of the
// corners before it, so the scan starts again.
void StepByStepBuild::LeaveCorner() {
  inCorner_ = false;
  corner_ = placed_ ? 0 : corner_ + 1;
}

std::optional<PromptMessage> StepByStepBuild::NextQuestion(const LanguageTables& texts) {
  if (stopped_) return std::nullopt;
  if (!askAgain_) {
    bool found = false;
    while (!found) {
      if (!inCorner_) {
        if (corner_ >= m_.PointCount) return std::nullopt;
        if (!StartCorner()) {
          ++corner_;
          continue;
        }
      }
      found = PlaceFromNextPair();
      if (!found) LeaveCorner();
    }
  }
  asked_ = true;
  PromptMessage message;
  message.text = texts.Messages.FormatText(kMessageTriangleRight, FromCp1251(triangle_));
  message.caption = texts.Captions.GetText(kCaptionStepBuild);
  message.icon = PromptIcon::Question;
  message.buttons = PromptButton::Yes | PromptButton::No | PromptButton::Cancel;
  return message;
}

void StepByStepBuild::Answer(PromptButton answer) {
  if (!asked_) return;
  asked_ = false;
  switch (answer) {
    case PromptButton::Yes:
      askAgain_ = false;
      LeaveCorner();
      break;
    case PromptButton::No:
      if (!askAgain_) {
        (*m_.Points)[corner_]->SwapPositions();
        askAgain_ = true;
      } else {
        askAgain_ = false;  // the next pair of lines
      }
      break;
    default: stopped_ = true; break;
  }
}

}  // namespace quodrel
