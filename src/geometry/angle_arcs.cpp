/*
 * Implements sets of directions as ascending, disjoint spans of [0, 2 pi). Sets are built whole,
 * as one arc, or where a sinusoid is positive, then turned, intersected, joined, complemented or
 * coarsened. Turned and Union add spans through Append, which merges each span into the last one
 * where they touch, so results stay sorted. Intersect and Union can then walk both lists in a
 * single merge pass, and Holds normalises the angle before testing the spans.
 */
#include "geometry/angle_arcs.h"

#include <algorithm>
#include <cmath>

namespace quodrel {

namespace {

constexpr double kTurn = 2 * M_PI;

}  // namespace

double AngleArcs::Normalised(double angle) {
  double a = std::fmod(angle, kTurn);
  if (a < 0) a += kTurn;
  // Adding a full turn to a tiny negative remainder can round to exactly 2 pi, for example -1e-17
  // + 2 pi; that case maps to 0 to keep the result below 2 pi.
  return a >= kTurn ? 0 : a;
}

AngleArcs AngleArcs::Whole() {
  AngleArcs all;
  all.spans_.push_back({0, kTurn});
  return all;
}

AngleArcs AngleArcs::Arc(double from, double length) {
  if (!(length > 0)) return {};
  if (length >= kTurn) return Whole();
  const double start = Normalised(from);
  const double end = start + length;
  AngleArcs arc;
  if (end <= kTurn) {
    arc.spans_.push_back({start, end});
  } else {
    arc.spans_.push_back({0, end - kTurn});
    arc.spans_.push_back({start, kTurn});
  }
  return arc;
}

AngleArcs AngleArcs::WherePositive(double k, double p, double q) {
  // k + r cos(a - c) > 0 with r = hypot(p, q), c = atan2(q, p).
  const double r = std::hypot(p, q);
  // With r no larger than |k|, the cosine term cannot outweigh k, so the sign of k decides the
  // result for every direction.
  if (r <= std::fabs(k)) return k > 0 ? Whole() : AngleArcs();
  // cos(a - c) > -k / r holds within acos(-k / r) on either side of c; for k = 0 that is pi / 2, a
  // half turn centred on c.
  const double halfWidth = std::acos(std::clamp(-k / r, -1.0, 1.0));
  return Arc(std::atan2(q, p) - halfWidth, 2 * halfWidth);
}

bool AngleArcs::Holds(double angle) const {
  const double a = Normalised(angle);
  for (const auto& [from, to] : spans_)
    if (a >= from && a < to) return true;
  return false;
}

void AngleArcs::Append(std::pair<double, double> span) {
  // A span starting at or before the last one's end extends it, so {0, 1} then {1, 2} become {0,
  // 2}.
  if (!spans_.empty() && span.first <= spans_.back().second)
    spans_.back().second = std::max(spans_.back().second, span.second);
  else
    spans_.push_back(span);
}

AngleArcs AngleArcs::Turned(double by) const {
  const double shift = Normalised(by);
  // The spans that pass 2 pi come round to the start; both parts stay in order.
  std::vector<std::pair<double, double>> low, high;
  for (const auto& [from, to] : spans_) {
    const double a = from + shift, b = to + shift;
    if (b <= kTurn) {
      high.push_back({a, b});
    } else if (a >= kTurn) {
      low.push_back({a - kTurn, b - kTurn});
    } else {
      low.push_back({0, b - kTurn});
      high.push_back({a, kTurn});
    }
  }
  AngleArcs turned;
  for (const auto& span : low) turned.Append(span);
  for (const auto& span : high) turned.Append(span);
  return turned;
}

AngleArcs AngleArcs::Intersect(const AngleArcs& other) const {
  AngleArcs common;
  size_t i = 0, j = 0;
  while (i < spans_.size() && j < other.spans_.size()) {
    const double from = std::max(spans_[i].first, other.spans_[j].first);
    const double to = std::min(spans_[i].second, other.spans_[j].second);
    if (from < to) common.spans_.push_back({from, to});
    // The span that ends first is done; the other one may still overlap the next span of the other
    // list.
    if (spans_[i].second < other.spans_[j].second)
      ++i;
    else
      ++j;
  }
  return common;
}

AngleArcs AngleArcs::Union(const AngleArcs& other) const {
  AngleArcs both;
  size_t i = 0, j = 0;
  while (i < spans_.size() || j < other.spans_.size()) {
    // Taking the smaller start each time gives Append ascending starts, so overlapping spans from
    // both sets merge.
    if (j == other.spans_.size() || (i < spans_.size() && spans_[i].first <= other.spans_[j].first))
      both.Append(spans_[i++]);
    else
      both.Append(other.spans_[j++]);
  }
  return both;
}

AngleArcs AngleArcs::Complement() const {
  AngleArcs rest;
  double at = 0;
  for (const auto& [from, to] : spans_) {
    // The gaps between spans become the result; an empty set gives one span of the whole turn.
    if (from > at) rest.spans_.push_back({at, from});
    at = to;
  }
  if (at < kTurn) rest.spans_.push_back({at, kTurn});
  return rest;
}

void AngleArcs::Coarsen(size_t most) {
  if (most == 0 || spans_.size() <= most) return;
  std::vector<double> gaps;
  for (size_t i = 0; i + 1 < spans_.size(); ++i) gaps.push_back(spans_[i + 1].first - spans_[i].second);
  // Closes the narrowest gaps, the first ones on equal widths.
  std::vector<size_t> order(gaps.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return gaps[a] < gaps[b]; });
  std::vector<bool> closed(gaps.size(), false);
  // Closes spans_.size() - most gaps: 5 spans with most = 2 close the 3 narrowest gaps, leaving 2
  // arcs.
  for (size_t i = 0; i < spans_.size() - most; ++i) closed[order[i]] = true;
  std::vector<std::pair<double, double>> kept{spans_.front()};
  for (size_t i = 1; i < spans_.size(); ++i) {
    if (closed[i - 1])
      kept.back().second = spans_[i].second;
    else
      kept.push_back(spans_[i]);
  }
  spans_.swap(kept);
}

}  // namespace quodrel
