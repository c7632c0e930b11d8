#include "measure/step_build.h"

#include "geometry/circle_build.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/measurements.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"

namespace quodrel {

namespace {

constexpr int kMessageTriangleRight = 87;  // "Треугольник  %s\nПостроен правильно?"
constexpr int kCaptionStepBuild = 2;       // "По шаговое построение"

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

}  // namespace

StepByStepBuild::StepByStepBuild(Measurements& m) : m_(m) {
  m.Points = std::make_unique<CPointArray>(m.PointCount, 0);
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
  const CPoint& corner = *(*m_.Points)[corner_];
  if (!corner.IsUnknown()) return false;
  reaches_.clear();
  for (const CLine* line : m_.Lines->LinesThrough(corner.Name)) {
    if (line->IsLengthUnknown()) continue;
    const int i = m_.Points->IndexOfName(line->OtherEnd(corner.Name));
    if (i < 0 || (*m_.Points)[i]->IsUnknown()) continue;
    reaches_.push_back({(*m_.Points)[i], i, line->Length});
  }
  s_ = 0;
  t_ = 1;
  placed_ = false;
  inCorner_ = true;
  return true;
}

// Tries the pairs of lines of the corner from the next one on; true when one gave
// the corner a position.
bool StepByStepBuild::PlaceFromNextPair() {
  CPoint& corner = *(*m_.Points)[corner_];
  for (; s_ + 1 < reaches_.size(); ++s_, t_ = s_ + 1) {
    while (t_ < reaches_.size()) {
      Reach d = reaches_[s_];
      Reach o = reaches_[t_++];
      if (CPointArray::Distance(d.Other->X, d.Other->Y, o.Other->X, o.Other->Y) > d.Radius + o.Radius) continue;
      if (d.OtherIndex > o.OtherIndex) std::swap(d, o);
      CPoint candidate;
      if (!CandidateOf(*d.Other, d.Radius, *o.Other, o.Radius, candidate)) continue;
      if (d.OtherIndex < corner_ && corner_ < o.OtherIndex) candidate.SwapPositions();
      corner.X = candidate.X;
      corner.Y = candidate.Y;
      corner.X2 = candidate.X2;
      corner.Y2 = candidate.Y2;
      corner.HasAlt = candidate.HasAlt;
      placed_ = true;
      triangle_ = d.Other->Name + ' ' + o.Other->Name + ' ' + corner.Name;
      return true;
    }
  }
  return false;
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
