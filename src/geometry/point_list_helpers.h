#pragma once
// Building blocks shared by contours (CPointArray) and point lists
// (CFloatPointArray): the bounding-box rule, the shoelace area of a ring, cyclic
// neighbours and the sorts that exchange the contents of items in place.

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "geometry/float_point.h"
#include "geometry/object_array.h"
#include "platform/numbers.h"

namespace quodrel::detail {

// Both corners of a box start at the unset value.
inline void StartBox(CFloatPoint& min, CFloatPoint& max) { min.X = min.Y = max.X = max.Y = kUnset; }

// Widens the box by (x, y). A box coordinate equal to the unset value counts as not
// set yet and is always replaced.
inline void ExtendBox(CFloatPoint& min, CFloatPoint& max, double x, double y) {
  if (min.X == kUnset || min.X > x) min.X = x;
  if (max.X == kUnset || max.X < x) max.X = x;
  if (min.Y == kUnset || min.Y > y) min.Y = y;
  if (max.Y == kUnset || max.Y < y) max.Y = y;
}

template <class Item>
void ExtendBoxByItems(CFloatPoint& min, CFloatPoint& max, const std::vector<Item*>& items) {
  for (const Item* item : items) ExtendBox(min, max, item->X, item->Y);
}

// |sum of x_i * (y_(i-1) - y_(i+1))| / 2 over the ring items[begin, end), indices
// cyclic within the ring; 0 for fewer than 3 points.
template <class Item>
double RingArea(const std::vector<Item*>& items, size_t begin, size_t end) {
  const size_t n = end - begin;
  if (end <= begin || n < 3) return 0;
  double sum = 0;
  for (size_t k = 0; k < n; ++k) {
    const Item* prev = items[begin + (k + n - 1) % n];
    const Item* next = items[begin + (k + 1) % n];
    sum += items[begin + k]->X * (prev->Y - next->Y);
  }
  return std::fabs(sum) / 2;
}

// The item after / before index i, wrapping; an index outside the list (and any
// index of an empty list) throws EListError.
template <class List>
auto* NextCyclicItem(const List& list, int i) {
  list.GetItem(i);
  return list.GetItem(i + 1 == list.GetCount() ? 0 : i + 1);
}
template <class List>
auto* PrevCyclicItem(const List& list, int i) {
  list.GetItem(i);
  return list.GetItem(i == 0 ? list.GetCount() - 1 : i - 1);
}

// Puts the contents of items[first, last) into the order of a stable sort by less;
// the objects keep their places, their contents are exchanged with swapContents.
// This is the result of a bubble sort that exchanges neighbours only while they are
// strictly out of order, reached in O(n log n).
template <class Item, class Less, class SwapContents>
void SortContents(std::vector<Item*>& items, size_t first, size_t last, Less less, SwapContents swapContents) {
  if (last <= first + 1) return;
  const size_t n = last - first;
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return less(*items[first + a], *items[first + b]); });
  // Position k receives the contents that stood at order[k]; walk each cycle once.
  std::vector<bool> done(n, false);
  for (size_t start = 0; start < n; ++start) {
    size_t j = start;
    while (!done[j]) {
      done[j] = true;
      const size_t k = order[j];
      if (k == start) break;
      swapContents(*items[first + j], *items[first + k]);
      j = k;
    }
  }
}

// Sorts rows: first by Y descending, then, within each run of neighbours whose Y
// rounded to 0.0001 is equal, by X ascending.
template <class Item, class SwapContents>
void SortContentsByYThenX(std::vector<Item*>& items, SwapContents swapContents) {
  SortContents(
      items, 0, items.size(), [](const Item& a, const Item& b) { return a.Y > b.Y; }, swapContents);
  // After the first pass the rounded heights never grow along the list, so equal
  // rounded heights form runs that the exchanges within a run keep intact.
  size_t runStart = 0;
  for (size_t i = 1; i <= items.size(); ++i) {
    if (i == items.size() || RoundTo(items[i]->Y, -4) != RoundTo(items[runStart]->Y, -4)) {
      SortContents(
          items, runStart, i, [](const Item& a, const Item& b) { return a.X < b.X; }, swapContents);
      runStart = i;
    }
  }
}

}  // namespace quodrel::detail
